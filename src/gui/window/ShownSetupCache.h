// The shown setup of the main window's document, worked out once per user action, undo or redo: only
// the rows whose values changed since the last one are made again. The base's rows change only when a
// file is opened or saved or the display options change, so they are kept until then.
#pragma once

#include "core/compare/ShownValues.h"
#include "core/document/SetupDocument.h"

#include <vector>

namespace tw {

class ShownSetupCache
{
public:
    const compare::ShownSetup& update(const SetupDocument& document, const compare::ShowOptions& options);
    const compare::ShownSetup& current() const { return m_shown; }

private:
    SetupDocument m_baseOf; // holds the base the rows below were made from
    compare::ShowOptions m_baseOptions;
    std::vector<compare::ShownValue> m_base;
    bool m_hasBase = false; // m_base holds rows of m_baseOf's base
    compare::ShownSetup m_shown;
    SetupContent m_shownOf; // the content m_shown's rows were made from
};

} // namespace tw
