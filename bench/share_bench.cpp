// Share codes made from and read back into a long-format setup, and the setup sheet written as a PDF.
#include "common/Fixtures.h"
#include "common/TestRegistry.h"

#include "core/document/SetupCommands.h"
#include "core/sharing/ShareCode.h"
#include "gui/tools/SetupSheet.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tw;
using namespace tw::test;

class ShareBench : public QObject
{
    Q_OBJECT

    TempProgramDir m_program;
    // Filled once by initTestCase and then used by all three benchmarks.
    SetupDocument m_document;

private slots:
    // Qt Test runs this once before the first benchmark. If opening yields anything but a
    // document, std::get throws, so no benchmark runs on an empty setup.
    void initTestCase()
    {
        const QByteArray bytes = readFile(TW_SOURCE_DIR "/demo/Kvo/Players/Ann/Setups/Nurburgring/ring.bb1");
        m_document = std::get<SetupDocument>(
            document::openSetup({m_program.path(), {}, "ring.bb1", SetupImage(bytes), 3}, SetupDocument()));
    }

    void makeShareCode()
    {
        QString code;
        QBENCHMARK
        {
            code = std::get<QString>(
                sharing::shareCode(std::get<sharing::SharedSetup>(sharing::sharedSetupOf(m_document))));
        }
        // Checked after timing, on the code the last pass left.
        QVERIFY(code.startsWith("tunewright:1:"));
    }

    void readShareCode()
    {
        // Made before the measured block, so only reading the code back is timed.
        const QString code =
            std::get<QString>(sharing::shareCode(std::get<sharing::SharedSetup>(sharing::sharedSetupOf(m_document))));
        bool read = false;
        QBENCHMARK
        {
            read = std::holds_alternative<sharing::SharedSetup>(sharing::readShareCode(code));
        }
        QVERIFY(read);
    }

    void exportSetupPdf()
    {
        QTemporaryDir dir;
        // The date and notes are fixed, so the sheet's input is the same from run to run.
        const SheetInput input{m_document, {}, "Ann", "Nurburgring", QDate(2027, 1, 2), "Wet: softer rear."};
        bool written = false;
        // Every pass writes to the same path, so passes after the first find the file already
        // there.
        QBENCHMARK
        {
            written = writeSetupSheetPdf(dir.filePath("sheet.pdf"), input);
        }
        QVERIFY(written);
    }
};

TW_TEST(ShareBench)

#include "share_bench.moc"
