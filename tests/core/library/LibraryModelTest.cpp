/*
 * Feeds a table model with four made-up setups and a lap history, then checks its cells and what a
 * sorting and filtering proxy shows of it. Each test builds its own Library, so no sort, search or
 * changed list carries over to the next one. The expected results are mostly lists of file names,
 * read top to bottom through shown(). Tests that read the model directly go by its row numbers,
 * which follow the order of entries(); the merge test then replaces that list and checks what
 * became of the rows.
 */
#include "LibraryFixture.h"

#include "common/TestRegistry.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/files/SetupFileRules.h"
#include "core/library/LibraryModel.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace tw;
using namespace tw::library;
using namespace tw::test;

namespace {

// Takes the mods from the caller but derives the chassis code and formula from the file name with
// the program's own rules, so the name passed must have a real setup extension. The path follows
// the same folder layout as the keys given to setHistory() below; if the two differ, the versions
// and best laps no longer find their files.
LibraryEntry entry(const QString& player, const QString& track, const QString& name, std::vector<int16_t> mods,
                   const QDateTime& modified, const QString& notes = QString())
{
    LibraryEntry e;
    e.path = "/kvo/Players/" + player + "/Setups/" + track + "/" + name;
    e.player = player;
    e.track = track;
    e.fileName = name;
    e.mods = std::move(mods);
    e.chassisCode = fileops::chassisCodeOfTitle(name);
    e.formula = fileops::formulaOfTitle(name);
    e.modified = modified;
    e.notesLine = notes;
    return e;
}

// The base of the modified times: the entries lie -3, 0, +1 and +2 days from it, and the sort by
// time relies on those distances.
const QDateTime Day(QDate(2024, 5, 1), QTime(12, 0));

std::vector<LibraryEntry> entries()
{
    using namespace catalogue;
    // The order counts: columns() reads row 0 as wet.lo1 and the merge test takes row 3 as
    // low.lo2. The mods of a setup are shown in the order given here, so {Mod1967, Mod1965} reads
    // "1967 or 1965".
    return {entry("Bob", "Spa", "wet.lo1", {Mod1967, Mod1965}, Day.addDays(2), "rain tyres"),
            entry("Ann", "Monza", "fast.be1", {Mod1966}, Day),
            entry("abe", "Zandvoort", "slow.ga2", {ModGT}, Day.addDays(-3)),
            entry("Cid", "Monza", "low.lo2", {Mod1967, Mod1965, Mod1966}, Day.addDays(1), "Monza low drag")};
}

// The file names as the filter shows them, top to bottom.
QStringList shown(const QAbstractItemModel& model)
{
    // Goes through index() and data() alone, so the order is the one the given model presents:
    // sorted and filtered for the proxy, plain row order for the source.
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, LibraryModel::File).data().toString();
    return names;
}

struct Library
{
    // Declared first, so it is destroyed last, after the filter and the tester that point to it.
    LibraryModel model;
    LibraryFilter filter;
    // Attached while the model is still empty, so it follows the first filling and the later
    // merges, and fails the running test when the model's signals and its rows disagree.
    QAbstractItemModelTester sourceCheck{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    Library()
    {
        // Filled before the filter is attached, so the filter has to take up rows that are already
        // there. The laps are in milliseconds.
        model.setEntries(entries());
        // The history as it gives the files of /kvo: by the path inside the installation.
        model.setHistory("/kvo", {{"Players/Bob/Setups/Spa/wet.lo1", {3, 90000}},
                                  {"Players/Ann/Setups/Monza/fast.be1", {1, 85500}},
                                  {"Players/Cid/Setups/Monza/low.lo2", {12, std::nullopt}},
                                  {"Players/abe/Setups/Spa/slow.ga2", {4, 70000}}});
        filter.setSourceModel(&model);
    }
};

} // namespace

class LibraryModelTest : public QObject
{
    Q_OBJECT

private slots:
    void columns()
    {
        Library l;
        QCOMPARE(l.model.columnCount(), 11);
        QStringList headers;
        for (int c = 0; c < l.model.columnCount(); ++c)
            headers << l.model.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, QStringList({"Player", "Track", "File", "Mod", "Chassis", "Formula", "Format", "Modified",
                                       "Versions", "Best Lap", "Notes"}));
        // Row 0 of the unsorted model, that is wet.lo1.
        const auto cell = [&l](int column) { return l.model.index(0, column).data().toString(); };
        QCOMPARE(cell(LibraryModel::Mod), QString("1967 or 1965"));
        // The expected text is made with the current locale, so the check holds whatever the
        // machine's date format is.
        QCOMPARE(cell(LibraryModel::Modified), QLocale().toString(Day.addDays(2), QLocale::ShortFormat));
        QCOMPARE(cell(LibraryModel::Notes), QString("rain tyres"));
        QCOMPARE(cell(LibraryModel::Versions), QString("3"));
        // 90000 ms is one minute of 60000 and 30000 left over, hence 1:30.000.
        QCOMPARE(cell(LibraryModel::BestLap), QString("1:30.000"));
    }

    void sortsByAnyColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("names");
        // A comparison by character code would put "abe" last, as small letters come after
        // capitals; here it leads Ann, Bob and Cid.
        QTest::newRow("player, letter case aside") << int(LibraryModel::Player) << int(Qt::AscendingOrder)
                                                   << QStringList{"slow.ga2", "fast.be1", "wet.lo1", "low.lo2"};
        QTest::newRow("file descending") << int(LibraryModel::File) << int(Qt::DescendingOrder)
                                         << QStringList{"wet.lo1", "slow.ga2", "low.lo2", "fast.be1"};
        QTest::newRow("modified, by time not text") << int(LibraryModel::Modified) << int(Qt::AscendingOrder)
                                                    << QStringList{"slow.ga2", "fast.be1", "low.lo2", "wet.lo1"};
        // The same order as that of the texts: "1966", "1967 or 1965", "1967 or 1965 or 1966",
        // "GT".
        QTest::newRow("mod") << int(LibraryModel::Mod) << int(Qt::AscendingOrder)
                             << QStringList{"fast.be1", "wet.lo1", "low.lo2", "slow.ga2"};
        // slow.ga2 has no versions: the history above names another track.
        QTest::newRow("versions, by number") << int(LibraryModel::Versions) << int(Qt::AscendingOrder)
                                             << QStringList{"slow.ga2", "fast.be1", "wet.lo1", "low.lo2"};
        // 85500 comes before 90000. The two setups without a time follow: slow.ga2, whose history
        // matches no file, and low.lo2, which has 12 versions but no lap.
        QTest::newRow("best lap, none last") << int(LibraryModel::BestLap) << int(Qt::AscendingOrder)
                                             << QStringList{"fast.be1", "wet.lo1", "slow.ga2", "low.lo2"};
    }
    void sortsByAnyColumn()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, names);
        Library l;
        l.filter.sort(column, Qt::SortOrder(order));
        QCOMPARE(shown(l.filter), names);
    }

    void filters_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("track");
        QTest::addColumn<QStringList>("names");
        // -1 stands for any mod, and an empty string leaves the search, player or track open.
        QTest::newRow("everything") << "" << -1 << ""
                                    << "" << QStringList{"wet.lo1", "fast.be1", "slow.ga2", "low.lo2"};
        // fast.be1 matches by its track; low.lo2 has the word in its notes as well.
        QTest::newRow("search any column, any case") << "MONZA" << -1 << ""
                                                     << "" << QStringList{"fast.be1", "low.lo2"};
        QTest::newRow("search the notes") << "tyres" << -1 << ""
                                          << "" << QStringList{"wet.lo1"};
        QTest::newRow("search the mod text") << "1965" << -1 << ""
                                             << "" << QStringList{"wet.lo1", "low.lo2"};
        // low.lo2 names 1966 as the last of its three mods and still passes, so the whole list is
        // looked at, not just its first mod.
        QTest::newRow("a possible mod counts") << "" << int(catalogue::Mod1966) << ""
                                               << "" << QStringList{"fast.be1", "low.lo2"};
        QTest::newRow("player, exact") << "" << -1 << "Ann"
                                       << "" << QStringList{"fast.be1"};
        QTest::newRow("track") << "" << -1 << ""
                               << "Monza" << QStringList{"fast.be1", "low.lo2"};
        // The conditions are joined by "and": low.lo2 has "drag" in its notes, 1965 among its
        // mods, and the right player and track.
        QTest::newRow("all at once") << "drag" << int(catalogue::Mod1965) << "Cid"
                                     << "Monza" << QStringList{"low.lo2"};
        QTest::newRow("nothing matches") << "zzz" << -1 << ""
                                         << "" << QStringList{};
    }
    void filters()
    {
        QFETCH(QString, search);
        QFETCH(int, mod);
        QFETCH(QString, player);
        QFETCH(QString, track);
        QFETCH(QStringList, names);
        Library l;
        // The setters are called for open conditions too, and nothing is sorted, so the names come
        // in the order of entries().
        l.filter.setSearch(search);
        l.filter.setMod(mod);
        l.filter.setPlayer(player);
        l.filter.setTrack(track);
        QCOMPARE(shown(l.filter), names);
    }

    // A new scan takes files away, changes and adds others; the rows that stay are the same rows, and
    // added ones sort among them.
    void mergesANewScanByPath()
    {
        Library l;
        l.filter.sort(LibraryModel::Player);
        // A persistent index follows its row when others are removed or inserted, but a model
        // reset makes it invalid. That is how the test tells a merge from a reload.
        const QPersistentModelIndex low = l.model.index(3, LibraryModel::File);
        std::vector<LibraryEntry> next = entries();
        next.erase(next.begin()); // wet.lo1 removed
        // With wet.lo1 erased, next[0] is fast.be1: the same path with other notes, so a changed
        // row rather than a new one.
        next[0].notesLine = "changed";
        next.push_back(entry("Dan", "Spa", "new.lo1", {catalogue::Mod1967}, Day));
        next.push_back(entry("Ann", "Aintree", "z.lo1", {catalogue::Mod1967}, Day));
        l.model.setEntries(next);
        // fast.be1 and z.lo1 both belong to Ann. z.lo1 is expected first, Aintree before Monza,
        // although fast.be1 holds row 0 of the model, so the tie is not left to the row order.
        QCOMPARE(shown(l.filter), QStringList({"slow.ga2", "z.lo1", "fast.be1", "low.lo2", "new.lo1"}));

        QCOMPARE(l.model.rowCount(), 5);
        QVERIFY(low.isValid());
        QCOMPARE(low.data().toString(), QString("low.lo2"));
        QCOMPARE(l.model.rowOf(next[0].path), 0);
        QCOMPARE(l.model.index(0, LibraryModel::Notes).data().toString(), QString("changed"));
        // A path that is no longer listed gives -1, which must not be passed on as a row.
        QCOMPARE(l.model.rowOf(entries()[0].path), -1);
        // The row is looked up by path, so the test does not fix where the model inserts added
        // files.
        QCOMPARE(l.model.entry(l.model.rowOf(next[3].path)).fileName, QString("new.lo1"));

        // An empty list takes the remaining five rows away, with the filter and the tester still
        // attached.
        l.model.setEntries({});
        QCOMPARE(l.model.rowCount(), 0);
    }
};

TW_TEST(LibraryModelTest)
#include "LibraryModelTest.moc"
