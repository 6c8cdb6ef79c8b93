#include "cli/CliSession.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/document/SetupCommands.h"
#include "core/files/FileMessages.h"
#include "core/files/ModYearChoices.h"
#include "core/files/SetupFileRules.h"
#include "core/platform/Files.h"
#include "core/platform/Paths.h"

#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace tw::cli {

namespace {

constexpr qsizetype OutputBufferSize = 64 * 1024;

// "1965, 1966 or 1967".
QString orList(const QStringList& names)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + names.last();
}

QStringList modNames(const std::vector<int16_t>& mods)
{
    QStringList names;
    for (int16_t mod : mods)
        names << catalogue::modName(mod);
    return names;
}

// The mods whose chassis list holds the code, for a file whose rear wing keeps the mod Open had.
std::vector<int16_t> modsWithChassisCode(const QString& code)
{
    std::vector<int16_t> mods;
    for (int16_t mod : catalogue::displayOrder())
        for (int i = 0; i < catalogue::chassisCount(mod); ++i)
            if (catalogue::chassisCode(mod, i) == code) {
                mods.push_back(mod);
                break;
            }
    return mods;
}

QString readFailure(const QString& path, const UserMessage& message)
{
    if (message.text == fileops::messages::NotASetupFile)
        return QStringLiteral("not a Kvo setup file");
    if (message.text == files::readFaultText(files::ReadFault::NameNotUtf8))
        return message.text;
    if (!QFileInfo(paths::resolve(path)).isFile())
        return QStringLiteral("no such file");
    return QStringLiteral("cannot be read as a setup file");
}

} // namespace

CliSession::CliSession(QString programDir, std::optional<int16_t> mod) : m_programDir(std::move(programDir)), m_mod(mod)
{
    m_out.open(stdout, QIODevice::WriteOnly);
    m_err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
}

CliSession::~CliSession()
{
    flush();
}

std::optional<int16_t> CliSession::modOf(const QString& fileTitle, const SetupImage& image, QString& reason) const
{
    if (m_mod)
        return m_mod;
    const document::ModDetection detected = document::detectMod(fileTitle, image);
    if (detected.mod)
        return detected.mod;
    const QString code = fileops::chassisCodeOfTitle(fileTitle);
    const std::vector<int16_t> candidates =
        detected.question ? fileops::modYearChoices(*detected.question) : modsWithChassisCode(code);
    const QString could = candidates.empty() ? QStringLiteral("no mod has the chassis code \"%1\"").arg(code)
                                             : QStringLiteral("it could be %1").arg(orList(modNames(candidates)));
    reason = could + QStringLiteral("; --mod chooses");
    return std::nullopt;
}

std::optional<SetupDocument> CliSession::open(const QString& path)
{
    std::variant<SetupImage, UserMessage> read = document::readSetupCandidate(path);
    if (const UserMessage* failure = std::get_if<UserMessage>(&read)) {
        fail(path, readFailure(path, *failure));
        return std::nullopt;
    }
    const QString title = paths::fileName(path);
    QString reason;
    const std::optional<int16_t> mod = modOf(title, std::get<SetupImage>(read), reason);
    if (!mod) {
        fail(path, QStringLiteral("the mod cannot be told from the file: ") + reason);
        return std::nullopt;
    }
    const document::DocumentResult opened = document::openSetup(
        {m_programDir, QString(), title, std::get<SetupImage>(read), *mod, &modData(*mod)}, SetupDocument());
    if (std::holds_alternative<UserMessage>(opened)) {
        fail(path, QStringLiteral("something is wrong with this setup file of the %1 mod (validate tells what)")
                       .arg(catalogue::modName(*mod)));
        return std::nullopt;
    }
    return std::get<SetupDocument>(opened);
}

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
    flush();
}

void CliSession::fail(const QString& path, const QString& reason)
{
    // What went before it is on standard output first, so the two read in order on one terminal.
    flush();
    m_err.write((path + QStringLiteral(": ") + reason + QLatin1Char('\n')).toUtf8());
    m_failed = true;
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
