// The game application's entry: the porting shell around the engine's WinMain. The display, its fade and
// capture and the start-up dialogs come with the game's window; until then the game runs in a window.
#include "game/api/IShell.h"
#include "game/tarvos/GameShell.h"
#include "game/tarvos/WinMain.h"
#include "platform/mac/PSL.h"
#include "platform/mac/client/TARVOS.h"

#include <cstdlib>

int main(int argc, char** argv) {
    MaximizeOSXStackSize();
    PSL::EnterPSL();
    TARVOS::RegisterNibAndStringFiles();
    if (!TARVOS::BuildCommandLine(argc, argv))
        return EXIT_FAILURE;
    PSL::GetHDInfo();
    PSL::CheckConfig();

    // Document types (no file on this system carries them; the table answers for them).
    PSL::RegisterDocumentTypes();

    TARVOS::InstallSigPipeHandler();
    TARVOS::InstallQuitSignalHandler();

    tarvos::game::GameShell shell;
    quor::gw::shell = &shell;
    const int started = WinMain(nullptr, nullptr, PSL::mWinMainCmdLine, 5);
    quor::gw::shell = nullptr;
    PSL::ExitPSL();
    return started ? EXIT_SUCCESS : EXIT_FAILURE;
}
