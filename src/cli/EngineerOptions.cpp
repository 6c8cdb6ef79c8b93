#include "cli/EngineerOptions.h"

#include "cli/Subcommand.h"

#include <QJsonDocument>

namespace tw::cli {

std::optional<double> numberOption(const QCommandLineParser& parser, const QString& name)
{
    if (!parser.isSet(name))
        return std::nullopt;
    bool ok = false;
    const double value = parser.value(name).toDouble(&ok);
    if (!ok)
        throw UsageError(QStringLiteral("--%1 takes a number, not %2").arg(name, parser.value(name)));
    return value;
}

int printPerFile(CliSession& session, const QCommandLineParser& parser, const QStringList& files,
                 const EngineerOutput& lines, const EngineerJson& json)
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
            for (auto it = members.begin(); it != members.end(); ++it)
                object.insert(it.key(), it.value());
            session.write(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
            continue;
        }
        if (files.size() > 1) {
            if (!first)
                session.print(QString());
            session.print(QStringLiteral("==> %1 <==").arg(path));
        }
        first = false;
        for (const QString& line : lines(*document))
            session.print(line);
    }
    return session.status();
}

} // namespace tw::cli
