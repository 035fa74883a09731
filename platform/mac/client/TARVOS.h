#pragma once
// The game's own part of the start: its command line (arguments and launch text), its signals, and starting
// it again with a new command line.
namespace TARVOS {

// The Win32 part from the arguments and the launch text; false (reported) when it cannot be built.
bool BuildCommandLine(int argc, char** argv);
// The game's string table "TARVOS", searched before the shell's. The game carries no interface files, so no
// nib is registered.
void RegisterNibAndStringFiles();
bool LoadExternalCommandLine();
// True for a line that asks for a relaunch's start ("+restart 1", in any letter case).
bool IsRestart(const char* commandLine);
// A write to a closed socket does not end the game.
void InstallSigPipeHandler();
// SIGTERM and SIGINT become the quit message at the pump's next turn.
void InstallQuitSignalHandler();
// Ends this game and starts it again with the command line; returns only when that failed. A full-screen
// game gives the desktop back first.
void RelaunchSelf(const char* commandLine);

}  // namespace TARVOS
