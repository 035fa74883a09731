// The relaunch: the program saves, shuts down in order and starts itself again with a new command line.
#include "game/app/Relaunch.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "game/api/ISetupContent.h"
#include "game/api/ISetupServerSettings.h"
#include "game/api/IShell.h"
#include "game/app/ProcessIdFile.h"
#include "game/app/Setup.h"
#include "game/app/SetupContent.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/PSL.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;

std::string relaunchCommandLine(bool dedicated, const std::string& modId, const std::string& extraArguments,
    const std::string& overlayPath) {
    std::string line =
        dedicated ? "+restart 1 +dedicated 1 " + extraArguments : "+game " + modId + " +restart 1 " + extraArguments;
    if (line.size() > 1023)
        line.resize(1023);
    if (!overlayPath.empty())
        line += " +overlayPath '" + overlayPath + "'";
    return line;
}

bool isPlainModId(const std::string& modId) {
    return !modId.empty() && std::all_of(modId.begin(), modId.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

void Setup::restartTarvosexe(const std::string& extraArguments, const std::string& modId) {
    prepareRelaunch();
    const std::string mod = relaunch().chooseMod(modId, parts().content, this->mod().getModId());
    // The arguments may carry a password: the log gets the reason only.
    reportStop(getExitAtRestart() ? "relaunch requested, and exit at restart is on" : "relaunching itself");
    storePidToFile(true);
    if (parts().serverSettings)
        parts().serverSettings->saveAdminSettings();
    stopRelaunchHosting();
    if (worldLoaded())
        parts().content->unloadWorld();
    closeWorld();
    endServices();
    relaunch().closeQuitEvent();
    closeEngine(false);
    if (getExitAtRestart()) {
        removePidFile();
        exitProcess(0);
        return;
    }
    relaunchSelf(relaunchCommandLine(mode().getDedicated(), mod, extraArguments, serverLogs().getOverlayPath()));
    exitProcess(1);
}

std::vector<std::string> Setup::getCustomGameModIds() {
    std::vector<std::string> ids;
    for (const CustomGame& game : getContent().mods().getCustomGameList())
        ids.push_back(game.modId);
    return ids;
}

std::vector<std::string> Setup::getModSearchPaths() { return getContent().mods().getModPaths(); }

void Setup::setJoinPasswordForRestart(const std::string& password) { PSL::SetJoinPasswordForRelaunch(password); }

bool Setup::saveServerSettings(const ServerSettings& settings) {
    return parts().serverSettings && parts().serverSettings->saveServerSettings(settings);
}

void Setup::relaunchSelf(const std::string& commandLine) {
    if (shell)
        shell->relaunchSelf(commandLine);
}

}  // namespace quor::gw
