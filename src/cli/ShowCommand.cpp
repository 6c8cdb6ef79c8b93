#include "cli/DisplayOptions.h"
#include "cli/JsonOutput.h"
#include "cli/Subcommand.h"

#include "core/compare/ShownValues.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tw::cli {

namespace {

QByteArray jsonOf(const QString& path, const std::vector<compare::ShownValue>& values)
{
    QJsonArray rows;
    for (const compare::ShownValue& value : values)
        if (value.shown)
            rows.append(shownValueJson(value));
    return jsonLine({{QStringLiteral("file"), path}, {QStringLiteral("values"), rows}});
}

int runShow(CliSession& session, const QCommandLineParser& parser, const QStringList& files)
{
    const compare::ShowOptions options = displayChoice(parser);
    const bool json = jsonChosen(parser);
    bool first = true;
    for (const QString& path : files) {
        const std::optional<SetupDocument> document = session.open(path);
        if (!document)
            continue;
        const std::vector<compare::ShownValue> values = compare::shownValues(*document, options);
        if (json) {
            session.write(jsonOf(path, values));
            continue;
        }
        // As head does: a title over each file's lines once there are several.
        if (files.size() > 1) {
            if (!first)
                session.print(QString());
            session.print(QStringLiteral("==> %1 <==").arg(path));
        }
        first = false;
        for (const compare::ShownValue& value : values)
            if (value.shown)
                // A formula's name ends in a blank in the mod's table.
                session.print(value.caption + QStringLiteral(": ") + value.text.trimmed());
    }
    return session.status();
}

} // namespace

Subcommand showCommand()
{
    Subcommand command;
    command.name = QStringLiteral("show");
    command.summary = QStringLiteral("Print every value the window shows.");
    command.description =
        QStringLiteral("Prints every value the window shows, one \"Caption: value\" per line, with the\n"
                       "window's captions and texts (in the C locale): the chassis values, the gear rows\n"
                       "the car has, the differential, both angles, the clutches, both locking\n"
                       "percentages, the mod, the chassis and the formula.");
    command.options = displayOptions();
    command.run = runShow;
    return command;
}

} // namespace tw::cli
