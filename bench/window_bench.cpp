// The cost of one frame while the user drags the window's edge at 1920 x 1080: every control moved and
// re-fonted from its design, both charts drawn again at the new size, and the window painted. And what
// remembering the windows' places adds to start-up: reading them back for the main window and three tools.
#include "common/TestRegistry.h"
#include "gui/window/WindowActions.h"

#include "gui/ui/FormControls.h"
#include "gui/ui/ScaledArea.h"
#include "gui/ui/WindowPlaces.h"

#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>

#include <QTest>

using namespace tw;
using namespace tw::test;

class WindowBench : public QObject
{
    Q_OBJECT

private slots:
    // Two sizes a pixel apart around the client area of a maximised 1920 x 1080 window, so every frame
    // changes the factor.
    void resizeFrame()
    {
        EditorWindow w;
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        ScaledArea& area = *w.controls().scaledArea;
        const QSize sizes[2] = {QSize(1920, 1010), QSize(1919, 1009)};
        int frame = 0;
        QBENCHMARK
        {
            area.resize(sizes[frame++ % 2]);
            w.form->repaint();
        }
    }

    void restoreWindowPlaces()
    {
        const QTemporaryDir dir;
        const QString ini = dir.filePath(WindowPlacesFileName);
        const QStringList names{"StartupForm", "CompareWindow", "GearingSheet", "SetupLibraryWindow"};
        {
            QSettings settings(ini, QSettings::IniFormat);
            for (const QString& name : names) {
                settings.setValue(name + "/frame", QRect(20, 20, 400, 300));
                settings.setValue(name + "/size", QSize(398, 278));
            }
        }
        QBENCHMARK
        {
            QMainWindow main;
            main.setObjectName(names.front());
            auto* places = new WindowPlaces(ini, main);
            places->restoreMainWindow(main);
            for (const QString& name : names.mid(1))
                QVERIFY(places->fittingPlace(name));
        }
    }
};

TW_TEST(WindowBench)
#include "window_bench.moc"
