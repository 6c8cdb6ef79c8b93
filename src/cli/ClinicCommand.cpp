/*
 * Turns the --complaint and --severity values into pairs of rule and severity, then plans and
 * prints the changes for each file. The complaints are checked in full before the first file is
 * handled, so a wrong one is a usage error with nothing printed. printPerFile gets one function
 * for text and one for JSON, both built on the same plan.
 */
#include "cli/DisplayOptions.h"
#include "cli/EngineerOptions.h"
#include "cli/Subcommand.h"

#include "core/engineer/HandlingClinic.h"

namespace tw::cli {

namespace {

const QString ComplaintOption = QStringLiteral("complaint");
const QString Severity = QStringLiteral("severity");

// The ids listed in the usage errors, taken from the rules themselves so that the list follows
// them.
QStringList knownComplaints()
{
    QStringList ids;
    for (const engineer::ClinicRule& rule : engineer::clinicRules())
        ids << engineer::complaintId(rule);
    return ids;
}

// One severity for every complaint, or one per complaint in the same order.
std::vector<engineer::Complaint> complaintsOf(const QCommandLineParser& parser)
{
    // Both lists keep the order of the command line, and that order alone ties a severity to its
    // complaint.
    const QStringList ids = parser.values(ComplaintOption);
    if (ids.isEmpty())
        throw UsageError(QStringLiteral("--complaint is needed, one of: %1").arg(knownComplaints().join(", ")));
    QStringList severities = parser.values(Severity);
    if (severities.isEmpty())
        severities << QStringLiteral("1");
    // Three complaints go with one severity or with three; two are refused, since nothing would
    // tell which complaint is left out.
    if (severities.size() != 1 && severities.size() != ids.size())
        throw UsageError(QStringLiteral("Give one --severity, or one for each --complaint"));
    std::vector<engineer::Complaint> complaints;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const engineer::ClinicRule* rule = engineer::findComplaint(ids[i]);
        if (!rule)
            throw UsageError(QStringLiteral("No complaint %1; one of: %2").arg(ids[i], knownComplaints().join(", ")));
        bool ok = false;
        // With the single severity 2, index 0 is used throughout and each complaint gets 2. With 1
        // and 3 for two complaints, the first gets 1 and the second 3.
        const QString& text = severities[severities.size() == 1 ? 0 : i];
        const int severity = text.toInt(&ok);
        // toInt leaves ok false for text that is no whole number, such as "high" or "1.5"; 0 and 4
        // are numbers but out of range. All four end in the same error.
        if (!ok || severity < 1 || severity > 3)
            throw UsageError(QStringLiteral("--severity takes 1, 2 or 3, not %1").arg(text));
        // The rule is kept as the pointer findComplaint gave, so the rules have to outlive the
        // list.
        complaints.push_back({rule, severity});
    }
    return complaints;
}

int runClinic(CliSession& session, const QCommandLineParser& parser, const QStringList& files)
{
    const std::vector<engineer::Complaint> complaints = complaintsOf(parser);
    compare::ShowOptions options;
    // Units are an index here: 1 for metric, 0 for English.
    options.unitsIndex = metricChosen(parser) ? 1 : 0;
    // The plan is made anew for each document. The lambda holds the complaints and options by
    // reference, so it must not be kept beyond this function.
    auto planOf = [&](const SetupDocument& d) { return engineer::planClinic(d, complaints, options); };
    return printPerFile(
        session, parser, files, [&](const SetupDocument& d) { return engineer::clinicLines(planOf(d)); },
        [&](const SetupDocument& d) { return engineer::clinicJson(planOf(d)); });
}

} // namespace

Subcommand clinicCommand()
{
    Subcommand command;
    command.name = QStringLiteral("clinic");
    command.summary = QStringLiteral("Print the handling clinic's changes for a complaint.");
    command.description =
        QStringLiteral("Prints the changes Tools > Race Engineer > Handling Clinic makes for each file and\n"
                       "complaint: each setting with its value now and after, and the settings passed over\n"
                       "with the reason (one the car lacks, or one at its limit). A complaint is\n"
                       "phase-symptom-speed, for example entry-understeer-slow; give --complaint more than\n"
                       "once for several, which are balanced, not added up.");
    command.options = {
        QCommandLineOption(ComplaintOption, QStringLiteral("The complaint, for example entry-understeer-slow."),
                           QStringLiteral("ID")),
        QCommandLineOption(Severity, QStringLiteral("How bad it is: 1 (the default), 2 or 3."), QStringLiteral("N")),
        unitsOption(),
    };
    command.run = runClinic;
    return command;
}

} // namespace tw::cli
