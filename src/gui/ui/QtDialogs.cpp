/*
 * Puts the program's questions, messages and file choices to the user through modal Qt dialogs,
 * and translates between its own request and result types and Qt's. Each call builds its dialog on
 * the stack, runs it and returns the answer once it closes. The parent window and default title
 * are shared by the calls, and the wait cursor is the one state that changes between them.
 */
#include "gui/ui/QtDialogs.h"

#include "core/files/FileDialogFilter.h"
#include "gui/ui/FrmModYear.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace tw {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

QtDialogs::QtDialogs(QWidget* parent, const QString& title) : m_parent(parent), m_title(title) {}

QtDialogs::~QtDialogs()
{
    // Gives back the override cursor if it is still on; it belongs to the whole application and
    // would outlast this object.
    setWaitCursor(false);
}

QString QtDialogs::titleOr(const QString& title) const
{
    return title.isEmpty() ? m_title : title;
}

void QtDialogs::message(const QString& text, MessageIcon icon, const QString& title)
{
    QMessageBox box(qtIcon(icon), titleOr(title), text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool QtDialogs::askYesNo(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, titleOr(title), text, QMessageBox::Yes | QMessageBox::No, m_parent);
    return box.exec() == QMessageBox::Yes;
}

SaveChoice QtDialogs::askSaveChanges(const QString& fileName)
{
    QMessageBox box(QMessageBox::Question, m_title, saveChangesQuestion(fileName),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_parent);
    box.button(QMessageBox::Save)->setText(QStringLiteral("&Save"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("&Don't Save"));
    // Enter and Escape both cancel, so neither key can discard changes by accident.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::DontSave;
    // Anything other than the two explicit answers keeps the user where they were.
    default:
        return SaveChoice::Cancel;
    }
}

FileDialogResult QtDialogs::runFileDialog(const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);

    const InitialName initial = splitInitialName(request.initialName);
    QStringList filters = toQtFilters(request.filter);
    // With no filter in the request, a pattern found in the initial name serves as the filter.
    if (filters.isEmpty() && !initial.pattern.isEmpty())
        filters = toQtFilters(initial.pattern);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The request counts filters from 1: 2 selects index 1, while 0 or a number past the end
        // falls back to the first filter.
        const int selected = request.selectedFilter - 1;
        dialog.selectNameFilter(filters.value(selected >= 0 && selected < filters.size() ? selected : 0));
    }
    if (!initial.directory.isEmpty())
        dialog.setDirectory(initial.directory);
    if (!initial.fileName.isEmpty())
        dialog.selectFile(initial.fileName);

    FileDialogResult result;
    // A dismissed dialog, or one without a selection, returns the result with its default values;
    // cancelled is cleared only once there is a path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return result;
    result.cancelled = false;
    result.path = dialog.selectedFiles().first();
    result.fileTitle = QFileInfo(result.path).fileName();
    return result;
}

FileDialogResult QtDialogs::openFile(const FileDialogRequest& request)
{
    return runFileDialog(request, false);
}

FileDialogResult QtDialogs::saveFile(const FileDialogRequest& request)
{
    return runFileDialog(request, true);
}

std::optional<int16_t> QtDialogs::chooseModYear(ModYearDialog which)
{
    // The two kinds of request have separate forms, but both are run to the end and then asked for
    // their result.
    if (which == ModYearDialog::NewFormat) {
        FrmModYear1 dialog(m_parent);
        dialog.exec();
        return dialog.result();
    }
    FrmModYear2 dialog(m_parent);
    dialog.exec();
    return dialog.result();
}

void QtDialogs::beep()
{
    QApplication::beep();
}

// The old cursor was a state, not a stack: switching it on twice needs only one switch off.
void QtDialogs::setWaitCursor(bool on)
{
    // Qt keeps override cursors on a stack. Acting only on a change pairs each push with one pop,
    // so a repeated switch off cannot remove a cursor set elsewhere.
    if (on == m_waitCursor)
        return;
    m_waitCursor = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace tw
