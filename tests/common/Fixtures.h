// Known disks for tests: a temporary program directory holding a copy of the built data files and
// default setups, and a temporary simulator installation (Players/<player>/Setups/<track>/ and empty
// stand-ins for the simulator's executables). Nothing a test does reaches the source tree or the build.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tw::test {

class TempProgramDir
{
public:
    TempProgramDir(); // copies the build's data files and default setups, not the program or a settings file
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

class TempInstallation
{
public:
    // executables: file names such as "kvo.exe"; players and tracks: every player gets every track.
    TempInstallation(const QStringList& executables = allExecutables(), const QStringList& players = {"Ann", "Bob"},
                     const QStringList& tracks = {"Monza", "Spa", "Zandvoort"});
    static QStringList allExecutables();
    QString path() const { return m_dir.path(); }
    QString trackDir(const QString& player, const QString& track) const;
    // Writes a file into a player's track directory and returns its full path.
    QString putSetup(const QString& player, const QString& track, const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
};

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace tw::test
