// A tooltip whose text follows the pointer over a widget: the text source names what lies under the
// pointer, or nothing, and then the widget's own tooltip shows. The text moves with the pointer while the
// tip is up.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tw {

using PointerText = std::function<std::optional<QString>(QPoint)>;
// The filter lives as long as the widget.
void installPointerToolTip(QWidget* widget, PointerText text);

} // namespace tw
