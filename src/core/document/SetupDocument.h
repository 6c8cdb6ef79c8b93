// The edited setup as one value: everything a Save writes and everything the window shows of the setup.
// Commands take a document and return a new one; the window shows a document with one render, and the
// undo history keeps documents. Copies are cheap: the image and the tables are implicitly shared.
//
// A document also remembers the content it had when it was last opened or saved (its base), so
// "changed" is a comparison of content, not a flag that any click sets.
#pragma once

#include "core/setup/SetupCodec.h"
#include "core/setup/SetupImage.h"
#include "core/setup/SetupTables.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace tw {

struct SetupContent
{
    SetupImage Image;
    SetupDataTable SetupData;
    SetupDataText SetupText;
    GearDataTable GearData;
    int16_t ModIndex = 0;
    int16_t ChassisIndex = 0;
    int16_t FormulaIndex = 0;
    // Positions of the drivetrain lists, indexed like Combo1.
    DrivetrainPositions Drivetrain;
    // The Asymmetric Adjust box: sides may differ, written as a 0 symmetry byte.
    bool AsymmetricChecked = false;
    // The format Save As writes: short or long.
    bool ShortFormat = false;
    // The file's name without directory.
    QString SetupFileName;

    // Equal when the user's edits are: the bytes Save rewrites from the tables (slot fields, the symmetry
    // byte) and the gear ratios, which follow the gear sets, do not count.
    bool operator==(const SetupContent& other) const;
};

class SetupDocument : public SetupContent
{
public:
    // Takes another content (an undo step's) and keeps the base: what is on disk has not changed.
    void replaceContent(const SetupContent& content) { static_cast<SetupContent&>(*this) = content; }
    // The content as it now is becomes the base: after an open or a save.
    void markUnchanged() { m_base = std::make_shared<const SetupContent>(*this); }
    // True while the content differs from what was last opened or saved.
    bool isModified() const { return !m_base || !(static_cast<const SetupContent&>(*this) == *m_base); }
    // True when both documents stand for the same opened or saved file content.
    bool sameBase(const SetupDocument& other) const { return m_base == other.m_base; }
    // Takes other's base: a document kept in the undo history learns of a save made since.
    void takeBase(const SetupDocument& other) { m_base = other.m_base; }
    // The content as last opened or saved; the document itself before it was first marked.
    const SetupContent& base() const { return m_base ? *m_base : *this; }

    // Documents are equal when what the user edits is; the base is history, not content.
    bool operator==(const SetupDocument& other) const
    {
        return static_cast<const SetupContent&>(*this) == static_cast<const SetupContent&>(other);
    }

private:
    std::shared_ptr<const SetupContent> m_base;
};

} // namespace tw
