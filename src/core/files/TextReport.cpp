/*
 * Lays out the text report in memory and, as a separate step, writes it to disk.
 * ReportWriter::build emits the sections in a fixed order, taking labels and slot numbers from the
 * constant tables; ReportLine places each item in its print zone and turns the finished line into
 * bytes. The writer reads the values array of its input, which slotValues can fill from a setup
 * table. An exception from a bad gear-set index leaves build before it returns, so no partial
 * report reaches writeReportFile.
 */
#include "core/files/TextReport.h"

#include "core/catalogue/WingRule.h"
#include "core/platform/Errors.h"
#include "core/platform/Files.h"
#include "core/platform/Numbers.h"
#include "core/platform/Paths.h"

#include <cmath>

namespace tw {

namespace {

// Zones start at columns 0, 14, 28, 42 and so on.
constexpr int ZoneWidth = 14;
// Marks a ValueLine without a second value; it must never reach slot(), which uses its argument as
// an array index.
constexpr int NoSlot = -1;

// One report line: items separated by zone advances, each advance moving to the next zone start
// strictly after the writing position.
class ReportLine
{
public:
    // An empty item adds no characters but still uses up a zone: after empty(3) the position is
    // 28, and the next item starts at 42.
    ReportLine& empty(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            item(QString());
        return *this;
    }
    ReportLine& text(const QString& value) { return item(value); }
    // The sign has a column of its own, so positive and negative values line up. The trailing
    // blank counts towards the writing position and can push the next item one zone further.
    ReportLine& number(float value)
    {
        advance();
        m_text += value < 0 ? u'-' : u' ';
        m_text += num::formatGeneral(std::fabs(value));
        m_text += u' ';
        return *this;
    }
    QByteArray bytes() const { return m_text.toUtf8() + "\r\n"; }

private:
    ReportLine& item(const QString& value)
    {
        advance();
        m_text += value;
        return *this;
    }
    // Spaces up to the next zone start, before every item but the first. Written in place: a report of
    // many files builds thousands of lines.
    void advance()
    {
        // Integer division finds the current zone and +1 the next: length 20 grows to 28, and
        // length 14, already on a boundary, also goes to 28. The first item stays at column 0.
        if (m_items++ > 0)
            m_text.resize((m_text.size() / ZoneWidth + 1) * ZoneWidth, u' ');
    }

    QString m_text;
    int m_items = 0;
};

// A label, the empty items that bring the first value to column 42, and one or two slot values.
struct ValueLine
{
    const char* label;
    int empties;
    int first;
    int second = NoSlot;
};

// The label lacks its axle, which corners() puts in front. The count of empties has to suit both
// "Front " and "Rear ": "Front Rebound" is 13 long, so two empties lead over 14 and 28 to 42.
struct CornerQuantity
{
    const char* label;
    int empties;
    setupslots::Quantity quantity;
};

constexpr std::array<CornerQuantity, 6> CornerQuantities{{
    {"Tire Pressure, psi", 1, setupslots::TirePressure},
    {"Wheel Rate, lbs/inch", 1, setupslots::WheelRate},
    {"Bump", 2, setupslots::Bump},
    {"Rebound", 2, setupslots::Rebound},
    {"Camber, degrees", 1, setupslots::Camber},
    {"Bump Rubber, inches", 1, setupslots::BumpRubber},
}};

// The axle and single values between the two corner blocks; a null label is a blank line.
constexpr std::array<ValueLine, 12> SingleValues{{
    {"Front Toe In, inches", 1, 24},
    {"Front Roll Bar, lbs/inch", 1, 26},
    {"Front Ride Height, inches", 1, 28},
    {nullptr, 0, NoSlot},
    {"Front Brake Bias", 1, 32},
    {"Steering Ratio", 1, 31},
    {"Fuel Level, gallons", 1, 30},
    {nullptr, 0, NoSlot},
    {"Rear Toe In, inches", 1, 25},
    {"Rear Roll Bar, lbs/inch", 1, 27},
    {"Rear Ride Height, inches", 1, 29},
    {nullptr, 0, NoSlot},
}};

constexpr std::array<ValueLine, 3> DrivetrainValues{{
    {"Power Angle, degrees", 1, setupslots::PowerAngleSlot},
    {"Coast Angle, degrees", 1, setupslots::CoastAngleSlot},
    {"Clutches", 2, setupslots::ClutchesSlot},
}};

// The report lists the wings the car offers on screen.
bool frontWingOffered(int mod, int chassis)
{
    // A visibility that is not set prints no line.
    return catalogue::wingVisibility(mod, chassis).frontShown.value_or(false);
}

bool rearWingOffered(int mod, int chassis)
{
    return catalogue::wingVisibility(mod, chassis).rearShown.value_or(false);
}

// Keeps references to the input and the gear table, so both must outlive it. Lines pile up in
// m_out, which build does not clear, so each writer serves one build.
class ReportWriter
{
public:
    ReportWriter(const TextReportInput& input, const GearDataTable& gears) : m_input(input), m_gears(gears) {}

    QByteArray build()
    {
        add(ReportLine().text("FileName: " + m_input.SetupFileName));
        // FormulaIndex counts from 0, so index 0 prints as F1.
        add(ReportLine().text("Chassis: " + m_input.modName + " " + m_input.chassisName + " F" +
                              QString::number(m_input.FormulaIndex + 1)));
        blank();
        corners("Front ", setupslots::LF);
        blank();
        // The table ends with a blank entry, which separates it from the rear corner block.
        for (const ValueLine& line : SingleValues)
            value(line);
        corners("Rear ", setupslots::LR);
        blank();
        wings();
        for (const ValueLine& line : DrivetrainValues)
            value(line);
        blank();
        // Gear n sits in the n-th gear-set slot. A GearCount of 5 prints Gear 1 to Gear 5, and one
        // above 6 still stops at 6.
        for (int n = 1; n <= 6 && n <= m_input.GearCount; ++n)
            gearSet(ReportLine().text("Gear " + QString::number(n)).empty(2), setupslots::FirstGearSetSlot + n - 1);
        gearSet(ReportLine().text("Gear Differential").empty(), setupslots::DifferentialSlot);
        return m_out;
    }

private:
    void add(const ReportLine& line) { m_out += line.bytes(); }
    void blank() { add(ReportLine()); }
    // The index is not checked, so s must lie in 0..SlotCount - 1.
    float slot(int s) const { return m_input.values[static_cast<size_t>(s)]; }

    void value(const ValueLine& line)
    {
        if (!line.label)
            return blank();
        ReportLine out;
        out.text(line.label).empty(line.empties).number(slot(line.first));
        if (line.second != NoSlot)
            out.number(slot(line.second));
        add(out);
    }

    void corners(const char* axle, setupslots::Corner leftCorner)
    {
        add(ReportLine().empty(3).text("Left").text("Right"));
        add(ReportLine().empty(3).text("-----").text("-----"));
        for (const CornerQuantity& q : CornerQuantities) {
            // ValueLine holds a bare pointer, so the joined label needs this local to live until
            // value() has used it.
            const QByteArray label = QByteArray(axle) + q.label;
            const int left = setupslots::cornerSlot(q.quantity, leftCorner);
            // Relies on the right corner's slot following directly after the left one's.
            value({label.constData(), q.empties, left, left + 1});
        }
    }

    void wings()
    {
        // This label is 28 characters with its trailing blank, so the value moves on to 42 without
        // an empty item. Dropping the blank would put the value at 28.
        if (frontWingOffered(m_input.ModIndex, m_input.ChassisIndex))
            value({"Front Wing Setting, degrees ", 0, setupslots::FrontWingSlot});
        if (rearWingOffered(m_input.ModIndex, m_input.ChassisIndex)) {
            // One character shorter than the front label, hence one empty item: 27 goes to 28,
            // then to 42.
            value({"Rear Wing Setting, degrees ", 1, setupslots::RearWingSlot});
            blank();
        }
    }

    // Takes a line that already has its label and padding, and completes it with the ratio text
    // and number.
    void gearSet(ReportLine line, int indexSlot)
    {
        // Halves go to the even row: 2.5 names row 2. With 90 rows, 89.4 gives row 89, while 89.5
        // rounds to 90 and throws.
        const double k = num::roundHalfEven(slot(indexSlot));
        // The negated form also stops NaN, before the cast to int below.
        if (!(k >= 0 && k < setupslots::GearTableRows))
            throw RangeError("gear-set index outside the gear table");
        const int row = static_cast<int>(k);
        add(line.text(m_gears.row(row).RatioText).number(m_gears.ratio(row)));
    }

    const TextReportInput& m_input;
    const GearDataTable& m_gears;
    QByteArray m_out;
};

} // namespace

std::array<float, setupslots::SlotCount> slotValues(const SetupDataTable& table)
{
    std::array<float, setupslots::SlotCount> values{};
    for (int s = 0; s < setupslots::SlotCount; ++s)
        values[static_cast<size_t>(s)] = slotRow(table, s).Current;
    return values;
}

QByteArray buildTextReport(const TextReportInput& input, const GearDataTable& gears)
{
    return ReportWriter(input, gears).build();
}

QString reportFileName(const QString& setupFileName)
{
    // Without a dot lastIndexOf gives -1, so left(0) leaves just "txt"; "a.b.c" becomes "a.b.txt".
    return setupFileName.left(setupFileName.lastIndexOf(u'.') + 1) + QStringLiteral("txt");
}

QString reportPath(const QString& programDir, const QString& setupFileName)
{
    return paths::join(programDir, reportFileName(setupFileName));
}

bool writeReportFile(const QString& path, const QByteArray& bytes)
{
    // The callback passes on whether the bytes were written in full, and replaceFile's answer is
    // the result.
    return files::replaceFile(path, [&bytes](QIODevice& device) { return files::writeAll(device, bytes); });
}

} // namespace tw
