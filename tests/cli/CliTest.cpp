// tunewright-cli as a script runs it: the built executable over a folder of setup files made from the
// default setups, its standard output and error and its exit status, for every subcommand; batches with
// bad files in the middle; the mod-year case with and without --mod; usage errors; and writes that fail
// without leaving a partial file.
#include "common/CliProcess.h"
#include "common/OpenedSetups.h"
#include "common/SpecialFiles.h"
#include "common/TestRegistry.h"

#include "common/Fixtures.h"
#include "core/compare/SetupComparison.h"
#include "core/files/TextReport.h"
#include "core/gearing/GearingSheet.h"
#include "core/gearing/GearingSheetText.h"
#include "core/settings/FirstRun.h"
#include "core/settings/ProgramSettings.h"
#include "core/setup/SlotTable.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>

using namespace tw;
using namespace tw::test;

namespace {

using Run = CliRun;

// The bytes come in by value, so the shared defaults stay as they are and each caller gets its own
// changed file. Offset 92 is where the tests below put the LF Tire Pressure.
QByteArray withFloat(QByteArray bytes, int offset, float value)
{
    SetupImage image(std::move(bytes));
    image.writeFloat(offset, value);
    return image.bytes();
}

// The lines show prints: every row the window shows, as the core gives them.
QStringList shownLines(const SetupDocument& document)
{
    QStringList lines;
    // Rows the window hides are left out; the others become "caption: text", the form of a line of
    // show without --json.
    for (const compare::ShownValue& value : compare::shownValues(document, {}))
        if (value.shown)
            lines << value.caption + ": " + value.text;
    return lines;
}

} // namespace

// The tests share one temporary folder that initTestCase fills; Qt Test runs that slot once,
// before all the others. File names in the arguments are relative to this folder. Later tests read
// a.be1, b.be1, c.lo1, bad.be1 and high.be1 again, so a test that changes a file must write one
// under a name of its own.
class CliTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_1966; // a 1966 file by its chassis code
    QByteArray m_1967; // a short file of a shared code: the mod-year question

    QString path(const QString& name) const { return m_dir.filePath(name); }
    Run run(const QStringList& arguments) const { return runCli(arguments, m_dir.path()); }

private slots:
    void initTestCase()
    {
        m_1966 = defaultSetupBytes("66");
        m_1967 = defaultSetupBytes("67");
        writeFile(path("a.be1"), m_1966);
        // 29 lies inside the pressure limits of 18 to 38, so b.be1 validates and merely differs
        // from a.be1; the 99 in high.be1 lies outside them and fails validation.
        writeFile(path("b.be1"), withFloat(m_1966, 92, 29.0f));
        writeFile(path("c.lo1"), m_1967);
        // This is told as "not a setup file" for what it contains. A real setup cut to 100 bytes
        // gets the wrong size message instead, so the two cases need separate files.
        writeFile(path("bad.be1"), "not a setup file at all");
        writeFile(path("high.be1"), withFloat(m_1966, 92, 99.0f));
    }

    void versionAndHelp()
    {
        QCOMPARE(run({"--version"}).out, QString("tunewright-cli 2.7.0\n"));
        const Run help = run({"--help"});
        QCOMPARE(help.status, 0);
        // The line break and two blanks before the name and the blank after it match an entry of
        // the command list, not the same word somewhere in a sentence.
        for (const QString& command : {"show", "report", "convert", "validate", "diff", "gears"})
            QVERIFY2(help.out.contains("\n  " + command + " "), qPrintable(command));
        const Run showHelp = run({"show", "--help"});
        QCOMPARE(showHelp.status, 0);
        QVERIFY(showHelp.out.contains("--units") && showHelp.out.contains("--json"));
    }

    void showPrintsEveryShownRow()
    {
        const Run shown = run({"show", "a.be1"});
        QCOMPARE(shown.status, 0);
        QCOMPARE(shown.err, QString());
        // The expected rows come from the core, so the tool has to print the same rows in the same
        // order as the core lists them.
        QCOMPARE(shown.out.split('\n', Qt::SkipEmptyParts), shownLines(openedSetup("66", 2, "a.be1")));
        // These literal texts pin the output itself, which the comparison with the core's own rows
        // would not do if both changed together.
        QVERIFY(shown.out.startsWith("LF Tire Pressure, psi: "));
        QVERIFY(shown.out.contains("\nMod: 1966\nChassis: "));
    }

    void showInMetricWithFineDisplay()
    {
        // 20 psi is 20 x 6.894757 = 137.895 kPa, which the fine display rounds to 137.9.
        writeFile(path("twenty.be1"), withFloat(m_1966, 92, 20.0f));
        const Run shown = run({"show", "--units", "metric", "--fine", "twenty.be1"});
        QCOMPARE(shown.status, 0);
        QVERIFY(shown.out.startsWith("LF Tire Pressure, kPa: 137.9\n"));
    }

    void showJson()
    {
        const Run shown = run({"show", "--json", "a.be1", "b.be1"});
        QCOMPARE(shown.status, 0);
        const QStringList lines = shown.out.split('\n', Qt::SkipEmptyParts);
        // Each file gives one object on a line of its own, in the order of the arguments, so
        // lines[1] belongs to b.be1 and a reader can parse line by line.
        QCOMPARE(lines.size(), 2);
        const QJsonObject second = QJsonDocument::fromJson(lines[1].toUtf8()).object();
        QCOMPARE(second["file"].toString(), QString("b.be1"));
        const QJsonObject pressure = second["values"].toArray().first().toObject();
        QCOMPARE(pressure["key"].toString(), QString("lf_tire_pressure"));
        QCOMPARE(pressure["caption"].toString(), QString("LF Tire Pressure"));
        QCOMPARE(pressure["unit"].toString(), QString("psi"));
        // The shown value is a string, as the window writes it, while number and stored are JSON
        // numbers. In psi all three agree on 29.
        QCOMPARE(pressure["shown"].toString(), QString("29"));
        QCOMPARE(pressure["number"].toDouble(), 29.0);
        QCOMPARE(pressure["stored"].toDouble(), 29.0);
    }

    // The keys are the same whatever the units; every shown text is as the window shows it without a
    // trailing blank, and a stored value prints as its float's shortest text.
    void showJsonKeysDoNotFollowTheUnits()
    {
        // The lambda returns a value, so it cannot use QCOMPARE or QVERIFY, which leave the
        // enclosing function with a plain return; qFatal stops the run instead.
        const auto rows = [this](const QString& units) {
            const Run shown = run({"show", "--json", "--units", units, "--mod", "1967", "c.lo1"});
            if (shown.status != 0 || !shown.err.isEmpty())
                qFatal("show --json failed: %s", qPrintable(shown.err));
            return std::pair(shown.out, QJsonDocument::fromJson(shown.out.toUtf8())["values"].toArray());
        };
        const auto [englishText, english] = rows("english");
        const auto [metricText, metric] = rows("metric");
        QCOMPARE(english.size(), metric.size());
        QStringList keys;
        for (qsizetype i = 0; i < english.size(); ++i) {
            const QJsonObject a = english[i].toObject();
            const QJsonObject b = metric[i].toObject();
            // Rows are compared by position, which also holds both unit systems to the same order.
            // Only the unit and the numbers may differ, never the key or the caption.
            QCOMPARE(a["key"], b["key"]);
            QCOMPARE(a["caption"], b["caption"]);
            // QJsonObject returns its keys sorted, so the list is alphabetical whatever order the
            // tool writes them in. Comparing the whole list also catches an added or a dropped
            // field.
            QCOMPARE(QStringList(a.keys()), (QStringList{"caption", "key", "number", "shown", "stored", "unit"}));
            QVERIFY2(a["shown"].toString() == a["shown"].toString().trimmed(), qPrintable(a["key"].toString()));
            keys << a["key"].toString();
        }
        QVERIFY(keys.contains("lf_tire_pressure") && keys.contains("gear_1") && keys.contains("formula") &&
                keys.contains("power_locking_percent"));
        QCOMPARE(english[0].toObject()["unit"].toString(), QString("psi"));
        QCOMPARE(metric[0].toObject()["unit"].toString(), QString("kPa"));
        // Seventeen digits would be the float widened to a double.
        static const QRegularExpression longNumber("\\d\\.\\d{9,}");
        // The float 0.1 widened to a double prints as 0.10000000149011612 and matches the pattern;
        // its shortest text, 0.1, does not.
        QVERIFY2(!englishText.contains(longNumber), qPrintable(englishText));
    }

    void badFilesInTheMiddleOfABatch()
    {
        const Run shown = run({"show", "a.be1", "missing.be1", "bad.be1", "b.be1"});
        // One unreadable file is enough for status 3, yet b.be1, which comes after both bad files,
        // is still printed. The messages keep the order of the arguments.
        QCOMPARE(shown.status, 3);
        QCOMPARE(shown.err, QString("missing.be1: no such file\nbad.be1: not a setup file\n"));
        QVERIFY(shown.out.startsWith("==> a.be1 <==\nLF Tire Pressure, psi: "));
        // With several files each part has a header with its name and a blank line before the next
        // one; a single file prints its rows without a header.
        QVERIFY(shown.out.contains("\n\n==> b.be1 <==\nLF Tire Pressure, psi: 29\n"));
    }

    void modYearQuestion_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // The chassis code of c.lo1 is shared by two mods and the short file does not settle which
        // one is meant, so the tool names both candidates instead of picking one.
        const QString cannotTell = "c.lo1: the mod cannot be told: it could be 1965 or 1967; --mod chooses\n";
        // Nothing may reach standard output here, or a script would read rows worked out with a
        // guessed mod.
        QTest::newRow("show without --mod") << QStringList{"show", "c.lo1"} << 3 << QString() << cannotTell;
        QTest::newRow("validate without --mod") << QStringList{"validate", "c.lo1"} << 3 << QString() << cannotTell;

        QTest::newRow("validate with --mod") << QStringList{"validate", "--mod", "1967", "c.lo1"} << 0 << "c.lo1: ok\n"
                                             << QString();
        // --mod overrides detection too: a 1966 file read with the 1967 tables.
        QTest::newRow("--mod over a chassis code")
            << QStringList{"diff", "--mod", "1967", "a.be1", "a.be1"} << 0 << QString() << QString();
    }
    void modYearQuestion()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run result = run(arguments);
        QCOMPARE(result.status, status);
        // Both streams are compared whole, not searched, so an extra line on either one fails the
        // row.
        QCOMPARE(result.out, out);
        QCOMPARE(result.err, err);
    }

    void showWithModAnswersTheQuestion()
    {
        // The file that ends with status 3 without --mod opens with it and gives the rows the core
        // gives for the 1967 setup.
        const Run shown = run({"show", "--mod", "1967", "c.lo1"});
        QCOMPARE(shown.status, 0);
        QCOMPARE(shown.out.split('\n', Qt::SkipEmptyParts), shownLines(openedSetup("67", 0, "c.lo1")));
    }

    void validateBatch()
    {
        const Run checked = run({"validate", "a.be1", "bad.be1", "missing.be1", "high.be1"});
        // Status 3 outranks 1: high.be1 fails its limits, but two other files could not be checked
        // at all. With only high.be1 failing, the status below is 1.
        QCOMPARE(checked.status, 3);
        // A value outside its limits is a result of the check and goes to standard output; files
        // that could not be checked are told on standard error, so the two can be piped apart.
        QCOMPARE(checked.out, QString("a.be1: ok\nhigh.be1: LF Tire Pressure 99 outside its limits 18 to 38\n"));
        QCOMPARE(checked.err, QString("bad.be1: not a setup file\nmissing.be1: no such file\n"));
        QCOMPARE(run({"validate", "a.be1", "high.be1"}).status, 1);
        QCOMPARE(run({"validate", "a.be1", "b.be1"}).status, 0);
    }

    // A sparse file of several gigabytes is refused by its size, unread, and a name that is not valid
    // UTF-8 is said to be so; the files after them are still checked.
    void validateSurvivesHugeFilesAndNamesNotUtf8()
    {
        QFile huge(path("huge.be1"));
        // This makes 200 GiB, so the shift needs qint64: 200 << 30 does not fit an int. Nothing is
        // written, so on a file system with sparse files it takes almost no room.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(200) << 30));
        huge.close();
        writeFile(path("lat.be1"), m_1966);
        // Renamed from its bytes, since no QString names it.
        QCOMPARE(::rename(QFile::encodeName(path("lat.be1")).constData(),
                          (QFile::encodeName(m_dir.path()) + "/lat\xe9.be1").constData()),
                 0);
        // The name goes in as bytes, as a shell passes it.
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        // QProcess would encode a QString argument as UTF-8 and could not pass the lone byte, so
        // the shell's printf makes it: octal 351 is 0xE9, the byte used in the rename. The
        // program's path follows the script and arrives there as $0.
        process.start("/bin/sh", {"-c", "exec \"$0\" validate huge.be1 \"$(printf 'lat\\351.be1')\" a.be1",
                                  QStringLiteral(TW_BUILD_PROGRAM_DIR "/tunewright-cli")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 3);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), QString("a.be1: ok\n"));
        // Decoding turns the lone byte 0xE9 into U+FFFD, so this holds whether the tool prints the
        // raw byte or the replacement character.
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 QString("huge.be1: not a setup file\nlat\ufffd.be1: The file name is not valid UTF-8; rename it\n"));
        QFile::remove(path("huge.be1"));
    }

    void diffPrintsWhatDiffers()
    {
        const Run differs = run({"diff", "a.be1", "b.be1"});
        // The statuses follow the usual diff: 1 when the files differ, 0 with no output when they
        // are the same. A file that cannot be read gives 3, so a script does not take it for a
        // difference.
        QCOMPARE(differs.status, 1);
        // The old pressure is asked from the core and not written out here, so the test keeps
        // working when the default setup changes.
        const QString pressure = compare::shownValues(openedSetup("66", 2, "a.be1"), {}).front().text;
        QCOMPARE(differs.out, "LF Tire Pressure, psi: " + pressure + " -> 29\n");
        const Run same = run({"diff", "a.be1", "a.be1"});
        QCOMPARE(same.status, 0);
        QCOMPARE(same.out, QString());
        QCOMPARE(run({"diff", "a.be1", "missing.be1"}).status, 3);
    }

    void reportToStandardOutputAndIntoAFolder()
    {
        // std::get throws when textReport returned its other alternative, so a failed report
        // cannot pass for the expected bytes.
        const QByteArray expected = std::get<QByteArray>(document::textReport(openedSetup("66", 2, "a.be1")));
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        // Started directly and not through run, whose output is a QString: the report is compared
        // byte for byte.
        process.start(QStringLiteral(TW_BUILD_PROGRAM_DIR "/tunewright-cli"), {"report", "a.be1"});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.readAllStandardOutput(), expected);

        QDir(m_dir.path()).mkpath("reports");
        // A report already in the folder shows that -o replaces an existing file; its old text
        // must be gone afterwards.
        writeFile(path("reports/a.txt"), "an older report");
        const Run written = run({"report", "-o", "reports", "a.be1", "bad.be1", "b.be1"});
        QCOMPARE(written.status, 3);
        QCOMPARE(written.err, QString("bad.be1: not a setup file\n"));
        QCOMPARE(readFile(path("reports/a.txt")), expected);
        // The list is exact: bad.be1 leaves no empty bad.txt behind, and b.be1, named after it,
        // still gets its report.
        QCOMPARE(QDir(path("reports")).entryList(QDir::Files), QStringList({"a.txt", "b.txt"}));
    }

    void convertWritesWhatSaveWrites()
    {
        QDir(m_dir.path()).mkpath("long");
        const Run converted = run({"convert", "--to", "long", "--mod", "1967", "-o", "long", "c.lo1"});
        QCOMPARE(converted.status, 0);
        const QByteArray expected = std::get<QByteArray>(document::encodedSetup(openedSetup("67", 0, "c.lo1"), false));
        // Setup files have 264 or 272 bytes. This makes sure the expected bytes are the long form
        // before the tool's output is held against them.
        QCOMPARE(expected.size(), 272);
        QCOMPARE(readFile(path("long/c.lo1")), expected);
        // With -o the input is only read. The --in-place run below rewrites the file it is given,
        // so it works on a copy and c.lo1 stays short for the other tests.
        QCOMPARE(readFile(path("c.lo1")), m_1967);

        writeFile(path("inplace.lo1"), m_1967);
        QCOMPARE(run({"convert", "--to", "long", "--mod", "1967", "--in-place", "inplace.lo1"}).status, 0);
        QCOMPARE(readFile(path("inplace.lo1")), expected);
    }

    void convertRefusesADefaultSetupName()
    {
        // The content and the options are those of the in-place conversion that succeeds above, so
        // the file's name alone must bring the refusal.
        writeFile(path("67 Tunewright Default.kvdef"), m_1967);
        const Run refused =
            run({"convert", "--to", "long", "--mod", "1967", "--in-place", "67 Tunewright Default.kvdef"});
        QCOMPARE(refused.status, 3);
        QVERIFY(refused.err.startsWith("67 Tunewright Default.kvdef: a default setup is never overwritten"));
        QCOMPARE(readFile(path("67 Tunewright Default.kvdef")), m_1967);
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // A part of the message is enough here: the test looks for it anywhere after the program's
        // prefix, so the words around it may change.
        QTest::addColumn<QString>("why");
        QTest::newRow("no command") << QStringList() << "no command given";
        // This is one letter short of gears: a command has to be written out, and a beginning of
        // its name does not count.
        QTest::newRow("unknown command") << QStringList{"gear", "a.be1"} << "no command \"gear\"";
        QTest::newRow("option of another command")
            << QStringList{"validate", "--units", "metric", "a.be1"} << "Unknown option";
        QTest::newRow("no files") << QStringList{"show"} << "show takes FILE...";
        QTest::newRow("diff of one") << QStringList{"diff", "a.be1"} << "diff takes A B";
        QTest::newRow("units") << QStringList{"show", "--units", "kelvin", "a.be1"}
                               << "--units takes english or metric";
        QTest::newRow("mod") << QStringList{"show", "--mod", "1968", "a.be1"} << "--mod 1968: no such mod";
        QTest::newRow("several reports") << QStringList{"report", "a.be1", "b.be1"} << "need -o DIR";
        // Both names lead to one file and would give the same twice/a.txt, where the second report
        // would replace the first; the message names both inputs and the shared output.
        QTest::newRow("one file twice") << QStringList{"report", "-o", "twice", "a.be1", "./a.be1"}
                                        << "-o twice: a.be1 and ./a.be1 would both be written to twice/a.txt";
        // validate takes --recursive, diff does not: an option is checked against its own command
        // and not against all of them.
        QTest::newRow("folder without --recursive")
            << QStringList{"diff", "--recursive", "a.be1", "b.be1"} << "Unknown option";
        // convert needs exactly one destination. This row gives neither -o nor --in-place, the
        // next gives both, and the same message answers them.
        QTest::newRow("convert nowhere") << QStringList{"convert", "--to", "long", "a.be1"} << "either into -o DIR";
        QTest::newRow("convert twice") << QStringList{"convert", "--to", "long", "--in-place", "-o", ".", "a.be1"}
                                       << "either into -o DIR";
        QTest::newRow("format") << QStringList{"convert", "--to", "medium", "--in-place", "a.be1"} << "--to takes";
        QTest::newRow("program folder") << QStringList{"show", "--program-dir", ".", "a.be1"}
                                        << "is no Tunewright program folder";
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, why);
        // Some rows pass a.be1 with --in-place, so reading it before and after shows that bad
        // arguments are refused before any file is touched.
        const QByteArray before = readFile(path("a.be1"));
        const Run refused = run(arguments);
        // Status 2 is kept for usage errors, apart from 1 for a failed check and 3 for a file not
        // handled. Standard output stays empty, so a pipe receives nothing.
        QCOMPARE(refused.status, 2);
        QCOMPARE(refused.out, QString());
        QVERIFY2(refused.err.startsWith("tunewright-cli: ") && refused.err.contains(why), qPrintable(refused.err));
        QCOMPARE(readFile(path("a.be1")), before);
    }

    void completionOffersEveryCommandAndOption()
    {
        // _init_completion and _filedir come with bash-completion; these stand-ins do what the file needs.
        const auto complete = [](const QString& line) {
            // $1 is the completion file, $2 the words before the cursor and $3 the word being
            // completed. An unquoted empty word would vanish, so the array gets an empty last
            // element first and $3 is then stored into it.
            const QString script =
                "_init_completion() { words=(\"${COMP_WORDS[@]}\"); cword=$COMP_CWORD; cur=${words[cword]}; "
                "prev=${words[cword-1]}; }\n_filedir() { COMPREPLY=(FILE); }\nsource \"$1\"\n"
                "COMP_WORDS=($2 ''); COMP_WORDS[${#COMP_WORDS[@]}-1]=$3; COMP_CWORD=$((${#COMP_WORDS[@]}-1))\n"
                "_tunewright_cli; echo \"${COMPREPLY[*]}\"";
            // The split keeps an empty last word: "tunewright-cli " gives two words, the second
            // one empty, which asks for every command.
            const QStringList words = line.split(' ');
            QProcess bash;
            bash.start("bash", {"-c", script, "bash", TW_SOURCE_DIR "/resources/tunewright-cli.bash-completion",
                                words.mid(0, words.size() - 1).join(' '), words.last()});
            bash.waitForFinished();
            return QString::fromUtf8(bash.readAllStandardOutput()).simplified().split(' ', Qt::SkipEmptyParts);
        };
        const QString help = run({"--help"}).out;
        QStringList commands;
        // The commands are read from the help text, first word of each indented line after the
        // heading, so a command added to the help but not to the completion fails the test.
        for (const QString& line : help.mid(help.indexOf("Commands:\n")).split('\n').mid(1))
            if (line.startsWith("  "))
                commands << line.simplified().section(' ', 0, 0);
        QCOMPARE(complete("tunewright-cli "), commands);
        for (const QString& command : commands) {
            const QStringList offered = complete("tunewright-cli " + command + " -");
            // Splitting at double blanks puts the option column in section 1. A line such as "
            // -x, --long ARG  text" gives "-x" and "--long ARG", and the cut at the blank drops
            // ARG before the lookup.
            for (const QString& line : run({command, "--help"}).out.split('\n'))
                for (const QString& option : line.section("  ", 1, 1).split(", "))
                    if (option.startsWith('-') && option != "-h")
                        QVERIFY2(offered.contains(option.section(' ', 0, 0)), qPrintable(command + ' ' + option));
        }
        // Of english and metric only one begins with m, so a single word comes back.
        QCOMPARE(complete("tunewright-cli show --units m"), QStringList({"metric"}));
        QCOMPARE(complete("tunewright-cli validate a.be1 b"), QStringList({"FILE"}));
    }

    // The sheet the Gearing Sheet window shows, in the C locale, with the car above it; a file of a shared
    // chassis code needs --mod, and the batch goes on past it.
    void gearsPrintsTheSheet()
    {
        // The second file needs --mod and is refused, but two files were named, so the first still
        // gets its header.
        const Run gears = run({"gears", "--units", "metric", "a.be1", "c.lo1"});
        QCOMPARE(gears.status, 3);
        QVERIFY(gears.err.contains("c.lo1") && gears.err.contains("--mod"));
        const SetupDocument opened = openedSetup("66", 2, "a.be1");
        // The true matches --units metric in the command above; the km/h check below confirms it
        // for the printed sheet.
        const gearing::GearingSheet sheet = gearing::computeGearingSheet(opened, true);
        const QString expected = "==> a.be1 <==\n" + gearing::gearingSheetCaption(sheet, QLocale::c()) + "\n" +
                                 gearing::gearingSheetTable(sheet, QLocale::c());
        QCOMPARE(gears.out, expected);
        QVERIFY(gears.out.contains("Speeds in km/h"));
        QCOMPARE(run({"gears", "--mod", "1967", "c.lo1"}).status, 0);
    }

    // The first settings file of a new program folder, as the first run writes it; one already there and
    // a folder that is no installation are refused.
    void initSettingsWritesAFirstSettingsFile()
    {
        const TempProgramDir program;
        const TempInstallation installation;
        // Here --program-dir stands before the subcommand, while the usage rows put it after one;
        // the tool reads it in both places.
        const QStringList args{"--program-dir", program.path(), "init-settings", installation.path()};
        QCOMPARE(run(args).status, 0);
        const QString file = program.file("Tunewright Program Settings.ini");
        // The parsed settings are compared and not the file's text, so spacing or order in the
        // file does not matter.
        QCOMPARE(settings::parseProgramSettings(readFile(file)), settings::defaultSettings(installation.path()));
        const Run again = run(args);
        QCOMPARE(again.status, 3);
        QCOMPARE(again.err, file + ": a settings file is already there; it is kept (--force replaces it)\n");
        // The file has to go first, or the next refusal could come from the settings file already
        // there and not from the folder that is no installation.
        QFile::remove(file);
        QCOMPARE(run({"--program-dir", program.path(), "init-settings", m_dir.path()}).status, 3);
        QVERIFY(!QFileInfo::exists(file));

        // A relative folder is stored as the absolute, cleaned path, so the program finds it from anywhere;
        // --force replaces the file that is there.
        writeFile(file, "an older settings file");
        // The path is relative to the test folder and ends in "/./", so both steps are needed,
        // making it absolute and cleaning it, to arrive at installation.path().
        const QString relative = QDir(m_dir.path()).relativeFilePath(installation.path()) + "/./";
        const Run forced = run({"--program-dir", program.path(), "init-settings", "--force", "--json", relative});
        QCOMPARE(forced.status, 0);
        QCOMPARE(settings::parseProgramSettings(readFile(file)), settings::defaultSettings(installation.path()));
        QCOMPARE(QJsonDocument::fromJson(forced.out.toUtf8())["installation"].toString(), installation.path());
    }

    // Each reason a file cannot be read or opened: its one line on standard error and exit 3, the other
    // files still done; a notes file is skipped without failing, and validate tells a wrong size as its
    // result.
    void everyReasonHasItsLineAndExit_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::newRow("no such file") << QStringList{"show", "missing.be1"} << 3 << "missing.be1: no such file\n";
        QTest::newRow("a folder") << QStringList{"show", "reasons"} << 3
                                  << "reasons: a folder; --recursive reads the setup files below it\n";
        QTest::newRow("not a setup file") << QStringList{"show", "bad.be1"} << 3 << "bad.be1: not a setup file\n";
        // The first 100 bytes of a real setup are still recognised as one, so the size is what is
        // wrong, and the message gives it.
        QTest::newRow("wrong size") << QStringList{"show", "reasons/cut.be1"} << 3
                                    << "reasons/cut.be1: wrong size: 100 bytes, a setup file has 264 or 272\n";
        QTest::newRow("mod of a shared code") << QStringList{"gears", "c.lo1"} << 3
                                              << "c.lo1: the mod cannot be told: it could be 1965 or 1967; "
                                                 "--mod chooses\n";
        // The bytes are those of a 1966 setup, yet the code comes from the file's name: the
        // extension zz1 gives "zz", which belongs to no mod.
        QTest::newRow("no mod has the code")
            << QStringList{"report", "reasons/x.zz1"} << 3
            << "reasons/x.zz1: the mod cannot be told: no mod has the chassis code \"zz\"; --mod chooses\n";
        // The name in any letter case: a short file cannot be a 1969EX one.
        QTest::newRow("not of that mod") << QStringList{"diff", "--mod", "1969ex", "c.lo1", "c.lo1"} << 3
                                         << "c.lo1: cannot be shown as a 1969EX setup (validate tells what)\n"
                                            "c.lo1: cannot be shown as a 1969EX setup (validate tells what)\n";
        // A notes file named outright is mentioned on standard error, but the status stays 0,
        // since skipping it is not a failure.
        QTest::newRow("notes file") << QStringList{"show", "a.be1.notes.txt", "a.be1"} << 0
                                    << "a.be1.notes.txt: skipped: notes file\n";
        QTest::newRow("validate: wrong size is a result") << QStringList{"validate", "reasons/cut.be1"} << 1 << "";
    }
    void everyReasonHasItsLineAndExit()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, err);
        // Qt Test calls this function once for each row, and a row can be run alone, so the files
        // are made every time; writing them again changes nothing.
        QDir(m_dir.path()).mkpath("reasons");
        writeFile(path("reasons/cut.be1"), m_1966.left(100));
        writeFile(path("reasons/x.zz1"), m_1966);
        writeFile(path("a.be1.notes.txt"), "Qualifying");
        const Run result = run(arguments);
        QCOMPARE(result.status, status);
        QCOMPARE(result.err, err);
    }

    // Every command's exit status: 0 fine, 1 differs or failed validation, 3 a file not handled while
    // the others are done; the same batch with --json prints one parsable object per result.
    void everyCommandsExitStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // This counts results, not files: diff gives one object for its two files, and a file that
        // cannot be handled gives none.
        QTest::addColumn<int>("jsonLines");
        QTest::newRow("show fine") << QStringList{"show", "a.be1", "b.be1"} << 0 << 2;
        QTest::newRow("show a bad file") << QStringList{"show", "a.be1", "bad.be1"} << 3 << 1;
        QTest::newRow("validate fine") << QStringList{"validate", "a.be1"} << 0 << 1;
        QTest::newRow("validate fails") << QStringList{"validate", "a.be1", "high.be1"} << 1 << 2;
        // high.be1 is checked and gives its object, bad.be1 gives none, and the unhandled file
        // decides the status.
        QTest::newRow("validate fails and a bad file") << QStringList{"validate", "high.be1", "bad.be1"} << 3 << 1;
        QTest::newRow("diff same") << QStringList{"diff", "a.be1", "a.be1"} << 0 << 1;
        QTest::newRow("diff differs") << QStringList{"diff", "a.be1", "b.be1"} << 1 << 1;
        QTest::newRow("diff missing") << QStringList{"diff", "a.be1", "missing.be1"} << 3 << 0;
        QTest::newRow("gears fine") << QStringList{"gears", "a.be1"} << 0 << 1;
        QTest::newRow("gears a bad file") << QStringList{"gears", "bad.be1", "a.be1"} << 3 << 1;
        QTest::newRow("report fine") << QStringList{"report", "a.be1"} << 0 << 1;
        QTest::newRow("report -o") << QStringList{"report", "-o", "statuses", "a.be1", "bad.be1"} << 3 << 1;
        QTest::newRow("convert -o") << QStringList{"convert", "--to", "long", "-o", "statuses", "a.be1"} << 0 << 1;
        QTest::newRow("convert a bad file")
            << QStringList{"convert", "--to", "long", "-o", "statuses", "missing.be1"} << 3 << 0;
    }
    void everyCommandsExitStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(int, jsonLines);
        QCOMPARE(run(arguments).status, status);
        // The second run must end with the same status. For the rows with -o it also finds the
        // outputs of the first run in the folder and has to replace them.
        const Run json = run(QStringList{"--json"} + arguments);
        QCOMPARE(json.status, status);
        const QStringList lines = json.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), jsonLines);
        for (const QString& line : lines) {
            QJsonParseError error;
            // On a parse error fromJson returns a null document, for which isObject is false, so
            // one check covers broken JSON and other kinds of value.
            QVERIFY(QJsonDocument::fromJson(line.toUtf8(), &error).isObject());
        }
    }

    // Outputs keep the inputs' folders below their common parent, so same-named inputs never overwrite
    // each other; -o DIR is made with its parents.
    void outputsKeepTheirFolders()
    {
        for (const QString& name : {"tree/Ann/Monza/fast.lo1", "tree/Ann/Spa/fast.lo1", "tree/Bob/Spa/old.lo1"}) {
            QDir(m_dir.path()).mkpath(QFileInfo(name).path());
            writeFile(path(name), m_1967);
        }
        // The common parent is tree, so tree/Ann/Monza/fast.lo1 goes to Ann/Monza/fast.txt below
        // the output folder. The two files named fast.lo1 are told apart by their folders alone.
        const QStringList inputs{"tree/Ann/Monza/fast.lo1", "tree/Ann/Spa/fast.lo1", "tree/Bob/Spa/old.lo1"};
        const Run reports = run(QStringList{"report", "--mod", "1967", "-o", "out/reports"} + inputs);
        QCOMPARE(reports.status, 0);
        QCOMPARE(readFile(path("out/reports/Ann/Monza/fast.txt")),
                 std::get<QByteArray>(document::textReport(openedSetup("67", 0, "fast.lo1"))));
        QVERIFY(QFileInfo::exists(path("out/reports/Ann/Spa/fast.txt")));
        QVERIFY(QFileInfo::exists(path("out/reports/Bob/Spa/old.txt")));

        const Run converted =
            run(QStringList{"convert", "--to", "long", "--mod", "1967", "--json", "-o", "out/long"} + inputs);
        QCOMPARE(converted.status, 0);
        // The objects follow the inputs, so the second line belongs to the second input, and its
        // path keeps the output folder as it was given.
        QCOMPARE(QJsonDocument::fromJson(converted.out.section('\n', 1, 1).toUtf8())["written"].toString(),
                 QString("out/long/Ann/Spa/fast.lo1"));
        QCOMPARE(readFile(path("out/long/Bob/Spa/old.lo1")).size(), 272);

        // One name twice, in either letter case: refused before anything is written.
        writeFile(path("tree/Ann/Spa/FAST.lo1"), m_1967);
        // fast.txt and FAST.txt would be one file where the file system ignores letter case, so
        // the pair is refused as a usage error.
        const Run refused =
            run({"report", "--mod", "1967", "-o", "out/twice", "tree/Ann/Spa/fast.lo1", "tree/Ann/Spa/FAST.lo1"});
        QCOMPARE(refused.status, 2);
        // The output folder itself must be missing, which shows that the names are compared before
        // anything is created.
        QVERIFY(!QFileInfo::exists(path("out/twice")));
    }

    void recursiveTakesTheSetupsBelowAFolder()
    {
        QDir(m_dir.path()).mkpath("deep/Ann/Monza");
        writeFile(path("deep/Ann/Monza/a.be1"), m_1966);
        writeFile(path("deep/Ann/Monza/a.be1.notes.txt"), "Dry");
        writeFile(path("deep/Ann/Monza/readme.txt"), "not a setup");
        writeFile(path("deep/b.be2"), m_1966);
        // A folder and a single file may be mixed; the files found below the folder come first
        // because it is named first.
        const Run checked = run({"validate", "--recursive", "deep", "a.be1"});
        QCOMPARE(checked.status, 0);
        // The notes file and readme.txt below the folder are passed over without a word, unlike a
        // notes file named outright in the arguments.
        QCOMPARE(checked.err, QString());
        QCOMPARE(checked.out, QString("deep/Ann/Monza/a.be1: ok\ndeep/b.be2: ok\na.be1: ok\n"));
    }

    // A 1971CA car with a rear wing has no "no wing" value: validate tells -1 as outside its limits.
    void noRearWingOnACarThatHasOne()
    {
        // The offset comes from the slot table, so the test follows the layout the core uses.
        const int rearWing = setupslots::SlotOffsetTable[setupslots::RearWingSlot];
        writeFile(path("wingless.ha1"), withFloat(defaultSetupBytes("71 CA"), rearWing, -1.0f));
        const Run checked = run({"validate", "wingless.ha1"});
        QCOMPARE(checked.status, 1);
        QVERIFY2(checked.out.contains("Rear Wing -1 outside its limits"), qPrintable(checked.out));
    }

    // A file of a gigabyte is one wrong size among the others, not the end of the batch.
    void aHugeFileIsOneProblemOfTheBatch()
    {
        QFile huge(path("huge.be1"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // With a real setup at the front the file is recognised and fails by its size. The sparse
        // file of the earlier test holds only zeros and is told as no setup file.
        huge.write(m_1966);
        QVERIFY(huge.resize(qint64(1) << 30));
        huge.close();
        const Run checked = run({"validate", "huge.be1", "a.be1"});
        QFile::remove(path("huge.be1"));
        // A wrong size counts as a failed validation and not as a file left unhandled, so the
        // status is 1 and the message goes to standard output.
        QCOMPARE(checked.status, 1);
        QCOMPARE(checked.out,
                 QString("huge.be1: wrong size: 1073741824 bytes, a setup file has 264 or 272\na.be1: ok\n"));
        QCOMPARE(checked.err, QString());
    }

    // A batch killed midway leaves whole files under their final names and only temporary files beside
    // them; the next run into the folder takes the temporary ones away.
    void aKilledBatchLeavesOnlyWholeFiles()
    {
        const QString in = path("many");
        QDir().mkpath(in);
        QStringList inputs;
        // So many files keep the batch busy long enough to be killed midway. The number is padded
        // to four digits, so every base name, s0000 to s2999, has five characters.
        for (int i = 0; i < 3000; ++i) {
            const QString name = QStringLiteral("many/s%1.be1").arg(i, 4, 10, QChar('0'));
            writeFile(path(name), m_1966);
            inputs << name;
        }
        const QByteArray report = std::get<QByteArray>(document::textReport(openedSetup("66", 2, "s0000.be1")));
        QProcess batch;
        batch.setWorkingDirectory(m_dir.path());
        batch.start(QStringLiteral(TW_BUILD_PROGRAM_DIR "/tunewright-cli"),
                    QStringList{"report", "-o", "killed"} + inputs);
        QVERIFY(batch.waitForStarted());
        QDir out(path("killed"));
        QDeadlineTimer deadline(20000);
        // Polls until 100 reports are there, so the kill falls in the middle of the work; the
        // deadline ends the wait when the tool makes no progress.
        while (out.entryList(QDir::Files).size() < 100 && !deadline.hasExpired())
            QThread::usleep(200);
        // On Unix this is SIGKILL, which the tool cannot catch, so it gets no chance to tidy up
        // after itself.
        batch.kill();
        // The process must be gone before the folder is listed, or files could still appear during
        // the checks.
        batch.waitForFinished();
        for (const QString& name : out.entryList(QDir::Files)) {
            // Every report differs from the first only in its file name.
            const QByteArray bytes = readFile(out.filePath(name));
            // Takes the 9 characters of s0000.be1 out and puts this file's name in: s0042.txt has
            // a base name of 5, plus 4 for ".be1", which is 9 again. A report cut short would be
            // smaller.
            QCOMPARE(bytes.size(), report.size() - 9 + QFileInfo(name).completeBaseName().size() + 4);
        }
        // Only one report is written this time, so leftovers that belong to other inputs have to
        // be cleared as well.
        const Run again = run({"report", "-o", "killed", "many/s0000.be1"});
        QCOMPARE(again.status, 0);
        // Hidden is needed because entryList leaves out names that begin with a dot unless asked
        // for them.
        QCOMPARE(out.entryList(QDir::Files | QDir::Hidden).filter(".twpart"), QStringList());
    }

    void failedWritesLeaveNoPartialFile()
    {
        // Where a file should be replaced stands a folder: the write fails and nothing else appears.
        QDir(m_dir.path()).mkpath("blocked/c.lo1");
        const Run blocked = run({"convert", "--to", "long", "--mod", "1967", "-o", "blocked", "c.lo1"});
        QCOMPARE(blocked.status, 3);
        QVERIFY(blocked.err.contains("cannot be written"));
        // The filter includes hidden entries, so a temporary file left under a dot name would show
        // up beside the folder.
        QCOMPARE(QDir(path("blocked")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"c.lo1"}));
        QVERIFY(QFileInfo(path("blocked/c.lo1")).isDir());
    }

    void fullDiskKeepsTheOldFiles()
    {
        const QString dir = path("full");
        QDir().mkpath(dir);
        FullDisk disk(dir, {{"c.lo1", m_1967}, {"c.txt", "an older report"}});
        // QSKIP leaves the function, so the checks below run only when the small disk could be
        // mounted.
        if (!disk.mounted())
            QSKIP("mounting a small tmpfs needs root");
        QCOMPARE(run({"convert", "--to", "long", "--mod", "1967", "--in-place", "full/c.lo1"}).status, 3);
        // The old bytes can survive only if the new ones are completed elsewhere first; opening
        // c.lo1 itself for writing would have emptied it before the disk ran full.
        QCOMPARE(readFile(path("full/c.lo1")), m_1967);
        QCOMPARE(run({"report", "--mod", "1967", "-o", "full", "full/c.lo1"}).status, 3);
        QCOMPARE(readFile(path("full/c.txt")), QByteArray("an older report"));
    }
};

// The class with Q_OBJECT is declared in this source and not in a header, so its moc output has to
// be included here, after the class.
TW_TEST(CliTest)
#include "CliTest.moc"
