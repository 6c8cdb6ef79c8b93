// Help > About: what the program is, its version and maker, its licence and the Qt it runs on, with
// About Qt. Window-modal: the main window waits until it is closed.
#pragma once

#include "core/platform/Platform.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tw {

inline const QString ProgramDescription =
    QStringLiteral("Edits the chassis setup files of the Kvo racing simulator, byte for byte.");
inline const QString ProgramLicence =
    QStringLiteral("Free software under the GNU General Public License, version 3 or later.");

class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    // historyDatabase: the setup history's file, shown when there is one.
    AboutDialog(const VersionInfo& version, const QString& historyDatabase, QWidget* parent);

    QLabel* Text = nullptr;
    QPushButton* AboutQt = nullptr;
    QPushButton* CloseButton = nullptr;
};

} // namespace tw
