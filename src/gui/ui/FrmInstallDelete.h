// The "Install Delete" dialog: a pick-only list of the installations and the Delete and Cancel
// buttons. It only provides the widgets; the installation manager fills the list and connects Delete.
#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

namespace tw {

class FrmInstallDelete : public QDialog
{
    Q_OBJECT
public:
    explicit FrmInstallDelete(QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

} // namespace tw
