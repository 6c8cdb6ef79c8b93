/*
 * Chooses the setup the program starts with, loads a mod's tables and decodes the image into them.
 * At start-up a file from the command line is tried first and the mod's default setup is the
 * fallback; both are checked against the mod's data files before they are accepted.
 * LoadStartingSetup settles ModIndex, LoadModData then reads the tables for that mod, and
 * DecodeSetup needs both the image and those tables.
 */
#include "fileops/SetupLoader.h"

#include "catalogue/CatalogueErrors.h"
#include "catalogue/DataFiles.h"
#include "catalogue/StartingSetup.h"
#include "editor/ValueDisplay.h"
#include "fileops/FileCommands.h"
#include "fileops/FileMessages.h"
#include "fileops/SetupFileRules.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "setup/SetupCodec.h"
#include "ui/ControlHelpers.h"
#include "ui/FormControls.h"
#include "ui/FormState.h"

#include <QCheckBox>
#include <QComboBox>

namespace tw {

namespace {

// Throws when image cannot be shown with the data files of mod, read here because at start-up they are
// loaded only after the starting setup. Faults of the data files themselves pass through as DataFileError.
void checkShowableInMod(const SetupImage& image, const QString& programDir, const GearDataTable& gears, int16_t mod)
{
    const SetupDataTable table = catalogue::LoadSetupData(programDir, mod).table;
    // LoadGearData fills the table it is given, so it gets a copy and the caller's table stays
    // unchanged.
    GearDataTable modGears = gears;
    catalogue::LoadGearData(programDir, mod, modGears);
    fileops::checkShowable(image, table, modGears, mod);
}

} // namespace

void SetupLoader::LoadStartingSetup()
{
    FormState& s = m_ctx.state;
    try {
        if (s.StartedWithFile && !loadLauncherFile()) {
            // As a failed Open: the file is not taken, and the program goes on as started without it.
            m_ctx.dialogs.beep();
            m_ctx.dialogs.message(fileops::messages::SomethingWrong, MessageIcon::Information);
            s.StartedWithFile = 0;
        }
        // Tested again instead of using else: a refused launcher file has just cleared the flag
        // and must fall through to the default setup.
        if (!s.StartedWithFile)
            loadDefaultSetup();
    } catch (const catalogue::ProgramMessageError& error) {
        endProgram(m_ctx.dialogs, error.text(), error.icon());
    }
    m_ctx.display->ShowSetupFileName();
}

bool SetupLoader::loadLauncherFile()
{
    FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    QStringList installs;
    for (int i = 0; i < c.Combo7->count(); ++i)
        installs << c.Combo7->itemText(i);
    // The bytes go straight into s.Image. If the file is refused below they stay there until
    // loadDefaultSetup replaces them.
    const catalogue::LauncherSetup launcher = catalogue::loadLauncherSetup(s.CommandLine, installs, s.Image);
    // Not armed during start-up: selecting shows the entry and reloads nothing.
    selectEntry(c.Combo7, launcher.selectedInstallation);
    // Kept because detection may change ModIndex, and the default setup loaded after a refusal is
    // chosen by it.
    const int16_t savedMod = s.ModIndex;
    m_ctx.files->DetectModFromFile(launcher.setupFileName, s.Image);
    try {
        checkShowableInMod(s.Image, m_ctx.platform.programDirectory(), s.GearData, s.ModIndex);
    } catch (const catalogue::DataFileError&) {
        // This handler has to stand before the general one: a fault in the mod's data files is not
        // the setup's fault and must not be reported as a refused file.
        throw;
    } catch (const std::exception&) {
        s.ModIndex = savedMod;
        return false;
    }
    s.SetupFileName = launcher.setupFileName;
    return true;
}

void SetupLoader::loadDefaultSetup()
{
    FormState& s = m_ctx.state;
    const QString programDir = m_ctx.platform.programDirectory();
    // Read into a local image, so that s.Image and the file name change together and only after
    // the check.
    SetupImage image;
    const QString name = catalogue::loadDefaultSetup(programDir, s.ModIndex, image);
    try {
        checkShowableInMod(image, programDir, s.GearData, s.ModIndex);
    } catch (const catalogue::DataFileError&) {
        throw;
    } catch (const std::exception&) {
        // Any other failure means the default setup itself does not fit, and the error is built
        // with its full path.
        throw catalogue::StartingSetupError(catalogue::messages::damagedDefaultSetup(paths::join(programDir, name)),
                                            MessageIcon::Critical);
    }
    s.Image = std::move(image);
    s.SetupFileName = name;
}

void SetupLoader::LoadModData()
{
    FormState& s = m_ctx.state;
    const QString programDir = m_ctx.platform.programDirectory();
    try {
        // Text and table are taken over once both have been read; the gear data follows, so a
        // failure there comes after those two were replaced.
        catalogue::SetupData data = catalogue::LoadSetupData(programDir, s.ModIndex);
        s.SetupText = std::move(data.text);
        s.SetupData = std::move(data.table);
        catalogue::LoadGearData(programDir, s.ModIndex, s.GearData);
    } catch (const catalogue::DataFileError& error) {
        endProgram(m_ctx.dialogs, error.text(), error.icon());
    }
}

void SetupLoader::DecodeSetup()
{
    FormState& s = m_ctx.state;
    // The tw:: is needed: inside this class the plain name would find this method, which takes no
    // arguments.
    const DecodeResult result = tw::DecodeSetup(s.Image, s.SetupData, s.GearData, s.ModIndex);
    setCheck(m_ctx.controls.AsymmetricCheck, result.asymmetricChecked);
}

} // namespace tw
