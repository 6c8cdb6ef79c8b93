/*
 * Turns complaints about a car's handling into a short list of setup changes, each with its text,
 * and applies the chosen ones. planClinic first lets opposite complaints cancel out, then collects
 * from each rule the steps it asks of a setting, and last nets those per setting and tries them on
 * a copy of the setup. Planning and applying both go through moveSetting, so a step count means
 * the same in each. What could not be done is kept as a reason in the plan's skipped list, which
 * clinicLines and clinicJson print after the changes.
 */
#include "core/engineer/HandlingClinic.h"

#include "core/editing/DrivetrainLists.h"
#include "core/editing/ValueFormat.h"

#include <QJsonArray>
#include <algorithm>
#include <map>

namespace tw::engineer {
namespace {

using editing::StepDirection;

// One entry of the three word tables below. The id goes into complaint ids, which findComplaint
// compares letter by letter, so a changed id no longer matches one kept elsewhere; the title is
// only shown.
struct PhaseWords
{
    const char* id;
    const char* title;
};
// The rows of each table follow the order of their enum, because wordsOf takes the enumerator's
// value as the index.
constexpr PhaseWords PhaseNames[] = {
    {"braking", "Braking"}, {"entry", "Corner entry"}, {"mid", "Mid-corner"}, {"exit", "Corner exit"}};
constexpr PhaseWords SpeedNames[] = {{"slow", "slow corners"}, {"fast", "fast corners"}};
constexpr PhaseWords SymptomNames[] = {{"understeer", "understeer"},
                                       {"oversteer", "oversteer"},
                                       {"bottoming", "bottoming out"},
                                       {"wheelspin", "wheelspin"},
                                       {"instability", "instability under braking"},
                                       {"traction", "poor traction"}};

template <typename E, size_t N> const PhaseWords& wordsOf(const PhaseWords (&table)[N], E value)
{
    return table[static_cast<size_t>(value)];
}

QString lowerFirst(const char* text)
{
    QString s = QString::fromLatin1(text);
    if (!s.isEmpty())
        s[0] = s[0].toLower();
    return s;
}

int directionIndex(StepDirection direction)
{
    return direction == StepDirection::Up ? 1 : 0;
}

// Moves the setting up to `steps` steps in direction, as that many clicks would, and says how many it
// took (on the first of its slots).
int moveSetting(SetupContent& content, Setting setting, StepDirection direction, int steps)
{
    const SettingInfo& info = settingInfo(setting);
    if (info.drivetrainList >= 0) {
        const setupslots::DrivetrainList& list = editing::drivetrainList(info.drivetrainList);
        int& position = content.Drivetrain.position[static_cast<size_t>(info.drivetrainList)];
        const int last = editing::drivetrainItemCount(content.SetupData, list) - 1;
        const int wanted = position + (direction == StepDirection::Up ? steps : -steps);
        // From position 2 on a list of five, three steps up ask for 5 and end at 4, with two steps
        // taken. For an empty list last is -1, and the inner max keeps the upper bound from
        // falling below the lower one.
        const int moved = std::clamp(wanted, 0, std::max(0, last));
        const int taken = std::abs(moved - position);
        position = moved;
        // The slot's value has to follow the position, as shownValue reads the slot.
        slotRow(content.SetupData, list.slot).Current = editing::positionValue(content.SetupData, list, moved);
        return taken;
    }
    int firstTaken = 0;
    for (size_t k = 0; k < info.slotPair.size(); ++k) {
        if (info.slotPair[k] < 0)
            continue;
        SetupDataRow& row = slotRow(content.SetupData, info.slotPair[k]);
        const float floor = editing::lowestStepValue(row, info.slotPair[k], content.ModIndex);
        int taken = 0;
        // Each slot of a pair steps from its own value until plainStep refuses, so a side that
        // stops early does not hold the other back.
        while (taken < steps && editing::plainStep(row, direction, row.Step, floor))
            ++taken;
        if (k == 0)
            firstTaken = taken;
    }
    return firstTaken;
}

// Why the car cannot make a setting's change in direction; empty when it can.
QString unusable(const SetupContent& content, Setting setting, StepDirection direction)
{
    const SettingInfo& info = settingInfo(setting);
    const QString name = QString::fromLatin1(info.name);
    const int slot = info.slotPair[0];
    // The wing checks come first so that a car without wings gets that as its reason and not a
    // general one. A negative wing value counts as no wing on this setup.
    if (setupslots::isWingSlot(slot)) {
        if (!setupslots::modHasWingFields(content.ModIndex))
            return QStringLiteral("No %1 on this car").arg(lowerFirst(info.name));
        if (slotRow(content.SetupData, slot).Current < 0.0f)
            return QStringLiteral("No %1 on this setup").arg(lowerFirst(info.name));
    }
    // Has to come before the trial step: from position -1 a step up would land on 0 and count as a
    // step taken.
    if (info.drivetrainList >= 0 && content.Drivetrain.position[static_cast<size_t>(info.drivetrainList)] < 0)
        return QStringLiteral("%1 has no setting on its list").arg(name);
    const SetupDataRow& row = slotRow(content.SetupData, slot);
    if (info.drivetrainList < 0 && !(row.Step > 0.0f && row.Maximum > row.Minimum))
        return QStringLiteral("%1 cannot be changed on this car").arg(name);
    // The trial runs on a copy, so asking changes nothing in the setup.
    SetupContent trial = content;
    if (moveSetting(trial, setting, direction, 1) == 0)
        return QStringLiteral("%1 already at its %2")
            .arg(name, info.limit[static_cast<size_t>(directionIndex(direction))]);
    return {};
}

QString shownValue(const SetupContent& content, Setting setting, const compare::ShowOptions& options)
{
    const SettingInfo& info = settingInfo(setting);
    if (info.drivetrainList >= 0) {
        const setupslots::DrivetrainList& list = editing::drivetrainList(info.drivetrainList);
        return options.locale.toString(qRound(slotRow(content.SetupData, list.slot).Current));
    }
    return editing::valueLabelText(content.SetupData, info.slotPair[0], options.unitsIndex, options.fineDisplayIndex,
                                   options.locale);
}

struct Ask
{
    int up = 0;
    int down = 0;
    size_t order = 0;
    const char* sideEffect[2] = {"", ""}; // by direction index
};

bool opposite(const ClinicRule& a, const ClinicRule& b)
{
    const auto balance = [](Symptom s) { return s == Symptom::Understeer || s == Symptom::Oversteer; };
    return a.phase == b.phase && a.speed == b.speed && a.symptom != b.symptom && balance(a.symptom) &&
           balance(b.symptom);
}

// Understeer and oversteer of the same corners weigh against each other: what remains is the worse of
// the two, less the other; when they weigh the same nothing is left of either.
std::vector<Complaint> balanced(const std::vector<Complaint>& complaints, QStringList& notes)
{
    // Entries weighed down to zero stay in place until the loops are done, since erasing one would
    // shift the indexes; the severity test keeps them from being weighed again.
    std::vector<Complaint> left = complaints;
    for (size_t i = 0; i < left.size(); ++i)
        for (size_t j = i + 1; j < left.size(); ++j) {
            if (left[i].severity <= 0 || left[j].severity <= 0 || !opposite(*left[i].rule, *left[j].rule))
                continue;
            // Understeer at 3 against oversteer at 1 in the same corners leaves understeer at 2
            // and oversteer at 0.
            const int net = left[i].severity - left[j].severity;
            if (net == 0)
                notes << QStringLiteral("%1 and %2 balance out: nothing changed for them")
                             .arg(complaintTitle(*left[i].rule),
                                  QLatin1String(wordsOf(SymptomNames, left[j].rule->symptom).title));
            left[i].severity = std::max(net, 0);
            left[j].severity = std::max(-net, 0);
        }
    std::erase_if(left, [](const Complaint& c) { return c.severity <= 0; });
    return left;
}

} // namespace

// For example "entry-understeer-slow": phase, symptom, speed, while the title puts the speed
// before the symptom.
QString complaintId(const ClinicRule& rule)
{
    return QStringLiteral("%1-%2-%3")
        .arg(QLatin1String(wordsOf(PhaseNames, rule.phase).id), QLatin1String(wordsOf(SymptomNames, rule.symptom).id),
             QLatin1String(wordsOf(SpeedNames, rule.speed).id));
}

QString complaintTitle(const ClinicRule& rule)
{
    return QStringLiteral("%1, %2: %3")
        .arg(QLatin1String(wordsOf(PhaseNames, rule.phase).title), QLatin1String(wordsOf(SpeedNames, rule.speed).title),
             QLatin1String(wordsOf(SymptomNames, rule.symptom).title));
}

// Returns null for an unknown id, which the caller must check, since planClinic follows the rule
// pointer of each complaint untested.
const ClinicRule* findComplaint(const QString& id)
{
    for (const ClinicRule& rule : clinicRules())
        if (complaintId(rule) == id)
            return &rule;
    return nullptr;
}

ClinicPlan planClinic(const SetupContent& content, const std::vector<Complaint>& complaints,
                      const compare::ShowOptions& options)
{
    ClinicPlan plan;
    QStringList titles;
    std::map<Setting, Ask> asks;
    // Titles are taken before the balancing, so the plan's name also holds complaints that cancel
    // out.
    for (const Complaint& complaint : complaints)
        titles << complaintTitle(*complaint.rule);
    for (const Complaint& complaint : balanced(complaints, plan.skipped)) {
        // Severity 2 reads index 1, so a roll bar with {2, 4, 6} gets 4 steps. A severity above 3
        // counts as 3.
        const auto severity = static_cast<size_t>(std::clamp(complaint.severity, 1, 3) - 1);
        const auto& adjustments = complaint.rule->adjustments;
        // The reasons for all four are worked out beforehand, because one that is passed over
        // names the next later one that can be used.
        std::vector<QString> reasons(adjustments.size());
        for (size_t i = 0; i < adjustments.size(); ++i)
            if (adjustments[i].steps[severity] > 0)
                reasons[i] = unusable(content, adjustments[i].setting, adjustments[i].direction);
        int taken = 0;
        // Only usable adjustments count towards the limit. On a car without wings, fast-entry
        // understeer passes over both wings and goes on to the front roll bar.
        for (size_t i = 0; i < adjustments.size() && taken < ChangesPerComplaint; ++i) {
            const Adjustment& a = adjustments[i];
            if (a.steps[severity] <= 0)
                continue;
            if (!reasons[i].isEmpty()) {
                QString reason = reasons[i];
                for (size_t j = i + 1; j < adjustments.size(); ++j)
                    if (adjustments[j].steps[severity] > 0 && reasons[j].isEmpty()) {
                        reason += QStringLiteral(": try the ") + lowerFirst(settingInfo(adjustments[j].setting).name);
                        break;
                    }
                plan.skipped << reason;
                continue;
            }
            ++taken;
            const auto found = asks.find(a.setting);
            Ask& ask = found != asks.end() ? found->second : asks[a.setting];
            // The map already holds the new entry here, so the first setting gets order 1. found
            // still equals end(), as inserting into a std::map leaves its iterators valid.
            if (found == asks.end())
                ask.order = asks.size();
            const int d = directionIndex(a.direction);
            int& steps = d != 0 ? ask.up : ask.down;
            // The largest request wins and requests are not added up: 2 and 4 steps down from two
            // complaints make 4. The side effect is the one named first for that direction.
            steps = std::max(steps, a.steps[severity]);
            if (*ask.sideEffect[d] == '\0')
                ask.sideEffect[d] = a.sideEffect;
        }
    }
    plan.name = titles.join(QStringLiteral("; "));

    // The map is sorted by Setting, so its entries are copied out to restore the order in which
    // the complaints asked for them.
    std::vector<std::pair<Setting, Ask>> ordered(asks.begin(), asks.end());
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.second.order < b.second.order; });
    for (const auto& [setting, ask] : ordered) {
        const SettingInfo& info = settingInfo(setting);
        // 4 steps up against 1 down leave 3 up.
        const int net = ask.up - ask.down;
        if (net == 0) {
            plan.skipped << QStringLiteral("%1: the complaints pull both ways, left as it is")
                                .arg(QString::fromLatin1(info.name));
            continue;
        }
        const StepDirection direction = net > 0 ? StepDirection::Up : StepDirection::Down;
        SetupContent moved = content;
        // Each change is measured alone from the unchanged setup. Fewer steps may be taken than
        // asked when a limit is near, and the count taken is what the plan keeps, negative for
        // Down.
        const int taken = moveSetting(moved, setting, direction, std::abs(net));
        const auto d = static_cast<size_t>(directionIndex(direction));
        const QString unit = QString::fromLatin1(info.unit[options.unitsIndex != 0 ? 1 : 0]);
        plan.changes.push_back(
            {setting, direction == StepDirection::Up ? taken : -taken,
             QStringLiteral("%1: %2 -> %3%4 (%5). %6")
                 .arg(QString::fromLatin1(info.name), shownValue(content, setting, options),
                      shownValue(moved, setting, options), unit.isEmpty() ? QString() : QLatin1Char(' ') + unit,
                      QString::fromLatin1(info.moved[d]), QString::fromLatin1(ask.sideEffect[d]))});
    }
    return plan;
}

// Takes any selection of a plan's changes. Steps count from the current values, so content should
// be the setup the plan was made for; otherwise the results differ from the texts.
SetupContent applyClinic(const SetupContent& content, const std::vector<ClinicChange>& changes)
{
    SetupContent changed = content;
    for (const ClinicChange& change : changes)
        moveSetting(changed, change.setting, change.steps > 0 ? StepDirection::Up : StepDirection::Down,
                    std::abs(change.steps));
    return changed;
}

QStringList clinicLines(const ClinicPlan& plan)
{
    QStringList lines{QStringLiteral("Complaint: ") + plan.name};
    if (plan.changes.empty())
        lines << QStringLiteral("No change to make.");
    for (const ClinicChange& change : plan.changes)
        lines << QStringLiteral("Change: ") + change.text;
    for (const QString& reason : plan.skipped)
        lines << QStringLiteral("Passed over: ") + reason;
    return lines;
}

QJsonObject clinicJson(const ClinicPlan& plan)
{
    QJsonArray changes;
    for (const ClinicChange& change : plan.changes)
        changes.append(QJsonObject{{QStringLiteral("setting"), QString::fromLatin1(settingInfo(change.setting).name)},
                                   {QStringLiteral("steps"), change.steps},
                                   {QStringLiteral("text"), change.text}});
    return {{QStringLiteral("complaint"), plan.name},
            {QStringLiteral("changes"), changes},
            {QStringLiteral("passedOver"), QJsonArray::fromStringList(plan.skipped)}};
}

} // namespace tw::engineer
