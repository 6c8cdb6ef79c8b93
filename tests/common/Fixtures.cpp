/*
 * Builds the temporary folders that tests work in and reads and writes whole files for them. Both
 * folder classes write through writeFile, and each deletes its folder along with itself, so an
 * object must outlive the paths it gave out. A file that cannot be read or written ends the test
 * program through qFatal, so callers have no error to check.
 */
#include "Fixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace tw::test {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// Creates missing parent folders first and replaces an existing file whole; a short write counts
// as a failure.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

TempProgramDir::TempProgramDir()
{
    QDir built(QStringLiteral(TW_BUILD_PROGRAM_DIR));
    // Lists only files directly in the build folder; subfolders are not copied.
    for (const QFileInfo& info : built.entryInfoList(QDir::Files)) {
        // The run command may have left a settings file and a window state file beside the built program:
        // tests start without them.
        if (info.isExecutable() || info.fileName() == QLatin1String("Tunewright Program Settings.ini") ||
            info.fileName() == QLatin1String("Tunewright Window State.ini"))
            continue;
        QFile::copy(info.absoluteFilePath(), m_dir.filePath(info.fileName()));
    }
}

void TempProgramDir::write(const QString& name, const QByteArray& bytes) const
{
    writeFile(file(name), bytes);
}

QByteArray TempProgramDir::read(const QString& name) const
{
    return readFile(file(name));
}

QStringList TempInstallation::allExecutables()
{
    return {"kvo.exe",    "kvoc65.exe", "kvoc66.exe", "kvoc69.exe", "kvocGT.exe", "kvox69.exe",
            "kvocF2.exe", "kvom71.exe", "kvom66.exe", "kvoc55.exe", "kvoxsc.exe"};
}

TempInstallation::TempInstallation(const QStringList& executables, const QStringList& players,
                                   const QStringList& tracks)
{
    // The executables are empty files: only their names are there to be found.
    for (const QString& exe : executables)
        writeFile(m_dir.filePath(exe), QByteArray());
    // Made separately so that the folder exists even when no players are given.
    QDir(m_dir.path()).mkpath("Players");
    for (const QString& player : players)
        for (const QString& track : tracks)
            QDir().mkpath(trackDir(player, track));
}

QString TempInstallation::trackDir(const QString& player, const QString& track) const
{
    return m_dir.path() + "/Players/" + player + "/Setups/" + track;
}

QString TempInstallation::putSetup(const QString& player, const QString& track, const QString& name,
                                   const QByteArray& bytes) const
{
    // The track folder need not exist yet, as writeFile creates it, so a setup can be put under a
    // player or track the constructor was not given.
    const QString path = trackDir(player, track) + "/" + name;
    writeFile(path, bytes);
    return path;
}

} // namespace tw::test
