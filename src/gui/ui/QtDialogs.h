// The real Dialogs: Qt message boxes, Qt file dialogs, the two mod-year dialogs, the system beep and
// the wait cursor. Everything modal is owned by the given parent window.
#pragma once

#include "core/platform/Dialogs.h"

class QWidget;

namespace tw {

class QtDialogs : public Dialogs
{
public:
    // title: shown on message boxes that are given none (the program's title).
    QtDialogs(QWidget* parent, const QString& title);
    ~QtDialogs() override;
    // The window the dialogs are centred on and belong to, once it exists.
    void setParentWindow(QWidget* parent) { m_parent = parent; }

    void message(const QString& text, MessageIcon icon, const QString& title = QString()) override;
    bool askYesNo(const QString& text, const QString& title = QString()) override;
    SaveChoice askSaveChanges(const QString& fileName) override;
    FileDialogResult openFile(const FileDialogRequest& request) override;
    FileDialogResult saveFile(const FileDialogRequest& request) override;
    std::optional<int16_t> chooseModYear(ModYearDialog which) override;
    void beep() override;
    void setWaitCursor(bool on) override;

private:
    FileDialogResult runFileDialog(const FileDialogRequest& request, bool save);
    QString titleOr(const QString& title) const;

    QWidget* m_parent;
    QString m_title;
    bool m_waitCursor = false;
};

} // namespace tw
