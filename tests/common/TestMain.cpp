/*
 * Runs the test classes linked into one executable. Static initialisers fill the registry before
 * main starts; main then makes the application object, fixes the default locale and runs the
 * chosen classes one after another.
 */
#include "TestRegistry.h"

#ifdef TW_TEST_WITH_WINDOW
#include <QApplication>
#else
#include <QCoreApplication>
#endif
#include <QLocale>
#include <QTest>

#include <memory>
#include <vector>

namespace {

struct Entry
{
    const char* name;
    std::function<QObject*()> make;
};

// The local static is built on first use, so registration works in whatever order the source
// files' static initialisers run.
std::vector<Entry>& registry()
{
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

void tw::test::registerTest(const char* name, std::function<QObject*()> make)
{
    registry().push_back({name, std::move(make)});
}

// Usage: tests_x [ClassName [QtTest arguments...]]; without a class name every class runs.
int main(int argc, char** argv)
{
#ifdef TW_TEST_WITH_WINDOW
    QApplication app(argc, argv);
#else
    // The core's tests run without a window system.
    QCoreApplication app(argc, argv);
#endif
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QStringList args = app.arguments();
    QString only;
    if (args.size() > 1 && !args[1].startsWith('-')) {
        only = args[1];
        // Removed because QtTest would take the class name for the name of a test function.
        args.removeAt(1);
    }
    int failures = 0;
    for (const Entry& entry : registry()) {
        if (!only.isEmpty() && only != QLatin1String(entry.name))
            continue;
        std::unique_ptr<QObject> test(entry.make());
        failures += QTest::qExec(test.get(), args);
    }
    // The count itself is not returned, since Unix keeps only eight bits of it: 256 failures would
    // read as 0.
    return failures == 0 ? 0 : 1;
}
