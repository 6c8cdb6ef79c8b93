// Arbitrary text read as a share code, and arbitrary bytes read as the record of one, with and without a
// checksum that matches. Reading may only
// succeed or name a problem; a code it takes holds a plain file name of its car and a whole setup file,
// and makes the same setup again when written and read back.
#include "FuzzSupport.h"

#include "core/sharing/ShareCode.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace tw;

void checkRead(const QString& text)
{
    const auto read = sharing::readShareCode(text);
    const sharing::SharedSetup* setup = std::get_if<sharing::SharedSetup>(&read);
    if (!setup)
        return;
    fuzz::require(!setup->fileName.contains(u'/') && !setup->fileName.contains(u'\\'), "no folder in a name");
    fuzz::require(!setup->fileName.startsWith(u'.'), "no hidden file");
    fuzz::require(setup->bytes.size() == format::ShortLength || setup->bytes.size() == format::LongLength,
                  "a whole setup file");
    const auto again = sharing::shareCode(*setup);
    fuzz::require(std::holds_alternative<QString>(again), "a code read can be written");
    const auto reread = sharing::readShareCode(std::get<QString>(again));
    fuzz::require(std::holds_alternative<sharing::SharedSetup>(reread) &&
                      std::get<sharing::SharedSetup>(reread) == *setup,
                  "written and read back, the same setup");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkRead(QString::fromUtf8(bytes));
    // The bytes as a record, and as a record whose checksum is right: a crafted code, not a damaged one.
    QByteArray signed_ = bytes;
    const uint32_t crc = sharing::crc32(bytes);
    for (int shift = 24; shift >= 0; shift -= 8)
        signed_.append(static_cast<char>((crc >> shift) & 0xFF));
    for (const QByteArray& record : {bytes, signed_})
        checkRead(sharing::CodePrefix + QStringLiteral("1:") +
                  QString::fromLatin1(record.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
    return 0;
}
