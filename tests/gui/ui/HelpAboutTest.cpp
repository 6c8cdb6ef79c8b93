#include "common/FakePlatform.h"
#include "common/ScriptedDialogs.h"
#include "common/TestRegistry.h"

#include "gui/ui/FormControls.h"
#include "gui/ui/FrmHelp.h"
#include "gui/window/FormContext.h"
#include "gui/window/FormState.h"
#include "gui/window/HelpAbout.h"

#include <QTest>

using namespace tw;

class HelpAboutTest : public QObject
{
    Q_OBJECT
private slots:
    void aboutShowsVersionAndMaker();
    void helpOpensOneWindow();
};

void HelpAboutTest::aboutShowsVersionAndMaker()
{
    FormState state;
    FormControls controls;
    test::ScriptedDialogs dialogs;
    test::FakePlatform platform;
    FormContext ctx{state, controls, dialogs, platform};
    HelpAbout help(ctx);
    help.MnuAbout_Click();
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QString("v2.7.0 by Tunewright Software"));
    QCOMPARE(dialogs.messages[0].icon, MessageIcon::Information);
    QCOMPARE(dialogs.messages[0].title, QString("Tunewright"));
    QVERIFY(dialogs.verifyDone());
}

void HelpAboutTest::helpOpensOneWindow()
{
    FormState state;
    FormControls controls;
    test::ScriptedDialogs dialogs;
    test::FakePlatform platform;
    FormContext ctx{state, controls, dialogs, platform};
    HelpAbout help(ctx);
    help.MnuHelp2_Click();
    FrmHelp* shown = FrmHelp::openInstance();
    QVERIFY(shown && shown->isVisible());
    help.MnuHelp2_Click();
    QCOMPARE(FrmHelp::openInstance(), shown);
    shown->close();
    QTRY_VERIFY(!FrmHelp::openInstance());
}

TW_TEST(HelpAboutTest)
#include "HelpAboutTest.moc"
