// The Player and Track selectors (Combo4, Combo5) and the setup directory they name.
#pragma once

#include "gui/window/FormContext.h"

#include <QString>

namespace tw {

class Directories
{
public:
    explicit Directories(FormContext& ctx) : m_ctx(ctx) {}

    void InstallDirFromCommandLine();
    void RebuildPlayerList();
    void FillTrackList(const QString& player);
    void Combo4_Click(); // player
    void Combo5_Click(); // track
    // InstallDir/players/<player>/setups/<track> from the two selectors' texts.
    QString SetupDirectory() const;

private:
    FormContext& m_ctx;
};

} // namespace tw
