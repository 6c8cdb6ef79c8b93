/*
 * Converts between the bytes of the settings file and ProgramSettings. Reading decodes the text,
 * takes eight fixed values in order through one cursor that only moves forward, and treats the
 * rest as installations. Writing emits the same order without any names, so the two must change
 * together. Parsing does not check that the selected installation is listed or exists on disk;
 * validateProgramSettings() does that afterwards.
 */
#include "core/settings/ProgramSettings.h"

#include "core/platform/Files.h"
#include "core/platform/Paths.h"
#include "core/settings/SetupDirectories.h"

#include <QStringDecoder>
#include <array>

namespace tw::settings {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}
bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}
bool isDelimiter(QChar c)
{
    return c == u',' || isLineEnd(c);
}

// Reads values the way the old sequential input did: a value ends at a comma or a line end, blanks
// around it are dropped, and a quoted value keeps everything up to the closing quote.
class ValueReader
{
public:
    explicit ValueReader(QString text) : m_text(std::move(text)) {}

    bool atEnd() const { return m_pos >= m_text.size(); }

    // Returns one value and steps over its delimiter, so the next call starts at the next value.
    // Two delimiters in a row hold an empty value: "a,,b" gives "a", "" and "b". Only a call at
    // the end of the text throws.
    QString next()
    {
        if (atEnd())
            throw SettingsError(notValidMessage());
        while (!atEnd() && isBlank(m_text[m_pos]))
            ++m_pos;
        QString value = (!atEnd() && m_text[m_pos] == u'"') ? quoted() : unquoted();
        skipDelimiter();
        return value;
    }

    // The characters are checked before toShort(), which on its own would skip blanks inside a
    // quoted value. An empty value or a lone sign fails because no digit follows. toShort() then
    // refuses what does not fit 16 bits: "32767" passes, "32768" throws.
    int16_t nextInt()
    {
        const QString value = next();
        const qsizetype digitsFrom = (value.startsWith(u'-') || value.startsWith(u'+')) ? 1 : 0;
        bool ok = value.size() > digitsFrom;
        for (qsizetype i = digitsFrom; ok && i < value.size(); ++i)
            ok = value[i] >= u'0' && value[i] <= u'9';
        const short number = ok ? value.toShort(&ok) : 0;
        if (!ok)
            throw SettingsError(notValidMessage());
        return number;
    }

private:
    // Expects the cursor on the opening quote. Commas and line ends inside the quotes belong to
    // the value, so a path may contain a comma. Without a closing quote the value takes the whole
    // rest of the text.
    QString quoted()
    {
        const qsizetype close = m_text.indexOf(u'"', m_pos + 1);
        const qsizetype end = close < 0 ? m_text.size() : close;
        QString value = m_text.mid(m_pos + 1, end - m_pos - 1);
        m_pos = close < 0 ? m_text.size() : close + 1;
        // Anything between the closing quote and the delimiter is not part of the value.
        while (!atEnd() && !isDelimiter(m_text[m_pos]))
            ++m_pos;
        return value;
    }

    QString unquoted()
    {
        const qsizetype start = m_pos;
        while (!atEnd() && !isDelimiter(m_text[m_pos]))
            ++m_pos;
        QString value = m_text.mid(start, m_pos - start);
        // next() has already skipped the blanks in front; this drops those behind, and blanks
        // inside the value stay.
        while (!value.isEmpty() && isBlank(value.back()))
            value.chop(1);
        return value;
    }

    // Both readers stop on a delimiter or at the end of the text, so exactly one delimiter is
    // taken here. CR LF counts as one; otherwise the LF would read as an extra empty value after
    // each line.
    void skipDelimiter()
    {
        if (atEnd())
            return;
        const QChar c = m_text[m_pos++];
        if (c == u'\r' && !atEnd() && m_text[m_pos] == u'\n')
            ++m_pos;
    }

    QString m_text;
    qsizetype m_pos = 0;
};

// Files written here are UTF-8; one carried over from Windows may hold the old 8-bit code page.
QString decodeText(const QByteArray& bytes)
{
    // hasError() reports on what has been decoded so far, so the conversion has to run before the
    // check. Latin-1 gives every byte a character, so the fallback cannot fail.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

// The base class is initialized before the member, so the text is copied out before the message is
// moved from.
SettingsError::SettingsError(UserMessage message)
    : std::runtime_error(message.text.toStdString()), m_message(std::move(message))
{
}

ProgramSettings parseProgramSettings(const QByteArray& bytes)
{
    ValueReader reader(decodeText(bytes));
    ProgramSettings settings;
    settings.selectedInstall = reader.next();
    settings.PlayerIndex = reader.nextInt();
    settings.ModIndex = reader.nextInt();
    settings.longFormat = reader.nextInt() != 0;
    settings.ChassisIndex = reader.nextInt();
    settings.FormulaIndex = reader.nextInt();
    settings.TrackIndex = reader.nextInt();
    settings.UnitsIndex = reader.nextInt();
    // The last value's line end was consumed with it, so a file ending in CR LF yields no extra
    // entry. Blank lines between installations give empty values, which are dropped.
    while (!reader.atEnd()) {
        const QString install = reader.next();
        if (!install.isEmpty())
            settings.installs.append(install);
    }
    return settings;
}

int selectedInstallPosition(const ProgramSettings& settings)
{
    const qsizetype position = settings.installs.indexOf(settings.selectedInstall);
    if (position < 0)
        throw SettingsError(notValidMessage());
    return static_cast<int>(position);
}

void checkInstallHasPlayers(const QString& installDir)
{
    if (!hasPlayersDirectory(installDir))
        throw SettingsError(badInstallMessage());
}

// The listing is checked before the disk: a selection that is both unlisted and without a Players
// directory reports notValidMessage(), not badInstallMessage().
int validateProgramSettings(const ProgramSettings& settings)
{
    const int position = selectedInstallPosition(settings);
    checkInstallHasPlayers(settings.selectedInstall);
    return position;
}

bool settingsWritten(QIODevice& device, const ProgramSettings& settings)
{
    QByteArray out;
    bool quotable = true;
    const auto text = [&](const QString& value) {
        // A quote inside a value would end it early and the file would no longer read back.
        quotable = quotable && !value.contains(u'"');
        out += '"' + value.toUtf8() + "\"\r\n";
    };
    text(settings.selectedInstall);
    // The order must match the reads in parseProgramSettings(), with the format flag third.
    const std::array<int, 7> numbers{settings.PlayerIndex,  settings.ModIndex,     settings.longFormat ? 1 : 0,
                                     settings.ChassisIndex, settings.FormulaIndex, settings.TrackIndex,
                                     settings.UnitsIndex};
    for (int number : numbers)
        out += QByteArray::number(number) + "\r\n";
    for (const QString& install : settings.installs)
        text(install);
    // The whole output is built in memory first, so a value that cannot be quoted is refused
    // before the device is opened or written.
    if (!quotable)
        return false;
    if (!device.isOpen() && !device.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return files::writeAll(device, out);
}

bool saveProgramSettingsFile(const QString& programDir, const ProgramSettings& settings)
{
    return files::replaceFile(settingsFilePath(programDir),
                              [&settings](QIODevice& device) { return settingsWritten(device, settings); });
}

} // namespace tw::settings
