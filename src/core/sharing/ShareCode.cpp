/*
 * Packs a setup with its car, file name and notes into one line of text and reads such text back.
 * sharedSetupOf gathers the parts from a document, and shareCode compresses the body, puts a
 * header before it and a checksum after it, and encodes the record as Base64. readShareCode undoes
 * this in reverse, checking each layer before using the next, and readBody takes the uncompressed
 * body apart. problemFor then compares the result with the installed mods and the current car, and
 * sharedDocument opens it. Writer and reader share one byte layout, so they must change together.
 */
#include "core/sharing/ShareCode.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/files/SetupFileRules.h"
#include "core/sharing/ShareMessages.h"

#include <QtEndian>
#include <array>
#include <zlib.h>

namespace tw::sharing {

namespace {

constexpr uint8_t NotesFlag = 1;
// The length field takes two bytes and the other five one each, which makes 7.
constexpr int HeaderLength = 7; // version, length, mod, chassis, formula, flags
constexpr int ChecksumLength = 4;
// Far above any name, notes and setup file; stops a crafted code from asking for a huge buffer.
constexpr uint32_t MaxBodyLength = 70000;

// Holds the remainder of each byte value after eight shifts, low bit first, so that crc32 can take
// a whole byte per step.
constexpr std::array<uint32_t, 256> crcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> CrcTable = crcTable();

// Other problems come out as Damaged, so those whose text names a version or a car are built where
// they arise.
ShareFailure failure(ShareProblem problem)
{
    switch (problem) {
    case ShareProblem::NotACode:
        return {problem, messages::NotACode};
    case ShareProblem::CutShort:
        return {problem, messages::CutShort};
    case ShareProblem::TooLong:
        return {problem, messages::TooLong};
    default:
        return {ShareProblem::Damaged, messages::Damaged};
    }
}

void appendU16(QByteArray& bytes, uint16_t value)
{
    bytes.append(static_cast<char>(value >> 8)).append(static_cast<char>(value & 0xFF));
}

// Does no bounds check; the caller must know that two bytes exist at this position.
uint16_t u16At(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<uint16_t>(bytes.constData() + at);
}

QString extensionOf(int16_t mod, int16_t chassis, int16_t formula)
{
    return QLatin1Char('.') + catalogue::setupExtension(mod, chassis, formula);
}

bool isCar(int mod, int chassis, int formula)
{
    // The mod is tested first, so the catalogue is asked for chassis and formulas only with a mod
    // index in range.
    return mod >= 0 && mod < catalogue::ModCount && chassis >= 0 && chassis < catalogue::chassisCount(mod) &&
           formula >= 0 && formula < catalogue::formulas(mod).size();
}

// A plain file name of the car: nothing that could lead out of the folder it is written into.
bool isSafeName(const QString& name, int16_t mod, int16_t chassis, int16_t formula)
{
    if (name.startsWith(QLatin1Char('.')) || fileops::isDefaultSetupName(name) ||
        !name.endsWith(extensionOf(mod, chassis, formula)))
        return false;
    for (const QChar c : name)
        if (c < QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            return false;
    return name.size() > extensionOf(mod, chassis, formula).size();
}

bool isSetupBytes(const QByteArray& bytes)
{
    // Checks length and signature alone; field values are not looked at until the image is opened.
    return (bytes.size() == format::ShortLength || bytes.size() == format::LongLength) &&
           bytes.startsWith(format::Signature);
}

bool isBase64Url(QStringView text)
{
    // isLetterOrNumber also accepts letters outside ASCII, hence the second test. An empty text
    // passes and is later reported as cut short.
    for (const QChar c : text)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('_'))
            return false;
    return true;
}

// The body: name, notes and setup bytes.
std::variant<SharedSetup, ShareFailure> readBody(SharedSetup setup, bool hasNotes, const QByteArray& compressed)
{
    // The first four bytes state the uncompressed size, which qUncompress uses for its buffer, so
    // the limit must be tested before that call.
    if (compressed.size() < 4 || qFromBigEndian<uint32_t>(compressed.constData()) > MaxBodyLength)
        return failure(ShareProblem::Damaged);
    const QByteArray body = qUncompress(compressed);
    qsizetype at = 0;
    // qUncompress returns an empty array on failure, so a broken stream ends here too.
    if (body.isEmpty())
        return failure(ShareProblem::Damaged);
    // From here on, at marks the next unread byte, and each length is tested against the body
    // before its bytes are taken. The cast keeps lengths above 127 from turning negative.
    const int nameLength = static_cast<uint8_t>(body[at++]);
    if (body.size() < at + nameLength)
        return failure(ShareProblem::Damaged);
    setup.fileName = QString::fromUtf8(body.mid(at, nameLength));
    at += nameLength;
    if (hasNotes) {
        if (body.size() < at + 2)
            return failure(ShareProblem::Damaged);
        const int notesLength = u16At(body, at);
        at += 2;
        if (body.size() < at + notesLength)
            return failure(ShareProblem::Damaged);
        setup.notes = QString::fromUtf8(body.mid(at, notesLength));
        at += notesLength;
    }
    // The setup bytes have no length field: whatever remains must be exactly 264 or 272 bytes to
    // pass the test below.
    setup.bytes = body.mid(at);
    if (!isSafeName(setup.fileName, setup.mod, setup.chassis, setup.formula) || !isSetupBytes(setup.bytes))
        return failure(ShareProblem::Damaged);
    return setup;
}

QString carName(int16_t mod, int16_t chassis)
{
    return QStringLiteral("%1 (%2)").arg(catalogue::chassisName(mod, chassis), catalogue::modName(mod));
}

// qCompress's container (the size as a u32, then a zlib stream), made with a window and a hash table
// sized for a few hundred bytes: the default ones cost more to set up than the whole code.
QByteArray compressed(const QByteArray& body)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 9, 1, Z_DEFAULT_STRATEGY) != Z_OK)
        return qCompress(body, 9);
    // deflateBound gives the worst case, so a single deflate call with Z_FINISH has room to end
    // the stream. The extra 4 bytes hold the size prefix that qUncompress expects.
    QByteArray out(4 + qsizetype(deflateBound(&stream, uLong(body.size()))), Qt::Uninitialized);
    qToBigEndian<uint32_t>(uint32_t(body.size()), out.data());
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData()));
    stream.avail_in = uInt(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + 4);
    stream.avail_out = uInt(out.size() - 4);
    const int result = deflate(&stream, Z_FINISH);
    const qsizetype written = 4 + qsizetype(stream.total_out);
    // Released before the result is tested, so the fallback path does not leak the stream's state.
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return qCompress(body, 9);
    out.truncate(written);
    return out;
}

} // namespace

// The register starts with all bits set and is inverted at the end, as in the standard CRC-32;
// empty input gives 0.
uint32_t crc32(const QByteArray& bytes)
{
    uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = CrcTable[(c ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::variant<SharedSetup, UserMessage> sharedSetupOf(const SetupDocument& document, const QString& notes)
{
    if (!isCar(document.ModIndex, document.ChassisIndex, document.FormulaIndex))
        return UserMessage{messages::NoCar, MessageIcon::Warning};
    std::variant<QByteArray, UserMessage> encoded = document::encodedSetup(document);
    if (const UserMessage* message = std::get_if<UserMessage>(&encoded))
        return *message;
    const QString extension = extensionOf(document.ModIndex, document.ChassisIndex, document.FormulaIndex);
    QString name = document.SetupFileName;
    if (fileops::isDefaultSetupName(name))
        name = QStringLiteral("default");
    // A name whose extension names another car (the chassis was changed since) takes this car's.
    if (!name.endsWith(extension)) {
        // Only an ending as long as the car's extension is replaced. If that is ".abc", "race.xyz"
        // has its dot at 4 = 8 - 4 and becomes "race.abc", while "v1.5" has it at 2, not 0, and
        // becomes "v1.5.abc".
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot > 0 && dot == name.size() - extension.size())
            name.truncate(dot);
        name += extension;
    }
    return SharedSetup{document.ModIndex, document.ChassisIndex,        document.FormulaIndex, name,
                       notes.trimmed(),   std::get<QByteArray>(encoded)};
}

std::variant<QString, ShareFailure> shareCode(const SharedSetup& setup)
{
    const QByteArray name = setup.fileName.toUtf8();
    const QByteArray notes = setup.notes.toUtf8();
    // The limits are those of the one-byte and two-byte length fields and count UTF-8 bytes, not
    // characters: 128 letters "é" take 256 bytes and are too long.
    if (name.size() > 255 || notes.size() > 0xFFFF)
        return failure(ShareProblem::TooLong);
    QByteArray body;
    body.append(static_cast<char>(name.size())).append(name);
    // Empty notes leave out their length field as well; the reader learns this from the flag in
    // the header.
    if (!notes.isEmpty()) {
        appendU16(body, static_cast<uint16_t>(notes.size()));
        body.append(notes);
    }
    body.append(setup.bytes);
    const QByteArray packed = compressed(body);
    // Counts what follows the length field up to the checksum: mod, chassis, formula, flags and
    // the packed body. A body of 300 bytes gives 304, from which the reader gets 3 + 304 + 4 = 311
    // bytes in all.
    const qsizetype length = HeaderLength - 3 + packed.size();
    if (length > 0xFFFF)
        return failure(ShareProblem::TooLong);

    QByteArray record;
    record.reserve(HeaderLength + packed.size() + ChecksumLength);
    record.append(static_cast<char>(CodeVersion));
    appendU16(record, static_cast<uint16_t>(length));
    record.append(static_cast<char>(setup.mod))
        .append(static_cast<char>(setup.chassis))
        .append(static_cast<char>(setup.formula))
        .append(static_cast<char>(notes.isEmpty() ? 0 : NotesFlag))
        .append(packed);
    // Covers the whole record so far, header included, so it must be taken before its own bytes
    // are appended. The high half goes first because the reader takes it as one big-endian number.
    const uint32_t checksum = crc32(record);
    appendU16(record, static_cast<uint16_t>(checksum >> 16));
    appendU16(record, static_cast<uint16_t>(checksum & 0xFFFF));
    return CodePrefix + QString::number(CodeVersion) + QLatin1Char(':') +
           QString::fromLatin1(record.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::variant<SharedSetup, ShareFailure> readShareCode(const QString& text)
{
    // The code may stand anywhere in the text and runs to the next white space; a full stop stuck
    // to its end counts as payload and makes it damaged.
    const qsizetype start = text.indexOf(CodePrefix, 0, Qt::CaseInsensitive);
    if (start < 0)
        return failure(ShareProblem::NotACode);
    qsizetype end = start + CodePrefix.size();
    while (end < text.size() && !text[end].isSpace())
        ++end;
    const QStringView rest = QStringView(text).mid(start + CodePrefix.size(), end - start - CodePrefix.size());
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    const QStringView version = colon < 0 ? rest : rest.left(colon);
    bool numeric = false;
    const int versionNumber = version.toInt(&numeric);
    // A word after the prefix that is no number means this is not a code. Digits or nothing
    // without a colon mean that a code was cut off early.
    if (!version.isEmpty() && !numeric)
        return failure(ShareProblem::NotACode);
    if (colon < 0)
        return failure(ShareProblem::CutShort);
    // Tested before the payload is looked at, so a code of another version is reported as that and
    // not as damage.
    if (versionNumber != CodeVersion)
        return ShareFailure{ShareProblem::WrongVersion, messages::wrongVersion(version.toString())};

    QStringView payload = rest.mid(colon + 1);
    if (!isBase64Url(payload))
        return failure(ShareProblem::Damaged);
    // A single character beyond whole groups carries no byte: what is left of a code cut there.
    const bool chopped = payload.size() % 4 == 1;
    // Nine characters leave eight to decode. The flag is kept, since a record that is complete
    // without the odd character is damaged, not cut short.
    if (chopped)
        payload.chop(1);
    const auto decoded = QByteArray::fromBase64Encoding(
        payload.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return failure(ShareProblem::Damaged);
    const QByteArray& record = *decoded;
    if (record.size() < 3)
        return failure(ShareProblem::CutShort);
    const qsizetype whole = 3 + u16At(record, 1) + ChecksumLength;
    if (record.size() < whole)
        return failure(ShareProblem::CutShort);
    // Once this passes, the record has exactly the stated size and at least 11 bytes, which the
    // fixed positions 3 to 6 below rely on.
    if (record.size() > whole || chopped || whole < HeaderLength + ChecksumLength)
        return failure(ShareProblem::Damaged);
    // The last character may hold bits no byte uses; a change there is damage all the same.
    if (record.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) != payload.toLatin1())
        return failure(ShareProblem::Damaged);
    const QByteArray signed_ = record.left(whole - ChecksumLength);
    // The version stands both in the readable prefix and in the record, and the two must agree.
    if (crc32(signed_) != qFromBigEndian<uint32_t>(record.constData() + signed_.size()) || record[0] != CodeVersion)
        return failure(ShareProblem::Damaged);

    SharedSetup setup;
    // Going through uint8_t keeps a byte such as 200 from being read as -56.
    setup.mod = static_cast<uint8_t>(record[3]);
    setup.chassis = static_cast<uint8_t>(record[4]);
    setup.formula = static_cast<uint8_t>(record[5]);
    const uint8_t flags = static_cast<uint8_t>(record[6]);
    // An unknown flag could mean a body layout that readBody cannot follow, so it is refused.
    if (!isCar(setup.mod, setup.chassis, setup.formula) || (flags & ~NotesFlag) != 0)
        return failure(ShareProblem::Damaged);
    return readBody(std::move(setup), (flags & NotesFlag) != 0, signed_.mid(HeaderLength));
}

std::optional<ShareFailure> problemFor(const SharedSetup& setup, const QString& installDir, const SetupContent* current)
{
    // An empty installDir skips this test and a null current the next one. A different formula of
    // the same chassis is no problem here.
    if (!installDir.isEmpty() && !catalogue::isModInstalled(installDir, setup.mod))
        return ShareFailure{ShareProblem::ModNotInstalled, messages::modNotInstalled(catalogue::modName(setup.mod))};
    if (current && (current->ModIndex != setup.mod || current->ChassisIndex != setup.chassis))
        return ShareFailure{
            ShareProblem::AnotherCar,
            messages::anotherCar(carName(setup.mod, setup.chassis), carName(current->ModIndex, current->ChassisIndex))};
    return std::nullopt;
}

std::variant<SetupDocument, ShareFailure> sharedDocument(const SharedSetup& setup, const QString& programDir,
                                                         const SetupDocument& current)
{
    document::OpenInput input;
    input.programDir = programDir;
    input.fileTitle = setup.fileName;
    input.image = SetupImage(setup.bytes);
    input.mod = setup.mod;
    document::DocumentResult opened = document::openSetup(input, current);
    if (SetupDocument* shared = std::get_if<SetupDocument>(&opened))
        return std::move(*shared);
    // The message openSetup gave is dropped; the caller learns only that the code is damaged.
    return failure(ShareProblem::Damaged);
}

} // namespace tw::sharing
