// The handling clinic on the 1967 Lotus 49 (no wings) and the 1969 Lotus 49B (wings): the changes of a
// table of complaints, settings the car lacks or has at a limit passed over with the reason, conflicting
// complaints balanced rather than stacked; and every change of every rule, applied, leaves a setup whose
// values are all on their grid within their limits, as the command line's validation reads the file.
#include "common/OpenedSetups.h"
#include "common/TestRegistry.h"

#include "core/engineer/HandlingClinic.h"
#include "core/files/SetupValidation.h"

#include <QTest>

using namespace tw;
using namespace tw::engineer;

// Builds clinic plans from complaint ids and compares their printed lines, or applies them and
// validates the encoded result. Ids become rule pointers with a severity in asking(), planClinic()
// turns those into changes and passed-over reasons, and clinicLines() gives the text the table
// expects. The exhaustive test goes on through applyClinic() and replaceContent() to problemsOf().
// The declaration here lets a complaint list be a column of the test table; it must stand outside
// the namespaces and before addColumn and QFETCH use the type.
Q_DECLARE_METATYPE(std::vector<tw::engineer::Complaint>)

namespace {

// Looks each id up among the clinic's rules, so a table row can name its complaints in plain text.
// An unknown id ends the whole run through qFatal: QVERIFY returns without a value and so cannot
// be used in a function that returns a list.
std::vector<Complaint> asking(std::initializer_list<std::pair<const char*, int>> asked)
{
    std::vector<Complaint> list;
    for (const auto& [id, severity] : asked) {
        const ClinicRule* rule = findComplaint(QString::fromLatin1(id));
        if (!rule)
            qFatal("no complaint %s", id);
        list.push_back({rule, severity});
    }
    return list;
}

// Encodes the document as it would be written and checks those bytes together with the rows in
// memory. An empty list means that no problem was found.
QStringList problemsOf(const SetupDocument& document)
{
    const auto bytes = document::encodedSetup(document);
    // A document that cannot be encoded counts as a problem, so the comparison with an empty list
    // fails instead of passing unchecked.
    if (!std::holds_alternative<QByteArray>(bytes))
        return {QStringLiteral("does not encode")};
    return fileops::valueProblems(SetupImage(std::get<QByteArray>(bytes)), document.SetupFileName, document.ModIndex,
                                  document.SetupData, document.GearData);
}

} // namespace

// Both setups are opened once, before the first test, and shared by all tests. A test that changes
// values must therefore work on a copy, or the "from" figures expected elsewhere, such as 100 for
// the roll bars, no longer hold.
class HandlingClinicTest : public QObject
{
    Q_OBJECT

    SetupDocument m_lotus49;  // 1967
    SetupDocument m_lotus49B; // 1969, front wing 4, rear wing 8

    // Any name other than "1969" gives the 1967 car, so a mistyped name in the table is not
    // reported.
    const SetupDocument& car(const QString& name) const { return name == "1969" ? m_lotus49B : m_lotus49; }

private slots:
    void initTestCase()
    {
        m_lotus49 = test::openedSetup("67", 0, "race.lo1");
        m_lotus49B = test::openedSetup("69", 3, "race.lo1");
    }

    void complaints_data()
    {
        QTest::addColumn<QString>("car");
        QTest::addColumn<std::vector<Complaint>>("asked");
        QTest::addColumn<QStringList>("lines");
        // The wings come first in this rule's order, yet the car without them still gets two
        // changes: the plan moves on to the front roll bar and the wheel rates. Severity 2 takes
        // the bar down by 40 lbs/in; the severity 1 rows further down take 20.
        QTest::newRow("fast understeer, no wings")
            << "1967" << asking({{"entry-understeer-fast", 2}})
            << QStringList{"Complaint: Corner entry, fast corners: understeer",
                           "Change: Front roll bar: 100 -> 60 lbs/in (softer). Slower response, more roll",
                           "Change: Front wheel rates: 300 -> 280 lbs/in (softer). More dive under braking",
                           "Passed over: No front wing on this car: try the front roll bar",
                           "Passed over: No rear wing on this car: try the front roll bar"};
        // The same complaint with both wings present: they supply the two changes, so the roll bar
        // and wheel rates stay untouched and nothing is passed over.
        QTest::newRow("fast understeer, wings")
            << "1969" << asking({{"entry-understeer-fast", 2}})
            << QStringList{"Complaint: Corner entry, fast corners: understeer",
                           "Change: Front wing: 4 -> 6 deg (more). More drag on the straights",
                           "Change: Rear wing: 8 -> 6 deg (less). Less rear grip in fast corners"};
        QTest::newRow("wheelspin: a drivetrain list")
            << "1967" << asking({{"exit-wheelspin-slow", 3}})
            << QStringList{"Complaint: Corner exit, slow corners: wheelspin",
                           "Change: Power angle: 45 -> 30 deg (lower: more locking). More understeer on the power",
                           "Change: Rear wheel rates: 300 -> 260 lbs/in (softer). More squat and pitch"};
        // Understeer 2 against oversteer 1 in the same corners: what is left is understeer 1.
        QTest::newRow("understeer and oversteer weighed")
            << "1967" << asking({{"mid-understeer-slow", 2}, {"mid-oversteer-slow", 1}})
            << QStringList{"Complaint: Mid-corner, slow corners: understeer; Mid-corner, slow corners: oversteer",
                           "Change: Front roll bar: 100 -> 80 lbs/in (softer). Slower response, more roll",
                           "Change: Rear roll bar: 100 -> 120 lbs/in (stiffer). The rear lets go sooner on exit"};
        // 2 against 2 leaves nothing to correct. Both complaints are still listed, and the reason
        // is printed so that the empty plan explains itself.
        QTest::newRow("understeer and oversteer cancel")
            << "1967" << asking({{"entry-understeer-slow", 2}, {"entry-oversteer-slow", 2}})
            << QStringList{"Complaint: Corner entry, slow corners: understeer; Corner entry, slow corners: oversteer",
                           "No change to make.",
                           "Passed over: Corner entry, slow corners: understeer and oversteer balance out: "
                           "nothing changed for them"};
        // Entry understeer stiffens the rear bar, exit oversteer softens it: it stays.
        QTest::newRow("one setting pulled both ways")
            << "1967" << asking({{"entry-understeer-slow", 1}, {"exit-oversteer-slow", 1}})
            << QStringList{"Complaint: Corner entry, slow corners: understeer; Corner exit, slow corners: oversteer",
                           "Change: Front roll bar: 100 -> 80 lbs/in (softer). Slower response, more roll",
                           "Change: Rear wheel rates: 300 -> 290 lbs/in (softer). More squat and pitch",
                           "Passed over: Rear roll bar: the complaints pull both ways, left as it is"};
        // Both ask a softer front bar, by 2 and 4 steps: 4, not 6.
        QTest::newRow("same way, not stacked")
            << "1967" << asking({{"entry-understeer-slow", 1}, {"mid-understeer-slow", 2}})
            << QStringList{"Complaint: Corner entry, slow corners: understeer; Mid-corner, slow corners: understeer",
                           "Change: Front roll bar: 100 -> 60 lbs/in (softer). Slower response, more roll",
                           "Change: Rear roll bar: 100 -> 140 lbs/in (stiffer). The rear lets go sooner on exit"};
    }
    void complaints()
    {
        QFETCH(QString, car);
        QFETCH(std::vector<Complaint>, asked);
        QFETCH(QStringList, lines);
        // The fetched car name hides the member function of the same name, hence this->.
        QCOMPARE(clinicLines(planClinic(this->car(car), asked, {})), lines);
    }

    // With both roll bars unable to move the way the rule asks, the plan takes the next settings
    // in line, the front wheel rates and the coast angle, and gives a reason for each bar.
    void settingsAtTheirLimit()
    {
        SetupDocument atLimits = m_lotus49;
        slotRow(atLimits.SetupData, 26).Current = 0.0f;   // front roll bar at its minimum
        slotRow(atLimits.SetupData, 27).Current = 300.0f; // rear roll bar at its maximum
        QCOMPARE(clinicLines(planClinic(atLimits, asking({{"entry-understeer-slow", 1}}), {})),
                 QStringList({"Complaint: Corner entry, slow corners: understeer",
                              "Change: Front wheel rates: 300 -> 290 lbs/in (softer). More dive under braking",
                              "Change: Coast angle: 60 -> 65 deg (higher: less locking). Less stable under braking",
                              "Passed over: Front roll bar already at its softest: try the front wheel rates",
                              "Passed over: Rear roll bar already at its stiffest: try the front wheel rates"}));
        // Three steps asked, one left before the limit: the one is taken.
        slotRow(atLimits.SetupData, 32).Current = 69.0f;
        // The roll bars are still at their limits in this copy, so only the first change, the
        // brake bias, is compared.
        const ClinicPlan plan = planClinic(atLimits, asking({{"braking-instability-slow", 3}}), {});
        QCOMPARE(plan.changes.front().text, "Front brake bias: 69 -> 70 % (forward). The fronts lock sooner");
    }

    void everyAppliedChangeIsOnItsGrid()
    {
        for (const SetupDocument* document : {&m_lotus49, &m_lotus49B})
            for (const ClinicRule& rule : clinicRules())
                for (int severity = 1; severity <= 3; ++severity) {
                    // Each rule is planned alone, so no other complaint can weaken or cancel its
                    // changes.
                    const ClinicPlan plan = planClinic(*document, {{&rule, severity}}, {});
                    SetupDocument applied = *document;
                    // The plan is applied to a copy, while the shared document stays the starting
                    // point for the next rule and severity.
                    applied.replaceContent(applyClinic(*document, plan.changes));
                    const QString what = complaintId(rule) + QStringLiteral(" %1").arg(severity);
                    // Each rule must find something to change on both cars at all three
                    // severities, with or without wings.
                    QVERIFY2(!plan.changes.empty(), qPrintable(what));
                    // A plan that left the values as they were would pass the grid check below
                    // without testing anything, so the copy must differ from its source.
                    QVERIFY2(!(applied == *document), qPrintable(what));
                    QCOMPARE(problemsOf(applied), QStringList());
                }
    }

    void complaintIds()
    {
        // An id must match a whole rule: "entry" and "wheelspin" both occur in known ids, but
        // their combination has no rule and gives null.
        const ClinicRule* rule = findComplaint("entry-understeer-slow");
        QVERIFY(rule);
        QCOMPARE(complaintTitle(*rule), "Corner entry, slow corners: understeer");
        QVERIFY(!findComplaint("entry-wheelspin-slow"));
        QVERIFY(!findComplaint(""));
    }
};

TW_TEST(HandlingClinicTest)
#include "HandlingClinicTest.moc"
