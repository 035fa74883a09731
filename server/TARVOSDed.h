#pragma once
// The server program's own part of the porting shell: its command line (the arguments, then the launch
// text), the quit flag that SIGTERM, SIGINT and SIGHUP raise, the relaunch with a new command line, and its entry:
// the command line cut into words and joined again for the application object.
#include <csignal>
#include <string>
#include <vector>

namespace quor::gw {
struct SetupParts;
}

namespace TARVOSDed {

// Raised by SIGTERM, SIGINT and SIGHUP (and by nothing else) to the number of the first of them; never
// cleared. The main loop ends at the next frame.
extern volatile std::sig_atomic_t gQuitDedicatedServer;
// The handlers of the quit signals: a closed terminal or a dropped remote login (SIGHUP) ends the server as
// SIGTERM does, in order. A write to a closed socket or pipe does not end it.
void InstallSignalHandlers();
// "SIGHUP received" for the raised flag; empty while it is not raised.
std::string QuitSignalReason();

// The porting shell's command line from the arguments, then the launch text after one blank; false
// (reported) when it cannot be built.
bool BuildCommandLine(int argc, char** argv);
bool LoadExternalCommandLine();
// The command line cut at its blanks, in place: word 0 the quoted program, then the Win32 part's words (two
// adjacent blanks give an empty word). Only word 0 without a Win32 part.
std::vector<char*> CutCommandLine();
// Words 1 on, joined by single blanks.
std::string JoinWords(int count, char** words);

// The terminal as it was, then this program again in this process with the text as its launch text (never
// among its arguments); returns only when that failed (reported).
void RelaunchSelf(const char* commandLine);

// Runs the application object on the joined words: 1 when its start succeeded, else 0. The parts are the
// application object's (none: its own).
int winmain(int count, char** words, const quor::gw::SetupParts& parts);
// The program: the shell's start, the command line, the checks and winmain; the exit status (0 when the
// start succeeded).
int RunProgram(int argc, char** argv, const quor::gw::SetupParts& parts);

}  // namespace TARVOSDed
