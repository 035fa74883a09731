#pragma once
// The expansion launcher's control of the game program: whether a process of the game's file runs, its
// detached start with the launch text in TARVOS_LAUNCH_CMDLINE (standard input and output on /dev/null), and
// the quit requests (SIGTERM, SIGINT) the launcher answers.
#include <cstdint>
#include <string>

bool MacGameRuns(const std::string& game);
// 0, -43 when the game is missing or not executable, else -1 (reported).
std::int32_t MacLaunchGame(const std::string& game, const std::string& commandLine);
void MacInstallQuitHandler();
// True once per request.
bool MacQuitRequested();
