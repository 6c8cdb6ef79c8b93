/*
 * Checks the chart arithmetic against values worked out by hand, then paintAxes against real
 * pixels. makePlotArea fits the data ranges into a pixel frame, layoutAxes places grid lines and
 * labels in it, and layoutCurve turns table rows into lines and leaves the last point's position
 * in the area. Pixel y grows downwards, so Bottom is larger than Top.
 */
#include "core/engine/PlotXy.h"
#include "common/TestRegistry.h"
#include "core/platform/Errors.h"
#include "gui/ui/ChartPainting.h"
#include "gui/ui/PictureArea.h"

#include <QTest>

#include <cmath>

using namespace tw::engine;

namespace {

// Every character 6 pixels wide, so label positions can be worked out by hand.
qreal fixedWidth(const QString& text)
{
    return 6.0 * text.size();
}

bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-3 && std::abs(a.y() - b.y()) < 1e-3;
}

QStringList labelTexts(const AxesLayout& layout)
{
    QStringList texts;
    for (const AxisLabel& label : layout.labels)
        texts << label.text;
    return texts;
}

} // namespace

class PlotXyTest : public QObject
{
    Q_OBJECT
private slots:
    void areaMarginsScaleAndRoundHalvesToEven()
    {
        // Unscaled margins are 30 left, 30 below, 20 right and 10 above: 209 - 30 = 179 and 281 -
        // 20 = 261.
        const PlotArea design = makePlotArea(281, 209, 0, 12000, 0, 450, 6, 9, ChartScale{});
        QCOMPARE(design.Left, 30);
        QCOMPARE(design.Bottom, 179);
        QCOMPARE(design.Right, 261);
        QCOMPARE(design.Top, 10);
        // Scaled, the left margin is 30 * 0.75 = 22.5 and the bottom edge 209 - 30 * 0.85 = 183.5.
        const PlotArea scaled = makePlotArea(281, 209, 0, 1, 0, 1, 1, 1, ChartScale{0.75f, 0.85f, 15, 15});
        QCOMPARE(scaled.Left, 22);    // 22.5
        QCOMPARE(scaled.Bottom, 184); // 183.5
        QCOMPARE(scaled.Right, 266);  // 266.0
        QCOMPARE(scaled.Top, 8);      // 8.5
    }

    void labelsSkipTheYEnds()
    {
        const PlotArea area = makePlotArea(281, 209, 0, 12000, 0, 300, 6, 6, ChartScale{});
        const AxesLayout layout = layoutAxes(area, ChartScale{}, fixedWidth);
        QCOMPARE(labelTexts(layout), QStringList({" 0", " 2000", " 4000", " 6000", " 8000", " 10000", " 12000", " 250",
                                                  " 200", " 150", " 100", " 50"}));
        // Seven x lines, both ends included, and five y lines, without 0 and 300.
        QCOMPARE(layout.gridLines.size(), size_t(7 + 5));
        // x label "2000": centred on its grid line less 5 pixels, 100 twips below the frame.
        const double x = 30 + 231.0 / 6;
        // 12 is half of four characters at 6 pixels; the leading space in the label's text is not
        // counted.
        QVERIFY(near(layout.labels[1].topLeft, QPointF(x - 12 - 5, 179 + 100.0 / 15)));
        // y label "250": right of it 10 pixels from the frame, raised by 80 twips.
        const double y = 10 + 169.0 / 6;
        // Index 7 is the first y label, as the seven x labels come first.
        QVERIFY(near(layout.labels[7].topLeft, QPointF(30 - 18 - 10, y - 80.0 / 15)));
    }

    void reversedYRangeNumbersRowsFromTheTop()
    {
        const PlotArea area = makePlotArea(281, 209, 0, 220, 7, 0, 11, 7, ChartScale{});
        // Eleven steps from 0 to 220 give twelve x labels, which are skipped here.
        const QStringList texts = labelTexts(layoutAxes(area, ChartScale{}, fixedWidth)).mid(12);
        QCOMPARE(texts, QStringList({" 1", " 2", " 3", " 4", " 5", " 6"}));
    }

    void curveStartsWithADotAndSkipsRowsBelowTheAxes()
    {
        PlotArea area = makePlotArea(281, 209, 1000, 2000, 100, 200, 1, 1, ChartScale{});
        const std::array<std::array<float, 3>, 6> table{{
            {0, 0, 0},      // row 0: never drawn
            {1000, 100, 0}, // bottom left corner
            {1500, 90, 0},  // below the axes: skipped
            {900, 150, 0},  // left of the axes: skipped
            {2000, 200, 0}, // joined to row 1
            {2500, 250, 0}, // beyond the frame: still drawn
        }};
        const CurveLayout layout = layoutCurve(area, table, 5, 1);
        QCOMPARE(layout.firstPoint, std::optional<QPointF>(QPointF(30, 179)));
        QCOMPARE(layout.lines.size(), size_t(2));
        QCOMPARE(layout.lines[0], QLineF(30, 179, 261, 10));
        // 2500 lies half a range beyond 2000, hence 231 * 0.5 to the right of the frame; 250 lies
        // one and a half ranges above 100.
        QCOMPARE(layout.lines[1].p2(), QPointF(float(261 + 231 * 0.5), float(179 - 169 * 1.5)));
        QCOMPARE(area.PrevX, 261 + 231 * 0.5);
        // The third argument is the last row to read. The table ends at row 5, so 6 is out of
        // range.
        QVERIFY_THROWS_EXCEPTION(tw::RangeError, layoutCurve(area, table, 6, 1));
    }

    void axesDrawFrameGridAndLabels()
    {
        tw::PictureArea picture;
        picture.resize(281, 209);
        // Set to something other than 1 so that the last check can show that paintAxes changes it.
        picture.setDrawWidth(4);
        picture.clear();
        PlotArea area;
        paintAxes(picture, area, 0, 12000, 0, 450, 6, 9, ChartScale{});
        const QImage& image = picture.image();
        QCOMPARE(image.pixelColor(30, 100), QColor(Qt::black));  // frame left
        QCOMPARE(image.pixelColor(150, 10), QColor(Qt::black));  // frame top
        QCOMPARE(image.pixelColor(200, 100), QColor(Qt::white)); // inside, off the grid
        int inked = 0;
        // 4000 of 12000 is a third of 231, so the line stands at 30 + 77 = 107. Dots ink about
        // half of the 168 rows.
        for (int y = 11; y < 179; ++y)
            inked += image.pixelColor(107, y) == QColor(Qt::black);
        QVERIFY(inked > 60 && inked < 110); // dotted grid line at 4000 rpm
        QCOMPARE(picture.drawWidth(), 1);
    }
};

TW_TEST(PlotXyTest)
#include "PlotXyTest.moc"
