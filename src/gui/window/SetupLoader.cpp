/*
 * Puts the starting setup into the document, loads the data files of its mod and decodes the image
 * for display. A setup is tried against tables read just for that check before it is taken, and a
 * launcher's file that fails gives way to the mod's default. LoadModData then reads the tables to
 * keep, for the ModIndex the starting setup settled, and DecodeSetup needs both image and tables
 * in place. CheckLauncherPath belongs before all of these, since it may drop the launcher's file.
 */
#include "gui/window/SetupLoader.h"

#include "core/catalogue/CatalogueErrors.h"
#include "core/catalogue/DataFiles.h"
#include "core/catalogue/LauncherPath.h"
#include "core/catalogue/StartingSetup.h"
#include "core/files/FileMessages.h"
#include "core/files/SetupFileRules.h"
#include "core/platform/Files.h"
#include "core/platform/Paths.h"
#include "core/platform/Platform.h"
#include "core/platform/ProgramEnd.h"
#include "core/setup/SetupCodec.h"
#include "gui/ui/ControlHelpers.h"
#include "gui/ui/FormControls.h"
#include "gui/window/FileCommands.h"
#include "gui/window/FormState.h"
#include "gui/window/OpenSetup.h"
#include "gui/window/ValueDisplay.h"

#include <QCheckBox>
#include <QComboBox>

namespace tw {

namespace {

// Throws when image cannot be shown with the data files of mod, read here because at start-up they are
// loaded only after the starting setup. Faults of the data files themselves pass through as DataFileError.
void checkShowableInMod(const SetupImage& image, const QString& programDir, const GearDataTable& gears, int16_t mod)
{
    const SetupDataTable table = catalogue::loadSetupData(programDir, mod).table;
    // A copy, because loading fills the table it is given: the state's own gear data stays
    // untouched whether the check passes or throws.
    GearDataTable modGears = gears;
    catalogue::loadGearData(programDir, mod, modGears);
    fileops::checkShowable(image, table, modGears, mod);
}

} // namespace

void SetupLoader::LoadStartingSetup()
{
    FormState& s = m_ctx.state;
    try {
        if (s.StartedWithFile) {
            const LauncherOutcome outcome = loadLauncherFile();
            if (outcome == LauncherOutcome::Failed) {
                // As a failed Open: the file is not taken, and the program goes on as started without it.
                m_ctx.dialogs.show({fileops::messages::SomethingWrong, MessageIcon::Information, {}, true});
            }
            // Covers Failed and Refused alike. Clearing the flag leads to the default setup below
            // and also keeps Form_Load from remembering the file as a recent one.
            if (outcome != LauncherOutcome::Taken)
                s.StartedWithFile = 0;
        }
        // Tested afresh instead of as an else, since the block above may just have cleared the
        // flag.
        if (!s.StartedWithFile)
            loadDefaultSetup();
    } catch (const catalogue::ProgramMessageError& error) {
        endProgram(m_ctx.dialogs, error.message());
    }
    m_ctx.display->ShowSetupFileName();
}

void SetupLoader::CheckLauncherPath()
{
    FormState& s = m_ctx.state;
    if (!s.StartedWithFile)
        return;
    if (const std::optional<QString> problem = catalogue::launcherPathProblem(s.CommandLine)) {
        m_ctx.dialogs.message(*problem, MessageIcon::Warning);
        s.StartedWithFile = 0;
    }
}

SetupLoader::LauncherOutcome SetupLoader::loadLauncherFile()
{
    FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    QStringList installs;
    for (int i = 0; i < c.Combo7->count(); ++i)
        installs << c.Combo7->itemText(i);
    // Reads straight into the document's image. If the file is then refused or fails, those bytes
    // stay there until loadDefaultSetup replaces the whole image.
    const catalogue::LauncherSetup launcher = catalogue::loadLauncherSetup(s.CommandLine, installs, s.Document.Image);
    // Not armed during start-up: selecting shows the entry and reloads nothing.
    selectEntry(c.Combo7, launcher.selectedInstallation);
    if (launcher.tooLarge)
        return LauncherOutcome::Failed;
    const std::optional<int16_t> mod = m_ctx.files->modOfFile(launcher.setupFileName, s.Document.Image);
    if (!mod)
        return LauncherOutcome::Failed;
    if (!m_ctx.files->modIsInstalled(*mod))
        return LauncherOutcome::Refused;
    try {
        // The mod is passed as a value of its own because ModIndex still holds the previous one,
        // which the default setup needs if this check fails.
        checkShowableInMod(s.Document.Image, m_ctx.platform.programDirectory(), s.Document.GearData, *mod);
    } catch (const catalogue::DataFileError&) {
        // Passed on ahead of the general handler below, which would report a fault in the
        // program's data files as a launcher file that cannot be shown.
        throw;
    } catch (const std::exception&) {
        return LauncherOutcome::Failed;
    }
    // Mod and name change together, after the last check that can turn the file down.
    s.Document.ModIndex = *mod;
    s.Document.SetupFileName = launcher.setupFileName;
    // The document's own file from now on, as after Open: Save over it asks nothing, its notes show.
    s.DocumentFile = files::fileStamp(s.CommandLine);
    if (m_ctx.openSetup)
        emit m_ctx.openSetup->setupOpened(s.CommandLine);
    return LauncherOutcome::Taken;
}

void SetupLoader::loadDefaultSetup()
{
    FormState& s = m_ctx.state;
    const QString programDir = m_ctx.platform.programDirectory();
    // Read into a local image, so that the document takes image and name only once the check has
    // passed.
    SetupImage image;
    const QString name = catalogue::loadDefaultSetup(programDir, s.Document.ModIndex, image);
    try {
        checkShowableInMod(image, programDir, s.Document.GearData, s.Document.ModIndex);
    } catch (const catalogue::DataFileError&) {
        throw;
    } catch (const std::exception&) {
        // Names the full path of the default setup, since there is no further setup to fall back
        // on.
        throw catalogue::StartingSetupError(catalogue::messages::damagedDefaultSetup(paths::join(programDir, name)),
                                            MessageIcon::Critical);
    }
    s.Document.Image = std::move(image);
    s.Document.SetupFileName = name;
}

void SetupLoader::LoadModData()
{
    FormState& s = m_ctx.state;
    const QString programDir = m_ctx.platform.programDirectory();
    try {
        // Text and table come from one call and are moved in after it succeeds; the gear data is
        // loaded directly into the state.
        catalogue::SetupData data = catalogue::loadSetupData(programDir, s.Document.ModIndex);
        s.Document.SetupText = std::move(data.text);
        s.Document.SetupData = std::move(data.table);
        catalogue::loadGearData(programDir, s.Document.ModIndex, s.Document.GearData);
    } catch (const catalogue::DataFileError& error) {
        endProgram(m_ctx.dialogs, error.message());
    }
}

void SetupLoader::DecodeSetup()
{
    FormState& s = m_ctx.state;
    // Decodes into the table that LoadModData filled, so it has to run again whenever the image or
    // that table is replaced.
    const DecodeResult result =
        tw::decodeIntoTable(s.Document.Image, s.Document.SetupData, s.Document.GearData, s.Document.ModIndex);
    setCheck(m_ctx.controls.AsymmetricCheck, result.asymmetricChecked);
}

} // namespace tw
