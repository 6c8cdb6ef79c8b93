#include "gui/ui/KeyboardRows.h"

#include "gui/ui/FormControls.h"
#include "gui/ui/Twips.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <map>
#include <vector>

namespace tw {

namespace {

using GroupMember = QGroupBox* FormControls::*;

const GroupMember TabGroups[] = {
    &FormControls::Frame3,
    &FormControls::ModYearFrame,
    &FormControls::PlayerFrame,
    &FormControls::UnitOptions,
    &FormControls::LeftFront,
    &FormControls::RightFront,
    &FormControls::Front2,
    &FormControls::EditOption2,
    &FormControls::BrakeBalance,
    &FormControls::Rear2,
    &FormControls::LeftRear,
    &FormControls::RightRear,
    &FormControls::Wings,
    &FormControls::Steering,
    &FormControls::Fuel,
    &FormControls::DifferentialLocking,
    &FormControls::DifferentialGearing,
    &FormControls::GearSets,
};

// A frame around the row in focus, drawn over the group and letting the mouse through.
class RowFocusFrame : public QWidget
{
public:
    RowFocusFrame() { setAttribute(Qt::WA_TransparentForMouseEvents); }

    void follow(QLabel* value)
    {
        QWidget* group = value->parentWidget();
        QRect row = value->geometry();
        // The caption and the step buttons of the row stand on the same design line in the group.
        for (QWidget* part : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (part != this && !part->isHidden() && designRect(part).top() == designRect(value).top())
                row |= part->geometry();
        if (parentWidget() != group)
            setParent(group);
        setGeometry(row.adjusted(-3, -2, 3, 2));
        show();
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

class StepKeys : public QObject
{
public:
    StepKeys(FormControls& c, QObject* parent) : QObject(parent)
    {
        for (int slot = 0; slot < StepButtonCount; ++slot)
            if (c.CmdInc[slot] && c.CmdDec[slot])
                m_rows[c.Label1[slot]] = {c.CmdInc[slot], c.CmdDec[slot]};
        m_sinceStep.start();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* value = static_cast<QLabel*>(watched);
        switch (event->type()) {
        case QEvent::KeyPress:
            return step(value, *static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            showFrame(value);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (value->hasFocus())
                showFrame(value);
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            if (m_frame)
                m_frame->hide();
            break;
        default:
            break;
        }
        return false;
    }

private:
    struct Buttons
    {
        QPushButton* up;
        QPushButton* down;
    };

    void showFrame(QLabel* value)
    {
        if (!m_frame)
            m_frame = new RowFocusFrame;
        m_frame->follow(value);
    }

    bool step(QLabel* value, const QKeyEvent& key)
    {
        const Buttons& buttons = m_rows.at(value);
        QPushButton* button = nullptr;
        if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Plus)
            button = buttons.up;
        else if (key.key() == Qt::Key_Down || key.key() == Qt::Key_Minus)
            button = buttons.down;
        if (!button)
            return false;
        // A held key repeats at the pace of a held button, not at the keyboard's.
        if (key.isAutoRepeat() && m_sinceStep.elapsed() < StepRepeatInterval)
            return true;
        m_sinceStep.restart();
        button->click();
        QAccessibleValueChangeEvent changed(value, value->text());
        QAccessible::updateAccessibility(&changed);
        return true;
    }

    std::map<QObject*, Buttons> m_rows;
    QElapsedTimer m_sinceStep;
    QPointer<RowFocusFrame> m_frame; // a child of the group of the row last in focus
};

// Keeps a list's pick for its popup: the wheel and the keys that would step through it unseen open
// the popup instead or do nothing.
class PickOnlyList : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel)
            return true;
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            // Alt+Down and Alt+Up open and close the popup themselves.
            if (key.modifiers() & Qt::AltModifier)
                return false;
            static_cast<QComboBox*>(watched)->showPopup();
            return true;
        default:
            // Typing would pick the first entry that starts with the letter; Space still opens the popup.
            return !key.text().trimmed().isEmpty() && key.text().at(0).isPrint();
        }
    }
};

// The controls of a group that take the focus, in reading order of their design places.
std::vector<QWidget*> focusableIn(QGroupBox* group)
{
    std::vector<QWidget*> found;
    for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->focusPolicy() & Qt::TabFocus)
            found.push_back(child);
    std::stable_sort(found.begin(), found.end(), [](const QWidget* a, const QWidget* b) {
        const QRect ra = designRect(a), rb = designRect(b);
        return std::pair(ra.top(), ra.left()) < std::pair(rb.top(), rb.left());
    });
    return found;
}

} // namespace

void enableKeyboardRows(FormControls& c)
{
    auto* keys = new StepKeys(c, c.client);
    for (int slot = 0; slot < StepButtonCount; ++slot) {
        if (!c.CmdInc[slot])
            continue;
        for (QPushButton* button : {c.CmdInc[slot], c.CmdDec[slot]}) {
            button->setFocusPolicy(Qt::NoFocus);
            button->setAutoRepeat(true);
            button->setAutoRepeatDelay(StepRepeatDelay);
            button->setAutoRepeatInterval(StepRepeatInterval);
        }
        c.Label1[slot]->setFocusPolicy(Qt::StrongFocus);
        c.Label1[slot]->installEventFilter(keys);
    }

    auto* pickOnly = new PickOnlyList(c.client);
    for (QComboBox* list : {c.Combo7, c.Combo2, c.Combo3, c.Combo6}) {
        list->setFocusPolicy(Qt::StrongFocus);
        list->installEventFilter(pickOnly);
    }

    QWidget* previous = nullptr;
    for (GroupMember member : TabGroups)
        for (QWidget* next : focusableIn(c.*member)) {
            if (previous)
                QWidget::setTabOrder(previous, next);
            previous = next;
        }
}

} // namespace tw
