// The status line's label: a path too long for it loses its middle, never the file at its end, and the
// label never holds its window as wide as the whole path.
#include "common/TestRegistry.h"

#include "gui/ui/ElidingLabel.h"

#include <QTest>

using namespace tw;

class ElidingLabelTest : public QObject
{
    Q_OBJECT
private slots:
    void longPathLosesItsMiddle()
    {
        const QString path = "Save writes to /home/ann/Games/Kvo Racing/Players/Ann/Setups/Monza/race.lo1";
        ElidingLabel label(path);
        const int whole = label.fontMetrics().horizontalAdvance(path);
        QVERIFY(label.minimumSizeHint().width() < whole / 4);

        label.resize(whole + 10, label.sizeHint().height());
        QCOMPARE(label.shownText(), path);

        label.resize(whole / 2, label.sizeHint().height());
        const QString shown = label.shownText();
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(shown.startsWith("Save writes"));
        QVERIFY(shown.endsWith("Monza/race.lo1"));
        QCOMPARE(label.text(), path);
    }
};

TW_TEST(ElidingLabelTest)
#include "ElidingLabelTest.moc"
