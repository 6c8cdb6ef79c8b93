/*
 * Painting and the tooltip both go by shownText(), worked out anew from the present width, so no
 * shortened copy can go stale.
 */
#include "gui/ui/ElidingLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace tw {

namespace {

constexpr int ShortestCharacters = 8;

} // namespace

QString ElidingLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

// Caps the width at eight average characters; a shorter text keeps its own smaller minimum.
QSize ElidingLabel::minimumSizeHint() const
{
    const QSize plain = QLabel::minimumSizeHint();
    return {std::min(plain.width(), fontMetrics().averageCharWidth() * ShortestCharacters), plain.height()};
}

bool ElidingLabel::event(QEvent* event)
{
    // A tooltip set on the label wins; otherwise the text appears only while part of it is left
    // out.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && shownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void ElidingLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shownText(),
                          foregroundRole());
}

} // namespace tw
