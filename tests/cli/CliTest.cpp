// tunewright-cli as a script runs it: the built executable over a folder of setup files made from the
// default setups, its standard output and error and its exit status, for every subcommand; batches with
// bad files in the middle; the mod-year case with and without --mod; usage errors; and writes that fail
// without leaving a partial file.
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

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace tw;
using namespace tw::test;

namespace {

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

Run cli(const QStringList& arguments, const QString& workingDir)
{
    QProcess process;
    process.setWorkingDirectory(workingDir);
    process.start(QStringLiteral(TW_BUILD_PROGRAM_DIR "/tunewright-cli"), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        qFatal("tunewright-cli did not finish");
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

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
    for (const shown::ShownValue& value : shown::shownValues(document, {}))
        if (value.shown)
            lines << value.caption + ": " + value.text;
    return lines;
}

} // namespace

class CliTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_1966; // a 1966 file by its chassis code
    QByteArray m_1967; // a short file of a shared code: the mod-year question

    QString path(const QString& name) const { return m_dir.filePath(name); }
    Run run(const QStringList& arguments) const { return cli(arguments, m_dir.path()); }

private slots:
    void initTestCase()
    {
        m_1966 = defaultSetupBytes("66");
        m_1967 = defaultSetupBytes("67");
        writeFile(path("a.be1"), m_1966);
        writeFile(path("b.be1"), withFloat(m_1966, 92, 29.0f));
        writeFile(path("c.lo1"), m_1967);
        writeFile(path("bad.be1"), "not a setup file at all");
        writeFile(path("high.be1"), withFloat(m_1966, 92, 99.0f));
    }

    void versionAndHelp()
    {
        QCOMPARE(run({"--version"}).out, QString("tunewright-cli 2.7.0\n"));
        const Run help = run({"--help"});
        QCOMPARE(help.status, 0);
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
        QCOMPARE(shown.out.split('\n', Qt::SkipEmptyParts), shownLines(openedSetup("66", 2, "a.be1")));
        QVERIFY(shown.out.startsWith("LF Tire Pressure, psi: "));
        QVERIFY(shown.out.contains("\nMod: 1966\nChassis: "));
    }

    void showInMetricWithFineDisplay()
    {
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
        QCOMPARE(lines.size(), 2);
        const QJsonObject second = QJsonDocument::fromJson(lines[1].toUtf8()).object();
        QCOMPARE(second["file"].toString(), QString("b.be1"));
        const QJsonObject pressure = second["values"].toArray().first().toObject();
        QCOMPARE(pressure["caption"].toString(), QString("LF Tire Pressure, psi"));
        QCOMPARE(pressure["shown"].toString(), QString("29"));
        QCOMPARE(pressure["number"].toDouble(), 29.0);
        QCOMPARE(pressure["stored"].toDouble(), 29.0);
    }

    void badFilesInTheMiddleOfABatch()
    {
        const Run shown = run({"show", "a.be1", "missing.be1", "bad.be1", "b.be1"});
        QCOMPARE(shown.status, 1);
        QCOMPARE(shown.err, QString("missing.be1: no such file\nbad.be1: not a Kvo setup file\n"));
        QVERIFY(shown.out.startsWith("==> a.be1 <==\nLF Tire Pressure, psi: "));
        QVERIFY(shown.out.contains("\n\n==> b.be1 <==\nLF Tire Pressure, psi: 29\n"));
    }

    void modYearQuestion_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString cannotTell = "c.lo1: the mod cannot be told from the file: it could be 1965 or 1967; "
                                   "--mod chooses\n";
        QTest::newRow("show without --mod") << QStringList{"show", "c.lo1"} << 1 << QString() << cannotTell;
        QTest::newRow("validate without --mod")
            << QStringList{"validate", "c.lo1"} << 1
            << "c.lo1: mod not detectable: it could be 1965 or 1967; --mod chooses\n"
            << QString();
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
        QCOMPARE(result.out, out);
        QCOMPARE(result.err, err);
    }

    void showWithModAnswersTheQuestion()
    {
        const Run shown = run({"show", "--mod", "1967", "c.lo1"});
        QCOMPARE(shown.status, 0);
        QCOMPARE(shown.out.split('\n', Qt::SkipEmptyParts), shownLines(openedSetup("67", 0, "c.lo1")));
    }

    void validateBatch()
    {
        const Run checked = run({"validate", "a.be1", "bad.be1", "missing.be1", "high.be1"});
        QCOMPARE(checked.status, 1);
        QCOMPARE(checked.out, QString("a.be1: ok\nbad.be1: not a setup file\n"
                                      "high.be1: LF Tire Pressure 99 outside its limits 18 to 38\n"));
        QCOMPARE(checked.err, QString("missing.be1: no such file\n"));
        QCOMPARE(run({"validate", "a.be1", "b.be1"}).status, 0);
    }

    // A sparse file of several gigabytes is refused by its size, unread, and a name that is not valid
    // UTF-8 is said to be so; the files after them are still checked.
    void validateSurvivesHugeFilesAndNamesNotUtf8()
    {
        QFile huge(path("huge.be1"));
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
        process.start("/bin/sh", {"-c", "exec \"$0\" validate huge.be1 \"$(printf 'lat\\351.be1')\" a.be1",
                                  QStringLiteral(TW_BUILD_PROGRAM_DIR "/tunewright-cli")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()),
                 QString("huge.be1: wrong size: 214748364800 bytes, a setup file has 264 or 272\na.be1: ok\n"));
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 QString("lat\ufffd.be1: The file name is not valid UTF-8; rename it\n"));
        QFile::remove(path("huge.be1"));
    }

    void diffPrintsWhatDiffers()
    {
        const Run differs = run({"diff", "a.be1", "b.be1"});
        QCOMPARE(differs.status, 1);
        const QString pressure = shown::shownValues(openedSetup("66", 2, "a.be1"), {}).front().text;
        QCOMPARE(differs.out, "LF Tire Pressure, psi: " + pressure + " -> 29\n");
        const Run same = run({"diff", "a.be1", "a.be1"});
        QCOMPARE(same.status, 0);
        QCOMPARE(same.out, QString());
        QCOMPARE(run({"diff", "a.be1", "missing.be1"}).status, 1);
    }

    void reportToStandardOutputAndIntoAFolder()
    {
        const QByteArray expected = std::get<QByteArray>(document::textReport(openedSetup("66", 2, "a.be1")));
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.start(QStringLiteral(TW_BUILD_PROGRAM_DIR "/tunewright-cli"), {"report", "a.be1"});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.readAllStandardOutput(), expected);

        QDir(m_dir.path()).mkpath("reports");
        writeFile(path("reports/a.txt"), "an older report");
        const Run written = run({"report", "-o", "reports", "a.be1", "bad.be1", "b.be1"});
        QCOMPARE(written.status, 1);
        QCOMPARE(written.err, QString("bad.be1: not a Kvo setup file\n"));
        QCOMPARE(readFile(path("reports/a.txt")), expected);
        QCOMPARE(QDir(path("reports")).entryList(QDir::Files), QStringList({"a.txt", "b.txt"}));
    }

    void convertWritesWhatSaveWrites()
    {
        QDir(m_dir.path()).mkpath("long");
        const Run converted = run({"convert", "--to", "long", "--mod", "1967", "-o", "long", "c.lo1"});
        QCOMPARE(converted.status, 0);
        const QByteArray expected = std::get<QByteArray>(document::encodedSetup(openedSetup("67", 0, "c.lo1"), false));
        QCOMPARE(expected.size(), 272);
        QCOMPARE(readFile(path("long/c.lo1")), expected);
        QCOMPARE(readFile(path("c.lo1")), m_1967);

        writeFile(path("inplace.lo1"), m_1967);
        QCOMPARE(run({"convert", "--to", "long", "--mod", "1967", "--in-place", "inplace.lo1"}).status, 0);
        QCOMPARE(readFile(path("inplace.lo1")), expected);
    }

    void convertRefusesADefaultSetupName()
    {
        writeFile(path("67 Tunewright Default.kvdef"), m_1967);
        const Run refused =
            run({"convert", "--to", "long", "--mod", "1967", "--in-place", "67 Tunewright Default.kvdef"});
        QCOMPARE(refused.status, 1);
        QVERIFY(refused.err.startsWith("67 Tunewright Default.kvdef: a default setup is never overwritten"));
        QCOMPARE(readFile(path("67 Tunewright Default.kvdef")), m_1967);
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("why");
        QTest::newRow("no command") << QStringList() << "no command given";
        QTest::newRow("unknown command") << QStringList{"gear", "a.be1"} << "no command \"gear\"";
        QTest::newRow("option of another command") << QStringList{"validate", "--json", "a.be1"} << "Unknown option";
        QTest::newRow("no files") << QStringList{"show"} << "show takes FILE...";
        QTest::newRow("diff of one") << QStringList{"diff", "a.be1"} << "diff takes A B";
        QTest::newRow("units") << QStringList{"show", "--units", "kelvin", "a.be1"}
                               << "--units takes english or metric";
        QTest::newRow("mod") << QStringList{"show", "--mod", "1968", "a.be1"} << "--mod 1968: no such mod";
        QTest::newRow("several reports") << QStringList{"report", "a.be1", "b.be1"} << "need -o DIR";
        QTest::newRow("no such folder") << QStringList{"report", "-o", "nowhere", "a.be1"}
                                        << "-o nowhere: no such folder";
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
        const QByteArray before = readFile(path("a.be1"));
        const Run refused = run(arguments);
        QCOMPARE(refused.status, 2);
        QCOMPARE(refused.out, QString());
        QVERIFY2(refused.err.startsWith("tunewright-cli: ") && refused.err.contains(why), qPrintable(refused.err));
        QCOMPARE(readFile(path("a.be1")), before);
    }

    void completionOffersEveryCommandAndOption()
    {
        // _init_completion and _filedir come with bash-completion; these stand-ins do what the file needs.
        const auto complete = [](const QString& line) {
            const QString script =
                "_init_completion() { words=(\"${COMP_WORDS[@]}\"); cword=$COMP_CWORD; cur=${words[cword]}; "
                "prev=${words[cword-1]}; }\n_filedir() { COMPREPLY=(FILE); }\nsource \"$1\"\n"
                "COMP_WORDS=($2 ''); COMP_WORDS[${#COMP_WORDS[@]}-1]=$3; COMP_CWORD=$((${#COMP_WORDS[@]}-1))\n"
                "_tunewright_cli; echo \"${COMPREPLY[*]}\"";
            const QStringList words = line.split(' ');
            QProcess bash;
            bash.start("bash", {"-c", script, "bash", TW_SOURCE_DIR "/resources/tunewright-cli.bash-completion",
                                words.mid(0, words.size() - 1).join(' '), words.last()});
            bash.waitForFinished();
            return QString::fromUtf8(bash.readAllStandardOutput()).simplified().split(' ', Qt::SkipEmptyParts);
        };
        const QString help = run({"--help"}).out;
        QStringList commands;
        for (const QString& line : help.mid(help.indexOf("Commands:\n")).split('\n').mid(1))
            if (line.startsWith("  "))
                commands << line.simplified().section(' ', 0, 0);
        QCOMPARE(complete("tunewright-cli "), commands);
        for (const QString& command : commands) {
            const QStringList offered = complete("tunewright-cli " + command + " -");
            for (const QString& line : run({command, "--help"}).out.split('\n'))
                for (const QString& option : line.section("  ", 1, 1).split(", "))
                    if (option.startsWith('-') && option != "-h")
                        QVERIFY2(offered.contains(option.section(' ', 0, 0)), qPrintable(command + ' ' + option));
        }
        QCOMPARE(complete("tunewright-cli show --units m"), QStringList({"metric"}));
        QCOMPARE(complete("tunewright-cli validate a.be1 b"), QStringList({"FILE"}));
    }

    // The sheet the Gearing Sheet window shows, in the C locale, with the car above it; a file of a shared
    // chassis code needs --mod, and the batch goes on past it.
    void gearsPrintsTheSheet()
    {
        const Run gears = run({"gears", "--units", "metric", "a.be1", "c.lo1"});
        QCOMPARE(gears.status, 1);
        QVERIFY(gears.err.contains("c.lo1") && gears.err.contains("--mod"));
        const SetupDocument opened = openedSetup("66", 2, "a.be1");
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
        const QStringList args{"--program-dir", program.path(), "init-settings", installation.path()};
        QCOMPARE(run(args).status, 0);
        const QString file = program.file("Tunewright Program Settings.ini");
        QCOMPARE(install::parseProgramSettings(readFile(file)), install::defaultSettings(installation.path()));
        const Run again = run(args);
        QCOMPARE(again.status, 1);
        QVERIFY(again.err.contains("already there"));
        QFile::remove(file);
        QCOMPARE(run({"--program-dir", program.path(), "init-settings", m_dir.path()}).status, 1);
        QVERIFY(!QFileInfo::exists(file));
    }

    void failedWritesLeaveNoPartialFile()
    {
        // Where a file should be replaced stands a folder: the write fails and nothing else appears.
        QDir(m_dir.path()).mkpath("blocked/c.lo1");
        const Run blocked = run({"convert", "--to", "long", "--mod", "1967", "-o", "blocked", "c.lo1"});
        QCOMPARE(blocked.status, 1);
        QVERIFY(blocked.err.contains("cannot be written"));
        QCOMPARE(QDir(path("blocked")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"c.lo1"}));
        QVERIFY(QFileInfo(path("blocked/c.lo1")).isDir());
    }

    void fullDiskKeepsTheOldFiles()
    {
        const QString dir = path("full");
        QDir().mkpath(dir);
        FullDisk disk(dir, {{"c.lo1", m_1967}, {"c.txt", "an older report"}});
        if (!disk.mounted())
            QSKIP("mounting a small tmpfs needs root");
        QCOMPARE(run({"convert", "--to", "long", "--mod", "1967", "--in-place", "full/c.lo1"}).status, 1);
        QCOMPARE(readFile(path("full/c.lo1")), m_1967);
        QCOMPARE(run({"report", "--mod", "1967", "-o", "full", "full/c.lo1"}).status, 1);
        QCOMPARE(readFile(path("full/c.txt")), QByteArray("an older report"));
    }
};

TW_TEST(CliTest)
#include "CliTest.moc"
