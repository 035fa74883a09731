/*
 * Joins the settings folders, profiles, mods and world loading into one content object and runs
 * the settings work that comes before the menus. Script names are resolved through mFolders to a
 * load path before the console runs them, so the settings path in force decides which file is
 * used.
 */
#include "game/app/SetupContent.h"

#include "core/Debug.h"
#include "game/api/IFrontEnd.h"
#include "game/app/ArchiveMounts.h"
#include "game/app/SetupLoop.h"
#include "game/app/SetupRunningMod.h"
#include "io/api/Console.h"
#include "io/api/GamePath.h"

namespace quor::gw {

using namespace quor::tal2;

// Members are built in the order of their declaration, so mFolders must stay declared before
// mProfiles, which is given it. The parts held by reference must outlive this object.
SetupContent::SetupContent(const SetupPartsInUse& parts, const OverlayFolder& overlay, const SetupRunningMod& mod,
    const SetupCommandLine& commandLine, const SetupMode& mode, const SetupStartRequests& requests, SetupLoop& loop,
    const SetupNametags& nametags, const LocalPlayers& players)
    : mInput(loop.input()), mMod(mod), mCommandLine(commandLine), mMode(mode), mRequests(requests), mNametags(nametags),
      mPlayers(players), mFolders(overlay), mProfiles(parts, mFolders), mMods(mod), mWorld(loop.frames()) {}

void SetupContent::runSettingsScript(const std::string& name) {
    // Without a console the script is skipped silently and the caller carries on.
    if (io::mainConsole)
        io::mainConsole->run(
            mFolders.getValidLoadSettingsDir(name), "", "", "", "", "", "", "", "", io::Console::ignoredString_);
}

bool SetupContent::loadArchives(const std::string& modId) { return mountModArchives(mMods, modId, mMod.getModId()); }

std::string SetupContent::getMapId() { return frontEnd ? frontEnd->getCurrentLevelModId() : std::string(); }

bool SetupContent::loadPreStartUp() {
    mProfiles.checkDefaultProfile();
    mFolders.checkSettingsFiles(mFolders.getValidLoadSettingsDir("Settings/"));
    mFolders.checkSettingsFiles(mFolders.getValidLoadSettingsDir("Settings/Restart/"));
    // The defaults run before the profile's script, so the profile has the later word on a setting
    // both make.
    runSettingsScript("Settings/Default.con");
    runProfileScript();
    loadOptions();
    return true;
}

void SetupContent::setSettingsPath(const std::string& path) {
    // An empty path skips the confine check and is passed on to mFolders.
    if (mMods.getReadingCustomGame() || (!path.empty() && !io::GamePath::confine(path)))
        return;
    mFolders.setSettingsPath(path);
}

void SetupContent::updateBloodStatus() {
    if (!io::mainConsole)
        return;
    // Quietly: content without the blood effect, or without the first-person switch, is no fault of a start.
    io::mainConsole->executeLine("ObjectTemplate.active Em_blood02\n", io::Console::ignoredString_, false, false, false,
        true, false);
    // Acts on the template the line before made active, so the two lines must keep their order.
    io::mainConsole->executeLine("ObjectTemplate.showInFirstPerson 1\n", io::Console::ignoredString_, false, false,
        false, true, false);
}

}  // namespace quor::gw
