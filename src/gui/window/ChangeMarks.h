// The marks of what changed since the file was opened or saved: every value label, gear set, overall
// ratio, drivetrain list and locking percentage whose shown text differs from the document's base gets
// a coloured background, the tooltip "Was: <text>" and ", changed, was <text>" after its accessible
// description. Only colours and texts change, so no control moves or changes size. Shown after every
// render the window makes for the user (StartupForm::documentShown).
#pragma once

#include "gui/window/FormContext.h"

#include <QObject>
#include <QPalette>
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace tw {

class ChangeMarks : public QObject
{
    Q_OBJECT
public:
    ChangeMarks(FormContext& ctx, QObject* parent);

    void showMarks();

private:
    struct Target
    {
        QWidget* control = nullptr;
        QPalette palette; // its own, unmarked
        QString description;
        std::optional<QString> was; // the text it is marked with
    };
    void mark(Target& target, const std::optional<QString>& was);

    FormContext& m_ctx;
    // By quantity (shown::windowQuantities()), one target per label of the row.
    std::vector<std::vector<Target>> m_targets;
};

} // namespace tw
