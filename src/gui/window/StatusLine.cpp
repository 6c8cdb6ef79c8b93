#include "gui/window/StatusLine.h"

#include "core/files/SetupFileRules.h"
#include "core/platform/Paths.h"
#include "gui/ui/FormControls.h"
#include "gui/window/Directories.h"
#include "gui/window/FormState.h"

#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace tw {

namespace {

// Long enough to read the path, short enough not to stay after the user has moved on.
constexpr int ReportMessageMilliseconds = 15000;

} // namespace

QString saveTargetText(const FormState& state, const Directories& directories)
{
    const QString directory = directories.SetupDirectory();
    const QString fileName = state.Document.SetupFileName;
    // The default setup is never saved over: Save As names a new file in the same directory.
    if (fileops::isDefaultSetupName(fileName))
        return QStringLiteral("Save As saves to %1").arg(QDir::toNativeSeparators(directory));
    return QStringLiteral("Save writes to %1").arg(QDir::toNativeSeparators(paths::join(directory, fileName)));
}

void showSaveTarget(FormControls& controls, const FormState& state, const Directories& directories)
{
    if (controls.SaveTarget)
        controls.SaveTarget->setText(saveTargetText(state, directories));
}

void showReportWritten(const FormControls& controls, const QString& path)
{
    if (controls.window)
        controls.window->statusBar()->showMessage(
            QStringLiteral("Report written to %1").arg(QDir::toNativeSeparators(path)), ReportMessageMilliseconds);
}

} // namespace tw
