/*
 * Draws into a PictureArea at known coordinates and reads single pixels back from its image.
 * Coordinates count from the inside of the frame, and a draw width, colour or line style applies
 * to the drawing calls that come after it. LineElement works differently: it shows up in what
 * grab() returns but leaves image() untouched.
 */
#include "gui/ui/PictureArea.h"
#include "common/TestRegistry.h"
#include "gui/ui/LineElement.h"

#include <QTest>

using tw::PictureArea;

class PictureAreaTest : public QObject
{
    Q_OBJECT
private slots:
    void drawsIntoImageOfInnerSize()
    {
        PictureArea picture;
        picture.setFrameStyle(QFrame::Box | QFrame::Plain);
        picture.setLineWidth(1);
        picture.resize(102, 62);
        // The frame takes one pixel on each side: 102 - 2 = 100 and 62 - 2 = 60.
        QCOMPARE(picture.innerWidth(), 100);
        QCOMPARE(picture.innerHeight(), 60);

        picture.setDrawWidth(1);
        picture.drawLine(QPointF(10, 20), QPointF(50, 20), QColor(0, 0, 128));
        picture.setForeColor(Qt::black);
        // The corners are given bottom left first, then top right, and the outline must come out
        // the same.
        picture.drawRectangle(QPointF(5, 55), QPointF(95, 5));
        picture.setDrawWidth(3);
        // Three pixels wide around (70, 30) covers 69 to 71 across, so (71, 31) is inked and (73,
        // 30) is not.
        picture.setPoint(QPointF(70, 30));

        const QImage& image = picture.image();
        QCOMPARE(image.pixelColor(30, 20), QColor(0, 0, 128));
        QCOMPARE(image.pixelColor(30, 21), QColor(Qt::white));
        QCOMPARE(image.pixelColor(5, 30), QColor(Qt::black));
        QCOMPARE(image.pixelColor(95, 30), QColor(Qt::black));
        QCOMPARE(image.pixelColor(50, 5), QColor(Qt::black));
        QCOMPARE(image.pixelColor(70, 30), QColor(Qt::black));
        QCOMPARE(image.pixelColor(71, 31), QColor(Qt::black));
        QCOMPARE(image.pixelColor(73, 30), QColor(Qt::white));

        // Growing keeps what was drawn.
        picture.resize(152, 82);
        QCOMPARE(picture.image().pixelColor(30, 20), QColor(0, 0, 128));
        // The inside was 100 by 60, so this pixel lies in the part that was added, which takes the
        // background colour.
        QCOMPARE(picture.image().pixelColor(120, 70), QColor(Qt::white));

        picture.setBackColor(QColor(10, 20, 30));
        picture.clear();
        QCOMPARE(picture.image().pixelColor(30, 20), QColor(10, 20, 30));
    }

    void dottedLineLeavesGaps()
    {
        PictureArea picture;
        picture.resize(50, 10);
        picture.setLineStyle(PictureArea::LineStyle::Dotted);
        picture.drawLine(QPointF(0, 5), QPointF(40, 5));
        int inked = 0;
        for (int x = 0; x < 40; ++x)
            inked += picture.image().pixelColor(x, 5) == QColor(Qt::black);
        // About half of the 40 pixels; the margin of two either way allows for where the pattern
        // starts and ends.
        QVERIFY(inked >= 18 && inked <= 22);
    }

    void printsTextBelowAndRightOfItsPosition()
    {
        PictureArea picture;
        picture.resize(120, 40);
        const QString text = "2000";
        QVERIFY(picture.textWidth(text) > 0);
        picture.printText(QPointF(20, 10), text);
        // Starts empty and grows by each inked pixel into the box around the text.
        QRect inked;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 120; ++x)
                if (picture.image().pixelColor(x, y) != QColor(Qt::white))
                    inked |= QRect(x, y, 1, 1);
        QVERIFY(!inked.isEmpty());
        QVERIFY(inked.left() >= 20 && inked.top() >= 10);
        QVERIFY(inked.right() <= 20 + picture.textWidth(text) + 1);
    }

    void lineElementShowsAboveDrawingWithoutChangingIt()
    {
        PictureArea picture;
        picture.resize(100, 60);
        tw::LineElement line(&picture);
        picture.drawLine(QPointF(0, 30), QPointF(99, 30), QColor(0, 128, 0));
        // x = 40.4 is drawn around column 40. Row 20 is clear of the green line at 30, so only the
        // element's red is counted there.
        line.setLine(QLineF(40.4, 10, 40.4, 50));

        const QImage shown = picture.grab().toImage();
        QCOMPARE(shown.pixelColor(40, 30), QColor(255, 0, 0));
        QCOMPARE(shown.pixelColor(40, 20), QColor(255, 0, 0));
        QCOMPARE(shown.pixelColor(60, 30), QColor(0, 128, 0));
        QCOMPARE(shown.pixelColor(40, 55), QColor(Qt::white));
        QCOMPARE(picture.image().pixelColor(40, 30), QColor(0, 128, 0));

        int redColumns = 0;
        for (int x = 30; x < 50; ++x)
            redColumns += shown.pixelColor(x, 20) == QColor(255, 0, 0);
        QCOMPARE(redColumns, 3);
    }
};

TW_TEST(PictureAreaTest)
#include "PictureAreaTest.moc"
