/*
 * Carries a setup file from its path to a document and keeps the run's output and status. read
 * settles the mod, and open goes on from there with the mod's data files, which are cached.
 * Results gather in one buffer that is flushed when large, before each line on standard error and
 * at the end. A failed file is remembered in a flag, so status can be asked once after the last
 * one.
 */
#include "cli/CliSession.h"

#include "cli/CliMessages.h"

#include "core/library/SetupNotes.h"
#include "core/platform/Paths.h"

#include <QFileInfo>

namespace tw::cli {

namespace {
// The size is tested after appending, so this is the point at which the buffer is written, not its
// upper limit.
constexpr qsizetype OutputBufferSize = 64 * 1024;
} // namespace

CliSession::CliSession(QString programDir, std::optional<int16_t> mod) : m_programDir(std::move(programDir)), m_mod(mod)
{
    m_out.open(stdout, QIODevice::WriteOnly);
    m_err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
}

// What print and write left below the buffer size is written here; without this the end of the
// results would be lost.
CliSession::~CliSession()
{
    flush();
}

std::optional<CliSession::ReadSetup> CliSession::read(const QString& path, bool wrongSizeIsAResult)
{
    if (library::isNotesPath(path)) {
        note(path, messages::NotesFileSkipped);
        return std::nullopt;
    }
    ReadSetup result{document::readSetupForOpening(path, paths::fileName(path))};
    document::SetupFileRead& read = result.read;
    // A folder given as a file shows up as CannotBeRead; only then is the path checked, to give
    // words that point to --recursive.
    if (read.reason == document::ReadReason::CannotBeRead && QFileInfo(paths::resolve(path)).isDir()) {
        fail(path, messages::FolderWithoutRecursive);
        return std::nullopt;
    }
    if (!read.ok() && !(wrongSizeIsAResult && read.reason == document::ReadReason::WrongSize)) {
        fail(path, messages::readProblem(read));
        return std::nullopt;
    }
    // Validate tells the size as its result; the mod does not matter then.
    if (m_mod || read.reason == document::ReadReason::WrongSize) {
        // --mod wins over what the file says of itself. Without it a file of wrong size gets 0 as
        // a mere filler, so the caller has to look at read.reason before using the mod.
        result.mod = m_mod.value_or(0);
        return result;
    }
    const document::ModChoice choice = document::soleMod(read.mods);
    if (!choice.mod) {
        // The read itself went well, so its reason is replaced by why no single mod was found;
        // readProblem picks its words and detail by that.
        read.reason = choice.reason;
        fail(path, messages::readProblem(read));
        return std::nullopt;
    }
    result.mod = *choice.mod;
    return result;
}

std::optional<SetupDocument> CliSession::open(const QString& path)
{
    // A wrong size is a failure here, not a result, so such a file never gets as far as openAsMod.
    const std::optional<ReadSetup> file = read(path);
    if (!file)
        return std::nullopt;
    document::OpenedFile opened = document::openAsMod(
        {m_programDir, QString(), file->read.fileTitle, file->read.image, file->mod, &modData(file->mod)},
        SetupDocument());
    if (!opened.document)
        fail(path, messages::openProblem(opened.reason, file->mod));
    return std::move(opened.document);
}

// The reference stays good while other mods are added, because std::map does not move its
// elements.
const document::ModData& CliSession::modData(int16_t mod)
{
    auto found = m_modData.find(mod);
    if (found == m_modData.end())
        found = m_modData.emplace(mod, document::readModData(m_programDir, mod)).first;
    return found->second;
}

void CliSession::print(const QString& line)
{
    m_buffer += line.toUtf8();
    m_buffer += '\n';
    if (m_buffer.size() >= OutputBufferSize)
        flush();
}

void CliSession::write(const QByteArray& bytes)
{
    m_buffer += bytes;
    if (m_buffer.size() >= OutputBufferSize)
        flush();
}

void CliSession::fail(const QString& path, const QString& problem)
{
    toError(path + QStringLiteral(": ") + problem);
    m_fileFailed = true;
}

void CliSession::note(const QString& path, const QString& text)
{
    toError(path + QStringLiteral(": ") + text);
}

int CliSession::status() const
{
    // A failed file outranks a difference: a run with both returns 3, not 1.
    if (m_fileFailed)
        return ExitFileFailed;
    return m_differs ? ExitDiffers : ExitOk;
}

void CliSession::toError(const QString& line)
{
    // What went before it is on standard output first, so the two read in order on one terminal.
    flush();
    m_err.write((line + QLatin1Char('\n')).toUtf8());
}

void CliSession::flush()
{
    if (m_buffer.isEmpty())
        return;
    m_out.write(m_buffer);
    m_out.flush();
    m_buffer.clear();
}

} // namespace tw::cli
