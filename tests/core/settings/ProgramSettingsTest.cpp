/*
 * Covers the settings file from its bytes to the running program: parsing, writing, saving,
 * validating, and the first run when there is no file. The file is a list of values: the selected
 * installation, then seven numbers, then the known installations. Reading accepts several layouts
 * while writing produces one, and what is written must read back equal. Errors come as
 * SettingsError carrying the message for the user, and a class that records the dialogs answers in
 * the user's place.
 */
#include "core/settings/ProgramSettings.h"
#include "common/Fixtures.h"
#include "common/SpecialFiles.h"
#include "common/TestRegistry.h"
#include "core/settings/FirstRun.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tw;
using namespace tw::settings;

// QtTest needs the type registered to use ProgramSettings as a table column.
Q_DECLARE_METATYPE(tw::settings::ProgramSettings)

namespace tw::settings {
// QCOMPARE finds this by its argument's namespace and prints the result when two settings differ.
// It frees the text with delete[], which is why qstrdup makes the copy.
char* toString(const ProgramSettings& s)
{
    QStringList numbers;
    for (int v : {int(s.PlayerIndex), int(s.ModIndex), int(s.longFormat), int(s.ChassisIndex), int(s.FormulaIndex),
                  int(s.TrackIndex), int(s.UnitsIndex)})
        numbers << QString::number(v);
    return qstrdup(qPrintable(s.selectedInstall + " | " + numbers.join(',') + " | " + s.installs.join(" ; ")));
}
} // namespace tw::settings

namespace {

// Answers the one open dialog of the first run and records every message; any other prompt fails.
class FirstRunDialogs : public Dialogs
{
public:
    // Left untouched, the default result counts as a cancelled dialog, which firstRunFailures
    // relies on.
    FileDialogResult answer;
    std::vector<UserMessage> messages;
    std::vector<FileDialogRequest> requests;

    void message(const QString& text, MessageIcon icon, const QString&) override { messages.push_back({text, icon}); }
    bool askYesNo(const QString& text, const QString&) override { return unexpected(text), false; }
    SaveChoice askSaveChanges(const QString& fileName) override
    {
        return unexpected(saveChangesQuestion(fileName)), SaveChoice::Cancel;
    }
    FileDialogResult openFile(const FileDialogRequest& request) override
    {
        requests.push_back(request);
        return answer;
    }
    FileDialogResult saveFile(const FileDialogRequest&) override { return unexpected("save dialog"), answer; }
    std::optional<int16_t> chooseModYear(ModYearDialog) override { return unexpected("mod year"), std::nullopt; }
    void beep() override { unexpected("beep"); }
    void setWaitCursor(bool) override {}

private:
    // qFail records the failure but does not leave the calling function, so the overrides still
    // return a value that their caller can go on with. The recorded line is the one here, so the
    // text has to name the prompt.
    static void unexpected(const QString& what)
    {
        QTest::qFail(qPrintable("unexpected prompt: " + what), __FILE__, __LINE__);
    }
};

// After the path come PlayerIndex 0, ModIndex 3, the save format 1 for long, ChassisIndex 5,
// FormulaIndex 0, TrackIndex 2 and UnitsIndex 0, then the single installation entry. Reading and
// writing tests share these bytes, so they have to match example() field by field.
const QByteArray ExampleFile = "\"D:\\Sims\\Kvo\"\r\n0\r\n3\r\n1\r\n5\r\n0\r\n2\r\n0\r\n\"D:\\Sims\\Kvo\"\r\n";

ProgramSettings example()
{
    ProgramSettings s;
    s.selectedInstall = "D:\\Sims\\Kvo";
    s.ModIndex = 3;
    s.longFormat = true;
    s.ChassisIndex = 5;
    s.TrackIndex = 2;
    s.installs = QStringList{"D:\\Sims\\Kvo"};
    return s;
}

// Works on a copy, so the settings passed in stay usable for the next variation.
ProgramSettings with(ProgramSettings s, const std::function<void(ProgramSettings&)>& change)
{
    change(s);
    return s;
}

// A failed check returns from this helper and not from the test that called it, so the test runs
// on with the failure recorded. Exceptions other than SettingsError pass through to the test.
void expectNotValid(const std::function<void()>& action)
{
    try {
        action();
        QFAIL("no error raised");
    } catch (const SettingsError& error) {
        QCOMPARE(error.message().text, notValidMessage().text);
        QCOMPARE(error.message().icon, MessageIcon::Information);
    }
}

} // namespace

class ProgramSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTolerantly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ProgramSettings>("expected");
        QTest::newRow("written by the program") << ExampleFile << example();
        QByteArray lf = ExampleFile;
        lf.replace("\r\n", "\n");
        QTest::newRow("LF line ends") << lf << example();
        // Commas and line ends separate values alike, and blanks or tabs around a value are
        // dropped.
        QTest::newRow("commas, blanks, no final line end")
            << QByteArray("  \"D:\\Sims\\Kvo\" , 0,3 ,\t1,5,0,2,0\r\n\"D:\\Sims\\Kvo\"") << example();
        // Quotes protect the comma, so D:\a,b is one value. The unquoted entry loses the blanks
        // before its line end.
        QTest::newRow("comma inside quotes, unquoted entry")
            << QByteArray("\"D:\\a,b\"\r\n1\r\n2\r\n0\r\n3\r\n1\r\n4\r\n1\r\n\"D:\\a,b\"\r\nE:\\Kvo  \r\n")
            << with(ProgramSettings{}, [](ProgramSettings& s) {
                   s.selectedInstall = "D:\\a,b";
                   s.PlayerIndex = 1, s.ModIndex = 2, s.ChassisIndex = 3, s.FormulaIndex = 1, s.TrackIndex = 4;
                   s.UnitsIndex = 1;
                   s.installs = QStringList{"D:\\a,b", "E:\\Kvo"};
               });
        // The two empty strings and the final blank line add nothing, but D:\Sims\Kvo is listed
        // twice: once from the example and once from the added lines.
        QTest::newRow("empty entries dropped, duplicates kept")
            << QByteArray(ExampleFile + "\"\"\r\n\"E:\\K\"\r\n\"\"\r\n\"D:\\Sims\\Kvo\"\r\n\r\n")
            << with(example(), [](ProgramSettings& s) {
                   s.installs << "E:\\K"
                              << "D:\\Sims\\Kvo";
               });
        // The save format is -1 here and 7 in a later row; both read as long, because it is 0 that
        // means short.
        QTest::newRow("units 2 and negative numbers are read as they are")
            << QByteArray("\"D:\\Sims\\Kvo\"\r\n-1\r\n3\r\n-1\r\n5\r\n0\r\n2\r\n2\r\n\"D:\\Sims\\Kvo\"\r\n")
            << with(example(), [](ProgramSettings& s) { s.PlayerIndex = -1, s.UnitsIndex = 2; });
        QTest::newRow("save format 0 is short") << QByteArray("\"D:\\Sims\\Kvo\",0,3,0,5,0,2,0,\"D:\\Sims\\Kvo\"")
                                                << with(example(), [](ProgramSettings& s) { s.longFormat = false; });
        // Both ends of the 16-bit range and a plus sign are accepted, and a file that stops after
        // the numbers has no installations.
        QTest::newRow("16-bit limits") << QByteArray("\"X\",-32768,32767,+7,0,0,0,0")
                                       << with(ProgramSettings{}, [](ProgramSettings& s) {
                                              s.selectedInstall = "X";
                                              s.PlayerIndex = -32768, s.ModIndex = 32767, s.longFormat = true;
                                          });
    }
    void readsTolerantly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ProgramSettings, expected);
        QCOMPARE(parseProgramSettings(bytes), expected);
    }

    void refusesDamagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        // The path and all seven numbers are required; here only four numbers follow the path.
        QTest::newRow("only 5 lines") << QByteArray("\"D:\\Sims\\Kvo\"\r\n0\r\n3\r\n1\r\n5\r\n");
        QTest::newRow("word for a number") << QByteArray("\"D:\\K\"\r\n0\r\nthree\r\n1\r\n5\r\n0\r\n2\r\n0\r\n");
        QTest::newRow("above 16 bits") << QByteArray("\"D:\\K\"\r\n0\r\n32768\r\n1\r\n5\r\n0\r\n2\r\n0\r\n");
        QTest::newRow("decimal fraction") << QByteArray("\"D:\\K\"\r\n0\r\n1.5\r\n1\r\n5\r\n0\r\n2\r\n0\r\n");
        // An empty line in a number's place is an empty value and not skipped. The extra 0 at the
        // end matters: skipping the line would leave seven good numbers, and the file would pass.
        QTest::newRow("empty number line") << QByteArray("\"D:\\K\"\r\n0\r\n\r\n1\r\n5\r\n0\r\n2\r\n0\r\n0\r\n");
        // The opening quote is not closed, so everything after it belongs to the path and no
        // number is left.
        QTest::newRow("unclosed quote swallows the rest")
            << QByteArray("\"D:\\K\r\n0\r\n3\r\n1\r\n5\r\n0\r\n2\r\n0\r\n");
    }
    void refusesDamagedFiles()
    {
        QFETCH(QByteArray, bytes);
        expectNotValid([&] { parseProgramSettings(bytes); });
    }

    // Something that is not a regular file stands where the settings file should be: refused at once.
    void unreadableFileIsNotValid_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("directory") << "directory";
        QTest::newRow("FIFO") << "fifo";
    }
    void unreadableFileIsNotValid()
    {
        QFETCH(QString, kind);
        QTemporaryDir programDir;
        const QString path = settingsFilePath(programDir.path());
        QVERIFY(kind == "fifo" ? test::makeFifo(path) : QDir().mkpath(path));
        FirstRunDialogs dialogs;
        expectNotValid([&] { loadProgramSettings(dialogs, programDir.path()); });
        // No message means that the first run did not start: an unreadable file is treated as
        // damaged, not as missing.
        QVERIFY(dialogs.messages.empty());
    }

    void writesOneValuePerLine()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(settingsWritten(buffer, example()));
        QCOMPARE(bytes, ExampleFile);
    }

    void everyWrittenFileReadsBack_data()
    {
        QTest::addColumn<ProgramSettings>("settings");
        QTest::newRow("example") << example();
        // Blanks at either end and commas survive because the values are written in quotes, and
        // the order and repeats of the entries count in the comparison.
        QTest::newRow("blanks, commas, negatives, duplicates") << with(example(), [](ProgramSettings& s) {
            s.selectedInstall = " /home/a b/Kvo, copy ";
            s.installs = QStringList{"/x", " /home/a b/Kvo, copy ", "/x", "C:\\Programme\\Kvo äö"};
            s.PlayerIndex = -32768, s.TrackIndex = 32767, s.UnitsIndex = 2, s.FormulaIndex = -1;
        });
        QTest::newRow("short format, no entries") << with(example(), [](ProgramSettings& s) {
            s.longFormat = false;
            s.installs.clear();
        });
    }
    void everyWrittenFileReadsBack()
    {
        QFETCH(ProgramSettings, settings);
        QByteArray bytes;
        QBuffer out(&bytes);
        QVERIFY(settingsWritten(out, settings));
        QCOMPARE(parseProgramSettings(bytes), settings);
    }

    void saveFormatMinusOneIsWrittenBackAsOne()
    {
        QByteArray minusOne = ExampleFile;
        // The pattern occurs once in the example, at the save format, so no other number changes.
        // Reading keeps just true or false, so the -1 is lost there.
        minusOne.replace("\r\n1\r\n", "\r\n-1\r\n");
        const ProgramSettings read = parseProgramSettings(minusOne);
        QVERIFY(read.longFormat);
        QByteArray written;
        QBuffer out(&written);
        QVERIFY(settingsWritten(out, read));
        QCOMPARE(written, ExampleFile);
    }

    void quoteInsideAValueIsNotWritten()
    {
        QByteArray bytes;
        QBuffer out(&bytes);
        QVERIFY(!settingsWritten(out, with(example(), [](ProgramSettings& s) { s.installs << "/a\"b"; })));
        // A quote inside would end the value early when read back. The refusal comes before the
        // first byte, so no half file results.
        QVERIFY(bytes.isEmpty());
    }

    void savesBesideTheProgramOrLeavesTheOldFile()
    {
        QTemporaryDir dir;
        QVERIFY(saveProgramSettingsFile(dir.path(), example()));
        QCOMPARE(test::readFile(settingsFilePath(dir.path())), ExampleFile);
        // The second save is refused because of the quote, and the file of the first save has to
        // remain byte for byte.
        QVERIFY(!saveProgramSettingsFile(dir.path(), with(example(), [](ProgramSettings& s) { s.installs << "\""; })));
        QCOMPARE(test::readFile(settingsFilePath(dir.path())), ExampleFile);
        QVERIFY(!saveProgramSettingsFile(dir.filePath("missing/dir"), example()));
        QFile full("/dev/full");
        QVERIFY(full.open(QIODevice::WriteOnly));
        QVERIFY(!settingsWritten(full, example()));
    }

    void validationNamesTheFailure()
    {
        test::TempInstallation install;
        const ProgramSettings good = with(example(), [&](ProgramSettings& s) {
            s.selectedInstall = install.path();
            s.installs = QStringList{"/elsewhere", install.path(), install.path()};
        });
        // The installation stands at positions 1 and 2, and the result is the first of them,
        // counted from 0.
        QCOMPARE(validateProgramSettings(good), 1);

        expectNotValid([&] {
            // After the first removal the second copy moves down to position 1, so the same call
            // takes both out.
            validateProgramSettings(
                with(good, [](ProgramSettings& s) { s.installs.removeAt(1), s.installs.removeAt(1); }));
        });
        // The selected path must equal an entry exactly; unlike the Players directory below, it is
        // not matched in another letter case.
        expectNotValid([&] {
            validateProgramSettings(
                with(good, [&](ProgramSettings& s) { s.selectedInstall = install.path().toUpper(); }));
        });

        QVERIFY(QDir(install.path()).rename("Players", "players"));
        QCOMPARE(validateProgramSettings(good), 1);
        QVERIFY(QDir(install.path() + "/players").removeRecursively());
        try {
            validateProgramSettings(good);
            QFAIL("an installation without Players passed");
        } catch (const SettingsError& error) {
            QCOMPARE(error.message().text, "The Tunewright Program Settings.ini file is bad.\nDelete your program "
                                           "settings .ini file and restart the program to try again.");
            QCOMPARE(error.message().icon, MessageIcon::Critical);
        }
    }

    void loadsAnExistingFile()
    {
        test::TempInstallation install;
        QTemporaryDir programDir;
        const ProgramSettings saved = with(example(), [&](ProgramSettings& s) {
            s.selectedInstall = install.path();
            s.installs = QStringList{install.path()};
        });
        QVERIFY(saveProgramSettingsFile(programDir.path(), saved));
        FirstRunDialogs dialogs;
        QCOMPARE(loadProgramSettings(dialogs, programDir.path()), saved);
        QVERIFY(dialogs.messages.empty());
    }

    void firstRunTakesTheExecutablesDirectory()
    {
        test::TempInstallation install;
        QTemporaryDir programDir;
        FirstRunDialogs dialogs;
        // The chosen file is kvoc65.exe and not kvo.exe: what counts is the directory it lies in.
        dialogs.answer = {false, install.path() + "/kvoc65.exe", "kvoc65.exe"};
        const ProgramSettings settings = loadProgramSettings(dialogs, programDir.path());

        QCOMPARE(settings, defaultSettings(install.path()));
        QCOMPARE(settings.ModIndex, 0);
        QVERIFY(!settings.longFormat);
        QCOMPARE(dialogs.messages.size(), 1u);
        QCOMPARE(dialogs.messages[0].text, firstRunMessage().text);
        QCOMPARE(dialogs.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(dialogs.requests.size(), 1u);
        QCOMPARE(dialogs.requests[0].filter, "Kvo .exe Files|*.exe");
        QVERIFY(dialogs.requests[0].fileMustExist);
        QCOMPARE(dialogs.requests[0].initialName, programDir.path() + "/*.exe");
        // Nothing is written until the program exits normally; then the file holds the installation twice.
        QVERIFY(!QFile::exists(settingsFilePath(programDir.path())));
        QVERIFY(saveProgramSettingsFile(programDir.path(), settings));
        // q is one quoted line with the path. It opens the file as the selected installation and
        // closes it as the one entry of the list, with seven zeros between.
        const QByteArray q = '"' + install.path().toUtf8() + "\"\r\n";
        QCOMPARE(test::readFile(settingsFilePath(programDir.path())), q + "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n" + q);
    }

    void firstRunFailures_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("text");
        QTest::newRow("dialog cancelled") << true
                                          << "Tunewright needs the simulator's kvo.exe to start.  It will ask for it "
                                             "again the next time it starts.";
        QTest::newRow("no Players directory") << false
                                              << "This is not a valid Kvo directory as it is missing the Players "
                                                 "directory.  Restart the program to try again.";
    }
    void firstRunFailures()
    {
        QFETCH(bool, cancelled);
        QFETCH(QString, text);
        QTemporaryDir programDir;
        QTemporaryDir noPlayers;
        FirstRunDialogs dialogs;
        if (!cancelled)
            dialogs.answer = {false, noPlayers.path() + "/kvo.exe", "kvo.exe"};
        try {
            runFirstRun(dialogs, programDir.path());
            QFAIL("the first run passed");
        } catch (const SettingsError& error) {
            QCOMPARE(error.message().text, text);
            QCOMPARE(error.message().icon, MessageIcon::Information);
        }
    }

    void installDirIsUpToTheLastSeparator_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("dir");
        QTest::newRow("backslashes") << "D:\\Sims\\Kvo\\kvo.exe"
                                     << "D:\\Sims\\Kvo";
        QTest::newRow("slashes") << "/opt/kvo/kvo.exe"
                                 << "/opt/kvo";
        // Both separators count, and the part before the last one is returned without converting
        // its slashes.
        QTest::newRow("mixed, last wins") << "C:/x\\y/kvo.exe"
                                          << "C:/x\\y";
        // Cutting before the only slash would leave an empty path, so the root keeps it.
        QTest::newRow("root") << "/kvo.exe"
                              << "/";
    }
    void installDirIsUpToTheLastSeparator()
    {
        QFETCH(QString, path);
        QFETCH(QString, dir);
        QCOMPARE(installDirOfExecutable(path).value(), dir);
        // A bare name has no directory, which gives an empty result and not the current directory.
        QVERIFY(!installDirOfExecutable("kvo.exe"));
    }
};

TW_TEST(ProgramSettingsTest)
#include "ProgramSettingsTest.moc"
