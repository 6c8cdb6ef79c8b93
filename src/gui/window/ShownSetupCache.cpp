#include "gui/window/ShownSetupCache.h"

namespace tw {

const compare::ShownSetup& ShownSetupCache::update(const SetupDocument& document, const compare::ShowOptions& options)
{
    // Start-up sets its lists before the first setup is in place and marked as opened: nothing to show.
    if (&document.base() == &document) {
        m_hasBase = false;
        m_shown = compare::ShownSetup{options, {}};
        return m_shown;
    }
    if (!m_hasBase || !m_baseOf.sameBase(document) || !(m_baseOptions == options)) {
        m_baseOf = document;
        m_baseOptions = options;
        m_base = compare::shownValues(document.base(), options);
        m_hasBase = true;
    }
    std::vector<compare::ShownValue> rows =
        m_shown.values.empty() || !(m_shown.options == options)
            ? compare::shownValues(document, options)
            : compare::shownValuesAfter(document, m_shownOf, std::move(m_shown.values), options);
    m_shown = compare::compareWithBase(std::move(rows), m_base, options);
    m_shownOf = document;
    return m_shown;
}

} // namespace tw
