/*
 * Builds a fixed-size dialog in its constructor from measurements in twips: a list above two
 * buttons that come from one helper and differ in name, caption and left edge. Cancel is wired
 * here, to reject the dialog.
 */
#include "gui/ui/FrmInstallDelete.h"

#include "gui/ui/ControlStyle.h"
#include "gui/ui/Twips.h"

#include <QComboBox>
#include <QPushButton>

namespace tw {

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, int left)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // one; with this off, Enter does not press Delete.
    button->setAutoDefault(false);
    placeTwips(button, left, 960, 1215, 375);
    return button;
}

} // namespace

FrmInstallDelete::FrmInstallDelete(QWidget* parent) : QDialog(parent)
{
    setObjectName("FrmInstallDelete");
    setWindowTitle("Install Delete");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(scaledPixels(QRect(0, 0, 5292, 1920), 1.0f, 1.0f).size());
    setControlFont(this);

    // Pick-only: a typed name could match no installation, or delete another one than meant.
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setEditable(false);
    Combo1->setAccessibleDescription("Installation to delete");
    placeTwips(Combo1, 360, 240, 4572, Combo1->sizeHint().height() * static_cast<int>(TwipsPerPixelAtDesign));

    DeleteButton = makeButton(this, "DeleteButton", "Delete", 840);
    CancelButton = makeButton(this, "CancelButton", "Cancel", 3120);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Tab goes Delete, Cancel, list, although the list was created first.
    setTabOrder(DeleteButton, CancelButton);
    setTabOrder(CancelButton, Combo1);
    DeleteButton->setFocus();
}

} // namespace tw
