/*
 * Turns the open setup into a share code, a QR code or a printed sheet, and turns a pasted code
 * back into a comparison or a file. Menu actions reach the handlers, which open modal dialogs; the
 * share code dialogs call back through the function table from actions(). Outgoing codes pass
 * through currentCode, and codes to be compared or saved pass through readChecked, so both paths
 * report failure by showing a message and returning nothing. The setup, its place on disk and its
 * message boxes are fetched from OpenSetup at each call, so a command works on the setup as it is
 * at that moment.
 */
#include "gui/tools/ShareCommands.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/files/FileMessages.h"
#include "core/files/SetupFileRules.h"
#include "core/library/SetupNotes.h"
#include "core/platform/Files.h"
#include "core/platform/Paths.h"
#include "core/settings/SetupDirectories.h"
#include "core/setup/SetupFile.h"
#include "gui/tools/ShareDialogs.h"
#include "gui/ui/ToolWindowPlacement.h"
#include "gui/window/OpenSetup.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>

namespace tw {

namespace {

// A null before appends the item to the end of the menu, as insertAction defines it. The menu is
// the action's parent and deletes it, so the pointers kept by ShareCommands stay valid only as
// long as the menus do.
QAction* addAction(QMenu& menu, QAction* before, const char* name, const QString& caption,
                   const QKeySequence& shortcut = {})
{
    auto* action = new QAction(caption, &menu);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    menu.insertAction(before, action);
    return action;
}

} // namespace

// The setup is the QObject parent, so this object is deleted with it and the m_setup reference
// cannot dangle.
ShareCommands::ShareCommands(OpenSetup& setup, QMenu& fileMenu, QAction* beforeItem, QMenu& editMenu)
    : QObject(&setup), m_setup(setup)
{
    editMenu.addSeparator();
    m_copy = addAction(editMenu, nullptr, "MnuCopyShareCode", QStringLiteral("&Copy Share Code..."),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_paste = addAction(editMenu, nullptr, "MnuPasteShareCode", QStringLiteral("&Paste Share Code..."),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));

    QMenu* share = new QMenu(QStringLiteral("S&hare"), &fileMenu);
    share->setObjectName("MnuShare");
    share->menuAction()->setObjectName("MnuShare");
    // Each insertion goes directly before beforeItem, so the items appear in the order they are
    // added here: Share, Print, Export, the separator, then beforeItem itself. Moving these calls
    // reorders the menu.
    fileMenu.insertMenu(beforeItem, share);
    m_qr = addAction(*share, nullptr, "MnuShowQrCode", QStringLiteral("Show &QR Code..."));
    m_print =
        addAction(fileMenu, beforeItem, "MnuPrintSheet", QStringLiteral("&Print Setup Sheet..."), QKeySequence::Print);
    m_pdf = addAction(fileMenu, beforeItem, "MnuExportSheet", QStringLiteral("Export Setup Sheet as P&DF..."));
    fileMenu.insertSeparator(beforeItem);

    connect(m_copy, &QAction::triggered, this, &ShareCommands::MnuCopyShareCode_Click);
    // The menu item opens the paste dialog whatever the clipboard holds, unlike the window
    // shortcut below, which ignores text without a code prefix.
    connect(m_paste, &QAction::triggered, this,
            [this] { MnuPasteShareCode_Click(QGuiApplication::clipboard()->text()); });
    connect(m_qr, &QAction::triggered, this, &ShareCommands::MnuShowQrCode_Click);
    connect(m_print, &QAction::triggered, this, &ShareCommands::MnuPrintSheet_Click);
    connect(m_pdf, &QAction::triggered, this, &ShareCommands::MnuExportSheet_Click);

    // A code pasted anywhere in the window; a text field with the focus takes Ctrl+V itself first.
    auto* paste = new QShortcut(QKeySequence::Paste, &setup.mainWindow());
    // WindowShortcut lets the keys work whichever child of the main window has the focus, but not
    // in other top-level windows.
    paste->setContext(Qt::WindowShortcut);
    connect(paste, &QShortcut::activated, this, [this] {
        const QString text = QGuiApplication::clipboard()->text();
        if (text.contains(sharing::CodePrefix, Qt::CaseInsensitive))
            MnuPasteShareCode_Click(text);
    });
}

void ShareCommands::warn(const QString& text)
{
    m_setup.dialogs().message(text, MessageIcon::Warning);
}

QString ShareCommands::trackFolder() const
{
    const SetupPlace place = m_setup.place();
    return settings::setupDirectoryPath(place.installDir, place.player, place.track);
}

// A setup without a file path has nowhere to keep notes beside it, so it yields an empty string
// without a read.
QString ShareCommands::currentNotes() const
{
    const QString path = m_setup.place().filePath;
    return path.isEmpty() ? QString() : library::readNotes(path);
}

// Works in two steps that can each fail: the document becomes a SharedSetup, then that is encoded
// as text. The first failure is a UserMessage and the second a ShareFailure, hence the two ways of
// showing it. Callers must not add a message of their own on nullopt.
std::optional<QString> ShareCommands::currentCode(bool withNotes)
{
    const auto shared = sharing::sharedSetupOf(m_setup.document(), withNotes ? currentNotes() : QString());
    if (const UserMessage* failure = std::get_if<UserMessage>(&shared)) {
        m_setup.dialogs().show(*failure);
        return std::nullopt;
    }
    const auto code = sharing::shareCode(std::get<sharing::SharedSetup>(shared));
    if (const sharing::ShareFailure* failure = std::get_if<sharing::ShareFailure>(&code)) {
        warn(failure->text);
        return std::nullopt;
    }
    return std::get<QString>(code);
}

// Decodes the text, then asks problemFor whether the result can be used with this installation.
// With sameCar the open document is passed along to be checked against, as a comparison needs;
// saving passes null and so leaves the open document out of the check.
std::optional<sharing::SharedSetup> ShareCommands::readChecked(const QString& text, bool sameCar)
{
    auto read = sharing::readShareCode(text);
    if (const sharing::ShareFailure* failure = std::get_if<sharing::ShareFailure>(&read)) {
        warn(failure->text);
        return std::nullopt;
    }
    const sharing::SharedSetup& shared = std::get<sharing::SharedSetup>(read);
    const SetupDocument& current = m_setup.document();
    if (const auto problem = sharing::problemFor(shared, m_setup.place().installDir, sameCar ? &current : nullptr)) {
        warn(problem->text);
        return std::nullopt;
    }
    // read is deliberately not const, so the setup can be moved out of the variant instead of
    // copied. The reference shared refers to the same object and must not be used after this.
    return std::move(std::get<sharing::SharedSetup>(read));
}

// Only decodes the text, without readChecked's test against the installation, and returns a
// failure as text instead of showing a message. It can therefore run at each edit of the paste
// field; a code it describes may still be refused by compareCode or saveCode.
QString ShareCommands::describeCode(const QString& text) const
{
    const auto read = sharing::readShareCode(text);
    if (const sharing::ShareFailure* failure = std::get_if<sharing::ShareFailure>(&read))
        return failure->text;
    const sharing::SharedSetup& shared = std::get<sharing::SharedSetup>(read);
    // The single arg call with several strings fills the places in one pass, so a file name that
    // itself contains %2 is left as it is. Chained arg calls would substitute into it.
    return QStringLiteral("%1: %2 (%3)%4")
        .arg(shared.fileName, catalogue::chassisName(shared.mod, shared.chassis), catalogue::modName(shared.mod),
             shared.notes.isEmpty() ? QString() : QStringLiteral(", with notes"));
}

bool ShareCommands::compareCode(const QString& text)
{
    const std::optional<sharing::SharedSetup> shared = readChecked(text, true);
    if (!shared)
        return false;
    auto opened = sharing::sharedDocument(*shared, m_setup.place().programDir, m_setup.document());
    if (const sharing::ShareFailure* failure = std::get_if<sharing::ShareFailure>(&opened)) {
        warn(failure->text);
        return false;
    }
    m_setup.compareWith(std::get<SetupDocument>(opened), QStringLiteral("Share code: ") + shared->fileName);
    return true;
}

// Checks first, asks for a name second and writes last, so a bad code never brings up the file
// dialog and a cancel leaves the disk untouched.
bool ShareCommands::saveCode(const QString& text)
{
    const std::optional<sharing::SharedSetup> shared = readChecked(text, false);
    if (!shared)
        return false;
    // Only a setup the program can show is written, as Open would take it.
    if (auto opened = sharing::sharedDocument(*shared, m_setup.place().programDir, m_setup.document());
        std::holds_alternative<sharing::ShareFailure>(opened)) {
        warn(std::get<sharing::ShareFailure>(opened).text);
        return false;
    }
    const QString extension = catalogue::setupExtension(shared->mod, shared->chassis, shared->formula);
    FileDialogRequest request;
    request.filter = "." + extension;
    request.overwritePrompt = true;
    request.title = QStringLiteral("Save Shared Setup As");
    request.initialName = paths::join(trackFolder(), shared->fileName);
    const FileDialogResult chosen = m_setup.dialogs().saveFile(request);
    if (chosen.cancelled)
        return false;
    const fileops::SaveAsName name = fileops::saveAsName(chosen.path, chosen.fileTitle, extension);
    // The file dialog's overwrite prompt covers only the path the user chose. When saveAsName
    // returns a different one that already exists, the user has not been asked about that file
    // yet, so the question is put here.
    if (name.path != chosen.path && FileExists(name.path) && !m_setup.dialogs().askYesNo(fileops::messages::Overwrite))
        return false;
    if (!WriteSetupFile(name.path, SetupImage(shared->bytes))) {
        warn(fileops::messages::saveNotWritten(name.path));
        return false;
    }
    if (!shared->notes.isEmpty())
        library::writeNotes(name.path, shared->notes);
    // Emitted only once the setup file is written, and after the notes, so listeners never hear of
    // a cancelled or failed save. It carries the shared bytes, not those of the open document.
    emit m_setup.setupSaved(name.path, shared->bytes);
    return true;
}

SheetInput ShareCommands::sheetInput() const
{
    const SetupPlace place = m_setup.place();
    // The values are matched to SheetInput by position. Player and track are both strings, so
    // swapping them would still compile and print each under the other's heading.
    return {m_setup.document(), m_setup.displayOptions(), place.player,
            place.track,        QDate::currentDate(),     currentNotes()};
}

bool ShareCommands::exportSheet(const QString& path)
{
    if (writeSetupSheetPdf(path, sheetInput()))
        return true;
    warn(QStringLiteral("The setup sheet could not be written to %1.").arg(path));
    return false;
}

void ShareCommands::MnuCopyShareCode_Click()
{
    // A trial run whose code is thrown away: if the setup cannot be shared, the message appears
    // now and no empty dialog follows. The dialog asks for the code again itself, since its notes
    // box can change it.
    if (!currentCode(false))
        return;
    CopyShareCodeDialog dialog(actions(), &m_setup.mainWindow());
    dialog.exec();
}

void ShareCommands::MnuPasteShareCode_Click(const QString& text)
{
    PasteShareCodeDialog dialog(actions(), text, &m_setup.mainWindow());
    dialog.exec();
}

void ShareCommands::MnuShowQrCode_Click()
{
    // The code is made once, without notes, and handed over as a fixed string; unlike the copy
    // dialog, the QR dialog has no way to ask for another.
    const std::optional<QString> code = currentCode(false);
    if (!code)
        return;
    QrCodeDialog dialog(*code, m_setup.document().SetupFileName, m_setup.dialogs(), trackFolder(),
                        &m_setup.mainWindow());
    placeToolWindow(dialog, m_setup.mainWindow());
    dialog.exec();
}

void ShareCommands::printSheet(QPrinter& printer)
{
    // Full page mode puts the origin at the corner of the paper instead of inside the printer's
    // margins, which the edge to edge layout relies on. It is set here too because this method
    // accepts any printer, not just the one prepared by MnuPrintSheet_Click.
    printer.setFullPage(true);
    paintSetupSheetOn(printer, sheetInput());
}

void ShareCommands::MnuPrintSheet_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    // Page size and document name are set before the dialog is built, so it opens with them as its
    // starting values.
    printer.setPageSize(sheetPageSize(m_setup.displayOptions().locale));
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Setup sheet: ") + m_setup.document().SetupFileName);
    QPrintDialog dialog(&printer, &m_setup.mainWindow());
    dialog.setWindowTitle(QStringLiteral("Print Setup Sheet"));
    if (dialog.exec() == QDialog::Accepted)
        printSheet(printer);
}

void ShareCommands::MnuExportSheet_Click()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("PDF document (*.pdf)|*.pdf");
    request.overwritePrompt = true;
    request.title = QStringLiteral("Export Setup Sheet as PDF");
    const QString name = m_setup.document().SetupFileName;
    // Takes the name up to its first dot: Fast.one.abc suggests "Fast sheet.pdf", so further
    // dotted parts are dropped along with the extension.
    request.initialName = paths::join(trackFolder(), name.section('.', 0, 0) + QStringLiteral(" sheet.pdf"));
    const FileDialogResult chosen = m_setup.dialogs().saveFile(request);
    if (!chosen.cancelled)
        exportSheet(chosen.path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? chosen.path
                                                                                     : chosen.path + ".pdf");
}

// The functions capture this, so a dialog holding them must not outlive the ShareCommands object.
// The handlers keep to that by running their dialogs on the stack with exec().
ShareActions ShareCommands::actions()
{
    return {[this] { return currentNotes(); }, [this](bool withNotes) { return currentCode(withNotes); },
            [this](const QString& text) { return describeCode(text); },
            [this](const QString& text) { return compareCode(text); },
            [this](const QString& text) { return saveCode(text); }};
}

} // namespace tw
