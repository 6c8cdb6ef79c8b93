/*
 * Builds blank setup images and gives bounds-checked, little-endian access to their bytes. The
 * float accessors go through the integer ones, so range check and byte order are settled in one
 * place for both.
 */
#include "core/setup/SetupImage.h"

#include "core/platform/Errors.h"

#include <QtEndian>
#include <cstring>

namespace tw {

SetupImage SetupImage::blank(bool longFormat)
{
    const format::FormatBytes& f = longFormat ? format::Long : format::Short;
    SetupImage image(QByteArray(longFormat ? format::LongLength : format::ShortLength, '\0'));
    image.m_bytes.replace(0, format::SignatureLength, format::Signature);
    image.writeByte(4, f.at4);
    image.writeByte(8, f.at8);
    image.writeByte(9, f.at9);
    for (int i = 0; i < 3; ++i)
        image.writeByte(f.spacesAt + i, ' ');
    return image;
}

void SetupImage::check(int offset, int length) const
{
    // Taking length from the size, not adding it to offset, cannot overflow. With 264 bytes and a
    // length of 4, offset 260 passes and 261 throws; an empty image refuses all offsets.
    if (offset < 0 || offset > size() - length)
        throw RangeError("subscript out of range");
}

float SetupImage::readFloat(int offset) const
{
    const uint32_t bits = static_cast<uint32_t>(readInteger(offset));
    float value;
    // Copies the bit pattern unconverted, so the integer 0x3F800000 becomes 1.0f.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int32_t SetupImage::readInteger(int offset) const
{
    check(offset, 4);
    return qFromLittleEndian<int32_t>(m_bytes.constData() + offset);
}

void SetupImage::writeFloat(int offset, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    writeInteger(offset, static_cast<int32_t>(bits));
}

void SetupImage::writeInteger(int offset, int32_t value)
{
    check(offset, 4);
    qToLittleEndian(value, m_bytes.data() + offset);
}

uint8_t SetupImage::readByte(int offset) const
{
    check(offset, 1);
    return static_cast<uint8_t>(m_bytes[offset]);
}

void SetupImage::writeByte(int offset, uint8_t value)
{
    check(offset, 1);
    m_bytes[offset] = static_cast<char>(value);
}

} // namespace tw
