// Reading a file for opening, as every front end does it: each failure has its reason and the window's
// message, the mods a file can be follow its chassis code and format, and a huge file is refused
// without being read.
#include "common/Fixtures.h"
#include "common/OpenedSetups.h"
#include "common/TestRegistry.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/document/SetupFileReading.h"
#include "core/files/FileMessages.h"
#include "core/setup/SlotTable.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace tw::test {

namespace msg = fileops::messages;
using document::ReadReason;

namespace {

// Takes the bytes by value, so the caller's array stays as it was and one default can serve
// several rows. The bytes must be long enough to hold the rear wing's offset, which is why the
// callers pass the long 1969 file.
QByteArray withRearWing(QByteArray bytes, float wing)
{
    SetupImage image(std::move(bytes));
    image.writeFloat(setupslots::SlotOffsetTable[setupslots::RearWingSlot], wing);
    return image.bytes();
}

// Joins the names in the order of the list, so a comparison checks the order of the mods as well
// as which ones they are. An empty list gives an empty text.
QString modNames(const std::vector<int16_t>& mods)
{
    QStringList names;
    for (int16_t mod : mods)
        names << catalogue::modName(mod);
    return names.join(' ');
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table of rows for
// the slot it is named after. The columns are fetched by name and type, so both must agree between
// the two.
class SetupFileReadingTest : public QObject
{
    Q_OBJECT

private slots:
    void readsAndTellsWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // null: no file; "/": a folder
        QTest::addColumn<ReadReason>("reason");
        QTest::addColumn<QString>("windowSays");
        QTest::addColumn<QString>("mods");
        // This column and its neighbours "mods" and "withoutAsking" count only for files that are
        // read. The test returns before looking at them in the failure rows, where they hold
        // fillers.
        QTest::addColumn<int>("question"); // 0 none, 1 new format, 2 old format
        QTest::addColumn<ReadReason>("withoutAsking");

        const QByteArray shortFile = defaultSetupBytes("67");
        const QByteArray longFile = defaultSetupBytes("69");
        const QString wrong = msg::SomethingWrong;
        const QString none;
        // A null array means that no file is written, while the "empty" row below passes
        // QByteArray(""), which is empty but not null and does create a file. Swapping the two
        // would test the wrong case.
        QTest::newRow("no such file") << "x.lo1" << QByteArray() << ReadReason::NoSuchFile << wrong << none << 0
                                      << ReadReason::Read;
        QTest::newRow("a folder") << "x.lo1" << QByteArray("/") << ReadReason::CannotBeRead << wrong << none << 0
                                  << ReadReason::Read;
        QTest::newRow("empty") << "x.lo1" << QByteArray("") << ReadReason::NotASetupFile << msg::NotASetupFile << none
                               << 0 << ReadReason::Read;
        // The reason is the same as for the empty file, but the window's text is the general one.
        // That is why reason and text are separate columns.
        QTest::newRow("shorter than a signature")
            << "x.lo1" << QByteArray("PG") << ReadReason::NotASetupFile << wrong << none << 0 << ReadReason::Read;
        QTest::newRow("text") << "x.lo1" << QByteArray("not a setup file") << ReadReason::NotASetupFile
                              << msg::NotASetupFile << none << 0 << ReadReason::Read;
        // The first 100 bytes keep the signature, so the file gets past that check and fails on
        // its size.
        QTest::newRow("signature, wrong size")
            << "x.lo1" << shortFile.left(100) << ReadReason::WrongSize << wrong << none << 0 << ReadReason::Read;
        // 8 << 20 adds 8,388,608 zero bytes behind a valid short file. The reported size must
        // still be the full length on disk.
        QTest::newRow("huge") << "x.lo1" << shortFile + QByteArray(8 << 20, '\0') << ReadReason::WrongSize << wrong
                              << none << 0 << ReadReason::Read;
        // A code that belongs to one mod settles the matter: there is no question, and soleMod
        // answers with that mod.
        QTest::newRow("code of one mod") << "x.be1" << shortFile << ReadReason::Read << none << "1966" << 0
                                         << ReadReason::Read;
        QTest::newRow("shared code, short: the old-format question")
            << "x.lo1" << shortFile << ReadReason::Read << none << "1965 1967" << 2 << ReadReason::ModAmbiguous;
        // A wing of -1 leaves six mods possible for the long file, so a caller that cannot ask
        // gets ModAmbiguous instead of a pick from the list.
        QTest::newRow("shared code, long, no wing: the new-format question")
            << "x.lo1" << withRearWing(longFile, -1.0f) << ReadReason::Read << none
            << "1965 1966 1967 1967F2 1969 1969EX" << 1 << ReadReason::ModAmbiguous;
        // No mod matches the code, yet the short file still raises the old-format question.
        // Without asking, the answer is ModUnknown, which keeps an empty list apart from one with
        // several mods.
        QTest::newRow("a code no mod has")
            << "x.zz1" << shortFile << ReadReason::Read << none << none << 2 << ReadReason::ModUnknown;
    }
    void readsAndTellsWhy()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(ReadReason, reason);
        QFETCH(QString, windowSays);
        QFETCH(QString, mods);
        QFETCH(int, question);
        QFETCH(ReadReason, withoutAsking);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // The "/" marker has to be tested before the null check, since it is not null either and
        // would otherwise be written as a one-byte file.
        if (bytes == "/")
            QVERIFY(QDir(dir.path()).mkdir(name));
        else if (!bytes.isNull())
            writeFile(path, bytes);

        const document::SetupFileRead read = document::readSetupForOpening(path, name);
        QCOMPARE(read.reason, reason);
        QCOMPARE(read.message.text, windowSays);
        // The size is compared only for this reason. For the truncated row it must be 100.
        if (reason == ReadReason::WrongSize)
            QCOMPARE(read.fileSize, qint64(bytes.size()));
        if (reason != ReadReason::Read)
            return;
        QCOMPARE(read.image.bytes(), bytes);
        QCOMPARE(modNames(read.mods.mods), mods);
        // Turns the row's number into the optional the code returns: 0 becomes no question, 1 the
        // new-format dialog and any other number the old-format one.
        const std::optional<ModYearDialog> asked = question == 0   ? std::nullopt
                                                   : question == 1 ? std::optional(ModYearDialog::NewFormat)
                                                                   : std::optional(ModYearDialog::OldFormat);
        QCOMPARE(read.mods.question, asked);
        QCOMPARE(document::soleMod(read.mods).reason, withoutAsking);
        // The optional mod is dereferenced only once soleMod has answered Read. The row's list
        // then holds a single name, so it can be compared with that one mod directly.
        if (withoutAsking == ReadReason::Read)
            QCOMPARE(modNames({*document::soleMod(read.mods).mod}), mods);
    }

    // A long file whose rear wing no new-format mod writes keeps the mod the window shows; the mods it
    // can be are those with its chassis code.
    void aWingBeyondTheQuestionKeepsTheShownMod()
    {
        QTemporaryDir dir;
        // The same long file with a wing of -1 raises the new-format question in the table above.
        // With 20 there is no question and the shown mod is kept.
        writeFile(dir.filePath("x.lo1"), withRearWing(defaultSetupBytes("69"), 20.0f));
        const document::SetupFileRead read = document::readSetupForOpening(dir.filePath("x.lo1"), "x.lo1");
        QVERIFY(read.ok() && read.mods.keepsShownMod && !read.mods.question);
        QVERIFY(!read.mods.decidedByCode());
        for (int16_t mod : read.mods.mods)
            QVERIFY(catalogue::chassisOfCode(mod, "lo"));
        // With an empty list the loop above would check nothing and pass, so the list must also be
        // shown to have entries.
        QVERIFY(!read.mods.mods.empty());
    }

    void openingTellsTheModsFailuresApart()
    {
        const SetupImage shortImage(defaultSetupBytes("67"));
        TempInstallation without1969({"kvo.exe"});
        const QString program = QStringLiteral(TW_BUILD_PROGRAM_DIR);

        // This call and the next use the same image and mod and differ in the installation folder.
        // The image would fail as damaged too, so getting ModNotInstalled shows that the
        // installation is looked at first.
        const auto notInstalled =
            document::openAsMod({program, without1969.path(), "x.lo1", shortImage, catalogue::Mod1969}, {});
        QCOMPARE(notInstalled.reason, ReadReason::ModNotInstalled);
        QCOMPARE(notInstalled.message.text, msg::ModNotInstalled);
        QVERIFY(!notInstalled.document);

        // A short image: the 1969 tables cannot read it.
        const auto damaged = document::openAsMod({program, {}, "x.lo1", shortImage, catalogue::Mod1969}, {});
        QCOMPARE(damaged.reason, ReadReason::DamagedForMod);
        QCOMPARE(damaged.message.text, msg::SomethingWrong);

        // The same short image opens as 1967, so the failure above came from the choice of mod and
        // not from the bytes.
        const auto opened = document::openAsMod({program, {}, "x.lo1", shortImage, catalogue::Mod1967}, {});
        QCOMPARE(opened.reason, ReadReason::Read);
        // The pointer-like document is tested before its mod is read, and QVERIFY returns on
        // failure, so the next line can dereference it.
        QVERIFY(opened.document && opened.document->ModIndex == catalogue::Mod1967);
        QCOMPARE(opened.document->ChassisIndex, *catalogue::chassisOfCode(catalogue::Mod1967, "lo"));
    }
};

TW_TEST(SetupFileReadingTest)

} // namespace tw::test

#include "SetupFileReadingTest.moc"
