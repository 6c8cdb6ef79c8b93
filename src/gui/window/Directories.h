// The Player and Track selectors (Combo4, Combo5) and the setup directory they name.
#pragma once

#include <QString>

namespace tw {

struct FormState;
struct FormControls;

class Directories
{
public:
    Directories(FormState& state, FormControls& controls) : m_state(state), m_controls(controls) {}

    void InstallDirFromCommandLine();
    void RebuildPlayerList();
    void FillTrackList(const QString& player);
    void Combo4_Click(); // player
    void Combo5_Click(); // track
    // InstallDir/players/<player>/setups/<track> from the two selectors' texts.
    QString SetupDirectory() const;

private:
    FormState& m_state;
    FormControls& m_controls;
};

} // namespace tw
