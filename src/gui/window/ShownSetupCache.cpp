#include "gui/window/ShownSetupCache.h"

namespace tw {

const shown::ShownSetup& ShownSetupCache::update(const SetupDocument& document, const shown::ShowOptions& options)
{
    // Start-up sets its lists before the first setup is in place and marked as opened: nothing to show.
    if (&document.base() == &document) {
        m_hasBase = false;
        m_shown = shown::ShownSetup{options, {}};
        return m_shown;
    }
    if (!m_hasBase || !m_baseOf.sameBase(document) || !(m_baseOptions == options)) {
        m_baseOf = document;
        m_baseOptions = options;
        m_base = shown::shownValues(document.base(), options);
        m_hasBase = true;
    }
    m_shown = shown::shownSetup(document, &m_base, options);
    return m_shown;
}

} // namespace tw
