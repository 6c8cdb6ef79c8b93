/*
 * Colours the controls whose text has changed and puts them back when it no longer differs. The
 * constructor looks up each quantity's controls once and stores them with their palettes;
 * showMarks then walks that table beside the shown setup, and mark skips a control whose old text
 * is the same as at the last call. Table and setup are matched by position, so both must follow
 * the order of compare::windowQuantities().
 */
#include "gui/window/ChangeMarks.h"

#include "gui/ui/FormControls.h"

#include <QComboBox>
#include <QLabel>

namespace tw {

namespace {

// A light amber: black text stays easy to read on it, and it stands out from the white boxes.
const QColor MarkColour(255, 214, 110);

} // namespace

QWidget* shownControl(const FormControls& controls, const compare::ShownControl& which)
{
    // The index is not checked here, so it must lie within the chosen array.
    const auto i = static_cast<size_t>(which.index);
    switch (which.array) {
    case compare::ShownControl::Label1:
        return controls.Label1[i];
    case compare::ShownControl::Label2:
        return controls.Label2[i];
    default:
        return controls.Combo1[i];
    }
}

ChangeMarks::ChangeMarks(const FormControls& controls, QObject* parent) : QObject(parent)
{
    for (const compare::Quantity& quantity : compare::windowQuantities()) {
        std::vector<Target> targets;
        for (const compare::ShownControl& which : compare::controlsOf(quantity)) {
            QWidget* control = shownControl(controls, which);
            // The palette is copied while the control is still unmarked; mark later restores
            // exactly this one.
            targets.push_back({control, control->palette(), std::nullopt});
        }
        m_targets.push_back(std::move(targets));
    }
}

void ChangeMarks::showMarks(const compare::ShownSetup& setup)
{
    for (size_t q = 0; q < m_targets.size() && q < setup.values.size(); ++q) {
        const compare::ShownValue& value = setup.values[q];
        for (size_t k = 0; k < m_targets[q].size(); ++k) {
            const int label = static_cast<int>(k);
            Target& target = m_targets[q][k];
            mark(target,
                 value.labelChanged(label) ? std::optional<QString>(value.wasLabels.value(label)) : std::nullopt);
            const QString description = value.description(label);
            if (target.control->accessibleDescription() != description)
                target.control->setAccessibleDescription(description);
        }
    }
}

void ChangeMarks::mark(Target& target, const std::optional<QString>& was)
{
    // A control marked with 28 is skipped while its old text stays 28, and marked anew once that
    // becomes 30.
    if (target.was == was)
        return;
    target.was = was;
    QWidget* control = target.control;
    // An empty old text still counts as a mark; only nullopt clears it.
    if (!was) {
        control->setPalette(target.palette);
        control->setToolTip(QString());
        return;
    }
    QPalette marked = target.palette;
    // A value box fills with its background role (Base), a list its box with Button (its open list keeps
    // Base).
    marked.setColor(qobject_cast<QComboBox*>(control) ? QPalette::Button : control->backgroundRole(), MarkColour);
    control->setPalette(marked);
    control->setToolTip(QStringLiteral("Was: ") + *was);
}

} // namespace tw
