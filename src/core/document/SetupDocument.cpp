#include "core/document/SetupDocument.h"

namespace tw {

bool SetupContent::operator==(const SetupContent& other) const
{
    return Image == other.Image && SetupData == other.SetupData && SetupText == other.SetupText &&
           GearData == other.GearData && ModIndex == other.ModIndex && ChassisIndex == other.ChassisIndex &&
           FormulaIndex == other.FormulaIndex && Drivetrain.position == other.Drivetrain.position &&
           AsymmetricChecked == other.AsymmetricChecked && ShortFormat == other.ShortFormat &&
           SetupFileName == other.SetupFileName;
}

} // namespace tw
