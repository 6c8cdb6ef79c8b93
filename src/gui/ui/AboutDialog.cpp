/*
 * The constructor does all the work: it fills one plain-text label, sets it beside the icon, and
 * adds a button row where Close rejects the dialog and About Qt opens Qt's own box.
 */
#include "gui/ui/AboutDialog.h"

#include "gui/ui/About.h"
#include "gui/ui/Resources.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

namespace tw {

AboutDialog::AboutDialog(const VersionInfo& version, const QString& historyDatabase, QWidget* parent) : QDialog(parent)
{
    setObjectName("AboutDialog");
    setWindowTitle("About " + version.title);
    setWindowModality(Qt::WindowModal);
    // The dialog deletes itself once closed, so it has to be created with new, and a pointer kept
    // by the caller dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* icon = new QLabel(this);
    icon->setPixmap(programIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop);
    Text = new QLabel(this);
    Text->setObjectName("AboutText");
    Text->setTextFormat(Qt::PlainText);
    Text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QStringList lines{version.title + ' ' + aboutText(version), ProgramDescription, QString(), ProgramLicence,
                      QStringLiteral("Built with Qt %1, running on Qt %2.").arg(QT_VERSION_STR, qVersion())};
    // An empty path leaves out the blank separator line together with the path.
    if (!historyDatabase.isEmpty())
        lines << QString() << QStringLiteral("Setup history: ") + QDir::toNativeSeparators(historyDatabase);
    Text->setText(lines.join('\n'));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    CloseButton = buttons->button(QDialogButtonBox::Close);
    AboutQt = buttons->addButton(QStringLiteral("About &Qt"), QDialogButtonBox::HelpRole);
    AboutQt->setObjectName("AboutQt");
    connect(AboutQt, &QPushButton::clicked, this, [] { QApplication::aboutQt(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(Text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // The window follows the layout's size hint: the user cannot resize it, and a longer history
    // path makes it wider.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    CloseButton->setDefault(true);
}

} // namespace tw
