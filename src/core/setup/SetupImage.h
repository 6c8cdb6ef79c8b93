// The bytes of the loaded setup file, held whole and written back whole. Values move in and out through
// four-byte accessors that check their bounds: a field that does not lie wholly inside the image raises
// RangeError and copies nothing. The layout constants of both file formats live here too.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace tw {

namespace format {
constexpr int ShortLength = 264;
constexpr int LongLength = 272;
constexpr int LongLastIndex = LongLength - 1;
constexpr char Signature[] = "PGTS";
constexpr int SignatureLength = 4;

// The bytes that tell the formats apart inside the file, besides the length.
struct FormatBytes
{
    uint8_t at4;
    uint8_t at8;
    uint8_t at9;
    int spacesAt; // three space bytes end the file
};
constexpr FormatBytes Short{3, 249, 0, 261};
constexpr FormatBytes Long{4, 1, 1, 269};
} // namespace format

class SetupImage
{
public:
    SetupImage() = default;
    explicit SetupImage(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    // A zero-filled image of the given format with the signature and format bytes in place.
    static SetupImage blank(bool longFormat);

    float readFloat(int offset) const;
    int32_t readInteger(int offset) const;
    void writeFloat(int offset, float value);
    void writeInteger(int offset, int32_t value);
    uint8_t readByte(int offset) const;
    void writeByte(int offset, uint8_t value);

    // The long format is told by its last index alone; any other length counts as short.
    bool isLong() const { return lastIndex() == format::LongLastIndex; }
    int lastIndex() const { return size() - 1; }
    int size() const { return static_cast<int>(m_bytes.size()); }
    void resize(int length) { m_bytes.resize(length); }
    const QByteArray& bytes() const { return m_bytes; }
    bool operator==(const SetupImage& other) const = default;

private:
    void check(int offset, int length) const;
    QByteArray m_bytes;
};

} // namespace tw
