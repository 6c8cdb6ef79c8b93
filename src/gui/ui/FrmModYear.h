// The two "Mod Year Selection" dialogs that ask which mod a setup file belongs to when its name and
// format cannot tell. Each button of Command1 stands for one ModIndex; choosing one sets the result
// and closes the dialog; Cancel, Escape or closing it leaves no result.
#pragma once

#include "core/platform/Dialogs.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace tw {

// The width a dialog needs for its whole title to show in the window manager's title bar.
int titleWidth(const QString& title);

inline const QString ModYearNewFormatMessage =
    QStringLiteral("Tunewright cannot determine which mod this setup file is for, but it is definitely in the new "
                   "format.  Please select the mod year.");
inline const QString ModYearOldFormatMessage =
    QStringLiteral("Tunewright cannot determine which mod this setup file is for, but it is definitely a 1965 or "
                   "1967 file in the old format.  Please select the mod year.");

// Where one button of the Command1 array stands. The shown buttons, left to right, offer the mods of
// the dialog's question in the order modYearChoices gives them; a hidden one names its own mod.
struct ModYearButton
{
    int index; // Command1 index
    int left, top;
    bool shown;
    int16_t hiddenMod = -1;
};

class FrmModYear : public QDialog
{
    Q_OBJECT
public:
    std::array<QPushButton*, 6> Command1{}; // by index; nullptr where the dialog has no such button
    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* CancelButton = nullptr;

    // The ModIndex of the button chosen, or nothing when the dialog was closed without a choice.
    std::optional<int16_t> result() const { return m_result; }
    // The ModIndex that button index stands for.
    int16_t modIndexOf(int index) const;

protected:
    FrmModYear(const char* name, ModYearDialog question, QSize clientTwips, const QString& message, QRect labelTwips,
               QRect groupTwips, std::initializer_list<ModYearButton> buttons, QWidget* parent);

private:
    std::array<int16_t, 6> m_modIndex{};
    std::optional<int16_t> m_result;
};

// Long-format files: 1965, 1966, 1967, 1967F2, 1969, 1969EX.
class FrmModYear1 : public FrmModYear
{
    Q_OBJECT
public:
    explicit FrmModYear1(QWidget* parent = nullptr);
};

// Short-format files: 1965 or 1967.
class FrmModYear2 : public FrmModYear
{
    Q_OBJECT
public:
    explicit FrmModYear2(QWidget* parent = nullptr);
};

} // namespace tw
