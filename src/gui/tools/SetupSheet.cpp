/*
 * Paints a setup as a single page: header, corner values, two tables side by side, gearing, two
 * charts and the notes. writeSetupSheetPdf opens the file and passes a QPdfWriter to
 * paintSetupSheetOn, which maps the page to points and calls paintSetupSheet. Positions are
 * therefore in points, 72 to the inch, whatever the device's resolution. Each block starts where
 * the one above it ended, so the blocks have to be painted from the top down.
 */
#include "gui/tools/SetupSheet.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/engine/TorqueChart.h"
#include "core/gearing/GearingSheet.h"
#include "core/gearing/GearingSheetText.h"
#include "core/gearing/SpeedChartSetup.h"
#include "gui/ui/ChartPainting.h"
#include "gui/ui/ControlStyle.h"
#include "gui/ui/LineElement.h"
#include "gui/ui/PictureArea.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTextLayout>
#include <array>
#include <map>
#include <numeric>

namespace tw {

namespace {

constexpr qreal Margin = 36; // half an inch
// In points, like the text size below: text of 8.5 in rows of 11.5 leaves 3 points between lines.
constexpr qreal Line = 11.5;
constexpr qreal TextSize = 8.5;
// The window's chart pictures, in design pixels.
constexpr int ChartWidth = 280;
constexpr int ChartHeight = 209;

// This order is both the order of the columns and the index under which sortValues stores a
// corner's text.
const QStringList Corners{"LF", "RF", "LR", "RR"};

// A font of size points on the page. The painter maps points to the device, which scales text once more:
// the font's own size is taken at the device's resolution.
QFont sheetFont(const QPainter& painter, qreal size, bool bold = false)
{
    QFont font(ControlFontFamily);
    // On a device of 288 dpi a size of 8.5 becomes 8.5 * 72 / 288 = 2.125. The device turns that
    // into 2.125 * 288 / 72 = 8.5 units, and a unit is a point here.
    font.setPointSizeF(size * 72.0 / painter.device()->logicalDpiY());
    font.setBold(bold);
    return font;
}

// Draws on from a top edge, one line at a time.
class Column
{
public:
    Column(QPainter& painter, qreal left, qreal width, qreal top)
        : m_painter(painter), m_left(left), m_width(width), m_y(top)
    {
    }
    qreal y() const { return m_y; }
    void skip(qreal height) { m_y += height; }

    // Uses 14 points for the text and 3 below the rule, 17 in all; paintCharts reckons with 20.
    // Font and pen stay changed afterwards, so whoever draws next sets its own.
    void heading(const QString& text)
    {
        m_painter.setFont(sheetFont(m_painter, 10, true));
        m_painter.drawText(QRectF(m_left, m_y, m_width, 14), Qt::AlignLeft | Qt::AlignVCenter, text);
        m_y += 14;
        m_painter.setPen(QPen(Qt::black, 0.5));
        m_painter.drawLine(QPointF(m_left, m_y), QPointF(m_left + m_width, m_y));
        m_y += 3;
    }

    // Cells of one line at the given x offsets; the first left-aligned, the others right-aligned to the
    // next offset.
    void row(const QStringList& cells, const std::vector<qreal>& edges, bool bold = false)
    {
        m_painter.setFont(sheetFont(m_painter, TextSize, bold));
        for (qsizetype i = 0; i < cells.size(); ++i) {
            // There must be at least as many edges as cells, or this reads past the end. The last
            // edge needs no successor: its cell runs to the column's full width.
            const qreal from = m_left + edges[size_t(i)];
            const qreal to = m_left + (size_t(i + 1) < edges.size() ? edges[size_t(i + 1)] : m_width);
            const Qt::Alignment align = i == 0 ? Qt::AlignLeft : Qt::AlignRight;
            // The 4 points taken off keep right-aligned text clear of the next column.
            m_painter.drawText(QRectF(from, m_y, to - from - 4, Line), align | Qt::AlignVCenter, cells[i]);
        }
        m_y += Line;
    }

private:
    QPainter& m_painter;
    qreal m_left;
    qreal m_width;
    qreal m_y;
};

// The two lists of pointers refer to values owned by the caller's vector, which must outlive this
// and must not grow meanwhile.
struct SheetValues
{
    // The corner quantities by caption without the corner, in the window's order, one text per corner.
    std::vector<std::pair<QString, QStringList>> corners;
    std::vector<const compare::ShownValue*> axles;
    std::vector<const compare::ShownValue*> drivetrain;
};

// Sorts the values into the sheet's three tables, keeping their order. A caption such as "LR
// Pressure" splits into the corner "LR" and the quantity "Pressure", whose text goes to index 2 of
// that quantity's row.
SheetValues sortValues(const std::vector<compare::ShownValue>& values)
{
    SheetValues sorted;
    std::map<QString, size_t> cornerRow;
    const std::vector<compare::Quantity>& quantities = compare::windowQuantities();
    for (const compare::ShownValue& value : values) {
        // Mod, chassis and formula stand in the header already, and values marked as not shown are
        // left out as well.
        const compare::QuantityKind kind = quantities[size_t(value.quantity)].kind;
        if (!value.shown || kind == compare::QuantityKind::Mod || kind == compare::QuantityKind::Chassis ||
            kind == compare::QuantityKind::Formula)
            continue;
        const QString corner = value.caption.left(2);
        // Needs a known corner, a space and at least one more character; any other caption is
        // treated as a value without a corner.
        if (value.caption.size() > 3 && value.caption[2] == ' ' && Corners.contains(corner)) {
            const QString quantity = value.caption.mid(3);
            // The map holds row numbers, not rows, so the table keeps the order in which
            // quantities first appear, not the alphabet's. A new row starts with four empty texts,
            // and a corner that never comes stays blank.
            auto [at, added] = cornerRow.try_emplace(quantity, sorted.corners.size());
            if (added)
                sorted.corners.emplace_back(quantity, QStringList(Corners.size(), QString()));
            sorted.corners[at->second].second[Corners.indexOf(corner)] = value.text;
        } else if (kind == compare::QuantityKind::Slot) {
            sorted.axles.push_back(&value);
        } else {
            sorted.drivetrain.push_back(&value);
        }
    }
    return sorted;
}

void paintHeader(QPainter& painter, const QRectF& area, const SheetInput& input)
{
    const SetupContent& s = input.setup;
    // value gives an empty text for an index outside the list, where the index operator would not
    // allow it.
    const QString formula = catalogue::formulas(s.ModIndex).value(s.FormulaIndex).trimmed();
    painter.setFont(sheetFont(painter, 16, true));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), 20), Qt::AlignLeft | Qt::AlignVCenter,
                     catalogue::chassisName(s.ModIndex, s.ChassisIndex));
    painter.setFont(sheetFont(painter, 10));
    const QString car = QStringLiteral("Mod %1    Formula %2    %3 units")
                            .arg(catalogue::modName(s.ModIndex), formula,
                                 input.options.unitsIndex == 0 ? QStringLiteral("English") : QStringLiteral("Metric"));
    painter.drawText(QRectF(area.left(), area.top() + 22, area.width(), 14), Qt::AlignLeft | Qt::AlignVCenter, car);
    const QStringList right{QStringLiteral("Player: ") + input.player, QStringLiteral("Track: ") + input.track,
                            QStringLiteral("File: ") + s.SetupFileName,
                            QStringLiteral("Date: ") + input.options.locale.toString(input.date, QLocale::LongFormat)};
    painter.setFont(sheetFont(painter, TextSize));
    // Four lines of 11.5 take 46 points and so end above the rule at 48.
    for (qsizetype i = 0; i < right.size(); ++i)
        painter.drawText(QRectF(area.left(), area.top() + i * Line, area.width(), Line),
                         Qt::AlignRight | Qt::AlignVCenter, right[i]);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(area.left(), area.top() + 48), QPointF(area.right(), area.top() + 48));
}

// Both charts, drawn by the window's own chart painting into pictures that keep them as vectors.
std::pair<QPicture, QString> chartPicture(const SetupContent& setup, bool metric, bool speedBands)
{
    // This widget is never shown; it only lends the chart painting a surface of the fixed size
    // that paintCharts scales from.
    PictureArea area;
    area.setFrameShape(QFrame::NoFrame);
    area.resize(ChartWidth, ChartHeight);
    QFont font(ControlFontFamily);
    // A size in pixels keeps the lettering in proportion to the chart, whatever the screen's
    // resolution.
    font.setPixelSize(10);
    area.setFont(font);
    LineElement maxSpeed(&area);
    QPicture picture;
    QString caption = QStringLiteral("Torque and Horsepower");
    engine::PlotArea plot;
    engine::EngineCurve curve{};
    area.startRecording(picture);
    try {
        if (speedBands) {
            const engine::SpeedChartPlan plan = engine::paintSpeedBandsChart(
                area, maxSpeed, plot, curve, gearing::speedChartInputOf(setup, metric, {}));
            area.setDrawWidth(3);
            area.drawLine(plan.topSpeedLine.p1(), plan.topSpeedLine.p2(), QColor(255, 0, 0));
            caption = plan.axis.caption;
        } else {
            engine::paintTorqueChart(area, plot, curve, setup.ModIndex, setup.ChassisIndex, setup.FormulaIndex, {});
        }
    } catch (const engine::EngineCurveError&) {
        caption += QStringLiteral(" (no engine data for this car)");
    }
    // Stands after the try block, so recording also ends when the engine tables lack the car; what
    // was drawn until then is returned.
    area.stopRecording();
    return {std::move(picture), caption};
}

void paintCharts(QPainter& painter, const QRectF& area, const SheetInput& input)
{
    const qreal gap = 12;
    const qreal width = (area.width() - gap) / 2;
    for (const bool speedBands : {false, true}) {
        const auto [picture, caption] = chartPicture(input.setup, input.options.unitsIndex != 0, speedBands);
        const qreal left = area.left() + (speedBands ? width + gap : 0);
        Column(painter, left, width, area.top()).heading(caption);
        const qreal top = area.top() + 20;
        // The smaller factor keeps the chart's proportions. On A4 the area is 523 points wide, so
        // each chart gets (523 - 12) / 2 = 255.5, a factor of 0.9125 and a height of about 191.
        const qreal scale = std::min(width / ChartWidth, (area.bottom() - top) / ChartHeight);
        painter.save();
        // Moved before it is scaled, so left and top still count in points.
        painter.translate(left, top);
        // Playing a picture scales it from its own resolution to the device's; the page is in points.
        const qreal playback = qreal(picture.logicalDpiX()) / painter.device()->logicalDpiX();
        // For a picture of 96 dpi on a device of 288, drawPicture enlarges by 3; the playback
        // factor of 1/3 cancels that and leaves only the wanted scale.
        painter.scale(scale * playback, scale * playback);
        painter.drawPicture(0, 0, picture);
        painter.restore();
        painter.setPen(QPen(Qt::black, 0.5));
        // The frame is drawn over the finished chart, and a brush would fill it in.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(left, top, ChartWidth * scale, ChartHeight * scale));
    }
}

void paintNotes(QPainter& painter, const QRectF& area, const QString& notes)
{
    Column column(painter, area.left(), area.width(), area.top());
    column.heading(QStringLiteral("Notes"));
    // Set after the heading, which leaves its own larger bold font in the painter.
    painter.setFont(sheetFont(painter, TextSize));
    // The notes get whatever height is left between their heading and the bottom margin.
    const QRectF box(area.left(), column.y() + 2, area.width(), area.bottom() - column.y() - 2);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     notes.trimmed().isEmpty() ? QStringLiteral("(none)") : notes.trimmed());
}

} // namespace

QPageSize sheetPageSize(const QLocale& locale)
{
    // The C locale stands for no choice at all: the world's paper.
    const bool letter = locale.language() != QLocale::C && locale.measurementSystem() == QLocale::ImperialUSSystem;
    // Only the US system selects Letter; a British locale has its own imperial system and gets A4.
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

void paintSetupSheet(QPainter& painter, const QRectF& page, const SheetInput& input)
{
    // Paired with the restore at the end, so the caller gets back its pen, font and render hints.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(page, Qt::white);
    painter.setPen(Qt::black);
    const QRectF area = page.adjusted(Margin, Margin, -Margin, -Margin);
    paintHeader(painter, area, input);

    // Kept in a variable of its own because the sorted tables point into it until the last row is
    // drawn.
    const std::vector<compare::ShownValue> values = compare::shownValues(input.setup, input.options);
    const SheetValues sorted = sortValues(values);
    Column corners(painter, area.left(), area.width(), area.top() + 56);
    corners.heading(QStringLiteral("Corners"));
    // The caption has 220 points, three corners have 76 each, and the last takes the rest: 523 -
    // 448 = 75 on A4.
    const std::vector<qreal> cornerEdges{0, 220, 296, 372, 448};
    corners.row(QStringList{QString()} + Corners, cornerEdges, true);
    for (const auto& [quantity, texts] : sorted.corners)
        corners.row(QStringList{quantity} + texts, cornerEdges);

    // Two tables with 18 points between them. On A4 each is (523 - 18) / 2 = 252.5 wide, and its
    // value column begins at 62 percent, about 157.
    const qreal half = (area.width() - 18) / 2;
    const std::vector<qreal> pairEdges{0, half * 0.62};
    Column axles(painter, area.left(), half, corners.y() + 8);
    axles.heading(QStringLiteral("Axles, Wings, Steering and Fuel"));
    for (const compare::ShownValue* value : sorted.axles)
        axles.row({value->caption, value->text}, pairEdges);
    Column drivetrain(painter, area.left() + half + 18, half, corners.y() + 8);
    drivetrain.heading(QStringLiteral("Drivetrain"));
    for (const compare::ShownValue* value : sorted.drivetrain)
        drivetrain.row({value->caption, value->text}, pairEdges);

    // The two tables can differ in length; the longer one decides where the gearing starts.
    Column gears(painter, area.left(), area.width(), std::max(axles.y(), drivetrain.y()) + 8);
    gears.heading(QStringLiteral("Gearing"));
    // A car missing from the engine tables costs only this block: the catch prints a line in its
    // place, and charts and notes still follow.
    try {
        const gearing::GearingSheet sheet = gearing::computeGearingSheet(input.setup, input.options.unitsIndex != 0);
        painter.setFont(sheetFont(painter, TextSize));
        painter.drawText(QRectF(area.left(), gears.y(), area.width(), Line), Qt::AlignLeft | Qt::AlignVCenter,
                         gearing::gearingSheetCaption(sheet, input.options.locale));
        gears.skip(Line);
        // Shares of the width per column: the band and the last heading are the widest texts.
        constexpr std::array<qreal, gearing::GearingColumnCount> shares{0.6, 1, 1, 1, 1.1, 1.4, 1, 1, 1.3};
        // The shares add up to 9.4, so on A4 one unit is 523 / 9.4, about 55.6 points, and the
        // first column gets about 33.
        const qreal unit = area.width() / std::accumulate(shares.begin(), shares.end(), 0.0);
        std::vector<qreal> edges{0};
        // Stores where each column begins, as many edges as columns. The last share adds none,
        // since row lets the last cell run to the full width.
        for (size_t column = 0; column + 1 < shares.size(); ++column)
            edges.push_back(edges.back() + shares[column] * unit);
        gears.row(gearing::gearingColumnTitles(), edges, true);
        for (const gearing::GearingRow& row : sheet.gears) {
            QStringList cells;
            for (int column = 0; column < gearing::GearingColumnCount; ++column)
                cells << gearing::gearingCellText(row, column, input.options.locale);
            gears.row(cells, edges);
        }
    } catch (const engine::EngineCurveError&) {
        gears.row({QStringLiteral("No gearing sheet: the engine tables do not know this car.")}, {0});
    }

    const qreal chartsTop = gears.y() + 8;
    // The 20 for the heading and the gap of 12 must match paintCharts; then the height set here is
    // just what the charts need at full width.
    const qreal chartsBottom = chartsTop + 20 + (area.width() - 12) / 2 * ChartHeight / ChartWidth;
    paintCharts(painter, QRectF(area.left(), chartsTop, area.width(), chartsBottom - chartsTop), input);
    paintNotes(painter, QRectF(area.left(), chartsBottom + 10, area.width(), area.bottom() - chartsBottom - 10),
               input.notes);
    painter.restore();
}

void paintSetupSheetOn(QPagedPaintDevice& device, const SheetInput& input)
{
    const QSizeF points = device.pageLayout().fullRectPoints().size();
    QPainter painter(&device);
    // The window is the page in points, the viewport the same area in device pixels. A4 is 595 by
    // 842 points, and at 288 dpi each point covers 4 pixels.
    painter.setWindow(0, 0, qRound(points.width()), qRound(points.height()));
    painter.setViewport(0, 0, device.width(), device.height());
    paintSetupSheet(painter, QRectF(QPointF(0, 0), points), input);
}

bool writeSetupSheetPdf(const QString& path, const SheetInput& input)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        // The inner block ends the writer, which writes through file, before the file's error
        // state is read for the result.
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Setup sheet: ") + input.setup.SetupFileName);
        writer.setCreator(QStringLiteral("Tunewright"));
        writer.setPageSize(sheetPageSize(input.options.locale));
        // The sheet keeps its own margin. With none on the device its width and height span the
        // whole page, as the mapping in paintSetupSheetOn expects.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(288);
        paintSetupSheetOn(writer, input);
    }
    return file.error() == QFileDevice::NoError;
}

} // namespace tw
