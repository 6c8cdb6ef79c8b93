/*
 * Asks for a player and a track. A new player refills the track list through fillTracks, and the
 * Ok button follows the track list, so it cannot be pressed without a track.
 */
#include "gui/tools/CopyToTrackDialog.h"

#include "core/settings/SetupDirectories.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace tw {

CopyToTrackDialog::CopyToTrackDialog(const QString& installDir, const QString& player, QWidget* parent)
    : QDialog(parent), m_installDir(installDir)
{
    setObjectName("CopyToTrackDialog");
    setWindowTitle(tr("Copy To Track"));
    Player = new QComboBox(this);
    Player->setObjectName("Player");
    Player->addItems(settings::listPlayers(installDir));
    // findText gives -1 for an unknown player; the first one is then chosen.
    Player->setCurrentIndex(std::max(0, Player->findText(player)));
    Track = new QComboBox(this);
    Track->setObjectName("Track");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QFormLayout(this);
    layout->addRow(new QLabel(tr("Copy the selected setups to the track folder of:"), this));
    layout->addRow(tr("&Player:"), Player);
    layout->addRow(tr("&Track:"), Track);
    layout->addRow(buttons);
    // Connected after the first choice is set, so the list is filled once, by the call below.
    connect(Player, &QComboBox::currentIndexChanged, this, &CopyToTrackDialog::fillTracks);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Track, &QComboBox::currentIndexChanged, this,
            [this, buttons] { buttons->button(QDialogButtonBox::Ok)->setEnabled(Track->currentIndex() >= 0); });
    fillTracks();
    // An empty list leaves the index at -1 and sends no signal, so the first state of Ok is set
    // here.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(Track->currentIndex() >= 0);
}

void CopyToTrackDialog::fillTracks()
{
    Track->clear();
    Track->addItems(settings::listTracks(m_installDir, Player->currentText()));
}

} // namespace tw
