#include "gui/window/StatusLine.h"

#include "core/files/SetupFileRules.h"
#include "core/platform/Paths.h"
#include "gui/ui/FormControls.h"
#include "gui/window/Directories.h"
#include "gui/window/FormState.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QTimer>

namespace tw {

namespace {

// Long enough to read the path, short enough not to stay after the user has moved on.
constexpr int ReportMessageMilliseconds = 15000;
// The time until which the line shows a note instead of the save target.
constexpr const char* NoteUntil = "noteUntil";

QString formatName(const SetupImage& image)
{
    return image.isLong() ? QStringLiteral("long") : QStringLiteral("short");
}

} // namespace

QString saveTargetText(FormContext& ctx)
{
    const QString directory = ctx.directories->SetupDirectory();
    const QString fileName = ctx.state.Document.SetupFileName;
    // The default setup is never saved over: Save As names a new file in the same directory.
    if (fileops::isDefaultSetupName(fileName))
        return QStringLiteral("Save As saves to %1").arg(QDir::toNativeSeparators(directory));
    const QString target = QDir::toNativeSeparators(paths::join(directory, fileName));
    // An import took another file's format: Save no longer writes the format the file has on disk.
    const std::optional<files::FileStamp>& file = ctx.state.DocumentFile;
    const SetupImage& image = ctx.state.Document.Image;
    if (file && file->size != image.size())
        return QStringLiteral("Save writes the %1 format to %2").arg(formatName(image), target);
    return QStringLiteral("Save writes to %1").arg(target);
}

void showSaveTarget(FormContext& ctx)
{
    QLabel* line = ctx.controls.SaveTarget;
    if (!line)
        return;
    const QDateTime noteUntil = line->property(NoteUntil).toDateTime();
    if (noteUntil.isValid() && QDateTime::currentDateTime() < noteUntil)
        return;
    line->setText(saveTargetText(ctx));
}

void showReportWritten(FormContext& ctx, const QString& path)
{
    // In the line itself: it stretches over the whole bar, where a temporary message would get no room.
    QLabel* line = ctx.controls.SaveTarget;
    if (!line)
        return;
    line->setText(QStringLiteral("Report written to %1").arg(QDir::toNativeSeparators(path)));
    line->setProperty(NoteUntil, QDateTime::currentDateTime().addMSecs(ReportMessageMilliseconds));
    QTimer::singleShot(ReportMessageMilliseconds, line, [&ctx, line] {
        line->setProperty(NoteUntil, QDateTime());
        showSaveTarget(ctx);
    });
}

} // namespace tw
