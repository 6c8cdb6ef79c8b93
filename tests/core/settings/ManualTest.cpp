/*
 * Holds the manual in the source tree to a fixed form and to the message texts taken from the
 * settings code, so a text changed on one side alone fails here.
 */
#include "common/Fixtures.h"
#include "common/TestRegistry.h"
#include "core/settings/FirstRun.h"
#include "core/settings/ProgramSettings.h"

#include <QTest>

using namespace tw::settings;

// The manual is shown byte for byte in the help window, so its form and the messages it quotes matter.
class ManualTest : public QObject
{
    Q_OBJECT

private slots:
    void isPlainAsciiWithCrLfLines()
    {
        const QByteArray manual = tw::test::readFile(TW_SOURCE_DIR "/resources/help/manual.txt");
        QVERIFY(manual.startsWith("Tunewright v2.7.0\r\n"));
        QVERIFY(!manual.endsWith('\n') && !manual.endsWith('\r'));
        // With both counts equal to that of the pairs, no line feed or carriage return stands
        // alone.
        QCOMPARE(manual.count('\n'), manual.count("\r\n"));
        QCOMPARE(manual.count('\r'), manual.count("\r\n"));
        for (char c : manual)
            QVERIFY2((c >= 0x20 && c < 0x7f) || c == '\r' || c == '\n', "only printable ASCII");
    }

    void quotesTheSettingsMessagesExactly()
    {
        const QString manual = QString::fromLatin1(tw::test::readFile(TW_SOURCE_DIR "/resources/help/manual.txt"));
        // The manual quotes each line of this message separately, so the text must contain a line
        // break; without one badLines[1] would be out of range.
        const QStringList badLines = badInstallMessage().text.split('\n');
        for (const QString& text :
             QStringList{notValidMessage().text, firstRunMessage().text, firstRunNoPlayersMessage().text,
                         firstRunCancelledMessage().text, badLines[0], badLines[1]})
            QVERIFY2(manual.contains('"' + text + '"'), qPrintable(text));
    }
};

TW_TEST(ManualTest)
#include "ManualTest.moc"
