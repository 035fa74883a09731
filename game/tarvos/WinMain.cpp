#include "game/tarvos/WinMain.h"

#include "game/app/Setup.h"

#include <string>

int WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    quor::gw::Setup setup;
    return setup.start(commandLine ? commandLine : "") ? 1 : 0;
}
