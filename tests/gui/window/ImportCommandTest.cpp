/*
 * Runs the two import commands and the reverse command on a whole window and checks rows,
 * messages, file bytes and the status line. The import tests build a file's bytes, for instance by
 * patching a default setup, queue the file as the open dialog's answer and then run the command.
 * Answers must be queued before the command that asks for them. Where a command must change
 * nothing, the window is compared with a snapshot taken just before it.
 */
#include "FileWindow.h"

#include "common/TestRegistry.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/files/FileMessages.h"
#include "core/files/SetupFileRules.h"
#include "core/files/SetupValidation.h"
#include "core/platform/Numbers.h"
#include "core/setup/SlotNames.h"
#include "core/setup/SlotTable.h"
#include "gui/ui/FormControls.h"
#include "gui/window/FileCommands.h"
#include "gui/window/FormState.h"
#include "gui/window/ValueDisplay.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tw;
using namespace tw::test;
namespace msg = tw::fileops::messages;

namespace {

// Byte positions in the setup file, for withFloat and withInteger. The two wing floats are
// adjacent, 261 + 4 = 265, so writing one leaves the other alone.
constexpr int FrontWingOffset = 261;
constexpr int RearWingOffset = 265;
constexpr int LfPressureOffset = 92;
constexpr int SecondGearRatioOffset = 24;
// A slot number, not a byte position like its neighbours: it picks a row, and SlotOffsetTable
// turns it into the position in the file.
constexpr int SecondGearSetSlot = 43;
constexpr int DifferentialRatioOffset = 44;
constexpr int DifferentialSetOffset = 80;

float current(FileWindow& w, int slot)
{
    return slotRow(w.state().Document.SetupData, slot).Current;
}

} // namespace

class ImportCommandTest : public QObject
{
    Q_OBJECT

    void importFile(FileWindow& w, bool chassis, const QByteArray& bytes)
    {
        w.dialogs().expectOpenFile(w.put("in.lo1", bytes, "Bob", "Spa"));
        if (chassis)
            w.files().MnuImportChassis_Click();
        else
            w.files().MnuImportDrivetrain_Click();
        // A failed check returns from this helper only; the calling test runs on with the failure
        // recorded.
        QVERIFY(w.dialogs().verifyDone());
    }

private slots:
    void chassisImportTakesTheChassisHalfAndTheWings()
    {
        FileWindow w({.mod = 3, .chassis = 5});
        const float drivetrainBefore = current(w, setupslots::PowerAngleSlot);
        QByteArray bytes = withFloat(w.defaultBytes("69"), LfPressureOffset, 31.5f);
        bytes = withFloat(withFloat(bytes, FrontWingOffset, 4.5f), RearWingOffset, -1.0f);
        importFile(w, true, bytes);
        QCOMPARE(w.dialogs().messages.size(), 0);
        QCOMPARE(current(w, 0), 31.5f);
        QCOMPARE(current(w, setupslots::FrontWingSlot), 4.5f);
        // The -1.0 in the file becomes 0.0 in the row, and without a message.
        QCOMPARE(current(w, setupslots::RearWingSlot), 0.0f);
        QCOMPARE(current(w, setupslots::PowerAngleSlot), drivetrainBefore);
        // The image is the imported file byte for byte, the -1.0 included; picking the chassis
        // half and correcting values happen in the rows.
        QCOMPARE(w.state().Document.Image.bytes(), bytes);
        QVERIFY(w.state().Document.isModified());
    }

    // The ratio is compared as it is: a hair above set k's ratio finds the set before it, where the
    // decoder's rounding to three places would keep k.
    void drivetrainImportFindsTheGearSetByTheUnroundedRatio()
    {
        FileWindow w;
        // The row holds the set's number as a float. It has to be 1 or more for a set to come
        // before it: from k = 5, say, the import must give 4.
        const int k = num::toInt32(current(w, SecondGearSetSlot));
        const float ratio = w.state().Document.GearData.ratio(k) + 0.0001f;
        importFile(w, false, withFloat(w.defaultBytes("67"), SecondGearRatioOffset, ratio));
        QCOMPARE(w.dialogs().messages.size(), 0);
        QCOMPARE(current(w, SecondGearSetSlot), float(k - 1));
        // The ratio has its own row, RatioToIndexOffset slots below the set number, and keeps the
        // file's value rather than that of the set found.
        QCOMPARE(current(w, SecondGearSetSlot - setupslots::RatioToIndexOffset), ratio);
        QVERIFY(w.state().Document.isModified());
    }

    // Values outside the current car's limits come to the nearest value of their grid within them, and
    // one message names each; the format the next Save writes is the imported file's, and is shown.
    void importKeepsValuesWithinTheLimitsAndShowsTheFormat()
    {
        FileWindow w;
        SetupImage longFile(w.defaultBytes("67"));
        fileops::convertFormat(longFile, catalogue::Mod1967, false);
        const QString path = w.put("x.lo1", longFile.bytes());
        w.open(path, {{ModYearDialog::NewFormat, 0}});
        // The window has to start on the long format, or finding the short one after the import
        // would prove nothing.
        QVERIFY(w.controls().MnuLongFormat->isChecked());
        int fuel = -1;
        for (int slot = 0; slot <= setupslots::ChassisHalfLast; ++slot)
            if (slotDisplayName(slot) == "Fuel Level")
                fuel = slot;
        QVERIFY(fuel >= 0);
        const SetupDataRow limits = slotRow(w.state().Document.SetupData, fuel);
        const SetupDataRow pressure = slotRow(w.state().Document.SetupData, 0);
        SetupImage other(w.defaultBytes("67"));
        QVERIFY(!setupslots::isIntegerSlot(fuel));
        other.writeFloat(setupslots::SlotOffsetTable[static_cast<size_t>(fuel)], limits.Maximum + 30.0f);
        // One value lies above its maximum and one below its minimum, so both ends are tried: with
        // a minimum of 10, say, 6.7 must come to 10.
        other.writeFloat(LfPressureOffset, pressure.Minimum - 3.3f);

        // Through the menu, as the user does: the status line follows each command.
        w.dialogs().expectOpenFile(w.put("in.lo1", other.bytes(), "Bob", "Spa"));
        w.controls().MnuImportChassis->trigger();
        QVERIFY(w.dialogs().verifyDone());
        // The pressure of slot 0 is named first, though the fuel was written into the file first.
        // The first arg call fills %1 and %2, the second the markers left, %3 and %4.
        const QString expected =
            QString("These imported values lie outside the limits of the current car and were brought to the nearest "
                    "value within them:\nLF Tire Pressure %1 -> %2\nFuel Level %3 -> %4")
                .arg(num::shortestFloatText(pressure.Minimum - 3.3f), num::shortestFloatText(pressure.Minimum))
                .arg(num::shortestFloatText(limits.Maximum + 30.0f), num::shortestFloatText(limits.Maximum));
        QCOMPARE(w.dialogs().messageTexts(), QStringList{expected});
        QCOMPARE(current(w, fuel), limits.Maximum);
        QCOMPARE(current(w, 0), pressure.Minimum);
        QVERIFY(w.controls().MnuShortFormat->isChecked());
        QVERIFY(!w.controls().MnuLongFormat->isChecked());
        // The import changes the format but not the target: Save still goes to the opened x.lo1,
        // not to in.lo1.
        QCOMPARE(w.controls().SaveTarget->text(), "Save writes the short format to " + QDir::toNativeSeparators(path));

        // What Save writes passes the command line's checks.
        w.files().MnuSave_Click();
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(fileops::valueProblems(SetupImage(readFile(path)), "x.lo1", catalogue::Mod1967,
                                        w.state().Document.SetupData, w.state().Document.GearData),
                 QStringList());
    }

    void incompatibleImportChangesNothing_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<bool>("chassis");
        QTest::addColumn<QString>("file");
        QTest::newRow("short chassis into a 1969 setup") << 3 << true << "short";
        QTest::newRow("gear set outside the table") << 0 << false << "gear set 95";
        QTest::newRow("differential outside the mod's limits") << 0 << false << "differential";
    }
    void incompatibleImportChangesNothing()
    {
        QFETCH(int, mod);
        QFETCH(bool, chassis);
        QFETCH(QString, file);
        FileWindow w({.mod = int16_t(mod)});
        QByteArray bytes = w.defaultBytes("67");
        if (file == "gear set 95") {
            bytes = withInteger(bytes, setupslots::SlotOffsetTable[SecondGearSetSlot], 95);
        } else if (file == "differential") {
            const SetupDataRow& row = slotRow(w.state().Document.SetupData, setupslots::DifferentialSlot);
            // One step outside the limits, below the minimum if that is above 0 and otherwise
            // above the maximum: limits 4 to 20 give 3, limits 0 to 20 give 21.
            const int outside = row.Minimum > 0 ? int(row.Minimum) - 1 : int(row.Maximum) + 1;
            bytes = withInteger(bytes, DifferentialSetOffset, outside);
            // The ratio is the table's own for that number, so the two agree and the limits are
            // what the import must refuse.
            bytes = withFloat(bytes, DifferentialRatioOffset, w.state().Document.GearData.ratio(outside));
        }
        const QStringList before = w.shown();
        importFile(w, chassis, bytes);
        QCOMPARE(w.dialogs().beeps, 1);
        QCOMPARE(w.dialogs().messageTexts(),
                 QStringList{chassis ? msg::IncompatibleChassis : msg::IncompatibleDrivetrain});
        QCOMPARE(w.dialogs().messages[0].icon, MessageIcon::Warning);
        QCOMPARE(w.shown(), before);
    }

    void importOfNoSetupFileSaysSo_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("two bytes") << QByteArray("PG");
        QTest::newRow("wrong signature") << QByteArray(264, 'x');
    }
    void importOfNoSetupFileSaysSo()
    {
        QFETCH(QByteArray, bytes);
        FileWindow w;
        // The click leaves an unsaved change, so the import asks first. Don't Save lets it go on,
        // yet the change must survive a file that is no setup, which is why the snapshot is taken
        // after the click.
        w.controls().CmdInc[0]->click();
        const QStringList before = w.shown();
        w.dialogs().expectSaveChanges(SaveChoice::DontSave);
        importFile(w, true, bytes);
        QCOMPARE(w.dialogs().messageTexts(), QStringList{msg::NotASetupFile});
        QCOMPARE(w.shown(), before);
    }

    void reverseSwapsSidesAndTwiceGivesThemBack()
    {
        FileWindow w;
        // One marked value on each side, in slot 0 of the pair 0 and 1 and slot 23 of the pair 22
        // and 23, so the swap is seen in both directions.
        slotRow(w.state().Document.SetupData, 0).Current = 27.0f;
        slotRow(w.state().Document.SetupData, 23).Current = 0.5f;
        // The rows were written directly, so the labels must be brought up to date before the
        // snapshot; with old texts in it, the comparison after the second reverse would not hold.
        w.h.form->context().display->RefreshAllValues();
        const float right0 = current(w, 1);
        const float left23 = current(w, 22);
        const QStringList before = w.shown();
        w.files().MnuReverse_Click();
        QCOMPARE(current(w, 1), 27.0f);
        QCOMPARE(current(w, 0), right0);
        QCOMPARE(current(w, 22), 0.5f);
        QCOMPARE(current(w, 23), left23);
        QVERIFY(w.state().Document.isModified());
        w.files().MnuReverse_Click();
        QCOMPARE(w.shown(), before);
    }
};

TW_TEST(ImportCommandTest)
#include "ImportCommandTest.moc"
