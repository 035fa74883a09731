// The debug and tool commands: the error window, test lines in the in-game message lines and the debriefing
// screen (end users may use these), two engine debug switches, the first local player's soldier speaking, the
// game's free-camera-enter switch, and the editor tools.
#include "game/api/IMenuConsole.h"
#include "game/api/IGame.h"
#include "game/api/IHudManager.h"
#include "game/app/LogFiles.h"
#include "game/app/Setup.h"
#include "game/commands/CommandRules.h"
#include "game/commands/GameModuleCommands.h"
#include "game/rules/Game.h"
#include "tools/api/IToolHandler.h"
#include "world/api/IPlayer.h"
#include "world/api/ISoldierSpeech.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/object/ObjectSearch.h"

namespace quor::gw::commands {

namespace {

using tal2::tool::toolHandler;

// The first local player of a game has this id.
constexpr int kFirstLocalPlayerId = 255;

// Kept for scripts that set it; nothing reads it.
bool globalUseGrid = false;

IDebriefingMenu* debriefingMenu() { return hudManager ? hudManager->getDebriefingMenu() : nullptr; }

// The soldier of the first local player, in his vehicle or on foot, says the phrase; nothing without a local
// player, a game, that player, what he controls or a soldier in it.
void speak(int handSign, const std::string& phrase, const std::string& sound) {
    Setup* s = application();
    if (!s || s->getLocalPlayers().empty() || !game)
        return;
    tal2::world::IPlayer* player = game->getPlayer(kFirstLocalPlayerId);
    tal2::world::IObject* controlled = player ? player->getVehicle() : nullptr;
    if (tal2::world::ISoldierSpeech* soldier = tal2::world::getSoldierSpeech(tal2::world::soldierOf(controlled)))
        soldier->speak(handSign, phrase, sound);
}

// The game base keeps the switch; the game server reads it when a player's enter trigger comes.
void setDebugFreeCameraEnter(bool on) {
    if (Game* current = dynamic_cast<Game*>(game))
        current->setDebugFreeCameraEnter(on);
}

// The tool handler answers whether it found the tool; nobody is told.
void setToolActive(const std::string& name, bool active) {
    if (toolHandler)
        toolHandler->setToolActive(name, active);
}

void unactivateAllTools() {
    if (toolHandler)
        toolHandler->unactivateAllTools();
}

}  // namespace

const ConsoleTable& debugUserCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Debug", 1),
        onApplication(property("doNotDisplayErrorWindow", on(logFiles, &LogFiles::getDoNotDisplayErrorWindow),
            on(logFiles, &LogFiles::setDoNotDisplayErrorWindow))),
        onRootMenu(method("debugOutputMessage", on(rootMenu, &IMenuConsole::debugOutputMessage))),
        onRootMenu(method("outputServerMessage", on(rootMenu, &IMenuConsole::outputServerMessage))),
        method("debriefing", on(debriefingMenu, &IDebriefingMenu::debriefing)).dynamic(),
    };
    return table;
}

const ConsoleTable& debugCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Debug", 2),
        method("animationTweakingEnabled", [](bool on) { tal2::world::g_soldierAnimationTweaking = on; }),
        method("useFrustumGrid", [](bool on) { globalUseGrid = on; }),
        method("speak", speak),
        onGame<IGame>(method("setDebugFreeCameraEnter", setDebugFreeCameraEnter)),
    };
    return table;
}

const ConsoleTable& toolHandlerCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ToolHandler", 2),
        method("setToolActive", setToolActive),
        method("unactivateAllTools", unactivateAllTools),
    };
    return table;
}

}  // namespace quor::gw::commands
