/*
 * Fills the player and track lists from the installation's directories and turns the two picks
 * into the setup directory. A player pick refills the track list and then selects a track in it,
 * so the player has to be settled first. PlayerShown and TrackShown hold the names on show and
 * make up the path, while PlayerIndex and TrackIndex hold the positions to select again after a
 * refill.
 */
#include "gui/window/Directories.h"

#include "core/catalogue/LauncherPath.h"
#include "core/settings/SetupDirectories.h"
#include "gui/ui/ControlHelpers.h"
#include "gui/ui/FormControls.h"
#include "gui/window/FormState.h"

#include <QComboBox>

namespace tw {

void Directories::InstallDirFromCommandLine()
{
    FormState& s = m_state;
    if (!s.StartedWithFile)
        return;
    if (const std::optional<QString> dir = catalogue::installationPart(s.CommandLine))
        s.InstallDir = *dir;
}

void Directories::RebuildPlayerList()
{
    FormState& s = m_state;
    FormControls& c = m_controls;
    refillList(c.Combo4, settings::listPlayers(s.InstallDir));
    // With no player picked below, this empty name makes FillTrackList empty the track list
    // instead of leaving another player's tracks in it.
    s.PlayerShown.clear();
    bool picked = false;
    if (s.StartedWithFile) {
        if (const std::optional<QString> player = catalogue::playerFromCommandLine(s.CommandLine))
            picked = showDirectoryName(c.Combo4, *player);
    } else {
        const int position = settings::positionToSelect(s.PlayerIndex, c.Combo4->count());
        selectEntry(c.Combo4, position);
        picked = position >= 0;
    }
    // A picked player's handler has listed its tracks already.
    if (!picked)
        FillTrackList(s.PlayerShown);
    selectEntry(c.Combo5, settings::positionToSelect(s.TrackIndex, c.Combo5->count()));
}

void Directories::FillTrackList(const QString& player)
{
    refillList(m_controls.Combo5, player.isEmpty() ? QStringList() : settings::listTracks(m_state.InstallDir, player));
    m_state.TrackShown.clear();
}

void Directories::Combo4_Click()
{
    FormState& s = m_state;
    FormControls& c = m_controls;
    s.trace("Combo4_Click");
    s.PlayerIndex = static_cast<int16_t>(c.Combo4->currentIndex());
    s.PlayerShown = c.Combo4->currentText();
    FillTrackList(s.PlayerShown);
    selectEntry(c.Combo5, settings::positionToSelect(s.TrackIndex, c.Combo5->count()));
}

void Directories::Combo5_Click()
{
    FormState& s = m_state;
    s.trace("Combo5_Click");
    // The list shows the pick whether or not the handler is armed, and Save follows what it shows.
    s.TrackShown = m_controls.Combo5->currentText();
    // While this is 0, TrackIndex keeps the remembered position, so a selection made then changes
    // the name shown but not the entry chosen after the next refill.
    if (s.TrackSelectArmed == 0)
        return;
    s.TrackIndex = static_cast<int16_t>(m_controls.Combo5->currentIndex());
}

QString Directories::SetupDirectory() const
{
    const FormState& s = m_state;
    return settings::setupDirectoryPath(s.InstallDir, s.PlayerShown, s.TrackShown);
}

} // namespace tw
