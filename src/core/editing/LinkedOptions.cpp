/*
 * Keeps mutually exclusive edit options apart and carries out the steps that move several rows at
 * once. setEditOption works on a copy of the flags, while the two step functions change the table
 * in place and report which value labels to redraw. Neither step tests here whether its option is
 * switched on; the caller picks the function, and the flags go to stepSize.
 */
#include "core/editing/LinkedOptions.h"

#include <array>

namespace tw::editing {
namespace {

// In the order of EditOption.
constexpr std::array<int16_t EditFlags::*, 4> OptionFlags{&EditFlags::AsymmetricAdjust, &EditFlags::FineAdjust,
                                                          &EditFlags::ConstantRollBars,
                                                          &EditFlags::ProportionalSprings};

// The enum value is the index into OptionFlags, so a new option needs its entry at the same place
// there.
int16_t& flagOf(EditFlags& flags, EditOption option)
{
    return flags.*OptionFlags[static_cast<size_t>(option)];
}

constexpr int FrontRollBarSlot = 26;
constexpr int RearRollBarSlot = 27;

} // namespace

std::optional<EditOption> excludedOption(EditOption option)
{
    if (option == EditOption::AsymmetricAdjust)
        return EditOption::ProportionalSprings;
    if (option == EditOption::ProportionalSprings)
        return EditOption::AsymmetricAdjust;
    return std::nullopt;
}

EditFlags setEditOption(EditFlags flags, EditOption option, bool checked)
{
    // A set flag is -1, so readers compare with 0, as fineDisplayIndex does, and not with 1.
    flagOf(flags, option) = checked ? -1 : 0;
    // Only checking clears the partner; unchecking one option does not switch the other on.
    if (const std::optional<EditOption> other = excludedOption(option); checked && other)
        flagOf(flags, *other) = 0;
    return flags;
}

int16_t fineDisplayIndex(const EditFlags& flags)
{
    return flags.FineAdjust != 0 ? 1 : 0;
}

StepOutcome constantTotalRollBarStep(SetupDataTable& table, int slot, StepDirection direction, const EditFlags& flags)
{
    // Any slot but 26 is taken for the rear bar, so callers may pass only 26 or 27.
    const int otherSlot = slot == FrontRollBarSlot ? RearRollBarSlot : FrontRollBarSlot;
    SetupDataRow& clicked = slotRow(table, slot);
    SetupDataRow& other = slotRow(table, otherSlot);
    const float c = stepSize(clicked, flags);
    // Taken before anything moves, as it is the sum both directions restore.
    const float total = slotRow(table, FrontRollBarSlot).Current + slotRow(table, RearRollBarSlot).Current;

    StepOutcome outcome;
    outcome.valueLabels = {FrontRollBarSlot, RearRollBarSlot};
    if (direction == StepDirection::Up) {
        const float raised = clicked.Current + c;
        const bool over = raised > clicked.Maximum;
        // The other end may drop below its own Minimum, never below zero.
        const float rest = other.Current - c;
        // A refused step leaves both rows alone. With a total of 120, bars at 100 and 20 and a
        // step of 25, the other end would fall to -5, so nothing changes; a step of 10 gives 110
        // and 10.
        if (rest >= 0.0f && !over) {
            clicked.Current = raised;
            other.Current = total - clicked.Current;
            outcome.accepted = true;
        }
        return outcome;
    }
    // The other end is recomputed whatever plainStep answers, from the value the clicked row then
    // holds.
    outcome.accepted = plainStep(clicked, StepDirection::Down, c);
    // The other end's Maximum is not consulted: it may rise beyond it.
    other.Current = total - clicked.Current;
    return outcome;
}

StepOutcome proportionalWheelRateStep(SetupDataTable& table, int slot, StepDirection direction, const EditFlags& flags,
                                      float rearWeightFraction)
{
    SetupDataRow& clicked = slotRow(table, slot);
    // On refusal the other three wheels stay as they are, and the outcome names no labels.
    if (!plainStep(clicked, direction, stepSize(clicked, flags)))
        return {};

    // Has to lie strictly between 0 and 1, because one branch divides by 1 - w and the other by w.
    const float w = rearWeightFraction;
    const float frontShare = 1.0f - w;
    const int lf = setupslots::cornerSlot(setupslots::WheelRate, setupslots::LF);
    const int rf = setupslots::cornerSlot(setupslots::WheelRate, setupslots::RF);
    const int lr = setupslots::cornerSlot(setupslots::WheelRate, setupslots::LR);
    const int rr = setupslots::cornerSlot(setupslots::WheelRate, setupslots::RR);
    // The twin is set first, so reading the left wheel below is right even when the right one was
    // clicked.
    slotRow(table, setupslots::twinSlot(slot)).Current = clicked.Current;
    if (slot == lf || slot == rf) {
        // With w = 0.6 and 200 in front, the rear gets 0.6 x 200 / 0.4 = 300. The limits of the
        // derived rows are not consulted.
        const float weighted = w * slotRow(table, lf).Current;
        const float rear = weighted / frontShare;
        slotRow(table, lr).Current = rear;
        slotRow(table, rr).Current = rear;
    } else {
        // The same relation solved for the front: 0.4 x 300 / 0.6 = 200.
        const float weighted = frontShare * slotRow(table, lr).Current;
        const float front = weighted / w;
        slotRow(table, lf).Current = front;
        slotRow(table, rf).Current = front;
    }
    StepOutcome outcome;
    outcome.accepted = true;
    outcome.valueLabels = {lf, rf, lr, rr};
    return outcome;
}

} // namespace tw::editing
