#include "game/tarvos/WinMain.h"

#include "game/app/Setup.h"
#include "game/view/GameView.h"

#include <string>

int WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    // The game program's view, which the application object reaches through the slot.
    quor::gw::GameView view;
    quor::gw::gameView = &view;
    quor::gw::Setup setup;
    return setup.start(commandLine ? commandLine : "") ? 1 : 0;
}
