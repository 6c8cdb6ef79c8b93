/*
 * Builds the modal dialogs for copying, pasting and picturing a share code. The copy and paste
 * dialogs hold no setup; they call the functions in ShareActions, which show their own error
 * messages and report success by their result. The dialogs use that result to decide whether to
 * close, so a failed attempt leaves the paste dialog open with its text intact. The QR dialog
 * works from a code passed to it once and draws it separately for the screen and for the PNG file.
 */
#include "gui/tools/ShareDialogs.h"

#include "core/platform/Dialogs.h"
#include "core/platform/Paths.h"
#include "core/sharing/ShareCode.h"
#include "gui/tools/QrImage.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw {

namespace {

// The font must be set before the width is measured: the minimum is 60 average characters of the
// fixed-width font, not of the dialog's default one. A longer code scrolls within the field.
QLineEdit* codeLine(QWidget* parent, const QString& accessibleName)
{
    auto* line = new QLineEdit(parent);
    line->setObjectName("ShareCode");
    line->setAccessibleName(accessibleName);
    line->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    line->setMinimumWidth(line->fontMetrics().averageCharWidth() * 60);
    return line;
}

// The first code in text, or text itself when it holds none.
QString codeIn(const QString& text)
{
    // The prefix is matched in any letter case and the code runs to the next white space. With
    // PREFIX standing for CodePrefix, "try PREFIX1:abc today" gives "PREFIX1:abc", so a code can
    // be picked out of a whole chat message.
    const qsizetype start = text.indexOf(sharing::CodePrefix, 0, Qt::CaseInsensitive);
    if (start < 0)
        return text.trimmed();
    qsizetype end = start;
    while (end < text.size() && !text[end].isSpace())
        ++end;
    return text.mid(start, end - start);
}

// Modules this many pixels wide read well with a phone held at arm's length from a screen.
constexpr int ScreenModulePixels = 4;
// Twice the on-screen module size, and independent of the screen's scaling.
constexpr int PngModulePixels = 8;

} // namespace

// Takes the notes state once, at opening: without notes the box is disabled and stays unchecked,
// so showCode asks for a code without them.
CopyShareCodeDialog::CopyShareCodeDialog(ShareActions commands, QWidget* parent)
    : QDialog(parent), m_commands(std::move(commands))
{
    setWindowTitle(QStringLiteral("Copy Share Code"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Anyone with Tunewright can paste this line to compare it with their setup or save it."), this));
    m_code = codeLine(this, QStringLiteral("Share Code"));
    m_code->setReadOnly(true);
    layout->addWidget(m_code);
    m_notes = new QCheckBox(QStringLiteral("Include &notes"), this);
    m_notes->setObjectName("IncludeNotes");
    const bool hasNotes = !m_commands.currentNotes().isEmpty();
    m_notes->setEnabled(hasNotes);
    m_notes->setToolTip(hasNotes ? QStringLiteral("Add the notes kept beside this setup to the code")
                                 : QStringLiteral("This setup has no notes"));
    layout->addWidget(m_notes);
    m_length = new QLabel(this);
    layout->addWidget(m_length);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* copyButton = buttons->addButton(QStringLiteral("&Copy"), QDialogButtonBox::AcceptRole);
    copyButton->setDefault(true);
    layout->addWidget(buttons);
    // The clicked signal comes from the user's clicks but not from setChecked, so code that sets
    // the box itself does not refresh the shown line.
    connect(m_notes, &QCheckBox::clicked, this, &CopyShareCodeDialog::showCode);
    connect(copyButton, &QPushButton::clicked, this, &CopyShareCodeDialog::copy);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Must come after the field, the box and the length label exist, since showCode uses all
    // three.
    showCode();
    copyButton->setFocus();
}

// Asks for a fresh code each time the notes box is clicked. When that fails, currentCode has
// already shown its message; the field is emptied and the label reads "0 characters", so an old
// code never stays beside a changed box.
void CopyShareCodeDialog::showCode()
{
    const std::optional<QString> code = m_commands.currentCode(m_notes->isChecked());
    m_code->setText(code.value_or(QString()));
    // Setting the text leaves the cursor at the end, which would scroll a long code so that its
    // prefix is out of sight.
    m_code->setCursorPosition(0);
    m_length->setText(QStringLiteral("%1 characters").arg(m_code->text().size()));
}

void CopyShareCodeDialog::copy()
{
    // With no code to give, the clipboard keeps its contents and the dialog stays open.
    if (m_code->text().isEmpty())
        return;
    QGuiApplication::clipboard()->setText(m_code->text());
    accept();
}

PasteShareCodeDialog::PasteShareCodeDialog(ShareActions commands, const QString& text, QWidget* parent)
    : QDialog(parent), m_commands(std::move(commands))
{
    setWindowTitle(QStringLiteral("Paste Share Code"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("&Share code:"), this);
    layout->addWidget(label);
    m_code = codeLine(this, QStringLiteral("Share Code"));
    m_code->setPlaceholderText(sharing::CodePrefix + QStringLiteral("1:..."));
    label->setBuddy(m_code);
    layout->addWidget(m_code);
    m_holds = new QLabel(this);
    m_holds->setObjectName("CodeHolds");
    m_holds->setWordWrap(true);
    layout->addWidget(m_holds);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // The accept role only places the button; the box's accepted signal is not connected, so
    // pressing it does not close the dialog by itself.
    m_compare = buttons->addButton(QStringLiteral("C&ompare"), QDialogButtonBox::AcceptRole);
    m_compare->setDefault(true);
    m_save = buttons->addButton(QStringLiteral("Save Shared Setup &As..."), QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);

    // Describes the code at each change, typed or set by program. An empty field clears the line
    // instead of showing an error before anything has been entered.
    connect(m_code, &QLineEdit::textChanged, this, [this] {
        m_holds->setText(m_code->text().isEmpty() ? QString() : m_commands.describeCode(m_code->text()));
    });
    // Closes only when the comparison opened. After a failure, or a cancelled save in the handler
    // below, the user can correct the code or choose the other button.
    connect(m_compare, &QPushButton::clicked, this, [this] {
        if (m_commands.compareCode(m_code->text()))
            accept();
    });
    connect(m_save, &QPushButton::clicked, this, [this] {
        if (m_commands.saveCode(m_code->text()))
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The field is filled only if text really holds a code; codeIn returns other text trimmed, and
    // the second test keeps that out. This has to follow the textChanged connection, or the
    // description of a code given at opening would stay blank.
    m_code->setText(codeIn(text).contains(sharing::CodePrefix, Qt::CaseInsensitive) ? codeIn(text) : QString());
    m_code->setCursorPosition(0);
}

QrCodeDialog::QrCodeDialog(const QString& code, const QString& fileName, Dialogs& dialogs, const QString& folder,
                           QWidget* parent)
    : QDialog(parent), m_code(code), m_fileName(fileName), m_dialogs(dialogs), m_folder(folder)
{
    setWindowTitle(QStringLiteral("QR Code - ") + fileName);
    auto* layout = new QVBoxLayout(this);
    m_picture = new QLabel(this);
    m_picture->setObjectName("QrCode");
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setAccessibleName(QStringLiteral("QR code of the share code"));
    // Drawn at the screen's own pixels, so that modules stay sharp on a scaled screen.
    const qreal ratio = devicePixelRatioF();
    // Each module gets a whole number of device pixels, and the image's ratio is then set so that
    // it still measures 4 logical pixels. At a screen ratio of 1.25 a module is 5 pixels and the
    // image ratio 5 / 4 = 1.25; at 1.5 it is 6 pixels and 1.5.
    QImage image = qrImage(code.toLatin1(), qRound(ScreenModulePixels * ratio));
    image.setDevicePixelRatio(qRound(ScreenModulePixels * ratio) / qreal(ScreenModulePixels));
    m_picture->setPixmap(QPixmap::fromImage(image));
    layout->addWidget(m_picture);
    layout->addWidget(new QLabel(QStringLiteral("Scan it with a phone to carry the setup's share code."), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* save = buttons->addButton(QStringLiteral("&Save as PNG..."), QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);
    connect(save, &QPushButton::clicked, this, &QrCodeDialog::saveAsPng);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Fixes the dialog at the size its contents ask for, so it cannot be dragged smaller than the
    // picture.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Draws the code anew instead of saving the label's picture, so the file has the same size on any
// screen.
QImage QrCodeDialog::pngImage() const
{
    return qrImage(m_code.toLatin1(), PngModulePixels);
}

// The setup's full file name is kept in the suggestion, so Fast.abc becomes Fast.abc.png. The
// dialog stays open afterwards, whether the image was saved, cancelled or failed.
void QrCodeDialog::saveAsPng()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("PNG image (*.png)|*.png");
    request.overwritePrompt = true;
    request.title = QStringLiteral("Save QR Code as PNG");
    request.initialName = paths::join(m_folder, m_fileName + QStringLiteral(".png"));
    const FileDialogResult chosen = m_dialogs.saveFile(request);
    if (chosen.cancelled)
        return;
    const QString path =
        chosen.path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? chosen.path : chosen.path + ".png";
    if (!pngImage().save(path, "PNG"))
        m_dialogs.message(QStringLiteral("The QR code could not be saved to %1.").arg(path), MessageIcon::Warning);
}

} // namespace tw
