/*
 * Takes the argument list through two parses to an exit status. The first parse knows the options
 * of every subcommand and only finds the command word; the second knows just the chosen command's
 * options and refuses the rest. Then the files are counted, folders expanded, the program folder
 * and --mod checked, and the command run on a fresh CliSession. A UsageError thrown at any of
 * these steps ends in runCli, which words it on standard error and returns ExitUsage.
 */
#include "cli/CliRun.h"

#include "cli/CliMessages.h"
#include "cli/InputFiles.h"
#include "cli/Subcommand.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/platform/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>

namespace tw::cli {

namespace {

const QString Help = QStringLiteral("help");
const QString Version = QStringLiteral("version");
const QString ProgramDir = QStringLiteral("program-dir");
const QString Mod = QStringLiteral("mod");
const QString Json = QStringLiteral("json");
const QString Recursive = QStringLiteral("recursive");

// Added to the general help and to each command's help; the numbers repeat ExitStatus in
// CliConventions.h and have to change with it.
const QString ExitHelp =
    QStringLiteral("\nExit status: 0 every file fine; 1 a file failed validation or the setups differ;\n"
                   "2 a usage error (nothing was done); 3 a file could not be read or handled\n"
                   "(the others were still done).\n");

QCommandLineOption recursiveOption()
{
    return QCommandLineOption(Recursive, QStringLiteral("Take folders too: every file with a setup extension below "
                                                        "them."));
}

QList<QCommandLineOption> commonOptions()
{
    return {QCommandLineOption({QStringLiteral("h"), Help}, QStringLiteral("Show this help.")),
            QCommandLineOption(ProgramDir,
                               QStringLiteral("Read the data files of the Tunewright program folder DIR instead of "
                                              "the folder this command stands in."),
                               QStringLiteral("DIR")),
            QCommandLineOption(Mod,
                               QStringLiteral("Take every file as a setup of this mod (as the Mod list names it: "
                                              "1967, 1969EX, GT, ...), also where the mod-year question would ask."),
                               QStringLiteral("NAME")),
            QCommandLineOption(Json, QStringLiteral("Print the results as JSON, one object per line (the manual "
                                                    "gives the keys)."))};
}

// The text goes out as UTF-8 whatever the locale. A QFile opened on a FILE* flushes it on closing
// but leaves the stream itself open, so stdout and stderr can be used again afterwards.
void printTo(FILE* stream, const QString& text)
{
    QFile file;
    file.open(stream, QIODevice::WriteOnly);
    file.write(text.toUtf8());
}

QString programName()
{
    return QStringLiteral("tunewright-cli");
}

QString topHelp()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tunewright's file work without the window, on many setup files at once."));
    parser.addOptions(commonOptions());
    parser.addOption(QCommandLineOption(Version, QStringLiteral("Show the version.")));
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("One of the commands below."),
                                 QStringLiteral("command [options] FILE..."));
    QString text = parser.helpText() + QStringLiteral("\nCommands:\n");
    // The summaries line up behind the longest name: if that is "convert" with 7 letters, "clinic"
    // is padded by one space.
    qsizetype width = 0;
    for (const Subcommand& command : subcommands())
        width = std::max(width, command.name.size());
    for (const Subcommand& command : subcommands())
        text += QStringLiteral("  %1  %2\n").arg(command.name.leftJustified(width), command.summary);
    return text + QStringLiteral("\n\"%1 COMMAND --help\" shows the options of a command.\n").arg(programName()) +
           ExitHelp;
}

// The name must match exactly, letter case included, unlike the names of --mod. The result points
// into the table and is nullptr where no command has the name.
const Subcommand* findCommand(const QString& name)
{
    const std::vector<Subcommand>& table = subcommands();
    const auto found =
        std::find_if(table.begin(), table.end(), [&name](const Subcommand& command) { return command.name == name; });
    return found == table.end() ? nullptr : &*found;
}

// The command word: the first argument that is neither an option nor the value of one. Every option of
// every command is known here, so that "--units metric show" does not take "metric" for the command.
QString commandWord(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOptions(commonOptions());
    parser.addOption(QCommandLineOption(Version, QString()));
    parser.addOption(recursiveOption());
    // Commands may share an option, and QCommandLineParser refuses a name it already has with a
    // warning, so an option goes in once, told by its first name.
    QStringList known;
    for (const Subcommand& command : subcommands())
        for (const QCommandLineOption& option : command.options)
            if (!known.contains(option.names().first())) {
                known << option.names().first();
                parser.addOption(option);
            }
    // Only an option that no command has fails here. One that belongs to another command passes
    // and is refused by the parse in runCommand.
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());
    // --version answers only when no command word is given. With one, the word wins and runCommand
    // parses the arguments again without adding this option.
    if (parser.isSet(Version) && parser.positionalArguments().isEmpty())
        return Version;
    // --help beside a command word returns the word, so runCommand shows that command's own help.
    // With neither, the empty word becomes the "no command" usage error.
    if (parser.positionalArguments().isEmpty())
        return parser.isSet(Help) ? Help : QString();
    // "help" or "version" typed without dashes comes back as the same string the options give, so
    // runCli answers both spellings alike.
    return parser.positionalArguments().first();
}

// The program folder holds every mod's data files, or no file can be opened.
QString programDirectory(const QCommandLineParser& parser)
{
    QString directory = parser.isSet(ProgramDir) ? parser.value(ProgramDir) : QCoreApplication::applicationDirPath();
    // Both data files of each mod are looked for, even where --mod names a single one; the first
    // that is missing is named in the error.
    for (int mod = 0; mod < catalogue::ModCount; ++mod)
        for (const QString& name : {catalogue::setupDataFileName(mod), catalogue::gearDataFileName(mod)})
            if (!paths::anyEntryMatches(paths::join(directory, name)))
                throw UsageError(messages::noProgramFolder(directory, name));
    return directory;
}

// Mod names are matched without regard to letter case: "gt" is GT.
std::optional<int16_t> chosenMod(const QCommandLineParser& parser)
{
    // Without --mod the choice is left to CliSession::read, file by file.
    if (!parser.isSet(Mod))
        return std::nullopt;
    QStringList names;
    // The names passed over are collected on the way, so that after a search without a match the
    // error can list every mod in display order.
    for (int16_t index : catalogue::displayOrder()) {
        if (catalogue::modName(index).compare(parser.value(Mod), Qt::CaseInsensitive) == 0)
            return index;
        names << catalogue::modName(index);
    }
    throw UsageError(messages::noSuchMod(parser.value(Mod), names));
}

int runCommand(const Subcommand& command, const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(command.description);
    parser.addOptions(commonOptions());
    parser.addOptions(command.options);
    // Positional arguments are declared for the usage line of the help only; the parser does not
    // check their number, which is done further down.
    parser.addPositionalArgument(command.name, QStringLiteral("This command."), command.name);
    parser.addPositionalArgument(command.filesName, command.filesHelp, command.filesSyntax);
    // A negative maxFiles means no upper limit. Only such commands take --recursive; for the
    // others the option is unknown and ends in a usage error.
    const bool manyFiles = command.maxFiles < 0;
    if (manyFiles)
        parser.addOption(recursiveOption());
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());
    // Help comes before the file count and the program folder are checked, so it is shown without
    // any file and from any folder.
    if (parser.isSet(Help)) {
        printTo(stdout, parser.helpText() + ExitHelp);
        return ExitOk;
    }
    // The first positional argument is the command word itself; "convert a b" leaves a and b.
    QStringList files = parser.positionalArguments().mid(1);
    // The count is of the arguments as typed, before folders are expanded: one folder with
    // --recursive counts as one, however many setups lie below it.
    if (files.size() < command.minFiles || (command.maxFiles >= 0 && files.size() > command.maxFiles))
        throw UsageError(messages::takesFiles(command.name, command.filesSyntax));
    if (manyFiles && parser.isSet(Recursive))
        files = setupFilesBelow(files);
    // The program folder and --mod are checked while the constructor's arguments are made, so a
    // wrong one throws before any setup file is read.
    CliSession session(programDirectory(parser), chosenMod(parser));
    return command.run(session, parser, files);
}

} // namespace

// Lets the subcommands ask for --json without knowing its name, which is kept in this file.
bool jsonChosen(const QCommandLineParser& parser)
{
    return parser.isSet(Json);
}

int runCli(const QStringList& arguments)
{
    try {
        const QString word = commandWord(arguments);
        if (word == Version) {
            printTo(stdout, QStringLiteral("%1 %2.%3.%4\n")
                                .arg(programName())
                                .arg(TW_VERSION_MAJOR)
                                .arg(TW_VERSION_MINOR)
                                .arg(TW_VERSION_PATCH));
            return ExitOk;
        }
        if (word == Help) {
            printTo(stdout, topHelp());
            return ExitOk;
        }
        if (word.isEmpty())
            throw UsageError(messages::NoCommand);
        const Subcommand* command = findCommand(word);
        if (!command)
            throw UsageError(messages::noSuchCommand(word));
        // A command may throw UsageError too. Its session is then destroyed before the handler
        // below runs, so buffered results reach standard output ahead of the message.
        return runCommand(*command, arguments);
    } catch (const UsageError& error) {
        printTo(
            stderr,
            QStringLiteral("%1: %2\n\"%1 --help\" lists the commands and options.\n").arg(programName(), error.text()));
        return ExitUsage;
    }
}

} // namespace tw::cli
