// The file commands' use cases on documents, without a window: every shipped default opens and saves
// back byte for byte, failures give their message, and the edits keep to the document they return.
#include "common/Fixtures.h"
#include "common/TestRegistry.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/document/SetupCommands.h"
#include "core/document/SetupFileReading.h"
#include "core/files/FileMessages.h"
#include "core/setup/SlotTable.h"

#include <QTest>

namespace tw::test {

namespace msg = fileops::messages;

namespace {

// Reads the default from the program folder and opens it as the given mod. std::get throws if
// openSetup answered with a message instead of a document, so a default that does not open ends
// the calling test at once.
SetupDocument openDefault(const TempProgramDir& program, int16_t mod)
{
    const QString name = catalogue::defaultSetupFileName(mod);
    const auto read = document::readSetupForOpening(program.file(name), name);
    const auto opened = document::openSetup({program.path(), {}, name, read.image, mod}, {});
    return std::get<SetupDocument>(opened);
}

} // namespace

class SetupCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyDefaultSavesBackByteForByte()
    {
        const TempProgramDir program;
        for (int16_t mod : catalogue::displayOrder()) {
            const SetupDocument opened = openDefault(program, mod);
            QVERIFY(!opened.isModified());
            QCOMPARE(opened.ModIndex, mod);
            const auto bytes = document::encodedSetup(opened);
            // The expected bytes are read again from the program folder, not taken from the opened
            // image, so the comparison reaches back to the file itself.
            QCOMPARE(std::get<QByteArray>(bytes), program.read(catalogue::defaultSetupFileName(mod)));
        }
    }

    void failuresGiveTheirMessage()
    {
        const TempProgramDir program;
        QTemporaryDir scratch;

        const SetupDocument opened = openDefault(program, 0);
        // A short image: the 1969 tables cannot read it.
        const auto wrongMod = document::openSetup({program.path(), {}, "x.lo1", opened.Image, 3}, opened);
        // The whole message is compared here, icon and remaining fields included; the two checks
        // below look at the text alone.
        QCOMPARE(std::get<UserMessage>(wrongMod),
                 (UserMessage{msg::SomethingWrong, MessageIcon::Information, {}, true}));

        // The folder "missing" is never created inside the scratch directory, so the write has
        // nowhere to go.
        const QString nowhere = scratch.filePath("missing/x.lo1");
        const auto saved = document::saveSetup(opened, nowhere, "x.lo1");
        QCOMPARE(std::get<UserMessage>(saved).text, msg::saveNotWritten(nowhere));

        // Four bytes are enough for an image object but not for a half to import, and the answer
        // is the drivetrain message.
        const auto imported = document::importHalf(opened, SetupImage(QByteArray("PGTS")), false);
        QCOMPARE(std::get<UserMessage>(imported).text, msg::IncompatibleDrivetrain);
    }

    void editsAreNewDocuments()
    {
        const TempProgramDir program;
        SetupDocument opened = openDefault(program, 0);
        // Slots 0 and 1 are a left and right pair. Moving one by 1 sets them apart; with equal
        // sides, a swap that did nothing would pass as well.
        slotRow(opened.SetupData, 0).Current += 1.0f;
        const SetupDocument swapped = document::reversed(opened);
        QCOMPARE(slotRow(swapped.SetupData, 1).Current, slotRow(opened.SetupData, 0).Current);
        // Reversing twice must give back the whole document, not just the pair looked at above.
        QVERIFY(document::reversed(swapped) == opened);

        QTemporaryDir scratch;
        const auto saved = document::saveSetup(opened, scratch.filePath("x.lo1"), "x.lo1");
        const SetupDocument& written = std::get<SetupDocument>(saved);
        QVERIFY(!written.isModified());
        QCOMPARE(written.SetupFileName, QString("x.lo1"));
        // Saving returns the clean document and leaves its argument alone, so the edited one still
        // counts as modified.
        QVERIFY(opened.isModified());
        QCOMPARE(readFile(scratch.filePath("x.lo1")), written.Image.bytes());

        // The saved document carries the edit of slot 0, so matching the shipped bytes shows that
        // reverting dropped it.
        const auto reverted = document::revertedToDefault(written, program.path());
        QCOMPARE(std::get<SetupDocument>(reverted).Image.bytes(), program.read(catalogue::defaultSetupFileName(0)));
    }
};

TW_TEST(SetupCommandsTest)

} // namespace tw::test

#include "SetupCommandsTest.moc"
