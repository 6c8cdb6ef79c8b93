// What every subcommand of tunewright-cli shares: the program folder whose data files it reads, the mod
// given with --mod, standard output and error, and opening a setup file exactly as Open does. A file
// that cannot be handled gets one line on standard error and marks the run as failed; the subcommand
// goes on with the next file.
#pragma once

#include "core/document/SetupCommands.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>

namespace tw::cli {

// Exit statuses: every file fine; a file failed, differed or could not be handled; a usage error.
enum ExitStatus { ExitOk = 0, ExitFailed = 1, ExitUsage = 2 };

class CliSession
{
public:
    CliSession(QString programDir, std::optional<int16_t> mod);
    ~CliSession();

    const QString& programDir() const { return m_programDir; }

    // The file as a document of its mod, or nothing after its line on standard error.
    std::optional<SetupDocument> open(const QString& path);
    // The mod of a file: --mod, else from its name and format. Nothing when Open would have to ask, or
    // would keep the mod it had; reason then says which mods the file could be and that --mod chooses.
    std::optional<int16_t> modOf(const QString& fileTitle, const SetupImage& image, QString& reason) const;
    // The data files of a mod, read once per run.
    const document::ModData& modData(int16_t mod);

    // One line on standard output; buffered, so a batch of thousands is written in few calls.
    void print(const QString& line);
    void write(const QByteArray& bytes);
    // "path: reason" on standard error; the run then ends with ExitFailed.
    void fail(const QString& path, const QString& reason);
    void markFailed() { m_failed = true; }
    int status() const { return m_failed ? ExitFailed : ExitOk; }

private:
    void flush();

    QString m_programDir;
    std::optional<int16_t> m_mod;
    std::map<int16_t, document::ModData> m_modData;
    QFile m_out;
    QFile m_err;
    QByteArray m_buffer;
    bool m_failed = false;
};

} // namespace tw::cli
