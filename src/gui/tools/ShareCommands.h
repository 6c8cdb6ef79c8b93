// Sharing the setup being edited, beside the main window: Edit > Copy Share Code and Paste Share Code
// (also Ctrl+V anywhere in the main window outside a text field, when the clipboard holds a code),
// File > Share > Show QR Code, and the setup sheet (File > Print Setup Sheet, Export Setup Sheet as PDF).
//
// The commands see the setup only through OpenSetup. A pasted code is read and checked in the core
// (sharing/ShareCode) and opens in a compare window as the other setup, where Use All and Use Other
// Value take it as undoable edits; a bad code gives one message and changes nothing.
#pragma once

#include "core/sharing/ShareCode.h"
#include "gui/tools/SetupSheet.h"
#include "gui/tools/ShareDialogs.h"

#include <QObject>
#include <QString>
#include <optional>

class QAction;
class QMenu;
class QPrinter;

namespace tw {

class OpenSetup;

class ShareCommands : public QObject
{
    Q_OBJECT
public:
    // Adds the Share submenu and the setup sheet items to fileMenu before beforeItem, and the share code
    // items to the end of editMenu.
    ShareCommands(OpenSetup& setup, QMenu& fileMenu, QAction* beforeItem, QMenu& editMenu);

    // The code of the setup as it now is, with its notes when asked; nothing after its message.
    std::optional<QString> currentCode(bool withNotes);
    // The notes kept beside the setup's file; empty for a default or a setup without notes.
    QString currentNotes() const;
    // The code's setup in a compare window ("Compare - Share code: <file name>"); false after the one
    // message that says why not.
    bool compareCode(const QString& text);
    // Save Shared Setup As...: the code's setup written whole into a file the user names, in the current
    // player's track folder; false when nothing was written (after its message, unless cancelled).
    bool saveCode(const QString& text);
    // What a code holds, in a line for the paste dialog, or why it is not one.
    QString describeCode(const QString& text) const;
    // The above, for the dialogs.
    ShareActions actions();

    SheetInput sheetInput() const;
    // Export Setup Sheet as PDF to path; false after its message.
    bool exportSheet(const QString& path);
    // The sheet on a printer the print dialog has set up, on the locale's paper, edge to edge.
    void printSheet(QPrinter& printer);

    QAction* copyAction() const { return m_copy; }
    QAction* pasteAction() const { return m_paste; }
    QAction* qrAction() const { return m_qr; }
    QAction* printAction() const { return m_print; }
    QAction* pdfAction() const { return m_pdf; }

    // The menu items' handlers: each opens its dialog.
    void MnuCopyShareCode_Click();
    void MnuPasteShareCode_Click(const QString& text);
    void MnuShowQrCode_Click();
    void MnuPrintSheet_Click();
    void MnuExportSheet_Click();

private:
    std::optional<sharing::SharedSetup> readChecked(const QString& text, bool sameCar);
    void warn(const QString& text);
    QString trackFolder() const;

    OpenSetup& m_setup;
    QAction* m_copy;
    QAction* m_paste;
    QAction* m_qr;
    QAction* m_print;
    QAction* m_pdf;
};

} // namespace tw
