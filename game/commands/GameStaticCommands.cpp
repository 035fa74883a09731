// The static Game commands: always active, whether a game runs or not. The version text and three class-wide
// settings: the ghost managers' deltas per baseline, the connections' automatic ping adjustment and the
// console-script file cache.
#include "game/api/GameVersion.h"
#include "game/app/MapListFile.h"
#include "game/net/ClientConnection.h"
#include "game/net/ghosts/GhostManager.h"
#include "game/rules/Game.h"
#include "game/commands/CommandRules.h"
#include "game/commands/GameModuleCommands.h"
#include "platform/mac/PSL.h"

#include <algorithm>
#include <cstring>

namespace quor::gw::commands {

namespace {

// The application's version text with its build number when the program has one (at most 127 characters),
// else " : TARVOS v0." and the game's version number; one console line.
void showVersion() {
    const std::size_t length = strnlen(PSL::mAppVersWithBuildStr, sizeof PSL::mAppVersWithBuildStr);
    const std::string text = length > 0 ? std::string(PSL::mAppVersWithBuildStr, std::min<std::size_t>(length, 127))
                                        : " : TARVOS v0." + std::to_string(GWGameVersionNumber);
    consoleOutput(text + "\n");
}

}  // namespace

const ConsoleTable& gameStaticCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Game", 2),
        method("showVersion", showVersion),
        property("numDeltasPerBaseLine", &GhostManager::getNumDeltasPerBaseLine, &GhostManager::setNumDeltasPerBaseLine),
        property("useAutoPingAdjust", &ClientConnection::getUseAutoPingAdjust, &ClientConnection::setUseAutoPingAdjust),
        property("enableConFileCache", &Game::getEnableConFileCache, &Game::setEnableConFileCache),
    };
    return table;
}

}  // namespace quor::gw::commands
