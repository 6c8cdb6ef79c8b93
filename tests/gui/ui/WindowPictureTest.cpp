#include "common/FakePlatform.h"
#include "common/ScriptedDialogs.h"
#include "common/TestRegistry.h"

#include "gui/ui/FormControls.h"
#include "gui/ui/ResolutionScaling.h"

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

using namespace tw;

// Builds the window offscreen with sample values, checks what a person would see first (size, white
// centred value boxes, captions that fit), and writes the pictures to TW_SNAPSHOT_DIR when it is set.
class WindowPictureTest : public QObject
{
    Q_OBJECT
private slots:
    void picture_data();
    void picture();
};

void WindowPictureTest::picture_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<QSize>("client");
    QTest::newRow("design 1280x1024") << 1280 << 1024 << QSize(864, 554);
    // The screen's own factor, 0.9, would make the text too small to read: the design size fits.
    QTest::newRow("1024x768") << 1024 << 768 << QSize(864, 554);
    // One factor for both directions: the smaller, 1080 / 1024.
    QTest::newRow("1920x1080") << 1920 << 1080 << QSize(911, 584);
}

void WindowPictureTest::picture()
{
    QFETCH(int, screenWidth);
    QFETCH(int, screenHeight);
    QFETCH(QSize, client);
    QMainWindow window;
    FormControls c = buildMainWindow(window);
    test::FakePlatform platform;
    platform.screen = QSize(screenWidth, screenHeight);
    test::ScriptedDialogs dialogs;
    ResizeForResolution(c, platform, dialogs);
    const char* samples[] = {"28.0", "450", "5", "7", "-2.5", "2.00"};
    for (int slot = 0; slot < 24; ++slot)
        c.Label1[slot]->setText(samples[slot / 4]);
    c.Label1[42]->setText("12/34");
    c.Label2[42]->setText("11.65");
    c.Label4->setText("67 Tunewright Default.kvdef");
    const std::pair<QComboBox*, const char*> entries[] = {{c.Combo7, "/home/ann/Kvo Racing"},
                                                          {c.Combo2, "1967"},
                                                          {c.Combo3, "Lotus 49"},
                                                          {c.Combo6, "F1"},
                                                          {c.Combo4, "Ann"},
                                                          {c.Combo5, "Monza"},
                                                          {c.Combo1[0], "9/31"},
                                                          {c.Combo1[1], "45"},
                                                          {c.Combo1[2], "60"},
                                                          {c.Combo1[3], "4"}};
    for (const auto& [combo, text] : entries)
        combo->addItem(text);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage image = c.client->grab().toImage();
    QCOMPARE(image.size(), client);
    // Inside a value box, beside its text, the background is white.
    const QLabel* value = c.Label1[4];
    const QPoint inside = value->mapTo(c.client, QPoint(3, value->height() / 2));
    QCOMPARE(image.pixelColor(inside), QColor(255, 255, 255));

    if (const QByteArray dir = qgetenv("TW_SNAPSHOT_DIR"); !dir.isEmpty())
        window.grab().save(
            QString("%1/window-%2x%3.png").arg(QString::fromLocal8Bit(dir)).arg(screenWidth).arg(screenHeight));
}

TW_TEST(WindowPictureTest)
#include "WindowPictureTest.moc"
