// The game application's entry: the porting shell around the engine's WinMain. For a full-screen start the
// screen fades to black and the displays are captured before the engine makes its window; the display
// preferences dialog, when asked for, comes before that.
#include "core/Debug.h"
#include "fx/shadow/client/ShadowManager.h"
#include "game/api/IShell.h"
#include "game/tarvos/DeveloperOptions.h"
#include "game/tarvos/GameShell.h"
#include "game/tarvos/WinMain.h"
#include "game/view/FrontBufferShot.h"
#include "io/file/SteppedClock.h"
#include "platform/mac/DInputMacMouse.h"
#include "platform/mac/GameDisplay.h"
#include "platform/mac/PSL.h"
#include "platform/mac/Preferences.h"
#include "platform/mac/client/TARVOS.h"
#include "platform/mac/client/WindowSystemEvents.h"
#include "platform/mac/dx8/d3d8/Direct3DMac.h"
#include "sound/engine/SoundEngine.h"
#include "sound/tarn/pc/SoundOutput.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

void logDisplayLost() {
    quor::tal2::Debug(quor::tal2::DebugType::Log)
        << "The window system's display went away: the game ends with status 1";
}

constexpr char kUsage[] =
    "Usage: tarvos [--data DIR] [+option value ...] [--cmdline TEXT] [--no-menus] [--frames N [--screenshot FILE]]\n"
    "              [--events FILE] [--step SECONDS] [--from-frame N]\n"
    "  --data DIR         the data folder (else TARVOS_DATA_DIR, else Data beside the program)\n"
    "  +option value      a start option, such as +game MOD\n"
    "  --cmdline TEXT     a launch text after the options (else TARVOS_LAUNCH_CMDLINE)\n"
    "  --display-prefs    the display preferences dialog before the start (in the terminal)\n"
    "  --no-menus         play the current level at once, without the menus\n"
    "  --frames N         end after N frames\n"
    "  --screenshot FILE  with --frames: keep the last frame as a TGA picture\n"
    "  --events FILE      play the scripted input of FILE (below the data folder) frame by frame, the game's\n"
    "                     clock stepped 1/60 s a frame\n"
    "  --step SECONDS     the game's clock steps this much a frame (0: the real clock)\n"
    "  --from-frame N     go on from frame N of the frame count and the script (as a relaunch does)\n"
    "  --help, -h         this text\n";

}  // namespace

int main(int argc, char** argv) {
    if (PSL::PrintUsageWhenAsked(argc, argv, kUsage))
        return EXIT_SUCCESS;
    MaximizeOSXStackSize();
    PSL::EnterPSL();
    TARVOS::RegisterNibAndStringFiles();
    TARVOS::TakeDisplayPrefsOption(argc, argv);
    std::optional<tarvos::game::DeveloperOptions> developer = tarvos::game::takeDeveloperOptions(argc, argv);
    if (!developer || !TARVOS::BuildCommandLine(argc, argv))
        return EXIT_FAILURE;
    // A run of a frame count has nobody at the screen to press a button.
    if (developer->frames > 0)
        PSL::SetAlertsWait(false);
    PSL::GetHDInfo();
    // The script is the data folder's, which the game works in from here on.
    std::optional<std::vector<quor::gw::ScriptedEvent>> script = tarvos::game::readEventScript(*developer);
    if (!script)
        return EXIT_FAILURE;
    PSL::CheckConfig();
    if (!TARVOS::IsRestart(PSL::mWinMainCmdLine))
        TARVOS::CheckPreferences();
    PSL::mControlClickIsRightClick = PSL::GetPrefAsBoolean("ControlClickAsRightClick", false);
    // The user's keys, mouse and window reach the engine only through the pump's event source.
    PSL::SetDisplayLostHook(&logDisplayLost);
    if (!PSL::OpenWindowSystemEvents()) {
        std::fprintf(stderr, "tarvos: the window system's events cannot be read\n");
        return EXIT_FAILURE;
    }

    GameDisplay::GameDisplayInfo display;
    GameDisplay::GetPreferences(&display, nullptr);
    if (display.mode == GameDisplay::kModeFullScreen) {
        const bool restart = TARVOS::IsRestart(PSL::mWinMainCmdLine);
        GameDisplay::FadeGammaDown(restart, !restart);
        GameDisplay::CaptureAllDisplays();
    }

    // Document types (no file on this system carries them; the table answers for them).
    PSL::RegisterDocumentTypes();

    TARVOS::InstallSigPipeHandler();
    TARVOS::InstallQuitSignalHandler();

    quor::tarn::pc::installSoundOutput();
    quor::gw::installSoundEngine();
    quor::tal2::fx::installShadowManager();
    SetMenusWanted(!developer->noMenus);
    // A scripted run's game clock: a fixed step a frame, whatever the frame took.
    quor::tal2::io::SteppedClock gameClock(developer->clockStep());
    tarvos::game::GameShell shell(std::move(*developer), std::move(*script));
    quor::gw::shell = &shell;
    // The renderer makes its Direct3D object through the slot: the emulation over OpenGL.
    Direct3DCreate8Slot = &Direct3DCreate8_Mac;
    // Screen shots read the renderer's picture and save it as a TGA.
    PSL::gFrameReader = &quor::gw::readFrontBufferPicture;
    PSL::gPictureEncoder = &quor::gw::encodeTgaPicture;
    const int started = WinMain(nullptr, nullptr, PSL::mWinMainCmdLine, 5);
    PSL::gFrameReader = nullptr;
    PSL::gPictureEncoder = nullptr;
    Direct3DCreate8Slot = nullptr;
    quor::gw::shell = nullptr;
    PSL::CloseWindowSystemEvents();
    GameDisplay::SetDisplayMode(GameDisplay::kModeNone);
    GameDisplay::ReleaseAllDisplays();
    PSL::ExitPSL();
    return started && !shell.developerRunFailed() ? EXIT_SUCCESS : EXIT_FAILURE;
}
