#include "gui/window/ChangeMarks.h"

#include "core/compare/ShownValues.h"
#include "gui/ui/FormControls.h"
#include "gui/window/ShownOptions.h"

#include <QComboBox>
#include <QLabel>

namespace tw {

namespace {

// A light amber: black text stays easy to read on it, and it stands out from the white boxes.
const QColor MarkColour(255, 214, 110);

std::vector<QWidget*> controlsOf(const shown::Quantity& quantity, const FormControls& c)
{
    using shown::QuantityKind;
    const auto slot = static_cast<size_t>(quantity.slot);
    switch (quantity.kind) {
    case QuantityKind::Slot:
        return {c.Label1[slot]};
    case QuantityKind::Gear:
        return {c.Label1[slot], c.Label2[slot]};
    case QuantityKind::Differential:
        return {c.Combo1[0]};
    case QuantityKind::PowerAngle:
        return {c.Combo1[1]};
    case QuantityKind::CoastAngle:
        return {c.Combo1[2]};
    case QuantityKind::Clutches:
        return {c.Combo1[3]};
    case QuantityKind::PowerLocking:
        return {c.Label2[50]};
    case QuantityKind::CoastLocking:
        return {c.Label2[49]};
    default:
        // Mod, chassis and formula name the car rather than a value of its setup.
        return {};
    }
}

} // namespace

ChangeMarks::ChangeMarks(FormContext& ctx, QObject* parent) : QObject(parent), m_ctx(ctx)
{
    for (const shown::Quantity& quantity : shown::windowQuantities()) {
        std::vector<Target> targets;
        for (QWidget* control : controlsOf(quantity, ctx.controls))
            targets.push_back({control, control->palette(), control->accessibleDescription(), std::nullopt});
        m_targets.push_back(std::move(targets));
    }
}

void ChangeMarks::showMarks()
{
    const SetupDocument& document = m_ctx.state.Document;
    // Start-up sets its lists before the first setup is in place and marked as opened: nothing to mark.
    if (&document.base() == &document)
        return;
    const shown::ShowOptions options = shownOptions(m_ctx.state);
    const std::vector<shown::ShownValue> now = shown::shownValues(document, options);
    const std::vector<shown::ShownValue> was = shown::shownValues(document.base(), options);
    for (size_t q = 0; q < m_targets.size(); ++q)
        for (size_t k = 0; k < m_targets[q].size(); ++k) {
            const QString& before = was[q].labels.value(static_cast<qsizetype>(k));
            const bool changed = now[q].labels.value(static_cast<qsizetype>(k)) != before;
            mark(m_targets[q][k], changed ? std::optional<QString>(before) : std::nullopt);
        }
}

void ChangeMarks::mark(Target& target, const std::optional<QString>& was)
{
    if (target.was == was)
        return;
    target.was = was;
    QWidget* control = target.control;
    if (!was) {
        control->setPalette(target.palette);
        control->setToolTip(QString());
        control->setAccessibleDescription(target.description);
        return;
    }
    QPalette marked = target.palette;
    // A value box fills with its background role (Base), a list its box with Button (its open list keeps
    // Base).
    marked.setColor(qobject_cast<QComboBox*>(control) ? QPalette::Button : control->backgroundRole(), MarkColour);
    control->setPalette(marked);
    control->setToolTip(QStringLiteral("Was: ") + *was);
    control->setAccessibleDescription(target.description + QStringLiteral(", changed, was ") + *was);
}

} // namespace tw
