// Where tool windows open: on every screen size inside the available area and clear of the title bars of
// the windows already open, beside the main window where there is room; as real windows, normal,
// resizable and bounded by the screen; and where they were left in the last run, when that still fits.
#include "common/TestRegistry.h"

#include "gui/ui/ToolWindowPlacement.h"
#include "gui/ui/WindowPlaces.h"

#include <QDir>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tw;

namespace {

constexpr int Title = 22;

// The main window centred on the screen at the size it opens at there, or filling the screen.
QRect centred(QSize frame, const QRect& available)
{
    QRect main(QPoint(), frame.boundedTo(available.size()));
    main.moveCenter(available.center());
    return main;
}

QRect titleBarOf(const QRect& frame)
{
    return {frame.topLeft(), QSize(frame.width(), Title)};
}

} // namespace

class ToolWindowPlacementTest : public QObject
{
    Q_OBJECT
private slots:
    void everyToolWindowFitsTheScreen_data();
    void everyToolWindowFitsTheScreen();
    void realWindowsAreNormalBoundedAndApart();
    void placeIsRememberedWhereItStillFits();
};

void ToolWindowPlacementTest::everyToolWindowFitsTheScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("mainFrame");
    QTest::addColumn<bool>("roomBeside"); // the first tool window can open without covering the main one
    // The main window as it opens there: the design size with its bars and frame, larger where it scales up.
    QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << QSize(866, 620) << false;
    QTest::newRow("1280x1024") << QRect(0, 0, 1280, 1024) << QSize(866, 620) << false;
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << QSize(913, 650) << false;
    QTest::newRow("2560x1440") << QRect(0, 0, 2560, 1440) << QSize(1217, 850) << true;
    QTest::newRow("1280x1024 at scale 2") << QRect(0, 0, 640, 512) << QSize(640, 512) << false;
    QTest::newRow("second screen with a panel") << QRect(1920, 30, 1280, 994) << QSize(866, 620) << false;
}

void ToolWindowPlacementTest::everyToolWindowFitsTheScreen()
{
    QFETCH(QRect, available);
    QFETCH(QSize, mainFrame);
    QFETCH(bool, roomBeside);
    ToolPlacement p;
    p.available = available;
    p.mainFrame = centred(mainFrame, available);
    p.titleHeight = Title;
    // The gearing sheet, the library, and two compare windows as tall as the main window.
    const QSize asked[] = {{600, 300}, {1000, 600}, {560, mainFrame.height()}, {560, mainFrame.height()}};
    for (const QSize& size : asked) {
        p.frameSize = size;
        const QRect frame = toolWindowFrame(p);
        QVERIFY2(available.contains(frame), qPrintable(QString("%1x%2").arg(size.width()).arg(size.height())));
        QVERIFY(frame.width() >= std::min(size.width(), available.width()));
        // The main window can always be taken by its title bar.
        QVERIFY(!frame.intersects(titleBarOf(p.mainFrame)));
        if (p.openFrames.empty())
            QCOMPARE(!frame.intersects(p.mainFrame), roomBeside);
        p.openFrames.push_back(frame);
    }
    // Two compare windows: both title bars show.
    const QRect& first = p.openFrames[2];
    const QRect& second = p.openFrames[3];
    QVERIFY(!second.intersects(titleBarOf(first)));
}

void ToolWindowPlacementTest::realWindowsAreNormalBoundedAndApart()
{
    QMainWindow main;
    main.resize(500, 400);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const QRect available = main.screen()->availableGeometry();

    // Asked larger than the screen, and made as a tool window.
    auto* huge = new QWidget(&main, Qt::Tool);
    huge->setObjectName("Huge");
    huge->resize(available.size() * 2);
    placeToolWindow(*huge, main);
    huge->show();
    QCOMPARE(huge->windowType(), Qt::Window);
    QCOMPARE(huge->parentWidget(), &main);
    QVERIFY(!(huge->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(available.contains(huge->frameGeometry()));
    QVERIFY(huge->minimumSize() != huge->maximumSize());

    const int title = main.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    std::vector<QWidget*> compares;
    for (int i = 0; i < 2; ++i) {
        auto* compare = new QWidget(&main, Qt::Window);
        compare->setObjectName("Compare");
        compare->resize(300, 350);
        placeToolWindow(*compare, main);
        compare->show();
        QVERIFY(available.contains(compare->frameGeometry()));
        compares.push_back(compare);
    }
    const QRect firstTitle(compares[0]->frameGeometry().topLeft(), QSize(compares[0]->frameGeometry().width(), title));
    QVERIFY(!compares[1]->frameGeometry().intersects(firstTitle));
    QVERIFY(
        !compares[0]->frameGeometry().intersects(QRect(huge->frameGeometry().topLeft(), QSize(huge->width(), title))));
}

void ToolWindowPlacementTest::placeIsRememberedWhereItStillFits()
{
    const QTemporaryDir dir;
    const QString ini = QDir(dir.path()).filePath(WindowPlacesFileName);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QRect mainLeft;
    QRect toolLeft;
    {
        QMainWindow main;
        main.setObjectName("StartupForm");
        new WindowPlaces(ini, main);
        WindowPlaces::of(main)->restoreMainWindow(main);
        main.setGeometry(QRect(available.topLeft() + QPoint(10, 20), QSize(400, 300)));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto* tool = new QWidget(&main, Qt::Window);
        tool->setObjectName("Tool");
        placeToolWindow(*tool, main);
        tool->show();
        tool->setGeometry(QRect(available.topLeft() + QPoint(40, 30), QSize(320, 240)));
        toolLeft = tool->frameGeometry();
        mainLeft = main.frameGeometry();
        // The program ends with the tool window still open.
        main.close();
    }
    // Started again: both come back.
    {
        QMainWindow main;
        main.setObjectName("StartupForm");
        new WindowPlaces(ini, main);
        WindowPlaces::of(main)->restoreMainWindow(main);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(main.frameGeometry(), mainLeft);
        auto* tool = new QWidget(&main, Qt::Window);
        tool->setObjectName("Tool");
        placeToolWindow(*tool, main);
        tool->show();
        QCOMPARE(tool->frameGeometry(), toolLeft);
    }
    // The screens changed: a place off them is refused, and the window is placed afresh.
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue("Tool/frame", QRect(available.right() - 100, 0, 320, 240));
        settings.setValue("StartupForm/frame", QRect(0, available.bottom() + 50, 400, 300));
    }
    QMainWindow main;
    main.setObjectName("StartupForm");
    main.resize(450, 350);
    new WindowPlaces(ini, main);
    WindowPlaces::of(main)->restoreMainWindow(main);
    QCOMPARE(main.size(), QSize(450, 350));
    main.show();
    auto* tool = new QWidget(&main, Qt::Window);
    tool->setObjectName("Tool");
    tool->resize(200, 100);
    placeToolWindow(*tool, main);
    QCOMPARE(tool->size(), QSize(200, 100));
    QVERIFY(available.contains(tool->frameGeometry()));
}

TW_TEST(ToolWindowPlacementTest)
#include "ToolWindowPlacementTest.moc"
