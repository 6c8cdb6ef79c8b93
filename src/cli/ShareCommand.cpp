/*
 * Turns setup files into share codes, and a share code back into a setup file. Sharing builds a
 * SharedSetup from the document and encodes it; unsharing decodes the code, tries it as a
 * document, and then writes the setup and after it the notes. The sharing calls return either a
 * result or a failure with its text, which goes to session.fail before any later step can use the
 * result. Both directions describe the car in JSON through the same helper.
 */
#include "cli/JsonOutput.h"
#include "cli/OutputDirectory.h"
#include "cli/Subcommand.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/library/SetupNotes.h"
#include "core/platform/Paths.h"
#include "core/setup/SetupFile.h"
#include "core/sharing/ShareCode.h"

#include <QJsonObject>

namespace tw::cli {

namespace {

// One constant for declaring the option and for asking the parser about it, so the two cannot
// drift apart.
const QString Notes = QStringLiteral("notes");

QJsonObject carOf(const sharing::SharedSetup& setup)
{
    // The setup holds the mod, chassis and formula as indexes, and the catalogue turns them into
    // names. A formula index outside the mod's list gives an empty string, as value() falls back
    // to a default.
    return {{QStringLiteral("mod"), catalogue::modName(setup.mod)},
            {QStringLiteral("chassis"), catalogue::chassisName(setup.mod, setup.chassis)},
            {QStringLiteral("formula"), catalogue::formulas(setup.mod).value(setup.formula).trimmed()},
            {QStringLiteral("name"), setup.fileName}};
}

int runShare(CliSession& session, const QCommandLineParser& parser, const QStringList& files)
{
    for (const QString& path : files) {
        const std::optional<SetupDocument> document = session.open(path);
        if (!document)
            continue;
        // The notes are read from beside the file, and only on request; otherwise an empty string
        // stands for no notes.
        const QString notes = parser.isSet(Notes) ? library::readNotes(path) : QString();
        const auto shared = sharing::sharedSetupOf(*document, notes);
        if (const UserMessage* failure = std::get_if<UserMessage>(&shared)) {
            session.fail(path, failure->text);
            continue;
        }
        // The std::get cannot throw here, because the failure alternative has already been handled
        // above.
        const auto code = sharing::shareCode(std::get<sharing::SharedSetup>(shared));
        if (const sharing::ShareFailure* failure = std::get_if<sharing::ShareFailure>(&code)) {
            session.fail(path, failure->text);
            continue;
        }
        // The same SharedSetup that was encoded also describes the car, so the JSON names what the
        // code carries.
        if (jsonChosen(parser)) {
            QJsonObject object = carOf(std::get<sharing::SharedSetup>(shared));
            object.insert(QStringLiteral("file"), path);
            object.insert(QStringLiteral("code"), std::get<QString>(code));
            session.write(jsonLine(object));
        } else {
            session.print(std::get<QString>(code));
        }
    }
    return session.status();
}

int runUnshare(CliSession& session, const QCommandLineParser& parser, const QStringList& codes)
{
    // Asked before the code is decoded, so a missing -o is reported as a usage error whatever the
    // code holds.
    const std::optional<QString> directory = outputDirectory(parser);
    if (!directory)
        throw UsageError(QStringLiteral("unshare writes into -o DIR"));
    // There is no input path to blame, so failures before the target is known are reported under
    // this label.
    const QString what = QStringLiteral("share code");
    // first() relies on at least one argument, which is the default minFiles of Subcommand.
    const auto read = sharing::readShareCode(codes.first());
    if (const sharing::ShareFailure* failure = std::get_if<sharing::ShareFailure>(&read)) {
        session.fail(what, failure->text);
        return session.status();
    }
    const sharing::SharedSetup& setup = std::get<sharing::SharedSetup>(read);
    // Written only when the mod's own tables can show it, as Open would.
    if (const auto opened = sharing::sharedDocument(setup, session.programDir(), SetupDocument());
        std::holds_alternative<sharing::ShareFailure>(opened)) {
        session.fail(what, std::get<sharing::ShareFailure>(opened).text);
        return session.status();
    }
    const QString target = paths::join(*directory, setup.fileName);
    // A failure returns before the notes are written, so these notes never end up beside a setup
    // file with other contents.
    if (!WriteSetupFile(target, SetupImage(setup.bytes))) {
        session.fail(target, QStringLiteral("cannot be written; the file there is as it was"));
        return session.status();
    }
    // The setup is already on disk, so failing notes are recorded without ending the run, and the
    // path is still printed.
    if (!setup.notes.isEmpty() && !library::writeNotes(target, setup.notes))
        session.fail(library::notesPath(target), QStringLiteral("cannot be written; the setup file was written"));
    if (jsonChosen(parser)) {
        QJsonObject object = carOf(setup);
        object.insert(QStringLiteral("file"), target);
        // A default QJsonValue is null, so the key is present even when the code carries no notes.
        object.insert(QStringLiteral("notes"), setup.notes.isEmpty() ? QJsonValue() : library::notesPath(target));
        session.write(jsonLine(object));
    } else {
        session.print(target);
    }
    return session.status();
}

} // namespace

Subcommand shareCommand()
{
    Subcommand command;
    command.name = QStringLiteral("share");
    command.summary = QStringLiteral("Print the share code of each file.");
    command.description =
        QStringLiteral("Prints one share code per file: a line of plain text (\"tunewright:1:...\") that\n"
                       "carries the bytes Save would write, the car and the file's name, the same code\n"
                       "Edit > Copy Share Code puts on the clipboard. --notes adds the file's notes.");
    command.options = {QCommandLineOption(Notes, QStringLiteral("Carry the notes kept beside each file."))};
    command.run = runShare;
    return command;
}

Subcommand unshareCommand()
{
    Subcommand command;
    command.name = QStringLiteral("unshare");
    command.summary = QStringLiteral("Write the setup file a share code carries.");
    command.description =
        QStringLiteral("Checks a share code and writes the setup file it carries, whole and under its own\n"
                       "name, into -o DIR (with its notes beside it when the code has notes), then\n"
                       "prints the path it wrote.");
    command.filesSyntax = QStringLiteral("CODE");
    // A limit other than -1 also means the command does not take --recursive, so the argument is
    // read as a code and not as a folder.
    command.maxFiles = 1;
    command.options = {outputOption()};
    command.run = runUnshare;
    return command;
}

} // namespace tw::cli
