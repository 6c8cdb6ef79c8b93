// The marks of what changed since the file was opened or saved, from the shown setup: every value
// label, gear set, overall ratio, drivetrain list and locking percentage whose shown text differs from
// the document's base gets a coloured background and the tooltip "Was: <text>". It is also the one owner
// of those controls' accessible descriptions: the shown setup's description of each label, with
// ", changed, was <text>" while it is marked ("LF Tire Pressure, psi, changed, was 28"). Only colours
// and texts change, so no control moves or changes size.
#pragma once

#include "core/compare/ShownValues.h"

#include <QObject>
#include <QPalette>
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace tw {

struct FormControls;

class ChangeMarks : public QObject
{
    Q_OBJECT
public:
    ChangeMarks(const FormControls& controls, QObject* parent);

    void showMarks(const compare::ShownSetup& setup);

private:
    struct Target
    {
        QWidget* control = nullptr;
        QPalette palette;           // its own, unmarked
        std::optional<QString> was; // the text it is marked with
    };
    void mark(Target& target, const std::optional<QString>& was);

    // By quantity (compare::windowQuantities()), one target per label of the row.
    std::vector<std::vector<Target>> m_targets;
};

// The control that shows a label of a row.
QWidget* shownControl(const FormControls& controls, const compare::ShownControl& which);

} // namespace tw
