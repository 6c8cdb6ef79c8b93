/*
 * Fills the player list (Combo4) and the track list (Combo5) from the installation directory and
 * keeps the chosen positions in the state. Selecting an entry through selectEntry runs its handler
 * at once, so picking a player also refills the tracks before the call returns. InstallDir
 * therefore has to be settled before the lists are rebuilt.
 */
#include "window/Directories.h"

#include "catalogue/LauncherPath.h"
#include "settings/SetupDirectories.h"
#include "ui/ControlHelpers.h"
#include "ui/FormControls.h"
#include "window/FormState.h"

#include <QComboBox>

namespace tw {

void Directories::InstallDirFromCommandLine()
{
    FormState& s = m_ctx.state;
    if (!s.StartedWithFile)
        return;
    // Without an installation part on the command line, InstallDir keeps its earlier value.
    if (const std::optional<QString> dir = catalogue::installationPart(s.CommandLine))
        s.InstallDir = *dir;
}

void Directories::RebuildPlayerList()
{
    FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    refillList(c.Combo4, install::listPlayers(s.InstallDir));
    bool picked = false;
    if (s.StartedWithFile) {
        if (const std::optional<QString> player = catalogue::playerFromCommandLine(s.CommandLine))
            picked = showDirectoryName(c.Combo4, *player);
    } else {
        const int position = install::positionToSelect(s.PlayerIndex, c.Combo4->count());
        selectEntry(c.Combo4, position);
        // Position -1 clears the selection and runs no handler, so the tracks still have to be
        // listed below.
        picked = position >= 0;
    }
    // A picked player's handler has listed its tracks already.
    if (!picked)
        FillTrackList(c.Combo4->currentText());
    selectEntry(c.Combo5, install::positionToSelect(s.TrackIndex, c.Combo5->count()));
}

void Directories::FillTrackList(const QString& player)
{
    refillList(m_ctx.controls.Combo5,
               player.isEmpty() ? QStringList() : install::listTracks(m_ctx.state.InstallDir, player));
}

void Directories::Combo4_Click()
{
    FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    s.trace("Combo4_Click");
    s.PlayerIndex = static_cast<int16_t>(c.Combo4->currentIndex());
    FillTrackList(c.Combo4->currentText());
    // The refill replaced the tracks, so the remembered position is matched against the new list's
    // length.
    selectEntry(c.Combo5, install::positionToSelect(s.TrackIndex, c.Combo5->count()));
}

void Directories::Combo5_Click()
{
    FormState& s = m_ctx.state;
    s.trace("Combo5_Click");
    // Until armed, a selection only shows its entry; storing it would overwrite the remembered
    // TrackIndex while the lists are still being built.
    if (s.TrackSelectArmed == 0)
        return;
    s.TrackIndex = static_cast<int16_t>(m_ctx.controls.Combo5->currentIndex());
}

QString Directories::SetupDirectory() const
{
    const FormControls& c = m_ctx.controls;
    return install::setupDirectory(m_ctx.state.InstallDir, c.Combo4->currentText(), c.Combo5->currentText());
}

} // namespace tw
