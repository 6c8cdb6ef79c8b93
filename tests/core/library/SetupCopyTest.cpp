// Copying a setup to another track: the setup and its notes arrive together or not at all.
#include "core/library/SetupCopy.h"
#include "common/Fixtures.h"
#include "common/SpecialFiles.h"
#include "common/TestRegistry.h"
#include "core/library/SetupNotes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tw;
using namespace tw::library;
using namespace tw::test;

class SetupCopyTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    QString at(const QString& name) const { return m_dir->filePath(name); }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    // The notes follow the setup; notes left beside the target from the setup it replaced go.
    void copiesTheSetupWithItsNotes_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::newRow("with notes") << "soft springs";
        QTest::newRow("without notes") << "";
    }
    void copiesTheSetupWithItsNotes()
    {
        QFETCH(QString, notes);
        const QByteArray setup(264, 's');
        writeFile(at("from/fast.lo1"), setup);
        if (!notes.isEmpty())
            writeFile(notesPath(at("from/fast.lo1")), notes.toUtf8());
        writeFile(at("to/fast.lo1"), QByteArray(272, 'o'));
        writeFile(notesPath(at("to/fast.lo1")), "notes of the old setup");

        QCOMPARE(copySetupWithNotes(at("from/fast.lo1"), at("to/fast.lo1")), CopyOutcome::Copied);
        QCOMPARE(readFile(at("to/fast.lo1")), setup);
        QCOMPARE(readNotes(at("to/fast.lo1")), notes);
        QCOMPARE(QFileInfo::exists(notesPath(at("to/fast.lo1"))), !notes.isEmpty());
    }

    // Room for the setup but not for its notes: the setup that was there is put back.
    void aFullDiskLeavesTheTargetAsItWas()
    {
        const QByteArray setup(264, 's');
        const QString longNotes(5000, 'n'); // two pages of the tmpfs, where only one is left
        writeFile(at("src/fast.lo1"), setup);
        writeFile(notesPath(at("src/fast.lo1")), longNotes.toUtf8());
        const QByteArray oldSetup(264, 'o');
        const FullDisk disk(at("full"),
                            {{"fast.lo1", oldSetup}, {"fast.lo1.notes.txt", "old notes"}, {"spare", "one page"}});
        if (!disk.mounted())
            QSKIP("mounting a tmpfs needs root");
        QVERIFY(QFile::remove(at("full/spare")));

        QCOMPARE(copySetupWithNotes(at("src/fast.lo1"), at("full/fast.lo1")), CopyOutcome::TargetAsItWas);
        QCOMPARE(readFile(at("full/fast.lo1")), oldSetup);
        QCOMPARE(readNotes(at("full/fast.lo1")), QString("old notes"));
        QCOMPARE(QDir(at("full")).entryList(QDir::Files), (QStringList{"fast.lo1", "fast.lo1.notes.txt", "filler"}));
    }

    void aSourceThatCannotBeReadChangesNothing()
    {
        writeFile(at("big/fast.lo1"), QByteArray(300, 'b'));
        writeFile(at("kept/fast.lo1"), "kept");
        QCOMPARE(copySetupWithNotes(at("big/fast.lo1"), at("kept/fast.lo1")), CopyOutcome::TargetAsItWas);
        QCOMPARE(readFile(at("kept/fast.lo1")), QByteArray("kept"));
    }
};

TW_TEST(SetupCopyTest)
#include "SetupCopyTest.moc"
