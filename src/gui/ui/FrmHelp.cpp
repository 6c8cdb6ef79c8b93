#include "gui/ui/FrmHelp.h"

#include "gui/ui/Resources.h"
#include "gui/ui/Twips.h"

#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace tw {

namespace {

const QSize OutsideSize = scaledPixels(QRect(0, 0, 9600, 7200), 1.0f, 1.0f).size();

QPointer<FrmHelp>& instance()
{
    static QPointer<FrmHelp> help;
    return help;
}

} // namespace

QString helpTextFromBytes(const QByteArray& bytes)
{
    QString text = QString::fromLatin1(bytes);
    // A lone CR would also end a line in the text box, so a CR LF pair would show as two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString loadHelpText(const QString& path)
{
    ensureResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return helpTextFromBytes(file.readAll());
}

FrmHelp::FrmHelp(const QString& manualPath, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("FrmHelp");
    setWindowTitle("Tunewright Help");
    setAttribute(Qt::WA_DeleteOnClose);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setAccessibleName("Tunewright Help");
    QFont font("Arial");
    font.setPointSizeF(12.0);
    Text1->setFont(font);
    CloseButton = new QPushButton(QStringLiteral("&Close"), this);
    CloseButton->setObjectName("CloseButton");
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // A window, not a dialog: Escape needs its own shortcut to close it as every dialog closes.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // The text box follows the window's size.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Text1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 6, 6, 6);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);

    Text1->hide();
    resize(OutsideSize);
    Text1->setPlainText(loadHelpText(manualPath));
    Text1->show();
}

FrmHelp* FrmHelp::showHelp(const QString& manualPath)
{
    QPointer<FrmHelp>& help = instance();
    if (!help) {
        help = new FrmHelp(manualPath);
        help->show();
        // The design size is the outside size, frame included, once the frame is known.
        const QSize frameExtra = help->frameGeometry().size() - help->size();
        help->resize(OutsideSize - frameExtra);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = help->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            help->move(frame.topLeft());
        }
    }
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

FrmHelp* FrmHelp::openInstance()
{
    return instance();
}

} // namespace tw
