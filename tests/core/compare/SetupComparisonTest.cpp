// The rows of every shown value (captions, texts, hidden rows, order) and the comparison of two setups
// over a table of document pairs.
#include "common/OpenedSetups.h"
#include "common/TestRegistry.h"

#include "core/compare/SetupComparison.h"

#include <QSet>
#include <QTest>

using namespace tw;
using namespace tw::compare;
using namespace tw::test;

namespace {

using Change = std::function<void(SetupImage&)>;

// Finds a row by its exact caption, unit included, so a metric row needs its metric caption. The
// pointer leads into the given vector and is valid only while that vector lives; an unknown
// caption gives null.
const ShownValue* rowOf(const std::vector<ShownValue>& values, const QString& caption)
{
    for (const ShownValue& value : values)
        if (value.caption == caption)
            return &value;
    return nullptr;
}

// The same lookup for a comparison. Null here also tells that neither setup shows the quantity,
// since such rows are left out.
const ComparedRow* rowOf(const Comparison& comparison, const QString& caption)
{
    for (const ComparedRow& row : comparison.rows)
        if (row.caption == caption)
            return &row;
    return nullptr;
}

// Builds a change that writes one float at a byte offset of the image. Offset and value are
// captured by copy, because the change runs after this function has returned.
Change setFloat(int offset, float value)
{
    return [=](SetupImage& image) { image.writeFloat(offset, value); };
}

} // namespace

// Each test opens documents with openedSetup, turns them into rows with shownValues and, where two
// setups are compared, passes both row lists to compareShown. The changes are made to the raw
// image, so a test covers the way from stored bytes to shown text. The numbers expected of
// unchanged setups come from the default files, and editing those files can break rows here.
class SetupComparisonTest : public QObject
{
    Q_OBJECT

private slots:
    void captionsAndTexts_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<int>("mod");
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("fine");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        // An empty function stands for no change. Calling it would throw std::bad_function_call,
        // so openedSetup has to test it first.
        const Change none;
        QTest::newRow("corner") << "67" << 0 << none << 0 << 0 << "LF Tire Pressure, psi"
                                << "28";
        // The image stores psi whatever unit is shown: 20 psi is 137.9 kPa, which shows as 138
        // without decimals.
        QTest::newRow("metric") << "67" << 0 << setFloat(92, 20.0f) << 1 << 0 << "LF Tire Pressure, kPa"
                                << "138";
        // The same stored value with Fine Adjust on gains one decimal.
        QTest::newRow("metric fine") << "67" << 0 << setFloat(92, 20.0f) << 1 << 1 << "LF Tire Pressure, kPa"
                                     << "137.9";
        // 800 lbs/in is about 1401 N/cm. The C locale writes it without a thousands separator.
        QTest::newRow("C locale, no grouping") << "67" << 0 << setFloat(108, 800.0f) << 1 << 0 << "LF Wheel Rate, N/cm"
                                               << "1401";
        QTest::newRow("rear corner") << "67" << 0 << none << 0 << 0 << "RR Camber, deg"
                                     << "-1.00";
        QTest::newRow("front axle") << "67" << 0 << none << 0 << 0 << "Front Static Ride Height, in"
                                    << "3.00";
        QTest::newRow("rear axle, metric") << "67" << 0 << none << 1 << 0 << "Rear Toe In, cm"
                                           << "0.000";
        // A percentage has no metric form, so caption and text stay the same although metric units
        // are asked for.
        QTest::newRow("fixed caption") << "67" << 0 << none << 1 << 0 << "Front Brake Bias, %"
                                       << "55";
        QTest::newRow("fuel") << "67" << 0 << none << 0 << 0 << "Fuel Level, gals"
                              << "30";
        // The second number is the gear ratio times the differential ratio: 35/12 is 2.917, 28/8
        // is 3.5, and their product is 10.21.
        QTest::newRow("gear set and overall ratio") << "67" << 0 << none << 0 << 0 << "Gear 1"
                                                    << "12/35  10.21";
        QTest::newRow("differential") << "67" << 0 << none << 0 << 0 << "Differential Ratio"
                                      << "8/28";
        QTest::newRow("angle without its sign blank") << "67" << 0 << none << 0 << 0 << "Power Angle"
                                                      << "45";
        QTest::newRow("clutches") << "67" << 0 << none << 0 << 0 << "Clutches"
                                  << "3";
        QTest::newRow("power locking") << "67" << 0 << none << 0 << 0 << "Power Locking Percent"
                                       << "14";
        QTest::newRow("coast locking") << "67" << 0 << none << 0 << 0 << "Coast Locking Percent"
                                       << "10";
        QTest::newRow("mod") << "67" << 0 << none << 0 << 0 << "Mod"
                             << "1967";
        QTest::newRow("formula") << "67" << 0 << none << 0 << 0 << "Formula"
                                 << "F1";
        QTest::newRow("wing") << "69" << 3 << setFloat(265, 12.0f) << 0 << 1 << "Rear Wing, deg"
                              << "12.00";
        // -1 in the wing field means no wing. The row still counts as shown and reads None, unlike
        // the wing rows of a car without wing fields, which are hidden.
        QTest::newRow("no wing") << "69" << 3 << setFloat(261, -1.0f) << 1 << 0 << "Front Wing, deg"
                                 << "None";
    }
    void captionsAndTexts()
    {
        QFETCH(QString, stem);
        QFETCH(int, mod);
        QFETCH(Change, change);
        QFETCH(int, units);
        QFETCH(int, fine);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        const SetupDocument document = openedSetup(stem, int16_t(mod), "x.lo1", change);
        // The options are the units (0 English, 1 metric), Fine Adjust (0 or 1) and the locale
        // that formats the numbers.
        const std::vector<ShownValue> values = shownValues(document, {int16_t(units), int16_t(fine), QLocale::c()});
        const ShownValue* value = rowOf(values, caption);
        // Stops the test with the caption as its message before the null pointer would be used.
        QVERIFY2(value, qPrintable(caption));
        QCOMPARE(value->text, text);
        QVERIFY(value->shown);
    }

    void windowLocaleGroupsDigits()
    {
        const SetupDocument document = openedSetup("67", 0, "x.lo1", setFloat(108, 800.0f));
        const std::vector<ShownValue> values = shownValues(document, {1, 0, QLocale(QLocale::English)});
        // The English locale groups the digits, so the text differs from the C locale row above
        // for the same stored value.
        QCOMPARE(rowOf(values, "LF Wheel Rate, N/cm")->text, QString("1,401"));
        // number carries the value in the shown unit without the separator, so it can be
        // calculated with; stored keeps the 800 of the image.
        QCOMPARE(rowOf(values, "LF Wheel Rate, N/cm")->number, std::optional<double>(1401));
        QCOMPARE(rowOf(values, "LF Wheel Rate, N/cm")->stored, 800.0);
    }

    void rowsFollowTheWindowsOrder()
    {
        // Hidden rows are collected too: the wings and Gear 6 appear below although this car shows
        // none of them. Every quantity therefore has a fixed position.
        const std::vector<ShownValue> values = shownValues(openedSetup("67", 0, "x.lo1"), {});
        QStringList captions;
        for (const ShownValue& value : values)
            captions << value.caption;
        // The front corners row by row, left before right; the axles around the brake bias; the rear corners.
        QCOMPARE(captions.mid(0, 3),
                 QStringList({"LF Tire Pressure, psi", "RF Tire Pressure, psi", "LF Wheel Rate, lbs/in"}));
        // The six quantities of the two front corners fill rows 0 to 11. The axles and the brake
        // bias take 12 to 18, and the rear corners start at 19.
        QCOMPARE(captions.mid(12, 8),
                 QStringList({"Front Toe In, in", "Front Roll Bar Stiffness, lbs/in", "Front Static Ride Height, in",
                              "Front Brake Bias, %", "Rear Toe In, in", "Rear Roll Bar Stiffness, lbs/in",
                              "Rear Static Ride Height, in", "LR Tire Pressure, psi"}));
        // Row 30 is the last of the twelve rear corner rows.
        QCOMPARE(captions.mid(30, 5), QStringList({"RR Bump Rubber, in", "Front Wing, deg", "Rear Wing, deg",
                                                   "Steering Ratio", "Fuel Level, gals"}));
        // If Gear 6 were missing, indexOf would give -1 and the list would start at row 0, so the
        // comparison would fail.
        QCOMPARE(captions.mid(captions.indexOf("Gear 6") + 1),
                 QStringList({"Differential Ratio", "Power Angle", "Coast Angle", "Clutches", "Power Locking Percent",
                              "Coast Locking Percent", "Mod", "Chassis", "Formula"}));
    }

    // Scripts name quantities by key: the caption without its unit in snake case, the same in metric,
    // and one per quantity.
    void keysNameEveryQuantityOnce()
    {
        const SetupDocument document = openedSetup("69", 3, "x.lo1");
        const std::vector<ShownValue> english = shownValues(document, {});
        const std::vector<ShownValue> metric = shownValues(document, {1, 1, QLocale::c()});
        QStringList keys;
        for (size_t i = 0; i < english.size(); ++i) {
            // quantityKey is asked by position, so the rows must come in the same order as the
            // keys, whatever the units.
            QCOMPARE(english[i].key, quantityKey(int(i)));
            QCOMPARE(metric[i].key, english[i].key);
            keys << english[i].key;
        }
        QCOMPARE(keys.mid(0, 3), QStringList({"lf_tire_pressure", "rf_tire_pressure", "lf_wheel_rate"}));
        QCOMPARE(keys.mid(30, 5),
                 QStringList({"rr_bump_rubber", "front_wing", "rear_wing", "steering_ratio", "fuel_level"}));
        QCOMPARE(keys.mid(keys.indexOf("gear_6") + 1),
                 QStringList({"differential_ratio", "power_angle", "coast_angle", "clutches", "power_locking_percent",
                              "coast_locking_percent", "mod", "chassis", "formula"}));
        // A set drops duplicates, so equal sizes mean that no key occurs twice.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        QCOMPARE(english[0].name, QString("LF Tire Pressure"));
        // name leaves the unit out, while description adds the one that fits the units the row was
        // made with.
        QCOMPARE(metric[0].description(0), QString("LF Tire Pressure, kPa"));
    }

    void hiddenRows_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("hidden");
        // The hidden captions must be listed in row order, since the whole list is compared.
        QTest::newRow("1967: five gears, no wings")
            << "67" << 0 << "x.lo1" << QStringList{"Front Wing, deg", "Rear Wing, deg", "Gear 6"};
        QTest::newRow("1969: both wings") << "69" << 3 << "x.lo1" << QStringList{"Gear 6"};
        // The extension of the title selects the car, so the wings can be hidden for one car of a
        // mod whose other cars have them.
        QTest::newRow("1971CA Porsche: no wing")
            << "71 CA" << 7 << "x.hg1" << QStringList{"Front Wing, deg", "Rear Wing, deg", "Gear 6"};
        // A car with three gears hides Gear 4 to Gear 6. The rear wing is not in the list, so its
        // row has to be shown.
        QTest::newRow("SCX Chaparral: rear wing only")
            << "SCX" << 10 << "x.gn1" << QStringList{"Front Wing, deg", "Gear 4", "Gear 5", "Gear 6"};
    }
    void hiddenRows()
    {
        QFETCH(QString, stem);
        QFETCH(int, mod);
        QFETCH(QString, title);
        QFETCH(QStringList, hidden);
        QStringList notShown;
        // The document is a temporary inside the loop header and need not outlive it, so the rows
        // have to hold their own texts.
        for (const ShownValue& value : shownValues(openedSetup(stem, int16_t(mod), title), {}))
            if (!value.shown)
                notShown << value.caption;
        QCOMPARE(notShown, hidden);
    }

    void comparison_data()
    {
        QTest::addColumn<SetupDocument>("mine");
        QTest::addColumn<SetupDocument>("other");
        QTest::addColumn<QStringList>("differing"); // "caption: mine -> other (difference)"
        const SetupDocument lotus = openedSetup("67", 0, "x.lo1");
        QTest::newRow("same file") << lotus << lotus << QStringList();
        // The change raises the stored 28 psi by one, and the difference carries its sign even
        // when positive.
        QTest::newRow("one step apart") << lotus << openedSetup("67", 0, "x.lo1", setFloat(92, 29.0f))
                                        << QStringList{"LF Tire Pressure, psi: 28 -> 29 (+1)"};
        // -1.25 less -1.00 is -0.25, written with the same two decimals as the values.
        QTest::newRow("decimals of the shown value") << lotus << openedSetup("67", 0, "x.lo1", setFloat(168, -1.25f))
                                                     << QStringList{"RR Camber, deg: -1.00 -> -1.25 (-0.25)"};
        // The third formula's engine of 1967 has four gears.
        SetupDocument fewerGears = lotus;
        // Only the formula index of the copy changes; the setup values stay equal, so every
        // difference comes from the engine and the formula name.
        fewerGears.FormulaIndex = 2;
        // Gear 5 is shown on one side only, so the row differs but has no number to subtract. The
        // formula names are texts and leave the difference empty too.
        QTest::newRow("gear rows hidden on one side")
            << lotus << fewerGears << QStringList{"Gear 5: 29/25  3.02 -> (not shown) ()", "Formula: F1 -> F3 ()"};
    }
    void comparison()
    {
        QFETCH(SetupDocument, mine);
        QFETCH(SetupDocument, other);
        QFETCH(QStringList, differing);
        const Comparison comparison = compareShown(shownValues(mine, {}), shownValues(other, {}), QLocale::c());
        QStringList found;
        for (const ComparedRow& row : comparison.rows)
            if (row.differs)
                found << QString("%1: %2 -> %3 (%4)").arg(row.caption, row.mine, row.other, row.difference);
        QCOMPARE(found, differing);
        // The count kept by the comparison must agree with the rows marked as differing.
        QCOMPARE(comparison.differing, int(differing.size()));
    }

    void anotherModIsMatchedByQuantity()
    {
        // The two cars show different sets of rows, so pairing them by their place among the shown
        // rows would go wrong; the wing row checks this.
        const Comparison comparison = compareShown(shownValues(openedSetup("67", 0, "x.lo1"), {}),
                                                   shownValues(openedSetup("69", 3, "x.lo1"), {}), QLocale::c());
        const ComparedRow* wing = rowOf(comparison, "Rear Wing, deg");
        QVERIFY(wing);
        // A quantity that only one side shows counts as differing, even though there is no second
        // value to compare.
        QVERIFY(!wing->mineShown && wing->otherShown && wing->differs);
        QCOMPARE(wing->mine, NotShownText);
        QVERIFY(wing->difference.isEmpty());
        // Every row either side shows is there once; Gear 6 neither car has is not.
        QVERIFY(!rowOf(comparison, "Gear 6"));
        // The mod names look like numbers, 1967 and 1969, but are treated as text, so no
        // difference of 2 is given.
        QCOMPARE(rowOf(comparison, "Mod")->other, QString("1969"));
        QVERIFY(rowOf(comparison, "Mod")->difference.isEmpty());
        // Both sides have a number here, and the default pressures of the two mods differ, so a
        // difference must be written.
        QCOMPARE(rowOf(comparison, "LF Tire Pressure, psi")->difference.isEmpty(), false);
    }
};

TW_TEST(SetupComparisonTest)
#include "SetupComparisonTest.moc"
