// The words on both charts: each axis's title and a legend naming the colour of every series, laid out
// inside the plot's frame where they cover nothing drawn. Each text slides along the frame's top or
// bottom edge from its preferred end (the value axis's title from the top left, the other from the bottom
// right, the legend from the top right, then the bottom left) to the first place clear of the curves,
// bars, lines and texts placed before it, or else to where it covers least. The window's painter
// (ui/ChartPainting) draws the layout.
#pragma once

#include "core/engine/PlotXy.h"

#include <QRectF>
#include <QString>
#include <vector>

namespace tw::engine {

enum class Series { Torque, Horsepower, MaxRpm, TopSpeed };

struct LegendEntry
{
    QString text;
    Series series;
};

struct ChartTexts
{
    QString xTitle;
    QString yTitle;
    std::vector<LegendEntry> legend;
};

ChartTexts torqueChartTexts();
ChartTexts speedChartTexts(bool metric);

struct PlacedText
{
    QString text;
    QRectF box;
};
struct LegendRow
{
    LegendEntry entry;
    QLineF swatch;       // a short stroke in the series' colour
    QPointF textTopLeft; // where its text starts
};
struct ChartTextsLayout
{
    PlacedText xTitle;
    PlacedText yTitle;
    QRectF legendBox; // filled white and framed under the rows
    std::vector<LegendRow> rows;
};

// drawn: the boxes of everything on the chart (lines with their stroke); lineHeight: of the chart's font.
ChartTextsLayout layoutChartTexts(const PlotArea& area, const ChartTexts& texts, const std::vector<QRectF>& drawn,
                                  const TextWidth& textWidth, double lineHeight);

// The box a line of that width covers.
QRectF strokeBox(const QLineF& line, double width);

} // namespace tw::engine
