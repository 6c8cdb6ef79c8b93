/*
 * Drives runControlHandler through a combo box whose activated signal runs a handler that throws
 * on purpose. Each test sets the handler off either from code, through selectEntry, or as a user's
 * pick, by emitting the signal. The outcomes are told apart by where the exception goes, by
 * state.Ended and by the number of recorded messages.
 */
#include "common/FakePlatform.h"
#include "common/ScriptedDialogs.h"
#include "common/TestRegistry.h"

#include "core/platform/ProgramEnd.h"
#include "gui/ui/ControlHelpers.h"
#include "gui/ui/FormControls.h"
#include "gui/window/FormState.h"
#include "gui/window/HandlerGuard.h"

#include <QComboBox>
#include <QTest>

using namespace tw;

// A failing handler must reach the code that set its control, but never the event loop when the
// user set it off.
class HandlerGuardTest : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        FormState state;
        FormControls controls;
        test::ScriptedDialogs dialogs{test::ScriptedDialogs::OnFailure::RecordOnly};
        test::FakePlatform platform;
        FormContext ctx{state, controls, dialogs, platform};
        // Declared after ctx and so destroyed before it, which ends the connection while the
        // context still exists.
        QComboBox combo;
        int runs = 0;

        explicit Fixture(std::function<void()> fault)
        {
            combo.addItems({"a", "b"});
            QObject::connect(&combo, &QComboBox::activated, &combo, [this, fault] {
                runControlHandler(ctx, &combo, [this, fault] {
                    // Counted before the fault, so a run that throws still counts.
                    ++runs;
                    fault();
                });
            });
        }
    };

private slots:
    void programEndReachesTheCodeThatSetTheControl()
    {
        Fixture f([] { throw ProgramEnd{3}; });
        try {
            selectEntry(&f.combo, 1);
            QFAIL("the handler's ProgramEnd did not reach the caller");
        } catch (const ProgramEnd& end) {
            QCOMPARE(end.exitCode, 3);
        }
        // The exception went to the caller, so the guard must not mark the program as ended as
        // well.
        QVERIFY(!f.state.Ended);
    }

    void aUserPickIsGuarded_data()
    {
        QTest::addColumn<bool>("unexpected");
        QTest::addColumn<int>("messages");
        // ProgramEnd ends the program without a message; any other exception is reported once and
        // ends it too.
        QTest::newRow("program end") << false << 0;
        QTest::newRow("unexpected fault") << true << 1;
    }
    void aUserPickIsGuarded()
    {
        QFETCH(bool, unexpected);
        QFETCH(int, messages);
        Fixture f([unexpected] {
            if (unexpected)
                throw std::runtime_error("boom");
            throw ProgramEnd{1};
        });
        emit f.combo.activated(1); // as Qt does for the user's pick
        QVERIFY(f.state.Ended);
        QCOMPARE(f.dialogs.messages.size(), messages);
        emit f.combo.activated(0); // nothing runs once the program has ended
        QCOMPARE(f.runs, 1);
    }
};

// The .moc include after this is needed because the Q_OBJECT class is defined in a .cpp file.
TW_TEST(HandlerGuardTest)
#include "HandlerGuardTest.moc"
