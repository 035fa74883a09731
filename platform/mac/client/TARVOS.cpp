/*
 * Gathers the game's start and restart steps, mostly by passing them on to the shell and host
 * layers. The command line is built from the arguments first, and the launch text is added after
 * them.
 */
#include "platform/mac/client/TARVOS.h"

#include "platform/host/Signals.h"
#include "platform/mac/CRuntime.h"
#include "platform/mac/GameDisplay.h"
#include "platform/mac/PSL.h"

bool TARVOS::BuildCommandLine(int argc, char** argv) {
    return PSL::BuildCommandLine(argc, argv) && LoadExternalCommandLine();
}

bool TARVOS::LoadExternalCommandLine() {
    char text[PSL::kCommandLineSize];
    int result = PSL::WaitForCommandLine(60, text, sizeof text);
    if (result == PSL::kErrCommandLineTooLong)
        return false;
    // Only 0 means there is text to append; another result, except too long, lets the start go on
    // without it.
    return result != 0 || PSL::AppendLaunchText(text);
}

bool TARVOS::IsRestart(const char* commandLine) { return commandLine && stristr(commandLine, "+restart 1"); }

void TARVOS::InstallSigPipeHandler() { tarvos::host::ignoreBrokenPipe(); }

void TARVOS::InstallQuitSignalHandler() { tarvos::host::installQuitSignals(); }

void TARVOS::RelaunchSelf(const char* commandLine, const std::vector<std::string>& arguments) {
    // The new game starts on the desktop as it was, and this one fades no more.
    if (GameDisplay::IsFullScreen()) {
        GameDisplay::SetFadeEnabled(false);
        GameDisplay::SetDisplayMode(GameDisplay::kModeNone);
        GameDisplay::ReleaseAllDisplays();
    }
    // This must come last, since it returns only on failure.
    PSL::RelaunchProcess(commandLine, arguments);
}
