/*
 * Pins down how numbers are rounded, read from data file text and written back as text, mostly by
 * tables whose rows feed the slot of the same name. Three outcomes are kept apart: a result
 * outside the target type raises RangeError, a value too small to hold becomes 0, and text without
 * a number also reads as 0. Rounding to integers and decimals sends halves to even, while the
 * two-decimal ratio text sends them away from zero.
 */
#include "core/platform/Numbers.h"
#include "common/TestRegistry.h"
#include "core/platform/Errors.h"

#include <QTest>
#include <bit>
#include <cmath>

using namespace tw;

class NumbersTest : public QObject
{
    Q_OBJECT
private slots:
    void roundsHalvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("7.5") << 7.5 << 8;
        QTest::newRow("6.5") << 6.5 << 6;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("-3.5") << -3.5 << -4;
        QTest::newRow("2.4999") << 2.4999 << 2;
        QTest::newRow("32767.4") << 32767.4 << 32767;
        // -32768.5 lies below the 16-bit range but rounds to the even -32768, so the range applies
        // to the rounded value. By the same rule 32767.5 rounds to 32768 and raises.
        QTest::newRow("-32768.5") << -32768.5 << -32768;
    }
    void roundsHalvesToEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(num::toInt16(value), expected);
        QCOMPARE(num::toInt32(value), expected);
    }

    void integerOverflowRaises()
    {
        QVERIFY_THROWS_EXCEPTION(RangeError, num::toInt16(32767.5));
        QVERIFY_THROWS_EXCEPTION(RangeError, num::toInt16(-32769.0));
        QVERIFY_THROWS_EXCEPTION(RangeError, num::toInt32(2147483648.0));
        // NaN compares false with both limits, so a check that only asks for too small or too
        // large would let it pass.
        QVERIFY_THROWS_EXCEPTION(RangeError, num::toInt32(std::nan("")));
        QCOMPARE(num::toInt32(-2147483648.0), std::numeric_limits<int32_t>::min());
    }

    void roundsToDecimalPlaces_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<double>("expected");
        QTest::newRow("float 2.833") << double(2.833f) << 3 << 2.833;
        // Counted in thousandths, 2012.5 goes to 2012 here and 2013.5 to 2014 in the next row.
        QTest::newRow("half down to even") << 2.0125 << 3 << 2.012;
        QTest::newRow("half up to even") << 2.0135 << 3 << 2.014;
        QTest::newRow("negative") << -1.23456 << 3 << -1.235;
        QTest::newRow("already short") << 4.5 << 3 << 4.5;
        QTest::newRow("tiny") << 1e-9 << 3 << 0.0;
        QTest::newRow("to whole") << 2.5 << 0 << 2.0;
    }
    void roundsToDecimalPlaces()
    {
        QFETCH(double, value);
        QFETCH(int, places);
        QFETCH(double, expected);
        // QCOMPARE allows doubles a relative error of about 1e-12, but against 0.0 only an exact
        // zero passes, as in the tiny row.
        QCOMPARE(num::roundDecimals(value, places), expected);
    }

    // Every gear ratio of 10 to 60 teeth, as a float widened, rounds as its three-decimal text reads
    // (halves, such as 10/32, go to even: the rows above).
    void roundsRatiosAsTheirDecimalText()
    {
        for (int driven = 10; driven <= 60; ++driven)
            for (int driving = 10; driving <= 60; ++driving) {
                const double ratio = double(float(double(driven) / driving));
                if (std::fabs(std::fmod(ratio * 1000, 1.0) - 0.5) < 1e-6)
                    continue;
                const double expected = QString::number(ratio, 'f', 3).toDouble();
                QCOMPARE(num::roundDecimals(ratio, 3), expected);
            }
    }

    void readsDataFileNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("blank before") << " 0.25" << 0.25;
        // Blanks, tabs and line feeds are skipped even between digits, so this is one number and
        // not the number 1.
        QTest::newRow("blank inside") << "1 000" << 1000.0;
        QTest::newRow("tab and line feed") << "\t-1\n.5" << -1.5;
        QTest::newRow("letter first") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("point only") << "." << 0.0;
        QTest::newRow("plus sign") << "+3" << 3.0;
        QTest::newRow("leading point") << ".75" << 0.75;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("stops at text") << "12psi" << 12.0;
        QTest::newRow("second point ends") << "1.2.3" << 1.2;
        QTest::newRow("comma is no separator") << "1,5" << 1.0;
        QTest::newRow("exponent") << "1.5E2" << 150.0;
        QTest::newRow("old exponent letter") << "2d-1" << 0.2;
        // An exponent counts only when digits follow; otherwise the number ends before the letter.
        QTest::newRow("exponent without digits") << "3e" << 3.0;
        QTest::newRow("exponent sign without digits") << "3e+x" << 3.0;
        QTest::newRow("carriage return ends") << "4\r" << 4.0;
        QTest::newRow("underflow") << "1e-400" << 0.0;
        QTest::newRow("underflow without exponent") << "0." + QString(400, QChar('0')) + "1" << 0.0;
    }
    void readsDataFileNumbers()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(num::readNumber(text), expected);
    }

    // Straight to the nearest float: through a double, the first text would land on the tie between two
    // floats and round to the even one below.
    void readsFloatsStraightToTheNearest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("bits");
        // The two rows differ by 1e-30, far below what a double can hold beside 2.9, so only a
        // direct reading can send them to different floats.
        QTest::newRow("just above a tie") << "2.922999978065490722656250000001" << quint32(0x403B126F);
        QTest::newRow("the tie itself") << "2.92299997806549072265625" << quint32(0x403B126E);
        QTest::newRow("tenth") << " 0.1" << quint32(0x3DCCCCCD);
        QTest::newRow("largest float") << "3.4028235e38" << quint32(0x7F7FFFFF);
        QTest::newRow("underflow") << "1e-50" << quint32(0);
        QTest::newRow("no number") << "x1" << quint32(0);
    }
    void readsFloatsStraightToTheNearest()
    {
        QFETCH(QString, text);
        QFETCH(quint32, bits);
        // Compared as bits, because QCOMPARE on floats tolerates a relative error of about 1e-5
        // and would accept the neighbouring float.
        QCOMPARE(std::bit_cast<quint32>(num::readNumberF(text)), bits);
    }

    void readingIgnoresTheLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const double value = num::readNumber("0.5");
        // The default locale holds for the whole process and a failing QCOMPARE leaves the
        // function, so English is set before the comparison.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(value, 0.5);
    }

    void hugeNumberOverflows()
    {
        QVERIFY_THROWS_EXCEPTION(RangeError, num::readNumber("1e400"));
        QVERIFY_THROWS_EXCEPTION(RangeError, num::readNumber("1" + QString(400, QChar('0'))));
        // 1e39 fits in a double but exceeds the largest float, about 3.4e38, so the float reader
        // needs a limit of its own.
        QVERIFY_THROWS_EXCEPTION(RangeError, num::readNumberF("1e39"));
    }

    void formatsGeneral_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0f << "0";
        QTest::newRow("fraction") << 0.75f << ".75";
        QTest::newRow("negative fraction") << -0.5f << "-.5";
        QTest::newRow("whole") << 2000.0f << "2000";
        QTest::newRow("float noise hidden") << 0.1f << ".1";
        // Seven significant digits are kept. 1234567 still fits as it is, while 12345678 has eight
        // and becomes 1.234568E+07.
        QTest::newRow("seven digits") << 1234567.0f << "1234567";
        QTest::newRow("rounded to seven") << 3.14159265f << "3.141593";
        QTest::newRow("large") << 1e8f << "1E+08";
        QTest::newRow("large mantissa") << 12345678.0f << "1.234568E+07";
        QTest::newRow("small") << 0.0001f << ".0001";
        QTest::newRow("very small") << 1.5e-5f << "1.5E-05";
        QTest::newRow("negative") << -28.5f << "-28.5";
    }
    void formatsGeneral()
    {
        QFETCH(float, value);
        QFETCH(QString, expected);
        QCOMPARE(num::formatGeneral(value), expected);
    }

    void formatsRatio_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two digits") << 13.78f << "13.78";
        QTest::newRow("below one") << 0.86f << ".86";
        QTest::newRow("half") << 0.5f << ".50";
        QTest::newRow("zero") << 0.0f << ".00";
        // Rounded in one step: going through 4.445 first would end at 4.45.
        QTest::newRow("rounds") << 4.4449f << "4.44";
        // 0.125 is exact in binary and so a true tie; halves to even would give .12.
        QTest::newRow("tie away from zero") << 0.125f << ".13";
        QTest::newRow("three digits") << 123.456f << "123.46";
        QTest::newRow("negative") << -0.5f << "-.50";
    }
    void formatsRatio()
    {
        QFETCH(float, value);
        QFETCH(QString, expected);
        QCOMPARE(num::formatRatio(value), expected);
    }

    void formatsShortest_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 2000.0 << "2000";
        QTest::newRow("half") << 0.5 << "0.5";
        // A double that came from a float can need 17 digits to be told from its neighbours, so
        // the float's error becomes visible here, unlike in formatGeneral.
        QTest::newRow("float widened") << double(0.1f) << "0.10000000149011612";
        QTest::newRow("negative") << -3.25 << "-3.25";
    }
    void formatsShortest()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(num::shortestText(value), expected);
        // The text must also lead back to the value through readNumber, so a change to either
        // function that breaks the pair is caught here.
        QCOMPARE(num::readNumber(num::shortestText(value)), value);
    }
};

TW_TEST(NumbersTest)
#include "NumbersTest.moc"
