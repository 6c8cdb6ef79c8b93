// The handling clinic: from one or more complaints and their severity, the changes the rules make for the
// car of a setup. Each complaint takes the first adjustments of its rule that the car can make; a setting
// the car lacks or one already at its limit is passed over with the reason. Conflicting complaints are
// balanced, not stacked: understeer and oversteer in the same corners weigh against each other by
// severity, steps one way and the other on the same setting cancel, and two asks the same way take the
// larger, not the sum. The clinic window and `tunewright-cli clinic` list the same plan.
#pragma once

#include "core/compare/ShownValues.h"
#include "core/document/SetupDocument.h"
#include "core/engineer/ClinicRules.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tw::engineer {

// How many adjustments of a rule one complaint makes.
constexpr int ChangesPerComplaint = 2;

struct Complaint
{
    const ClinicRule* rule = nullptr;
    int severity = 1; // 1..3
};

// "entry-understeer-slow": phase, symptom, speed.
QString complaintId(const ClinicRule& rule);
// "Corner entry, slow corners: understeer".
QString complaintTitle(const ClinicRule& rule);
// The rule of an id; nullptr when there is none.
const ClinicRule* findComplaint(const QString& id);

struct ClinicChange
{
    Setting setting;
    int steps = 0; // whole steps of the slot's Step (list positions for a drivetrain list), signed
    QString text;  // "Front roll bar: 100 -> 80 lbs/in (softer). More roll, slower response"
};

struct ClinicPlan
{
    QString name; // the complaints' titles: the name of the undo step
    std::vector<ClinicChange> changes;
    QStringList skipped; // "Front roll bar already at its softest: try the front wheel rates"
};

ClinicPlan planClinic(const SetupContent& content, const std::vector<Complaint>& complaints,
                      const compare::ShowOptions& options);

// content with the changes made: stepped as that many clicks of the slot's buttons would step them (both
// sides of an axle alike), drivetrain lists moved by positions.
SetupContent applyClinic(const SetupContent& content, const std::vector<ClinicChange>& changes);

// The plan as lines: the complaints, each change, each setting passed over.
QStringList clinicLines(const ClinicPlan& plan);
QJsonObject clinicJson(const ClinicPlan& plan);

} // namespace tw::engineer
