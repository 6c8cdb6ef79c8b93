#include "gui/ui/Twips.h"

#include <QHash>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tw {

namespace {

struct DesignGeometry
{
    QRect rect;
    std::optional<QLine> line;
    int lineWidth = 0;
    bool fixedHeight = false;
};

// The design geometry of every placed widget, until it is destroyed. A table rather than dynamic
// properties: each property look-up first compares the name with all of the class's own properties,
// and the scaling looks up every control of the window several times.
using DesignTable = QHash<const QWidget*, DesignGeometry>;
Q_GLOBAL_STATIC(DesignTable, designs)

DesignGeometry& designOf(QWidget* widget)
{
    const auto found = designs->find(widget);
    if (found != designs->end())
        return *found;
    QObject::connect(widget, &QObject::destroyed, [widget] {
        if (!designs.isDestroyed())
            designs->remove(widget);
    });
    return *designs->insert(widget, {});
}

DesignGeometry designFor(const QWidget* widget)
{
    return designs->value(widget);
}

int toPixels(double twips, float scale)
{
    return static_cast<int>(std::lround(twips * scale / TwipsPerPixelAtDesign));
}

} // namespace

QRect scaledPixels(QRect twips, float sx, float sy)
{
    return QRect(toPixels(twips.x(), sx), toPixels(twips.y(), sy), toPixels(twips.width(), sx),
                 toPixels(twips.height(), sy));
}

QRect linePixels(QLine twips, int penWidthPixels, float sx, float sy)
{
    const int x1 = toPixels(twips.x1(), sx), x2 = toPixels(twips.x2(), sx);
    const int y1 = toPixels(twips.y1(), sy), y2 = toPixels(twips.y2(), sy);
    const int pen = std::max(1, penWidthPixels);
    // A horizontal or vertical line is a thin strip; its pen is centred on the line, never above 0.
    const int left = std::max(0, std::min(x1, x2) - (x1 == x2 ? pen / 2 : 0));
    const int top = std::max(0, std::min(y1, y2) - (y1 == y2 ? pen / 2 : 0));
    const int width = x1 == x2 ? pen : std::abs(x2 - x1);
    const int height = y1 == y2 ? pen : std::abs(y2 - y1);
    return QRect(left, top, width, height);
}

void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    const QRect twips(left, top, width, height);
    designOf(widget).rect = twips;
    widget->setGeometry(scaledPixels(twips, 1.0f, 1.0f));
}

void placeLineTwips(QWidget* widget, QLine ends, int penWidthPixels)
{
    DesignGeometry& design = designOf(widget);
    design.line = ends;
    design.lineWidth = penWidthPixels;
    widget->setGeometry(linePixels(ends, penWidthPixels, 1.0f, 1.0f));
}

QRect designRect(const QWidget* widget)
{
    return designFor(widget).rect;
}

void setFixedDesignHeight(QWidget* widget)
{
    designOf(widget).fixedHeight = true;
}

bool hasFixedDesignHeight(const QWidget* widget)
{
    return designFor(widget).fixedHeight;
}

bool hasDesignLine(const QWidget* widget)
{
    return designFor(widget).line.has_value();
}

QLine designLine(const QWidget* widget)
{
    return designFor(widget).line.value_or(QLine());
}

int designLineWidth(const QWidget* widget)
{
    return designFor(widget).lineWidth;
}

} // namespace tw
