/*
 * Checks the catalogue's fixed knowledge of mods and cars, the engine entry rule, the search for
 * installed mods and the wing display rule. A slot whose name ends in _data fills a table, and Qt
 * Test then runs the slot of the same name once for each row. Mods are passed as numbers in the
 * order of the rows in describesEveryMod_data, starting with 1967 as 0, which is not the order in
 * which installed mods are listed. The slots share no state, so they can run alone or in any
 * order.
 */
#include "common/Fixtures.h"
#include "common/TestRegistry.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/catalogue/WingRule.h"
#include "core/platform/Errors.h"

#include <QTest>

using namespace tw;
using namespace tw::catalogue;

class CatalogueTest : public QObject
{
    Q_OBJECT
private slots:
    void describesEveryMod_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("defaults");
        QTest::addColumn<QString>("setupData");
        QTest::addColumn<QString>("gearData");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("formulas");
        // The position of a row is the mod number: row 4 describes GT. The fields stand in the
        // order of the columns above, after the name; the car count is kept as text to fit the
        // array and becomes a number when the row is added.
        const char* rows[][7] = {
            {"1967", "\\kvo.exe", "67 Tunewright Default.kvdef", "67 Setup Data.ini", "67 Gear Data.ini", "7",
             "F1|F2|F3"},
            {"1965", "\\kvoc65.exe", "65 Tunewright Default.kvdef", "65 Setup Data.ini", "65 Gear Data.ini", "7",
             "F1|F2|F3"},
            {"1966", "\\kvoc66.exe", "66 Tunewright Default.kvdef", "65 Setup Data.ini", "65 Gear Data.ini", "16",
             "F1|F2|F3"},
            {"1969", "\\kvoc69.exe", "69 Tunewright Default.kvdef", "65 Setup Data.ini", "65 Gear Data.ini", "7",
             "F1|F2|F3"},
            {"GT", "\\kvocGT.exe", "GT Tunewright Default.kvdef", "GT Setup Data.ini", "65 Gear Data.ini", "9",
             "P |AT|BT"},
            {"1969EX", "\\kvox69.exe", "69 Tunewright Default.kvdef", "65 Setup Data.ini", "65 Gear Data.ini", "15",
             "F1|F2|F3"},
            {"1967F2", "\\kvocF2.exe", "67 F2 Tunewright Default.kvdef", "65 Setup Data.ini", "65 Gear Data.ini", "12",
             "F2|AT|BT"},
            {"1971CA", "\\kvom71.exe", "71 CA Tunewright Default.kvdef", "71 CA Setup Data.ini", "65 Gear Data.ini",
             "8", "CA|AT|BT"},
            {"1966CA", "\\kvom66.exe", "66 CA Tunewright Default.kvdef", "71 CA Setup Data.ini", "65 Gear Data.ini",
             "10", "CA|AT|BT"},
            {"1955", "\\kvoc55.exe", "55 Tunewright Default.kvdef", "55 Setup Data.ini", "65 Gear Data.ini", "9",
             "F1|F2|F3"},
            {"SCX", "\\kvoxsc.exe", "SCX Tunewright Default.kvdef", "SCX Setup Data.ini", "65 Gear Data.ini", "10",
             "P |AT|BT"},
        };
        // Indexes rows by mod number, so the array needs an entry for each number below ModCount,
        // in catalogue order.
        for (int m = 0; m < ModCount; ++m)
            QTest::newRow(rows[m][0]) << m << rows[m][1] << rows[m][2] << rows[m][3] << rows[m][4]
                                      << QString(rows[m][5]).toInt() << rows[m][6];
    }
    void describesEveryMod()
    {
        QFETCH(int, mod);
        // The row's tag is also the expected name, so renaming a tag changes what is tested.
        QCOMPARE(modName(mod), QTest::currentDataTag());
        QFETCH(QString, exe);
        QCOMPARE(executableName(mod), exe);
        QFETCH(QString, defaults);
        QCOMPARE(defaultSetupFileName(mod), defaults);
        QFETCH(QString, setupData);
        QCOMPARE(setupDataFileName(mod), setupData);
        QFETCH(QString, gearData);
        QCOMPARE(gearDataFileName(mod), gearData);
        QFETCH(int, count);
        QCOMPARE(int(chassisCount(mod)), count);
        QCOMPARE(chassisNames(mod).size(), count);
        // Cars are numbered from 0, so count must be exact, not just large enough: for the 16 cars
        // of 1966, cell 15 has a code and cell 16 is empty.
        QVERIFY(!chassisCode(mod, count - 1).isEmpty());
        QVERIFY(chassisCode(mod, count).isEmpty() || count == ChassisCells);
        QFETCH(QString, formulas);
        QCOMPARE(catalogue::formulas(mod).join('|'), formulas);
        // The way back from name to number must end at the same mod, which also shows that no two
        // mods share a name.
        QCOMPARE(modIndexOf(modName(mod)), std::optional<int16_t>(int16_t(mod)));
    }

    void looksUpChassisAndExtensions()
    {
        // Car 8 is the last of the nine cars of 1955, as numbering starts at 0.
        QCOMPARE(chassisCode(Mod1955, 8), "ii");
        // Names are compared whole, including irregular separators: one below has two hyphens
        // before the engine, another only a blank.
        QCOMPARE(chassisName(Mod1955, 8), "Ferrari 625-Ferrari S4");
        QCOMPARE(chassisName(Mod1969, 4), "Ferrari 312--Ferrari V12");
        QCOMPARE(chassisName(Mod1969EX, 2), "Lotus 63-Ford V8 2.8 L");
        QCOMPARE(chassisName(Mod1966CA, 9), "McLaren-Elva Mk2 Ford V8 289 cu in");
        QCOMPARE(chassisName(ModSCX, 9), "Alfa Romeo T33-Alfa Romeo V8 2.0L");
        // The arguments are mod, car and formula, the formula counted from 0 while the extension's
        // digit counts from 1: formula 1 gives "bg2" and formula 2 gives "ga3".
        QCOMPARE(setupExtension(Mod1967F2, 9, 1), "bg2");
        QCOMPARE(setupExtension(Mod1967, 5, 0), "lo1");
        QCOMPARE(setupExtension(ModGT, 0, 2), "ga3");
        // An unused cell and a number out of range differ: 1967 has seven cars, so car 19 gives an
        // empty name, but car 20 throws.
        QCOMPARE(chassisName(Mod1967, 19), QString());
        QVERIFY_THROWS_EXCEPTION(RangeError, chassisCode(Mod1967, 20));
        QVERIFY_THROWS_EXCEPTION(RangeError, modName(11));
        // Formulas run from 0 to 2, so 3 is the first one refused.
        QVERIFY_THROWS_EXCEPTION(RangeError, setupExtension(Mod1967, 0, 3));
    }

    void namesMatchExactly()
    {
        // Other letter case, a leading blank and an empty name give no result. They must not give
        // 0, which is a valid answer, the number of 1967.
        QCOMPARE(modIndexOf("1969EX"), std::optional<int16_t>(Mod1969EX));
        QCOMPARE(modIndexOf("gt"), std::nullopt);
        QCOMPARE(modIndexOf(" 1967"), std::nullopt);
        QCOMPARE(modIndexOf(""), std::nullopt);
    }

    void picksTheEngineEntry_data()
    {
        QTest::addColumn<int>("chassis");
        QTest::addColumn<int>("formula");
        QTest::addColumn<int>("entry");
        // The first formula takes the car's own number as entry. The second and third use 20 and
        // 21, just past the highest car number of 19, whichever car is chosen. Formula -1 falls
        // back to entry 0.
        QTest::newRow("first formula: own engine") << 5 << 0 << 5;
        QTest::newRow("second formula") << 5 << 1 << 20;
        QTest::newRow("third formula") << 3 << 2 << 21;
        QTest::newRow("no formula") << 3 << -1 << 0;
    }
    void picksTheEngineEntry()
    {
        QFETCH(int, chassis);
        QFETCH(int, formula);
        QFETCH(int, entry);
        QCOMPARE(EngineEntry(chassis, formula), entry);
    }

    void listsInstalledModsInDisplayOrder_data()
    {
        QTest::addColumn<QStringList>("executables");
        QTest::addColumn<QStringList>("mods");
        QTest::newRow("none") << QStringList() << QStringList();
        // The expected list is in display order: 1965 comes first although its mod number is 1,
        // and 1967 comes third although its number is 0.
        QTest::newRow("all") << test::TempInstallation::allExecutables()
                             << QStringList{"1965",   "1966",   "1967",   "1969", "GT", "1969EX",
                                            "1967F2", "1971CA", "1966CA", "1955", "SCX"};
        // The files differ in letter case from the catalogue's "\kvo.exe" and "\kvocGT.exe" and
        // must still be found, also where the file system itself tells cases apart.
        QTest::newRow("letter case on disk") << QStringList{"KVO.EXE", "kvocgt.exe"} << QStringList{"1967", "GT"};
    }
    void listsInstalledModsInDisplayOrder()
    {
        QFETCH(QStringList, executables);
        QFETCH(QStringList, mods);
        const test::TempInstallation install(executables);
        QCOMPARE(installedMods(install.path()), mods);
        // The same folder written with backslashes must give the same list, on platforms with
        // slashes too.
        QCOMPARE(installedMods(QString(install.path()).replace('/', '\\')), mods);
    }

    void offersTheWingsOfEachCar_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("chassis");
        QTest::addColumn<bool>("group");
        QTest::addColumn<int>("front"); // -1 left as it is
        QTest::addColumn<int>("rear");
        QTest::newRow("1969") << int(Mod1969) << 0 << true << 1 << 1;
        QTest::newRow("1969EX") << int(Mod1969EX) << 14 << true << 1 << 1;
        // The rear wing depends on the car and not just on the mod: car 0 of 1971CA has one to
        // show and car 6 has none, while the group stays visible for both.
        QTest::newRow("1971CA ha") << int(Mod1971CA) << 0 << true << 0 << 1;
        QTest::newRow("1971CA hg") << int(Mod1971CA) << 6 << true << 0 << 0;
        QTest::newRow("SCX gn") << int(ModSCX) << 3 << true << 0 << 1;
        QTest::newRow("SCX gk") << int(ModSCX) << 0 << true << 0 << 0;
        QTest::newRow("1967") << int(Mod1967) << 0 << false << -1 << -1;
        QTest::newRow("GT") << int(ModGT) << 3 << false << -1 << -1;
    }
    void offersTheWingsOfEachCar()
    {
        QFETCH(int, mod);
        QFETCH(int, chassis);
        QFETCH(bool, group);
        QFETCH(int, front);
        QFETCH(int, rear);
        // Folds the three states of the optional into one int column: empty is -1, false is 0 and
        // true is 1. Without the -1, "leave as it is" could not be told from "hide".
        const auto asInt = [](std::optional<bool> shown) { return shown ? int(*shown) : -1; };
        const WingVisibility wings = wingVisibility(mod, chassis);
        QCOMPARE(wings.groupShown, group);
        QCOMPARE(asInt(wings.frontShown), front);
        QCOMPARE(asInt(wings.rearShown), rear);
    }
};

TW_TEST(CatalogueTest)
#include "CatalogueTest.moc"
