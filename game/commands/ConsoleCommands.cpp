// The console, player, menu and Vars commands of both programs: the engine speed, the world map's size and
// the debug output switch; the player manager's active player (alive, team, spawn group, kit, the hit points
// of what it controls); the intro movies' paths; and the script variables.
#include "game/app/LogFiles.h"
#include "game/app/Setup.h"
#include "game/app/SetupRenderSettings.h"
#include "game/app/Vars.h"
#include "game/app/WorldLoading.h"
#include "game/commands/CommandForms.h"
#include "game/commands/GameModuleCommands.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IPlayer.h"

namespace quor::gw::commands {

namespace {

// The player manager's active player; null without the manager or an active player.
GWPlayer* activePlayer() {
    tal2::world::IPlayerManager* players = tal2::world::playerManager;
    return players ? dynamic_cast<GWPlayer*>(players->getActivePlayer()) : nullptr;
}

// Also rebuilds the object manager's grids over the new square.
void setWorldSize(int size) { WorldLoading::setWorldSize(size); }
int getWorldSize() { return WorldLoading::getWorldSize(); }

void setIntroMoviePath(const std::string& key, const std::string& path) {
    renderSettings()->setIntroMoviePath(key, path);
}
std::string getIntroMoviePath(const std::string& key) { return renderSettings()->getIntroMoviePath(key); }

}  // namespace

const ConsoleTable& consoleCommands() {
    static const ConsoleTable table{joinRows({
        {
            SetConsoleClassDefaults("Console", 2),
            onApplication(
                property("engineSpeed", on(frames, &MainLoop::getEngineSpeed), on(frames, &MainLoop::setEngineSpeed))),
            onApplication(property("worldsize", getWorldSize, setWorldSize)),
            onApplication(property("debugOutputOnlyToFile", on(logFiles, &LogFiles::getDebugOutputOnlyToFile),
                on(logFiles, &LogFiles::setDebugOutputOnlyToFile))),
        },
        predictionStatusFormRows(),
    })};
    return table;
}

const ConsoleTable& playerCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Player", 2),
        // A change of team puts the player in spawn group 0.
        property("isAlive", on(activePlayer, &GWPlayer::getIsAlive), on(activePlayer, &GWPlayer::setIsAlive)).dynamic(),
        property("team", on(activePlayer, &GWPlayer::getTeam), on(activePlayer, &GWPlayer::setTeam)).dynamic(),
        property("spawnGroup", on(activePlayer, &GWPlayer::getSpawnGroup), on(activePlayer, &GWPlayer::setSpawnGroup))
            .dynamic(),
        property("kit", on(activePlayer, &GWPlayer::getKit), on(activePlayer, &GWPlayer::setKit)).dynamic(),
        // -1 without a controlled object with armour, which a write then leaves alone.
        property("vehicleHp", on(activePlayer, &GWPlayer::getVehicleHp), on(activePlayer, &GWPlayer::setVehicleHp))
            .dynamic(),
        method("debugStats", on(activePlayer, &GWPlayer::debugStats)).dynamic(),
    };
    return table;
}

const ConsoleTable& menuCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Menu", 2),
        onApplication(method("setIntroMoviePath", setIntroMoviePath)),
        onApplication(method("getIntroMoviePath", getIntroMoviePath)),
    };
    return table;
}

const ConsoleTable& varsCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Vars", 2),
        method("get", &Vars::get),
        method("set", &Vars::set),
        method("list", &Vars::list),
    };
    return table;
}

}  // namespace quor::gw::commands
