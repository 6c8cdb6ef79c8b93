#include "core/engine/ChartTexts.h"

#include <algorithm>
#include <cmath>

namespace tw::engine {

namespace {

// Space between a text and the frame, and around the legend's rows, as a part of a line's height.
constexpr double PaddingLines = 0.25;
constexpr double SwatchLines = 1.2;
// Places tried along an edge per width of the box.
constexpr int StepsPerWidth = 4;

// Along the top or the bottom edge inside the frame, from the one side to the other.
enum class Edge { Top, Bottom };
enum class From { Left, Right };
struct Run
{
    Edge edge;
    From from;
};

double covered(const QRectF& box, const std::vector<QRectF>& drawn)
{
    double area = 0;
    for (const QRectF& other : drawn) {
        const QRectF both = box.intersected(other);
        area += both.width() * both.height();
    }
    return area;
}

// The first place along the runs where the box covers nothing drawn, else the one where it covers least.
QRectF placeBox(const QRectF& inside, QSizeF size, std::initializer_list<Run> runs, const std::vector<QRectF>& drawn)
{
    const double room = std::max(0.0, inside.width() - size.width());
    const double step = std::max(1.0, size.width() / StepsPerWidth);
    QRectF best;
    double least = -1;
    for (const Run& run : runs) {
        const double y = run.edge == Edge::Top ? inside.top() : inside.bottom() - size.height();
        for (double offset = 0; offset <= room + step - 1; offset += step) {
            const double along = std::min(offset, room);
            const double x = run.from == From::Left ? inside.left() + along : inside.right() - size.width() - along;
            const QRectF box(QPointF(x, y), size);
            const double area = covered(box, drawn);
            if (area == 0)
                return box;
            if (least < 0 || area < least) {
                least = area;
                best = box;
            }
        }
    }
    return best;
}

} // namespace

ChartTexts torqueChartTexts()
{
    return {QStringLiteral("rpm"),
            QStringLiteral("lb-ft / hp"),
            {{QStringLiteral("Torque"), Series::Torque}, {QStringLiteral("Horsepower"), Series::Horsepower}}};
}

ChartTexts speedChartTexts(bool metric)
{
    return {metric ? QStringLiteral("km/h") : QStringLiteral("mph"),
            QStringLiteral("Gear"),
            {{QStringLiteral("90% torque"), Series::Torque},
             {QStringLiteral("90% power"), Series::Horsepower},
             {QStringLiteral("Max rpm"), Series::MaxRpm},
             {QStringLiteral("Top speed"), Series::TopSpeed}}};
}

QRectF strokeBox(const QLineF& line, double width)
{
    const double half = width / 2;
    return QRectF(line.p1(), line.p2()).normalized().adjusted(-half, -half, half, half);
}

ChartTextsLayout layoutChartTexts(const PlotArea& area, const ChartTexts& texts, const std::vector<QRectF>& drawn,
                                  const TextWidth& textWidth, double lineHeight)
{
    const double pad = std::ceil(lineHeight * PaddingLines);
    // Inside the frame and clear of its one-pixel line.
    const QRectF inside = QRectF(QPointF(area.Left, area.Top), QPointF(area.Right, area.Bottom)).adjusted(2, 1, -2, -1);
    std::vector<QRectF> taken = drawn;
    ChartTextsLayout layout;

    const auto title = [&](const QString& text, std::initializer_list<Run> runs) {
        const QRectF box = placeBox(inside, QSizeF(textWidth(text) + 2 * pad, lineHeight), runs, taken);
        taken.push_back(box);
        return PlacedText{text, box.adjusted(pad, 0, -pad, 0)};
    };
    // The value axis's title by its top, the other axis's by its right end, as near as they can be.
    layout.yTitle = title(texts.yTitle, {{Edge::Top, From::Left}});
    layout.xTitle = title(texts.xTitle, {{Edge::Bottom, From::Right}});

    double widest = 0;
    for (const LegendEntry& entry : texts.legend)
        widest = std::max(widest, textWidth(entry.text));
    const double swatch = std::ceil(lineHeight * SwatchLines);
    const QSizeF size(pad + swatch + pad + widest + pad, lineHeight * double(texts.legend.size()) + 2 * pad);
    layout.legendBox = placeBox(inside, size, {{Edge::Top, From::Right}, {Edge::Bottom, From::Left}}, taken);
    double top = layout.legendBox.top() + pad;
    for (const LegendEntry& entry : texts.legend) {
        const double x = layout.legendBox.left() + pad;
        const double middle = top + lineHeight / 2;
        layout.rows.push_back({entry, QLineF(x, middle, x + swatch, middle), QPointF(x + swatch + pad, top)});
        top += lineHeight;
    }
    return layout;
}

} // namespace tw::engine
