/*
 * Filters a widget's events to show a tooltip chosen by pointer position, and refreshes it on
 * mouse moves while a tip is visible.
 */
#include "gui/ui/PointerToolTip.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

namespace tw {

namespace {

class PointerToolTip : public QObject
{
public:
    PointerToolTip(QWidget* widget, PointerText text) : QObject(widget), m_widget(widget), m_text(std::move(text))
    {
        // Without tracking, moves arrive only while a button is held, and the tip could not follow
        // the pointer.
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_widget)
            return false;
        if (event->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(event);
            show(help->pos(), help->globalPos());
            // Consumed, so that the widget does not go on to show its plain tooltip instead.
            return true;
        }
        if (event->type() == QEvent::MouseMove && QToolTip::isVisible()) {
            const auto* move = static_cast<QMouseEvent*>(event);
            show(move->position().toPoint(), move->globalPosition().toPoint());
        }
        // Moves are only observed; the widget still receives them.
        return false;
    }

private:
    void show(QPoint at, QPoint global)
    {
        QToolTip::showText(global, m_text(at).value_or(m_widget->toolTip()), m_widget);
    }

    QWidget* m_widget;
    PointerText m_text;
};

} // namespace

void installPointerToolTip(QWidget* widget, PointerText text)
{
    new PointerToolTip(widget, std::move(text));
}

} // namespace tw
