/*
 * Brings a setup into the document: first the image and its file name, then the data tables of its
 * mod, then the decoded values. The order is binding, because a file given at start can change
 * ModIndex, which selects the tables, and decoding needs both image and tables. The first two
 * steps end the program on failure.
 */
#include "window/SetupLoader.h"

#include "catalogue/CatalogueErrors.h"
#include "catalogue/DataFiles.h"
#include "catalogue/StartingSetup.h"
#include "window/ValueDisplay.h"
#include "window/FileCommands.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "setup/SetupCodec.h"
#include "ui/ControlHelpers.h"
#include "ui/FormControls.h"
#include "window/FormState.h"

#include <QCheckBox>
#include <QComboBox>

namespace tw {

void SetupLoader::LoadStartingSetup()
{
    FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    try {
        if (s.StartedWithFile) {
            QStringList installs;
            for (int i = 0; i < c.Combo7->count(); ++i)
                installs << c.Combo7->itemText(i);
            // The installations are copied in Combo7's order, so the position returned can be used
            // directly as an index into that list.
            const catalogue::LauncherSetup launcher = catalogue::loadLauncherSetup(s.CommandLine, installs, s.Document.Image);
            // Not armed during start-up: selecting shows the entry and reloads nothing.
            selectEntry(c.Combo7, launcher.selectedInstallation);
            // The image must be loaded by now, since the mod is detected from the title together
            // with the bytes.
            m_ctx.files->DetectModFromFile(launcher.setupFileName, s.Document.Image);
            s.Document.SetupFileName = launcher.setupFileName;
        } else {
            s.Document.SetupFileName = catalogue::loadDefaultSetup(m_ctx.platform.programDirectory(), s.Document.ModIndex, s.Document.Image);
        }
    } catch (const catalogue::StartingSetupError& error) {
        endProgram(m_ctx.dialogs, error.text(), error.icon());
    }
    m_ctx.display->ShowSetupFileName();
}

void SetupLoader::LoadModData()
{
    FormState& s = m_ctx.state;
    const QString programDir = m_ctx.platform.programDirectory();
    try {
        // Loaded into a local first: if this call throws, the document keeps its former text and
        // table. The gear data is instead read straight into the document.
        catalogue::SetupData data = catalogue::LoadSetupData(programDir, s.Document.ModIndex);
        s.Document.SetupText = std::move(data.text);
        s.Document.SetupData = std::move(data.table);
        catalogue::LoadGearData(programDir, s.Document.ModIndex, s.Document.GearData);
    } catch (const catalogue::DataFileError& error) {
        endProgram(m_ctx.dialogs, error.text(), error.icon());
    }
}

void SetupLoader::DecodeSetup()
{
    FormState& s = m_ctx.state;
    const DecodeResult result = tw::decodeSetup(s.Document.Image, s.Document.SetupData, s.Document.GearData, s.Document.ModIndex);
    // Comes after decoding because setCheck also runs the box's handler, which then finds the
    // table already filled.
    setCheck(m_ctx.controls.AsymmetricCheck, result.asymmetricChecked);
}

}  // namespace tw
