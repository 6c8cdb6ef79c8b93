/*
 * Checks how the main window's form is fitted to the screen. computeResolutionScale turns a width
 * and height into x, y and font factors against a 1280x1024 design, or into a refusal text,
 * without needing a window. ResizeForResolution works on a form from buildMainWindow, takes the
 * screen from a FakePlatform and reports through ScriptedDialogs; it returns a readable scale,
 * returns zeros for a minimised window, or throws ProgramEnd. One test drives applyScale directly,
 * to reach a size that ResizeForResolution would not choose.
 */
#include "common/FakePlatform.h"
#include "common/ScriptedDialogs.h"
#include "common/TestRegistry.h"

#include "core/platform/ProgramEnd.h"
#include "gui/ui/ControlStyle.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/PictureArea.h"
#include "gui/ui/ResolutionScaling.h"
#include "gui/ui/ScaledArea.h"
#include "gui/ui/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTest>

using namespace tw;

class ResolutionScalingTest : public QObject
{
    Q_OBJECT
private slots:
    void factors_data();
    void factors();
    void narrowScreenIsRefused();
    void designScreenMovesNothing();
    void scalesEveryControlFromItsDesign();
    void oneReadableScaleOnEveryScreen_data();
    void oneReadableScaleOnEveryScreen();
    void minimisedWindowIsLeftAlone();
};

// The factors are width / 1280 and height / 1024, and the font factor is their mean: 1280x800
// gives 1.0, 0.78125 and (1 + 0.78125) / 2 = 0.890625. The 1024x768 row differs: its plain ratios
// 0.8 and 0.75 are both raised by 1.2, to 0.96 and 0.9. The rows at 1023 and 1025 pin that boost
// to the exact width.
void ResolutionScalingTest::factors_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("sx");
    QTest::addColumn<float>("sy");
    QTest::addColumn<float>("font");
    QTest::newRow("1280x1024") << 1280 << 1024 << 1.0f << 1.0f << 1.0f;
    QTest::newRow("1024x768") << 1024 << 768 << 0.96f << 0.9f << 0.93f;
    QTest::newRow("1280x800") << 1280 << 800 << 1.0f << 0.78125f << 0.890625f;
    QTest::newRow("1920x1080") << 1920 << 1080 << 1.5f << 1.0546875f << 1.27734375f;
    // 800 is the narrowest width accepted, and a height of 480 still gets a scale.
    QTest::newRow("800x480") << 800 << 480 << 0.625f << 0.46875f << 0.546875f;
    QTest::newRow("1023 no boost") << 1023 << 768 << 0.79921875f << 0.75f << 0.774609375f;
    QTest::newRow("1025 no boost") << 1025 << 768 << 0.80078125f << 0.75f << 0.775390625f;
}

void ResolutionScalingTest::factors()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(float, sx);
    QFETCH(float, sy);
    QFETCH(float, font);
    const ResolutionDecision decision = computeResolutionScale(width, height);
    // A refused screen has no scale. QVERIFY leaves the function on failure, so the comparisons
    // below do not dereference an empty one.
    QVERIFY(decision.scale);
    QCOMPARE(decision.scale->x, sx);
    QCOMPARE(decision.scale->y, sy);
    QVERIFY(qAbs(decision.scale->font - font) < 1e-6f);
}

void ResolutionScalingTest::narrowScreenIsRefused()
{
    // One pixel under the accepted width, with height to spare, so the refusal can only come from
    // the width.
    const ResolutionDecision decision = computeResolutionScale(799, 1200);
    QVERIFY(!decision.scale);
    QCOMPARE(decision.refusalText, QString("Tunewright does not support screen resolutions less than 800x600.  You "
                                           "should increase your screen resolution if possible."));

    QMainWindow window;
    FormControls c = buildMainWindow(window);
    const QRect before = c.Wings->geometry();
    test::FakePlatform platform;
    platform.screen = QSize(799, 1200);
    test::ScriptedDialogs dialogs;
    // The refusal leaves by exception, so the checks after it show what had happened by then: one
    // message was given and no control had moved.
    QVERIFY_THROWS_EXCEPTION(ProgramEnd, ResizeForResolution(c, platform, dialogs));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, decision.refusalText);
    QCOMPARE(dialogs.messages[0].icon, MessageIcon::Information);
    QCOMPARE(c.Wings->geometry(), before);
    // Nothing was scripted. Messages are only recorded, so this holds as long as no question or
    // file dialog was opened.
    QVERIFY(dialogs.verifyDone());
}

void ResolutionScalingTest::designScreenMovesNothing()
{
    QMainWindow window;
    FormControls c = buildMainWindow(window);
    QList<QPair<QWidget*, QRect>> before;
    // findChildren searches the whole tree, so controls nested in frames are compared too, each by
    // its geometry within its own parent.
    for (QWidget* w : c.client->findChildren<QWidget*>())
        before << qMakePair(w, w->geometry());
    test::FakePlatform platform;
    test::ScriptedDialogs dialogs;
    const ResolutionScale scale = ResizeForResolution(c, platform, dialogs);
    QCOMPARE(scale.x, 1.0f);
    for (const auto& [w, rect] : before)
        QCOMPARE(w->geometry(), rect);
    QCOMPARE(c.Label1[0]->font().family(), QString("Arial"));
    QCOMPARE(c.Label1[0]->font().pointSizeF(), BaseFontPointSize);
    QCOMPARE(c.PictureChart->font().pointSizeF(), ChartFontPointSize);
    // Centred with room for the frame the window manager will give it.
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // (640, 512) is the middle of a 1280x1024 screen. The title bar is added to the height because
    // height() leaves the frame out while pos() includes it; two pixels allow for integer halving.
    QVERIFY(qAbs(window.pos().x() + window.width() / 2 - 640) <= 2);
    QVERIFY(qAbs(window.pos().y() + (window.height() + title) / 2 - 512) <= 2);
}

void ResolutionScalingTest::scalesEveryControlFromItsDesign()
{
    QMainWindow window;
    FormControls c = buildMainWindow(window);
    // Taken before scaling, because the limit checked below is 0.9 of the design height.
    const int comboHeight = c.Combo2->height();
    // Called directly because ResizeForResolution does not go below 1.0: it would open at the
    // design size instead of 0.9.
    c.scaledArea->applyScale({0.9f, 0.9f, 0.9f});
    // 12960 x 0.9 / 15 and 8304 x 0.9 / 15
    QCOMPARE(c.client->size(), QSize(778, 498));
    QCOMPARE(c.Wings->geometry(), QRect(317, 50, 174, 51));
    QCOMPARE(c.CmdInc[0]->geometry(), QRect(65, 14, 15, 15));
    QCOMPARE(c.TopLine->geometry(), QRect(0, 0, 778, 1));
    // A drop-down takes the height of its (smaller) font, but no more than its design height x 0.9:
    // the style's margins do not shrink with the font, and the frame around it does.
    QCOMPARE(c.Combo2->geometry().topLeft(), QPoint(7, 14));
    QCOMPARE(c.Combo2->height(), std::min(c.Combo2->sizeHint().height(), qRound(comboHeight * 0.9)));
    QVERIFY(c.Combo2->geometry().bottom() < c.ModYearFrame->height());
    QCOMPARE(c.Label3[0]->font().family(), QString("Arial"));
    QVERIFY(qAbs(c.Label3[0]->font().pointSizeF() - BaseFontPointSize * 0.9) < 0.01);
    // Setting the scaled font must keep the control's own style, not just its family and size.
    QVERIFY(c.CmdInc[0]->font().bold());
    // The bars read at the same size as the controls.
    QVERIFY(qAbs(window.menuBar()->font().pointSizeF() - BaseFontPointSize * 0.9) < 0.01);
    QCOMPARE(window.statusBar()->font().family(), QString("Arial"));
}

// The factor is the smaller of the two screen ratios, but at least 1: 2560x1440 gives 2.0 and
// 1.40625, so 1.40625, while 800x600 gives 0.625 and 0.586, so 1.0. Where the design size then
// exceeds the screen, the form scrolls.
void ResolutionScalingTest::oneReadableScaleOnEveryScreen_data()
{
    QTest::addColumn<QSize>("screen"); // device-independent
    QTest::addColumn<double>("pixelRatio");
    QTest::addColumn<float>("factor");
    QTest::addColumn<bool>("scrolls");
    // 0.9 would draw the values at 6.75 pt: the window opens at the design size, which fits.
    QTest::newRow("1024x768") << QSize(1024, 768) << 1.0 << 1.0f << false;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.0 << 1.0546875f << false;
    QTest::newRow("2560x1440") << QSize(2560, 1440) << 1.0 << 1.40625f << false;
    QTest::newRow("800x600") << QSize(800, 600) << 1.0 << 1.0f << true;
    // 640 x 2 = 1280 device pixels across, so this screen is not refused although its
    // device-independent width is below 800.
    QTest::newRow("1280x1024 at scale 2") << QSize(640, 512) << 2.0 << 1.0f << true;
}

void ResolutionScalingTest::oneReadableScaleOnEveryScreen()
{
    QFETCH(QSize, screen);
    QFETCH(double, pixelRatio);
    QFETCH(float, factor);
    QFETCH(bool, scrolls);
    QMainWindow window;
    FormControls c = buildMainWindow(window);
    // A long path in the status line: the window must still be no wider than the screen.
    c.SaveTarget->setText("Save writes to /home/ann/Kvo/Players/Ann/Setups/Monza/race.lo1");
    test::FakePlatform platform;
    platform.screen = screen;
    platform.pixelRatio = pixelRatio;
    test::ScriptedDialogs dialogs;
    const ResolutionScale scale = ResizeForResolution(c, platform, dialogs);
    QCOMPARE(scale.x, factor);
    QVERIFY(window.width() <= screen.width());
    QVERIFY(window.height() <= screen.height());
    window.show();
    // The viewport has its final size only once the window is shown and laid out, so the scroll
    // check has to wait for this.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(c.scaledArea->scale().x, factor);
    const auto* scroller = qobject_cast<QScrollArea*>(window.centralWidget());
    QVERIFY(scroller);
    const QSize viewport = scroller->viewport()->size();
    QCOMPARE(viewport.width() < c.client->width() || viewport.height() < c.client->height(), scrolls);
    // The small allowance covers floating-point rounding of the 7.5 pt minimum.
    QVERIFY(c.Label1[0]->font().pointSizeF() >= 7.5 - 1e-6);

    // Menu, menus, status line and values: one size of text, within a fifth.
    const int value = QFontMetrics(c.Label1[0]->font()).height();
    const QMenu* fileMenu = window.menuBar()->findChild<QMenu*>("MnuFile");
    QVERIFY(fileMenu);
    // Heights are compared in pixels, so it does not matter how each font was set. With values 12
    // pixels high, a height from 10 to 14 passes.
    for (const QWidget* text : std::initializer_list<const QWidget*>{window.menuBar(), fileMenu, c.SaveTarget}) {
        const int height = QFontMetrics(text->font()).height();
        QVERIFY2(qAbs(height - value) < 0.2 * value,
                 qPrintable(QString("%1: %2 against %3").arg(text->objectName()).arg(height).arg(value)));
    }
}

// The zero scale says that nothing was applied. The window state has to be tested before the
// screen width, otherwise this 640-pixel screen would bring up the refusal message and end in
// ProgramEnd.
void ResolutionScalingTest::minimisedWindowIsLeftAlone()
{
    QMainWindow window;
    FormControls c = buildMainWindow(window);
    window.setWindowState(Qt::WindowMinimized);
    const QRect before = c.Frame1->geometry();
    test::FakePlatform platform;
    platform.screen = QSize(640, 480); // would be refused if it were looked at
    test::ScriptedDialogs dialogs;
    const ResolutionScale scale = ResizeForResolution(c, platform, dialogs);
    QCOMPARE(scale.x, 0.0f);
    QCOMPARE(scale.y, 0.0f);
    QCOMPARE(c.Frame1->geometry(), before);
    QVERIFY(dialogs.messages.isEmpty());
}

// The Q_OBJECT class is defined in a source file, so moc's output has to be included after it.
TW_TEST(ResolutionScalingTest)
#include "ResolutionScalingTest.moc"
