#include "common/FakePlatform.h"
#include "common/ScriptedDialogs.h"
#include "common/TestRegistry.h"

#include "core/platform/ProgramEnd.h"
#include "gui/ui/ControlStyle.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/PictureArea.h"
#include "gui/ui/Twips.h"
#include "gui/ui/WindowSizing.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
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
    void minimisedWindowIsLeftAlone();
};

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
    QVERIFY(decision.scale);
    QCOMPARE(decision.scale->x, sx);
    QCOMPARE(decision.scale->y, sy);
    QVERIFY(qAbs(decision.scale->font - font) < 1e-6f);
}

void ResolutionScalingTest::narrowScreenIsRefused()
{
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
    QVERIFY_THROWS_EXCEPTION(ProgramEnd, ResizeForResolution(c, platform, dialogs));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, decision.refusalText);
    QCOMPARE(dialogs.messages[0].icon, MessageIcon::Information);
    QCOMPARE(c.Wings->geometry(), before);
    QVERIFY(dialogs.verifyDone());
}

void ResolutionScalingTest::designScreenMovesNothing()
{
    QMainWindow window;
    FormControls c = buildMainWindow(window);
    QList<QPair<QWidget*, QRect>> before;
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
    QCOMPARE(window.pos(), QPoint((1280 - window.width()) / 2, (1024 - window.height()) / 2));
}

void ResolutionScalingTest::scalesEveryControlFromItsDesign()
{
    QMainWindow window;
    FormControls c = buildMainWindow(window);
    const int comboHeight = c.Combo2->height();
    test::FakePlatform platform;
    platform.screen = QSize(1024, 768);
    test::ScriptedDialogs dialogs;
    ResizeForResolution(c, platform, dialogs);
    // One factor for both directions, the smaller of 0.96 and 0.9: 12960 x 0.9 / 15 and 8304 x 0.9 / 15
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
    QVERIFY(c.CmdInc[0]->font().bold());
    QCOMPARE(window.pos(), QPoint((1024 - window.width()) / 2, (768 - window.height()) / 2));
}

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

TW_TEST(ResolutionScalingTest)
#include "ResolutionScalingTest.moc"
