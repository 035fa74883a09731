#pragma once
// The setup tool's control of the server program: the file "tarvos-ded" beside the tool's own program, else the
// one beside the data folder (the working folder, so "../tarvos-ded") is the server it starts, and the process holding
// the data folder's lock (TARVOS.lock) is the running server, whatever file it runs (a wrapper script as the server
// program is recognised).
#include <cstdint>
#include <string>
#include <vector>

// True when a server runs, looking again every 100 ms until the seconds are up (0: one look); the first one's
// process id is stored through processId when given.
bool MacFindServerProcess(std::uint32_t seconds, int* processId = nullptr);
// Starts the server with the launch text as its command line ("--data" the data folder, output appended to
// "tarvos-ded.out" there), and waits up to 5 s for a server to hold the data folder's lock; 0, or -43 when the
// server program is missing from both places.
std::int32_t MacLaunchServer(const char* commandLine);
// The places the server program is looked for, in order, absolute: beside the tool's program, then beside the
// data folder (one entry when they are the same).
std::vector<std::string> MacServerProgramPlaces();
// The last line the servers wrote to "tarvos-ded.out" (empty when none).
std::string MacServerLastOutputLine();
// Asks the first server found to end; -600 when none runs.
std::int32_t MacQuitServer();
