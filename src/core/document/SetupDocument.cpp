#include "core/document/SetupDocument.h"

#include <algorithm>
#include <array>

namespace tw {

namespace {

constexpr int FieldBytes = 4;

// The image bytes that Save rewrites from the tables and choices: every slot's field and the symmetry
// byte. What lies elsewhere in the image is carried through from the file untouched.
struct EncodedBytes
{
    std::array<bool, format::LongLength> rewritten{};
    constexpr EncodedBytes()
    {
        for (int slot = 0; slot < setupslots::SlotCount; ++slot)
            for (int k = 0; k < FieldBytes; ++k)
                rewritten[static_cast<size_t>(setupslots::SlotOffsetTable[static_cast<size_t>(slot)] + k)] = true;
        rewritten[setupslots::SymmetryByteOffset] = true;
    }
};
constexpr EncodedBytes Encoded;

bool sameCarriedBytes(const SetupImage& a, const SetupImage& b)
{
    const QByteArray& x = a.bytes();
    const QByteArray& y = b.bytes();
    if (x.size() != y.size())
        return false;
    for (qsizetype i = 0; i < x.size(); ++i)
        if (x[i] != y[i] && !(i < format::LongLength && Encoded.rewritten[static_cast<size_t>(i)]))
            return false;
    return true;
}

// The gear ratios follow the gear sets: Save writes each set's ratio, so they are not an edit of their own.
bool sameEditedValues(const SetupDataTable& a, const SetupDataTable& b)
{
    if (a.size() != b.size())
        return false;
    if (a.constData() == b.constData())
        return true;
    std::array<bool, 64> ratioRow{};
    for (int slot = setupslots::FirstRatioSlot; slot <= setupslots::LastRatioSlot; ++slot)
        ratioRow[static_cast<size_t>(setupslots::SlotRowMap[static_cast<size_t>(slot)])] = true;
    for (qsizetype row = 0; row < a.size(); ++row) {
        const bool ratio = row < static_cast<qsizetype>(ratioRow.size()) && ratioRow[static_cast<size_t>(row)];
        SetupDataRow x = a[row];
        if (ratio)
            x.Current = b[row].Current;
        if (!(x == b[row]))
            return false;
    }
    return true;
}

} // namespace

bool SetupContent::operator==(const SetupContent& other) const
{
    return sameEditedValues(SetupData, other.SetupData) && sameCarriedBytes(Image, other.Image) &&
           SetupText == other.SetupText && GearData == other.GearData && ModIndex == other.ModIndex &&
           ChassisIndex == other.ChassisIndex && FormulaIndex == other.FormulaIndex &&
           Drivetrain.position == other.Drivetrain.position && AsymmetricChecked == other.AsymmetricChecked &&
           ShortFormat == other.ShortFormat && SetupFileName == other.SetupFileName;
}

} // namespace tw
