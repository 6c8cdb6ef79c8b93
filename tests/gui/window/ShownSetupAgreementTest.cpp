// The window's labels, the compare window's rows and `tunewright-cli show --json` read one shown setup:
// for every document of the table they give the same captions and texts, row for row.
#include "FileWindow.h"
#include "WindowActions.h"
#include "common/TestRegistry.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/document/SetupCommands.h"
#include "gui/tools/CompareWindow.h"
#include "gui/tools/ComparisonModel.h"
#include "gui/window/OpenSetup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace tw;
using namespace tw::test;

namespace {

// One shown value, with the unit as part of the caption. Position counts too: the three sources
// are compared row by row, so each of them must keep its rows in display order.
struct Row
{
    QString caption;
    QString text;
    bool operator==(const Row&) const = default;
};

// What a person reads beside and in each control: the caption a screen reader gives the value (its
// accessible description up to a change mark) and the shown text. The mod, chassis and formula lists
// have no caption of their own.
QList<Row> windowRows(FileWindow& w)
{
    FormControls& c = w.controls();
    // Keeps what stands before the change mark: "LF Tire Pressure, kPa, changed, was 193.1" gives
    // "LF Tire Pressure, kPa". A description without a mark comes back whole.
    const auto captionOf = [](const QWidget* control) {
        return control->accessibleDescription().section(QStringLiteral(", changed, was "), 0, 0);
    };
    QList<Row> rows;
    // This list sets the order of the rows, which the compare window and the command line have to
    // follow for the texts to match.
    for (const compare::Quantity& q : compare::windowQuantities()) {
        const auto slot = static_cast<size_t>(q.slot);
        switch (q.kind) {
        case compare::QuantityKind::Slot:
            // isVisibleTo() asks whether the label would show if the form did, so it works even
            // when the form itself is not on screen. Labels hidden for the car are left out, as
            // the other two sources leave them out.
            if (c.Label1[slot]->isVisibleTo(&w.form()))
                rows << Row{captionOf(c.Label1[slot]), c.Label1[slot]->text()};
            break;
        case compare::QuantityKind::Gear:
            // A gear shows two labels side by side. They are joined with two spaces because the
            // compare window and the command line give the gear as one text in that form.
            if (c.Label1[slot]->isVisibleTo(&w.form()))
                rows << Row{captionOf(c.Label1[slot]), c.Label1[slot]->text() + "  " + c.Label2[slot]->text()};
            break;
        case compare::QuantityKind::Differential:
        case compare::QuantityKind::PowerAngle:
        case compare::QuantityKind::CoastAngle:
        case compare::QuantityKind::Clutches: {
            // The offset from Differential is the index into Combo1. This holds as long as the
            // four kinds stay consecutive in the enum and in the order of the lists.
            const int combo = int(q.kind) - int(compare::QuantityKind::Differential);
            rows << Row{captionOf(c.Combo1[size_t(combo)]), c.Combo1[size_t(combo)]->currentText().trimmed()};
            break;
        }
        case compare::QuantityKind::PowerLocking:
            rows << Row{captionOf(c.Label2[50]), c.Label2[50]->text()};
            break;
        case compare::QuantityKind::CoastLocking:
            rows << Row{captionOf(c.Label2[49]), c.Label2[49]->text()};
            break;
        case compare::QuantityKind::Mod:
            rows << Row{"Mod", c.Combo2->currentText()};
            break;
        case compare::QuantityKind::Chassis:
            rows << Row{"Chassis", c.Combo3->currentText()};
            break;
        case compare::QuantityKind::Formula:
            rows << Row{"Formula", c.Combo6->currentText().trimmed()};
            break;
        }
    }
    return rows;
}

QList<Row> compareRows(FileWindow& w)
{
    // The window is compared with its own document, so the Mine column holds the values the
    // controls show. The setup on the other side does not matter here.
    w.form().openSetup().compareWith(w.state().Document, "same");
    // The first window found is used, so this function is meant to be called once for each
    // FileWindow.
    const QList<CompareWindow*> windows = w.form().findChildren<CompareWindow*>();
    QList<Row> rows;
    // Rows hidden on this side are skipped, to match the visibility check in windowRows().
    for (const compare::ComparedRow& row : windows.first()->model()->comparison().rows)
        if (row.mineShown)
            rows << Row{row.caption, row.mine};
    return rows;
}

QList<Row> cliRows(FileWindow& w, const QStringList& options)
{
    // The document's present state is written out, unsaved steps included, so the command line
    // sees the same values as the window. The file name has to carry the chassis code and the
    // formula index plus one, and --mod names the mod.
    const SetupDocument& d = w.state().Document;
    const QString path = w.h.installation.trackDir("Ann", "Monza") + "/shown." +
                         catalogue::chassisCode(d.ModIndex, d.ChassisIndex) + QString::number(d.FormulaIndex + 1);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(std::get<QByteArray>(document::encodedSetup(d))) < 0)
        qFatal("cannot write %s", qPrintable(path));
    // Closed before the program starts, so that buffered bytes are on the disk when it reads the
    // file.
    file.close();
    QProcess process;
    process.start(QStringLiteral(TW_BUILD_PROGRAM_DIR "/tunewright-cli"),
                  QStringList{"show", "--json", "--mod", catalogue::modName(d.ModIndex)} + options + QStringList{path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("tunewright-cli show failed: %s", process.readAllStandardError().constData());
    QList<Row> rows;
    for (const QJsonValue value : QJsonDocument::fromJson(process.readAllStandardOutput())["values"].toArray()) {
        // The JSON keeps the unit apart from the caption; the window's caption ends with it.
        const QString unit = value["unit"].toString();
        // For example "LF Tire Pressure" with unit "kPa" becomes "LF Tire Pressure, kPa". A value
        // without a unit keeps its bare caption.
        rows << Row{value["caption"].toString() + (unit.isEmpty() ? QString() : ", " + unit),
                    value["shown"].toString()};
    }
    return rows;
}

// As plain strings the rows let QCOMPARE print the first pair that differs, caption and text
// together.
QStringList lines(const QList<Row>& rows)
{
    QStringList all;
    for (const Row& row : rows)
        all << row.caption + ": " + row.text;
    return all;
}

} // namespace

class ShownSetupAgreementTest : public QObject
{
    Q_OBJECT

private slots:
    void labelsCompareRowsAndCommandLineAgree_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("chassis");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<bool>("stepped");
        // A mod added to the catalogue gets its default row here without a change to the test.
        for (int mod = 0; mod < catalogue::ModCount; ++mod)
            QTest::addRow("%s default", qPrintable(catalogue::modName(mod))) << mod << 0 << false << false << false;
        QTest::newRow("1969 metric") << int(catalogue::Mod1969) << 0 << true << false << false;
        QTest::newRow("GT fine adjust") << int(catalogue::ModGT) << 0 << false << true << false;
        QTest::newRow("SCX car without its wing") << int(catalogue::ModSCX) << 1 << false << false << false;
        QTest::newRow("1967 stepped, metric, fine") << 0 << 0 << true << true << true;
    }
    void labelsCompareRowsAndCommandLineAgree()
    {
        QFETCH(int, mod);
        QFETCH(int, chassis);
        QFETCH(bool, metric);
        QFETCH(bool, fine);
        QFETCH(bool, stepped);
        FileWindow w({.mod = int16_t(mod), .chassis = int16_t(chassis)});
        QStringList options;
        // Each click in the window has to go with the matching command line option, or the two
        // would show different units or digits. The step further down needs no option, because it
        // travels in the written file.
        if (metric) {
            w.controls().OptUnits[1]->click();
            options << "--units"
                    << "metric";
        }
        if (fine) {
            w.controls().FineCheck->click();
            options << "--fine";
        }
        if (stepped)
            w.controls().CmdInc[0]->click();
        const QStringList window = lines(windowRows(w));
        // Three empty lists would agree as well, so the window must first show more than 40 rows.
        QVERIFY(window.size() > 40);
        QCOMPARE(lines(compareRows(w)), window);
        QCOMPARE(lines(cliRows(w, options)), window);
        // The mark gives the value before the step in the units now shown: the 1967 default of 28
        // psi is 28 x 6.895 = 193.1 kPa. captionOf() cuts this mark off, so the text is checked
        // here in full.
        if (stepped)
            QCOMPARE(w.controls().Label1[0]->accessibleDescription(),
                     QString("LF Tire Pressure, kPa, changed, was 193.1"));
    }
};

TW_TEST(ShownSetupAgreementTest)
#include "ShownSetupAgreementTest.moc"
