/*
 * Builds the objects the engine reaches through global slots, runs the application object's start
 * between filling and clearing them, and turns its success into 1 or 0. SetMenusWanted has to be
 * called before WinMain, which reads the flag once.
 */
#include "game/tarvos/WinMain.h"

#include "game/app/Setup.h"
#include "game/matchmaking/MatchmakingFactory.h"
#include "game/menu/hud/root/GameFrontEnd.h"
#include "game/menu/options/OptionsPages.h"
#include "game/tarvos/MenuSettingsLines.h"
#include "game/view/GameView.h"

#include <optional>
#include <string>

namespace {

bool gMenusWanted = true;

}  // namespace

void SetMenusWanted(bool wanted) { gMenusWanted = wanted; }

int WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    // The game program's view and front end, which the application object reaches through the slots.
    quor::gw::GameView view;
    quor::gw::gameView = &view;
    quor::gw::GameFrontEnd frontEnd;
    quor::gw::menu::OptionsPages options;
    quor::matchmaking::matchmakingFactory = &quor::matchmaking::matchmakingServices();
    // Declared outside the inner block so that the registered lines outlive the application
    // object.
    std::optional<quor::gw::MenuSettingsLines> menuLines;
    if (gMenusWanted) {
        quor::gw::frontEnd = &frontEnd;
        quor::gw::optionsPageFactory = &options;
    } else {
        menuLines.emplace();
    }
    int result = 0;
    {
        // The block destroys the application object while the slots are still filled; they are
        // cleared only afterwards.
        quor::gw::Setup setup;
        result = setup.start(commandLine ? commandLine : "") ? 1 : 0;
    }
    quor::gw::optionsPageFactory = nullptr;
    quor::gw::frontEnd = nullptr;
    quor::matchmaking::matchmakingFactory = nullptr;
    return result;
}
