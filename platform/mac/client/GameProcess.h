#pragma once
// The expansion launcher's control of the game program: whether a process of the game's file runs, its
// detached start with the launch text in TARVOS_LAUNCH_CMDLINE (standard input and output on /dev/null), whether
// that start succeeded, and the quit requests (SIGTERM, SIGINT) the launcher answers.
#include <cstdint>
#include <string>

bool MacGameRuns(const std::string& game);
// 0, -43 when the game is missing or not executable, else -1 (reported). The started game's process id goes to
// processId when given.
std::int32_t MacLaunchGame(const std::string& game, const std::string& commandLine, int* processId = nullptr);
// True once the game of that process id, started by this process, has ended, with its exit status.
bool MacGameEnded(int processId, int& status);
// True when the game of that process id has come through its start: its process-id file names it. The file lies
// in the game's data folder: the one TARVOS_DATA_DIR names, else "Data" beside the game, else the current one.
bool MacGameStarted(const std::string& game, int processId);
void MacInstallQuitHandler();
// True once per request.
bool MacQuitRequested();
