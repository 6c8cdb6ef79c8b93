// An installation to list: two players (Bob's Setups folder spelled "setups"), several tracks, setups of
// unique and shared chassis codes in both formats, and files that are not setups (damaged, foreign,
// hidden, notes). Every mod but 1955 is installed.
#pragma once

#include "common/Fixtures.h"
#include "core/setup/SetupImage.h"

#include <QDir>
#include <QFile>
#include <cstring>

namespace tw::test {

constexpr int RearWingOffset = 265;

inline QByteArray setupBytes(bool longFormat, float rearWing = 0.0f)
{
    QByteArray bytes = SetupImage::blank(longFormat).bytes();
    if (longFormat)
        std::memcpy(bytes.data() + RearWingOffset, &rearWing, sizeof rearWing);
    return bytes;
}

class LibraryInstallation
{
public:
    LibraryInstallation() : install(withoutExecutable("kvoc55.exe"), {"Ann", "Bob"}, {"Monza", "Spa"})
    {
        put("Ann", "Monza", "fast.lo1", setupBytes(false));
        put("Ann", "Monza", "fast.lo1.notes.txt", "\n  Qualifying, low fuel  \r\nsecond line");
        put("Ann", "Monza", "race.be2", setupBytes(true, 20.0f));
        put("Ann", "Spa", "wet.eb1", setupBytes(true, -1.0f));
        put("Ann", "Spa", "dry.lo3", setupBytes(true, 20.0f));
        put("Bob", "Monza", "can.ha1", setupBytes(true));
        put("Bob", "Monza", "quick.LO1", setupBytes(false)); // another letter case: not the program's extension
        // Left out and counted: damaged, of neither size, without the signature.
        put("Ann", "Monza", "broken.lo1", "PGT");
        put("Ann", "Spa", "cut.lo1", setupBytes(true).left(270));
        put("Bob", "Monza", "plain.lo1", QByteArray(264, 'x'));
        // Not setup files at all, and not counted.
        put("Ann", "Monza", "readme.txt", "hello");
        put("Ann", "Monza", "old.ia1", setupBytes(false)); // 1955 is not installed
        put("Ann", "Monza", ".hidden.lo1", setupBytes(false));
        QDir().mkpath(install.trackDir("Ann", "Spa") + "/folder.lo1");
        QDir(install.path() + "/Players/Bob").rename("Setups", "setups");
    }

    QString path() const { return install.path(); }
    // The path of a file as the scan finds it (Bob's folder in its own letter case).
    QString file(const QString& player, const QString& track, const QString& name) const
    {
        const QString setups = player == "Bob" ? "setups" : "Setups";
        return install.path() + "/Players/" + player + "/" + setups + "/" + track + "/" + name;
    }
    QString put(const QString& player, const QString& track, const QString& name, const QByteArray& bytes) const
    {
        const QString path = QFileInfo::exists(install.trackDir(player, track))
                                 ? install.trackDir(player, track) + "/" + name
                                 : file(player, track, name);
        writeFile(path, bytes);
        return path;
    }

    TempInstallation install;

private:
    static QStringList withoutExecutable(const QString& name)
    {
        QStringList all = TempInstallation::allExecutables();
        all.removeAll(name);
        return all;
    }
};

} // namespace tw::test
