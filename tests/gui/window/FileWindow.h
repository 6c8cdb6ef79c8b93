// A started window for the file command tests, with the setups they open made from the shipped default
// setups, and a picture of everything the user sees and a later Save would write, so a test can say
// "nothing changed" in one comparison.
#pragma once

#include "common/FormHarness.h"
#include "gui/window/WindowHandlers.h"

#include "core/setup/SetupImage.h"

#include <QStringList>
#include <memory>

namespace tw::test {

class FileWindow
{
public:
    // Starts on the 1967 default (chassis 0, formula 0, player Ann, track Monza) unless told otherwise.
    explicit FileWindow(const SavedChoices& choices = {});

    FormHarness h;
    StartupForm& form() { return *h.form; }
    FormState& state() { return h.state(); }
    FormControls& controls() { return h.controls(); }
    ScriptedDialogs& dialogs() { return h.dialogs; }
    WindowHandlers& handlers() { return h.form->handlers(); }

    // The bytes of a shipped default setup ("67", "69", ...).
    QByteArray defaultBytes(const QString& stem) const;
    // Puts a file into a player's track directory and returns its path.
    QString put(const QString& name, const QByteArray& bytes, const QString& player = "Ann",
                const QString& track = "Monza") const;
    // Opens path through the menu command, answering the mod-year dialog when one is given. Questions
    // asked before the open dialog must already be expected.
    struct ModYearAnswer
    {
        ModYearDialog dialog;
        std::optional<int16_t> choice;
    };
    void open(const QString& path, std::optional<ModYearAnswer> modYear = std::nullopt);

    // Image bytes, file name, indices, flags, every value, label, list and box, one line each.
    QStringList shown();
};

// A setup image with a float or an integer changed at a byte offset.
QByteArray withFloat(QByteArray bytes, int offset, float value);
QByteArray withInteger(QByteArray bytes, int offset, int32_t value);

} // namespace tw::test
