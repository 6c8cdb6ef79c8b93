// Share codes: every shipped default (short and long) and every demo setup comes back with the same
// bytes, mod and name; damaged, cut, foreign and crafted codes each give their own message; the place a
// code is opened checks the installation and the car.
#include "common/Fixtures.h"
#include "common/TestRegistry.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/document/SetupCommands.h"
#include "core/files/SetupFileRules.h"
#include "core/sharing/ShareCode.h"

#include <QDir>
#include <QTest>

// Lets QTest store a SharedSetup in a data column and fetch it again. It has to stand outside the
// namespaces, and before the first use of the type there.
Q_DECLARE_METATYPE(tw::sharing::SharedSetup)

namespace tw::test {

namespace {

using sharing::SharedSetup;
using sharing::ShareFailure;
using sharing::ShareProblem;

// Opens the bytes the way the program does. The result is a variant, and std::get throws if
// opening was refused, so a bad fixture stops the test at once.
SetupDocument opened(const QString& programDir, const QString& name, const QByteArray& bytes, int16_t mod)
{
    const auto result = document::openSetup({programDir, {}, name, SetupImage(bytes), mod}, {});
    return std::get<SetupDocument>(result);
}

// Takes both steps from a document to a code: first the part to be shared, then its text. Either
// step can return a failure instead, which std::get turns into an exception.
QString codeOf(const SetupDocument& document, const QString& notes = {})
{
    return std::get<QString>(sharing::shareCode(std::get<SharedSetup>(sharing::sharedSetupOf(document, notes))));
}

// The demo installation's setups with the mod each belongs to.
const std::vector<std::pair<QString, int16_t>> DemoSetups{
    {"Ann/Setups/Monza/fast.lo1", catalogue::Mod1967},    {"Ann/Setups/Nurburgring/ring.bb1", catalogue::Mod1969},
    {"Ann/Setups/Spa/wet.fe1", catalogue::Mod1967},       {"Bob/Setups/Monza/race.ga1", catalogue::ModGT},
    {"Bob/Setups/Spa/can.ha1", catalogue::Mod1971CA},     {"Bob/Setups/Spa/old.lo1", catalogue::Mod1965},
    {"Bob/Setups/Zandvoort/qual.bb1", catalogue::Mod1969}};

// The macro is a string literal joined to the path at compile time, so the demo files are read
// from the source tree, whatever the working directory.
QString demoPath(const QString& relative)
{
    return QStringLiteral(TW_SOURCE_DIR "/demo/Kvo/Players/") + relative;
}

// The GT setup that the tests for a single code start from.
const QString Demo = QStringLiteral("Bob/Setups/Monza/race.ga1");

} // namespace

class ShareCodeTest : public QObject
{
    Q_OBJECT

private slots:
    void checksumIsTheCrc32OfZipAndPng()
    {
        // This is the standard check value of CRC-32 for these nine digits; another polynomial,
        // bit order or final inversion would give a different number.
        QCOMPARE(sharing::crc32("123456789"), 0xCBF43926u);
        QCOMPARE(sharing::crc32(""), 0u);
    }

    void everyDefaultShortAndLongComesBackWhole()
    {
        const TempProgramDir program;
        for (int16_t mod : catalogue::displayOrder()) {
            const QString name = catalogue::defaultSetupFileName(mod);
            // Converts each default both ways, so both lengths are covered whichever format the
            // file was shipped in.
            for (const bool toShort : {true, false}) {
                SetupImage image(program.read(name));
                // Works on the image in place, so from here on image.bytes() is the expected
                // result rather than the shipped file.
                fileops::convertFormat(image, mod, toShort);
                // The window shows a default as the mod's first car and formula.
                SetupDocument document = opened(program.path(), name, image.bytes(), mod);
                // Only the formula is set. The chassis stays as openSetup chose it, and the name
                // check below needs it to be the first one too.
                document.FormulaIndex = 0;
                const QString code = codeOf(document);
                QVERIFY2(code.startsWith("tunewright:1:"), qPrintable(code));
                // For scale, 272 bytes alone take 363 characters in base64 without padding, and
                // the prefix adds 13. The limit keeps a code short enough to paste into a message.
                QVERIFY2(code.size() <= 400, qPrintable(QString::number(code.size())));
                const auto read = std::get<SharedSetup>(sharing::readShareCode(code));
                QCOMPARE(read.bytes, image.bytes());
                QCOMPARE(read.mod, mod);
                QCOMPARE(read.chassis, document.ChassisIndex);
                QCOMPARE(read.formula, document.FormulaIndex);
                // A default's own name is one Save never writes; the code names it after its car.
                QCOMPARE(read.fileName, "default." + catalogue::setupExtension(mod, 0, 0));
            }
        }
    }

    void everyDemoSetupComesBackWhole()
    {
        const TempProgramDir program;
        for (const auto& [relative, mod] : DemoSetups) {
            const QByteArray bytes = readFile(demoPath(relative));
            // Takes the last part of the path, as a code carries the file name without its
            // folders.
            const QString name = relative.section('/', -1);
            const QString code = codeOf(opened(program.path(), name, bytes, mod));
            QVERIFY2(code.size() <= 400, qPrintable(relative));
            const auto read = std::get<SharedSetup>(sharing::readShareCode(code));
            QCOMPARE(read.bytes, bytes);
            QCOMPARE(read.mod, mod);
            QCOMPARE(read.fileName, name);
            QVERIFY(read.notes.isEmpty());
            // The code's setup opens as the file does.
            const auto document = std::get<SetupDocument>(sharing::sharedDocument(read, program.path(), {}));
            // Compares the whole documents, so everything derived from the bytes has to match as
            // well.
            QCOMPARE(document, opened(program.path(), name, bytes, mod));
        }
    }

    void notesTravelOnlyWhenGiven()
    {
        const TempProgramDir program;
        const SetupDocument document = opened(program.path(), "race.ga1", readFile(demoPath(Demo)), catalogue::ModGT);
        // The line break, the umlaut, the dash and the emoji, which needs two UTF-16 units, must
        // all survive although the code itself is plain ASCII.
        const QString notes = QStringLiteral("Monza, dry: 2 clicks softer rear.\nÜber-stable in Lesmo – 🏁");
        const QString withNotes = codeOf(document, notes);
        QCOMPARE(std::get<SharedSetup>(sharing::readShareCode(withNotes)).notes, notes);
        // Notes are optional: the same document without them gives a different code.
        QVERIFY(withNotes != codeOf(document));
        // Codes are plain ASCII lines.
        for (const QChar c : withNotes)
            QVERIFY(c.unicode() > 32 && c.unicode() < 127);
    }

    void aCodeIsFoundInTheTextAroundIt()
    {
        const TempProgramDir program;
        const QByteArray bytes = readFile(demoPath(Demo));
        const QString code = codeOf(opened(program.path(), "race.ga1", bytes, catalogue::ModGT));
        // The reader has to find the start within a line and stop at the blank after the code,
        // without taking "have fun" as part of it.
        const auto read = sharing::readShareCode("my Monza setup:\n  " + code + "  have fun\n");
        QCOMPARE(std::get<SharedSetup>(read).bytes, bytes);
    }

    void badCodesSayWhatIsWrong_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("message");

        const TempProgramDir program;
        // One real code is the base for most rows, so each of them differs from a valid code in a
        // single way.
        const QString code = codeOf(opened(program.path(), "race.ga1", readFile(demoPath(Demo)), catalogue::ModGT));
        const QString damaged = "This share code is damaged: its checksum does not match what it carries.  Copy it "
                                "again from where it was shared.";
        const QString cut = "This share code is cut short.  Copy the whole line again, up to its last character.";
        const QString notACode = "This text is not a Tunewright share code.  A share code is one line that begins "
                                 "with \"tunewright:\".";
        // Works on a copy and always changes the character: an A becomes B and anything else
        // becomes A.
        const auto changedAt = [&code](int at) {
            QString changed = code;
            changed[at] = changed[at] == 'A' ? 'B' : 'A';
            return changed;
        };
        // The length of the prefix, 13, is the index of the first payload character.
        const int payload = QStringLiteral("tunewright:1:").size();
        QTest::newRow("first payload character") << changedAt(payload) << int(ShareProblem::Damaged) << damaged;
        QTest::newRow("middle character") << changedAt(code.size() / 2) << int(ShareProblem::Damaged) << damaged;
        // The last character of base64 can have bits that carry no data, so a change there might
        // decode to the same bytes. It must be refused all the same.
        QTest::newRow("last character") << changedAt(code.size() - 1) << int(ShareProblem::Damaged) << damaged;
        // The star is not in the base64url alphabet, so this fails in decoding and still gives the
        // same message as a wrong checksum.
        QTest::newRow("not base64url") << QString(code).replace(payload + 5, 1, "*") << int(ShareProblem::Damaged)
                                       << damaged;
        // Four more characters leave the length the same modulo 4, while one more does not. Both
        // count as damaged, since text that is too long was not cut.
        QTest::newRow("characters added") << code + "AAAA" << int(ShareProblem::Damaged) << damaged;
        QTest::newRow("one character added") << code + "A" << int(ShareProblem::Damaged) << damaged;
        // Even one missing character must be told apart from a wrong one, because the user gets
        // different advice.
        QTest::newRow("one character off") << code.chopped(1) << int(ShareProblem::CutShort) << cut;
        QTest::newRow("half") << code.left(code.size() / 2) << int(ShareProblem::CutShort) << cut;
        QTest::newRow("prefix only") << "tunewright:1:" << int(ShareProblem::CutShort) << cut;
        // Nothing after the scheme counts as a code cut early, but other words there, as in the
        // last row, make it no code at all.
        QTest::newRow("no version") << "tunewright:" << int(ShareProblem::CutShort) << cut;
        // The rest of the code stays valid for version 1, so the version alone must decide, and
        // the message names the one it found.
        QTest::newRow("version 2") << QString(code).replace("tunewright:1:", "tunewright:2:")
                                   << int(ShareProblem::WrongVersion)
                                   << "This share code has version 2, and this Tunewright reads version 1 only.  A "
                                      "newer Tunewright may read it.";
        QTest::newRow("plain words") << "two clicks softer at the rear" << int(ShareProblem::NotACode) << notACode;
        QTest::newRow("empty") << "" << int(ShareProblem::NotACode) << notACode;
        QTest::newRow("another scheme") << "tunewright:setup/race" << int(ShareProblem::NotACode) << notACode;
    }

    void badCodesSayWhatIsWrong()
    {
        QFETCH(QString, text);
        QFETCH(int, problem);
        QFETCH(QString, message);
        const auto read = sharing::readShareCode(text);
        // Checked before std::get, which would throw if the bad text had been accepted.
        QVERIFY(std::holds_alternative<ShareFailure>(read));
        QCOMPARE(int(std::get<ShareFailure>(read).problem), problem);
        QCOMPARE(std::get<ShareFailure>(read).text, message);
    }

    // A code whose checksum is right but whose content is not a setup of its car: made on purpose.
    void craftedCodesAreRefused_data()
    {
        QTest::addColumn<SharedSetup>("setup");
        // Each row below changes one field of this setup, so a refusal can be traced to that
        // field.
        const SharedSetup good{catalogue::ModGT, 0, 0, "race.ga1", {}, readFile(demoPath(Demo))};
        // Copies the good setup before changing it, so the rows don't affect each other.
        const auto with = [&good](auto change) {
            SharedSetup setup = good;
            change(setup);
            return setup;
        };
        // The name comes from whoever made the code and may later name a file, so it must be a
        // bare name without any folder.
        QTest::newRow("a folder in the name") << with([](SharedSetup& s) { s.fileName = "../../evil.ga1"; });
        QTest::newRow("an absolute name") << with([](SharedSetup& s) { s.fileName = "/tmp/evil.ga1"; });
        // Here the name is nothing but an extension.
        QTest::newRow("a hidden file") << with([](SharedSetup& s) { s.fileName = ".ga1"; });
        // The extension has to fit the car given by the mod, chassis and formula in the same code.
        QTest::newRow("another car's extension") << with([](SharedSetup& s) { s.fileName = "race.lo1"; });
        QTest::newRow("a default setup's name") << with([](SharedSetup& s) { s.fileName = "x.kvdef"; });
        QTest::newRow("a mod beyond the catalogue") << with([](SharedSetup& s) { s.mod = 11; });
        QTest::newRow("a chassis beyond the mod") << with([](SharedSetup& s) { s.chassis = 40; });
        // These have the length of a long image, so the length alone can't refuse them; the
        // content has to be looked at.
        QTest::newRow("bytes of no setup") << with([](SharedSetup& s) { s.bytes = QByteArray(272, 'x'); });
        QTest::newRow("a setup cut") << with([](SharedSetup& s) { s.bytes.chop(8); });
    }

    void craftedCodesAreRefused()
    {
        QFETCH(SharedSetup, setup);
        // Making the code succeeds even for these setups, with a correct checksum. The refusal
        // must therefore come from readShareCode, which can't rely on the sender having checked
        // anything.
        const auto read = sharing::readShareCode(std::get<QString>(sharing::shareCode(setup)));
        QVERIFY(std::holds_alternative<ShareFailure>(read));
        QCOMPARE(std::get<ShareFailure>(read).problem, ShareProblem::Damaged);
    }

    void theOpenSetupDecidesWhetherACodeFits()
    {
        const TempProgramDir program;
        const SetupDocument gt = opened(program.path(), "race.ga1", readFile(demoPath(Demo)), catalogue::ModGT);
        // Taken once from the GT document and then held against different installations and open
        // setups.
        const SharedSetup shared = std::get<SharedSetup>(sharing::sharedSetupOf(gt));
        // With only this program file present, the GT mod counts as not installed. The
        // installation below, made with the defaults, has to include it, or the last check of this
        // test would fail.
        const TempInstallation only1967({"kvo.exe"});
        const TempInstallation every;

        // Without an open setup only the installation is checked. An empty result means there is
        // no problem.
        const auto notInstalled = sharing::problemFor(shared, only1967.path());
        QVERIFY(notInstalled);
        QCOMPARE(notInstalled->problem, ShareProblem::ModNotInstalled);
        QCOMPARE(notInstalled->text,
                 "This share code holds a setup for the GT mod, which isn't installed in the selected installation.");

        const SetupDocument lotus =
            opened(program.path(), "fast.lo1", readFile(demoPath("Ann/Setups/Monza/fast.lo1")), catalogue::Mod1967);
        // The open setup is passed as a pointer. The mod is installed here, so the different car
        // is the only thing left to report.
        const auto anotherCar = sharing::problemFor(shared, every.path(), &lotus);
        QVERIFY(anotherCar);
        QCOMPARE(anotherCar->problem, ShareProblem::AnotherCar);
        QCOMPARE(anotherCar->text, "This share code holds a setup for the Ford MkIIB-Ford V8 7.0L (GT), not for the "
                                   "Lotus 49-Ford V8 DFV (1967) you have open.  Open a setup of that car to "
                                   "compare, or keep it with Save Shared Setup As...");
        // The same car in an installation with its mod gives no problem, so the two failures above
        // come from what was changed.
        QVERIFY(!sharing::problemFor(shared, every.path(), &gt));
    }

    void notesTooLongForACodeAreRefused()
    {
        // Built directly instead of through a document, so the length is met in shareCode itself.
        // It returns a failure rather than a code with shortened notes.
        SharedSetup setup{catalogue::ModGT, 0, 0, "race.ga1", QString(70000, 'n'), readFile(demoPath(Demo))};
        QCOMPARE(std::get<ShareFailure>(sharing::shareCode(setup)).problem, ShareProblem::TooLong);
    }
};

TW_TEST(ShareCodeTest)

} // namespace tw::test

#include "ShareCodeTest.moc"
