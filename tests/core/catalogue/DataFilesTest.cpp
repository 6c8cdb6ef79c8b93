/*
 * Checks the readers of the setup data and gear data files: how a line is cut into fields, which
 * numbers are accepted, and which error a missing or damaged file raises. Tests that touch files
 * work in temporary program folders of their own, replacing a file there before loading it. The
 * broadest test follows a default setup from loading through decoding to the saved bytes and
 * compares the result for shipped and rewritten data files. The helpers at the top build file
 * contents, catch the expected error and record that whole path as text.
 */
#include "core/catalogue/DataFiles.h"
#include "common/Fixtures.h"
#include "common/SpecialFiles.h"
#include "common/TestRegistry.h"
#include "core/catalogue/CatalogueErrors.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/catalogue/StartingSetup.h"
#include "core/editing/DrivetrainLists.h"
#include "core/files/SetupFileRules.h"
#include "core/setup/SetupCodec.h"

#include <QTest>
#include <bit>

using namespace tw;
using namespace tw::catalogue;

namespace {

// Each %1 in the pattern becomes the line number, counted from 0: "Set %1,67-%1,%1.5" gives "Set
// 89,67-89,89.5" as the ninetieth line. The last line also ends in CR LF.
QByteArray lines(int count, const QString& pattern)
{
    QByteArray text;
    for (int k = 0; k < count; ++k)
        text += pattern.arg(k).toLatin1() + "\r\n";
    return text;
}

// Sound setup data with one row replaced (rows 13 and 46 hold the differential set and the clutches).
QByteArray setupDataWith(int row, const QString& line)
{
    QList<QByteArray> rows = lines(53, "r,0,0,1,1,1").split('\n');
    // Splitting at the line feed leaves the carriage return on each row, so the new row needs one
    // as well. The empty piece after the last line feed makes join restore the final line end.
    rows[row] = line.toLatin1() + '\r';
    return rows.join('\n');
}

const QString MissingSetupData =
    QStringLiteral("You are missing the program's saved setup data file.  Please reinstall Tunewright.");
const QString MissingGearData =
    QStringLiteral("You are missing the program's saved gearset data file.  Please reinstall Tunewright.");

// Runs load and hands back its DataFileError for inspection. Another type of exception passes
// through to the caller.
template <typename F> DataFileError caught(F&& load)
{
    try {
        load();
    } catch (const DataFileError& e) {
        return e;
    }
    // Reached when load raised nothing. qFatal ends the whole test program, so the function needs
    // no return value here.
    qFatal("no DataFileError");
}

// What the 1967 default shows and what Save writes of it, read with the data files of programDir: every
// slot's value, the drivetrain lists and their positions, the gear sets, and the saved bytes.
QStringList shownAndSaved(const QString& programDir)
{
    const SetupData data = loadSetupData(programDir, Mod1967);
    GearDataTable gears;
    loadGearData(programDir, Mod1967, gears);
    SetupImage image;
    loadDefaultSetup(programDir, Mod1967, image);
    // decodeIntoTable fills in the current values, and data is const, so it works on a copy. The
    // texts are still taken from data when encoding.
    SetupDataTable table = data.table;
    const DecodeResult decoded = decodeIntoTable(image, table, gears, Mod1967);

    QStringList seen;
    // Values are recorded as the bit patterns of the floats, so a difference in the last bit
    // shows, which rounded decimals could hide: 0.5 is recorded as 3f000000.
    for (int s = 0; s < setupslots::SlotCount; ++s)
        seen << QString("slot %1 = %2").arg(s).arg(std::bit_cast<quint32>(slotRow(table, s).Current), 8, 16);
    DrivetrainPositions positions;
    for (const setupslots::DrivetrainList& list : setupslots::DrivetrainLists) {
        const QStringList items = editing::drivetrainItems(table, gears, list);
        const int position = editing::drivetrainPosition(table, list, int(items.size()));
        // Stored under the list's own comboIndex and not the loop's count, so the order of
        // DrivetrainLists does not matter to EncodeSetup.
        positions.position[size_t(list.comboIndex)] = position;
        seen << QString("list %1 at %2 of %3").arg(list.comboIndex).arg(position).arg(items.join('|'));
    }
    for (int k = 0; k < setupslots::GearTableRows; ++k)
        seen << QString("gear set %1: %2 %3")
                    .arg(k)
                    .arg(gears.row(k).RatioText)
                    .arg(std::bit_cast<quint32>(gears.ratio(k)), 8, 16);
    // Must come before EncodeSetup, so that what it changes in the table reaches the saved bytes.
    // The slot values above were recorded earlier and show the state before it.
    fileops::RefreshGearRatios(table, gears);
    EncodeSetup(image, table, data.text, positions, decoded.asymmetricChecked, Mod1967);
    // Sixteen bytes to an entry, so a failed comparison of the lists points to the offset that
    // differs.
    for (int offset = 0; offset < image.size(); offset += 16)
        seen << QString("saved at %1: %2").arg(offset).arg(image.bytes().mid(offset, 16).toHex(' '));
    return seen;
}

} // namespace

class DataFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void splitsFields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("fields");
        // The result has exactly count fields. When the line runs out, its last field fills the
        // rest, so "a,b" into three gives a, b, b; fields beyond count are dropped. Blanks are
        // kept, and an empty line still yields its fields, all empty.
        QTest::newRow("six") << "a,1,2,3,4,5" << 6 << QStringList{"a", "1", "2", "3", "4", "5"};
        QTest::newRow("five: last repeats") << "a,1,2,3,4" << 6 << QStringList{"a", "1", "2", "3", "4", "4"};
        QTest::newRow("a,b into three") << "a,b" << 3 << QStringList{"a", "b", "b"};
        QTest::newRow("no comma") << "abc" << 3 << QStringList{"abc", "abc", "abc"};
        QTest::newRow("seventh dropped") << "a,b,c,d,e,f,g" << 6 << QStringList{"a", "b", "c", "d", "e", "f"};
        QTest::newRow("blanks kept") << " a , b" << 2 << QStringList{" a ", " b"};
        QTest::newRow("empty fields") << ",," << 3 << QStringList{"", "", ""};
        QTest::newRow("empty line") << "" << 2 << QStringList{"", ""};
    }
    void splitsFields()
    {
        QFETCH(QString, line);
        QFETCH(int, count);
        QFETCH(QStringList, fields);
        QCOMPARE(splitFields(line, count), fields);
    }

    void loadsSetupData()
    {
        test::TempProgramDir dir;
        // The second field, " 1 0", must read as 10, so blanks inside a number are skipped, while
        // the stored text keeps them. The third field, " x", is no number and must not make the
        // load fail.
        QByteArray text = lines(53, "Row %1, 1 0, x,20.5,0.25,0.05");
        // A row beyond the 53 required ones is kept too, which makes 54. It has only five fields,
        // so its fine step repeats the step, 4.
        text += "Extra,1,2,3,4\r\n";
        dir.write("67 Setup Data.ini", text);
        const SetupData data = loadSetupData(dir.path(), 0);
        QCOMPARE(data.table.size(), size_t(54));
        QCOMPARE(data.text[7][0], QString("Row 7"));
        QCOMPARE(data.text[7][1], QString(" 1 0"));
        const SetupDataRow& row = data.table[52];
        QCOMPARE(row.Minimum, 10.0f);
        QCOMPARE(row.Maximum, 20.5f);
        QCOMPARE(row.Step, 0.25f);
        QCOMPARE(row.FineStep, 0.05f);
        QCOMPARE(data.table[53].FineStep, 4.0f); // five fields: fine step = step
        // The file gives limits and steps only; current values start at 0 until a setup is
        // decoded.
        for (const SetupDataRow& r : data.table)
            QCOMPARE(r.Current, 0.0f);
    }

    // A file that cannot be read is missing; one that reads but cannot be used is damaged.
    void brokenSetupDataRaises_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("missing");
        QTest::newRow("missing") << "none" << QByteArray() << true;
        QTest::newRow("FIFO") << "fifo" << QByteArray() << true;
        // One row short of the 53 that are needed.
        QTest::newRow("52 rows") << "file" << lines(52, "r,0,0,1,1,1") << false;
        QTest::newRow("empty") << "file" << QByteArray() << false;
        // 1e999 is too large even for a double. The 1e39 in the next row fits a double but exceeds
        // the largest float, about 3.4e38, so the check has to be made against float.
        QTest::newRow("number too large") << "file" << lines(53, "r,1e999,0,1,1,1") << false;
        QTest::newRow("number too large for a float") << "file" << lines(53, "r,0,0,1e39,1,1") << false;
        // This row and the two after it hold numbers that a float can store but whose limits are
        // out of range for their row, so a file whose numbers all parse can still count as
        // damaged.
        QTest::newRow("clutches up to a million") << "file" << setupDataWith(46, "Clutches,0,3,1e6,1,1") << false;
        QTest::newRow("differential sets up to 200")
            << "file" << setupDataWith(13, "Differential Set,0,8,200,1,1") << false;
        QTest::newRow("gear sets from -1") << "file" << setupDataWith(8, "Gear 1 Set,-1,37,55,1,1") << false;
    }
    void brokenSetupDataRaises()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(bool, missing);
        test::TempProgramDir dir;
        const QString path = dir.file("GT Setup Data.ini");
        // The folder comes with the shipped files, so the file has to go first; for the kind
        // "none" this is the whole preparation.
        QFile::remove(path);
        if (kind == "fifo")
            QVERIFY(test::makeFifo(path));
        if (kind == "file")
            dir.write("GT Setup Data.ini", content);
        // Mod 4 is GT, which reads the file prepared above. Only the message for a damaged file is
        // built from its path.
        const DataFileError e = caught([&] { loadSetupData(dir.path(), 4); });
        QCOMPARE(e.message().text, missing ? MissingSetupData : messages::damagedSetupData(path));
        QCOMPARE(e.message().icon, MessageIcon::Critical);
    }

    void gearDataOverwritesOnlyItsRows()
    {
        test::TempProgramDir dir;
        // Mod 0 reads this file and mod 1 the shorter one below, both into the same table. The
        // second load replaces rows 0 to 9, so row 9 becomes "65-9" with 9.25, while row 10 still
        // holds "67-10" from the first.
        dir.write("67 Gear Data.ini", lines(95, "Set %1,67-%1,%1.5"));
        dir.write("65 Gear Data.ini", lines(10, "Set %1,65-%1,%1.25"));
        GearDataTable gears;
        loadGearData(dir.path(), 0, gears);
        QCOMPARE(gears.row(89).RatioText, QString("67-89"));
        QCOMPARE(gears.ratio(89), 89.5f);
        loadGearData(dir.path(), 1, gears);
        QCOMPARE(gears.row(9).RatioText, QString("65-9"));
        QCOMPARE(gears.ratio(9), 9.25f);
        QCOMPARE(gears.row(10).RatioText, QString("67-10"));
        QCOMPARE(gears.row(0).label, QString("Set 0"));
    }

    // Shipped files rewritten in ways their format allows read as the shipped ones do.
    void rewrittenShippedFilesReadTheSame_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        const QString setupData = "67 Setup Data.ini";
        const QString gearData = "67 Gear Data.ini";
        // 2.917 as a float, written as the tie with the float below it plus a little: through a double the
        // text lands on the tie and rounds down to the even float.
        QTest::newRow("ratio just above a tie of two floats")
            << gearData << QByteArray(",2.917\r\n") << QByteArray(",2.91699993610382080078125000001\r\n");
        // Each reads as the float 0.5, whose nearest integer is 0; through a double it would be 1.
        QTest::newRow("clutches limit a little above a half")
            << setupData << QByteArray("Clutches,0,") << QByteArray("Clutches,0.5000000001,");
        QTest::newRow("differential limit a little above a half")
            << setupData << QByteArray("Differential Set,0,") << QByteArray("Differential Set,0.5000000001,");
        // A line feed after every comma must not end the row as long as lines end in CR LF. In the
        // last two rows the line feed stands alone and does end the line, so the reader has to
        // tell both uses apart.
        QTest::newRow("setup data: line feeds inside lines") << setupData << QByteArray(",") << QByteArray(",\n");
        QTest::newRow("gear data: line feeds inside lines") << gearData << QByteArray(",") << QByteArray(",\n");
        QTest::newRow("setup data: LF line ends") << setupData << QByteArray("\r\n") << QByteArray("\n");
        QTest::newRow("gear data: LF line ends") << gearData << QByteArray("\r\n") << QByteArray("\n");
    }
    void rewrittenShippedFilesReadTheSame()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        const test::TempProgramDir shipped;
        const test::TempProgramDir rewritten;
        const QByteArray original = shipped.read(file);
        // If the text to replace did not occur, both folders would hold the same file and the
        // comparison would pass without testing anything.
        QVERIFY(original.contains(from));
        // replace works in place and original is const, hence the copy.
        rewritten.write(file, QByteArray(original).replace(from, to));
        QCOMPARE(shownAndSaved(rewritten.path()), shownAndSaved(shipped.path()));
    }

    void brokenGearDataRaisesAndKeepsTheTable_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("missing");
        QTest::newRow("missing") << "none" << QByteArray() << true;
        QTest::newRow("FIFO") << "fifo" << QByteArray() << true;
        // Rows 0 to 4 are sound and the fault is in row 5, so row 3 has been read before the error
        // shows. The table may therefore change only after the whole file has been accepted.
        QTest::newRow("ratio 1e400") << "file" << lines(5, "Set %1,9/44,1.5") + "Set 5,9/44,1e400\r\n" << false;
        QTest::newRow("ratio too large for a float") << "file" << lines(89, "Set %1,9/44,1.5") + "S,9/9,1e39\r\n"
                                                     << false;
    }
    void brokenGearDataRaisesAndKeepsTheTable()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(bool, missing);
        test::TempProgramDir dir;
        const QString path = dir.file("65 Gear Data.ini");
        QFile::remove(path);
        if (kind == "fifo")
            QVERIFY(test::makeFifo(path));
        if (kind == "file")
            dir.write("65 Gear Data.ini", content);
        GearDataTable gears;
        // A mark that is in neither the default table nor the files; it must survive each kind of
        // failure.
        gears.row(3).RatioText = "kept";
        // Mod 7 is 1971CA, which has setup data of its own but shares the gear data file of 1965.
        const DataFileError e = caught([&] { loadGearData(dir.path(), 7, gears); });
        QCOMPARE(e.message().text, missing ? MissingGearData : messages::damagedGearData(path));
        QCOMPARE(e.message().icon, MessageIcon::Critical);
        QCOMPARE(gears.row(3).RatioText, QString("kept"));
    }
};

TW_TEST(DataFilesTest)
#include "DataFilesTest.moc"
