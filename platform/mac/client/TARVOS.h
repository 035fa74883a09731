#pragma once
// The game's own part of the start: its command line (arguments and launch text), its signals, and starting
// it again with a new command line.
#include <string>
#include <vector>

namespace TARVOS {

// The Win32 part from the arguments and the launch text; false (reported) when it cannot be built.
bool BuildCommandLine(int argc, char** argv);
// The game's interface file "TARVOS" (its dialogs' layouts) and its string table "TARVOS", each searched
// before the shell's.
void RegisterNibAndStringFiles();
bool LoadExternalCommandLine();
// Takes "--display-prefs" (the held Command key of a start) out of the arguments; true when it was there.
bool TakeDisplayPrefsOption(int& argc, char** argv);
// The display preferences dialog with the game's control-click box; true when accepted (the settings are
// then stored), false when cancelled or when it cannot be shown.
bool DoPreferences();
// At start: the dialog when "PrefsDialogAlways" is set or --display-prefs was given. A cancel ends the
// program with status 0; without a terminal to show it on, the start goes on with the stored settings.
void CheckPreferences();
// True for a line that asks for a relaunch's start ("+restart 1", in any letter case).
bool IsRestart(const char* commandLine);
// A write to a closed socket does not end the game.
void InstallSigPipeHandler();
// SIGTERM and SIGINT become the quit message at the pump's next turn.
void InstallQuitSignalHandler();
// Ends this game and starts it again with the command line (and the arguments after the data folder's); returns
// only when that failed. A full-screen game gives the desktop back first.
void RelaunchSelf(const char* commandLine, const std::vector<std::string>& arguments = {});

}  // namespace TARVOS
