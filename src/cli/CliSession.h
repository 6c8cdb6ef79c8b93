// What every subcommand of tunewright-cli shares: the program folder whose data files it reads, the mod
// given with --mod, standard output and error, and reading a setup file exactly as Open does. A file
// that cannot be handled gets one line on standard error and sets the exit status; the subcommand goes
// on with the next file (CliConventions.h).
#pragma once

#include "cli/CliConventions.h"

#include "core/document/SetupCommands.h"
#include "core/document/SetupFileReading.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>

namespace tw::cli {

class CliSession
{
public:
    CliSession(QString programDir, std::optional<int16_t> mod);
    ~CliSession();

    const QString& programDir() const { return m_programDir; }

    // A setup file read, with the mod it is taken as.
    struct ReadSetup
    {
        document::SetupFileRead read;
        int16_t mod = 0;
    };
    // The file read and its mod settled (--mod, else the only mod it can be); nothing after its line on
    // standard error. A size that fits no mod is kept where wrongSizeIsAResult, for validate to report.
    std::optional<ReadSetup> read(const QString& path, bool wrongSizeIsAResult = false);
    // The file as a document of its mod, or nothing after its line on standard error.
    std::optional<SetupDocument> open(const QString& path);
    // The data files of a mod, read once per run.
    const document::ModData& modData(int16_t mod);

    // One line on standard output; buffered, so a batch of thousands is written in few calls.
    void print(const QString& line);
    void write(const QByteArray& bytes);
    // "path: problem" on standard error; the run then ends with ExitFileFailed.
    void fail(const QString& path, const QString& problem);
    // "path: note" on standard error, for a file left out on purpose; the status stays.
    void note(const QString& path, const QString& text);
    // A file failed validation or the setups differ: ExitDiffers, unless a file failed.
    void markDiffers() { m_differs = true; }
    int status() const;

private:
    void flush();
    void toError(const QString& line);

    QString m_programDir;
    std::optional<int16_t> m_mod;
    std::map<int16_t, document::ModData> m_modData;
    QFile m_out;
    QFile m_err;
    QByteArray m_buffer;
    bool m_differs = false;
    bool m_fileFailed = false;
};

} // namespace tw::cli
