/*
 * Runs one loop over the files for commands that differ just in what they say about a document.
 * The caller supplies two functions, and the --json choice decides which one is called.
 */
#include "cli/PerFileOutput.h"

#include "cli/JsonOutput.h"
#include "cli/Subcommand.h"

namespace tw::cli {

int printPerFile(CliSession& session, const QCommandLineParser& parser, const QStringList& files,
                 const FileLines& lines, const FileJson& json)
{
    const bool asJson = jsonChosen(parser);
    bool first = true;
    for (const QString& path : files) {
        const std::optional<SetupDocument> document = session.open(path);
        if (!document)
            continue;
        if (asJson) {
            QJsonObject object{{QStringLiteral("file"), path}};
            const QJsonObject members = json(*document);
            // insert replaces an existing key, so a command's own member called "file" would take
            // the place of the path.
            for (auto it = members.begin(); it != members.end(); ++it)
                object.insert(it.key(), it.value());
            session.write(jsonLine(object));
            continue;
        }
        if (files.size() > 1) {
            if (!first)
                session.print(QString());
            session.print(QStringLiteral("==> %1 <==").arg(path));
        }
        // Cleared once a file has opened, so one that does not open leaves no stray blank line
        // before the first title.
        first = false;
        for (const QString& line : lines(*document))
            session.print(line);
    }
    return session.status();
}

} // namespace tw::cli
