// The "Copy To Track" question: which player's track folder the selected setups go to.
#pragma once

#include <QDialog>

class QComboBox;

namespace tw {

class CopyToTrackDialog : public QDialog
{
    Q_OBJECT
public:
    // Lists the players of the installation and the tracks of the one chosen, starting on player.
    CopyToTrackDialog(const QString& installDir, const QString& player, QWidget* parent = nullptr);

    QComboBox* Player = nullptr;
    QComboBox* Track = nullptr;

private:
    void fillTracks();

    QString m_installDir;
};

} // namespace tw
