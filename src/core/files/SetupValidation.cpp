/*
 * Judges a setup file in two stages and words each fault as a sentence. fileProblem looks at the
 * signature and then the length; valueProblems, once the mod and its tables are known, walks the
 * slots and collects problems in one list. The check helpers share nothing but that list and add
 * nothing for a slot that passes. valueProblems does not look at the signature again, so it
 * expects an image that fileProblem has passed.
 */
#include "core/files/SetupValidation.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/catalogue/WingRule.h"
#include "core/editing/DisplayTables.h"
#include "core/editing/DrivetrainLists.h"
#include "core/editing/StepRules.h"
#include "core/editing/ValueFormat.h"
#include "core/files/SetupFileRules.h"
#include "core/platform/Numbers.h"
#include "core/setup/SetupCodec.h"
#include "core/setup/SlotNames.h"

#include <cmath>

namespace tw::fileops {

namespace {

// Compared exactly in checkSteppedSlot, since -1 has an exact float form.
constexpr float NoWing = -1.0f;
// A value counts as on its grid when it is this close to a whole number of steps: single-precision
// steps leave a little rounding behind.
constexpr double GridTolerance = 1e-3;

QString text(float value)
{
    return num::shortestFloatText(value);
}

// The gear ratios borrow the name of their gear-set slot, which lies RatioToIndexOffset further
// on.
QString ratioName(int ratioSlot)
{
    return ratioSlot == setupslots::LastRatioSlot ? QStringLiteral("Differential")
                                                  : slotDisplayName(ratioSlot + setupslots::RatioToIndexOffset);
}

bool onGrid(float value, const SetupDataRow& row)
{
    // Written as a negated test so that a zero, negative or NaN step means "no grid" and never
    // becomes the divisor below.
    if (!(row.FineStep > 0.0f))
        return true;
    const double steps = (static_cast<double>(value) - row.Minimum) / row.FineStep;
    // The tolerance is a fraction of a step, not of the unit. With Minimum 1 and FineStep 0.25,
    // 2.5 is 6 steps and passes, while 2.6 is 6.4 steps and fails.
    return std::fabs(steps - std::round(steps)) <= GridTolerance;
}

// wingOffered: the car has this wing, so "no wing" is no value of it.
void checkSteppedSlot(QStringList& problems, const SetupImage& image, int slot, const SetupDataTable& table,
                      int16_t mod, bool wingOffered = false)
{
    const float value = readSlotValue(image, slot);
    const SetupDataRow& row = slotRow(table, slot);
    // On a car that offers the wing, -1 is not let through here and goes on to the limit check
    // like another number.
    if (setupslots::isWingSlot(slot) && value == NoWing && !wingOffered)
        return;
    const bool gearSet = setupslots::isGearSetSlot(slot);
    // Named only when wrong: most files of a batch have nothing to tell.
    const auto named = [&] {
        return slotDisplayName(slot) + (gearSet ? QStringLiteral(" gear set ") : QStringLiteral(" ")) + text(value);
    };
    // The lower limit depends on slot and mod as well as on the row, whereas the grid is still
    // counted from the row's own Minimum.
    const float lowest = editing::lowestStepValue(row, slot, mod);
    // The chain reports at most one problem per slot, the coarsest first. The negated range test
    // also catches NaN, which fails both comparisons and so is told as outside its limits.
    if (gearSet && !editing::gearTableRow(value))
        problems << named() + QStringLiteral(" outside the gear table");
    else if (!(value >= lowest && value <= row.Maximum))
        problems << QStringLiteral("%1 outside its limits %2 to %3").arg(named(), text(lowest), text(row.Maximum));
    else if (!onGrid(value, row))
        problems << QStringLiteral("%1 off its step grid (steps of %2 from %3)")
                        .arg(named(), text(row.FineStep), text(row.Minimum));
}

void checkRatio(QStringList& problems, const SetupImage& image, int ratioSlot, const GearDataTable& gears)
{
    // The ratio is judged by the gear set stored beside it in the same file, not by the mod's
    // current values.
    const std::optional<int> gearSet =
        editing::gearTableRow(readSlotValue(image, ratioSlot + setupslots::RatioToIndexOffset));
    if (!gearSet)
        return; // told as a gear set outside the gear table
    const float ratio = readSlotValue(image, ratioSlot);
    if (ratioMatchesGearSet(ratio, gears, *gearSet))
        return;
    const GearSet& set = gears.row(*gearSet);
    problems << QStringLiteral("%1 ratio %2 does not match its gear set %3 (%4)")
                    .arg(ratioName(ratioSlot), text(ratio), set.RatioText, set.RatioValue.trimmed());
}

void checkListValue(QStringList& problems, const SetupImage& image, const setupslots::DrivetrainList& list,
                    const SetupDataTable& table)
{
    const float value = readSlotValue(image, list.slot);
    const editing::ListLimits limits = editing::drivetrainLimits(table, list);
    const int count = editing::drivetrainItemCount(table, list);
    // Position of the value on the list, counted from 0. With lo 30, a step of 15 and 3 items, 60
    // gives 2 and passes, 50 gives 1.33 and fails, and 75 gives 3, one past the end. NaN fails the
    // comparisons and is reported.
    const float steps = (value - static_cast<float>(limits.lo)) / static_cast<float>(list.valueStep);
    if (steps >= 0.0f && steps < static_cast<float>(count) && steps == std::floor(steps))
        return;
    problems << QStringLiteral("%1 %2 not on its list (%3 to %4 by %5)")
                    .arg(editing::drivetrainCaption(list.comboIndex), text(value))
                    .arg(limits.lo)
                    .arg(limits.hi)
                    .arg(list.valueStep);
}

} // namespace

QString fileProblem(const QByteArray& bytes)
{
    const SetupImage image(bytes);
    // The length is tested first, so the signature is looked for only in an image long enough to
    // hold it; empty input ends here too.
    if (image.size() < format::SignatureLength || !hasSetupSignature(image))
        return QStringLiteral("not a setup file");
    if (image.size() != format::ShortLength && image.size() != format::LongLength)
        return sizeProblem(image.size());
    return QString();
}

QString sizeProblem(qint64 size)
{
    return QStringLiteral("wrong size: %1 bytes, a setup file has %2 or %3")
        .arg(size)
        .arg(format::ShortLength)
        .arg(format::LongLength);
}

QStringList valueProblems(const SetupImage& image, const QString& fileTitle, int16_t mod, const SetupDataTable& table,
                          const GearDataTable& gears)
{
    const bool wings = setupslots::modHasWingFields(mod);
    // Returns at once with this single problem, before the loops below read wing slots that a
    // short image does not hold.
    if (wings && !image.isLong())
        return {QStringLiteral("wrong size: %1 bytes, but %2 files hold their wings in %3")
                    .arg(image.size())
                    .arg(catalogue::modName(mod))
                    .arg(format::LongLength)};
    QStringList problems;
    const int16_t formula = formulaOfTitle(fileTitle);
    // The formula index counts from 0 and the message from 1: with two formulas, index 2 is told
    // as digit 3.
    if (formula >= catalogue::formulas(mod).size())
        problems
            << QStringLiteral("formula digit %1 names no formula of %2").arg(formula + 1).arg(catalogue::modName(mod));
    // A title whose chassis code is not found is judged as chassis 0.
    const catalogue::WingVisibility offered =
        catalogue::wingVisibility(mod, catalogue::chassisOfCode(mod, chassisCodeOfTitle(fileTitle)).value_or(0));
    // Takes every slot but the front wing for the rear one, so call it for wing slots only. An
    // unset visibility counts as not offered, which lets "None" pass.
    const auto wingOffered = [&offered](int slot) {
        const std::optional<bool>& own = slot == setupslots::FrontWingSlot ? offered.frontShown : offered.rearShown;
        return offered.groupShown && own.value_or(false);
    };
    for (int slot = 0; slot <= setupslots::RearWingSlot; ++slot)
        if (wings || !setupslots::isWingSlot(slot))
            checkSteppedSlot(problems, image, slot, table, mod, setupslots::isWingSlot(slot) && wingOffered(slot));
    // Gear sets go before the ratios because checkRatio stays silent about a bad gear set, relying
    // on this loop to have named it.
    for (int slot = setupslots::FirstGearSetSlot; slot <= setupslots::LastGearSetSlot; ++slot)
        checkSteppedSlot(problems, image, slot, table, mod);
    for (int slot = setupslots::FirstRatioSlot; slot <= setupslots::LastRatioSlot; ++slot)
        checkRatio(problems, image, slot, gears);
    for (const setupslots::DrivetrainList& list : setupslots::DrivetrainLists)
        checkListValue(problems, image, list, table);
    return problems;
}

} // namespace tw::fileops
