#pragma once
// Other processes of one program file: finding them, starting one in a session of its own, asking one to end.
#include <string>
#include <vector>

namespace tarvos::host {

// The living processes whose executable is the file at path (the same device and inode), lowest id first.
// Ended children of this process are reaped first, so a server the tool started and that ended is not found.
std::vector<int> processesOfFile(const std::string& path);

// Starts the program in a new session with the arguments, standard input from /dev/null and output
// appended to outputPath; name=value is added to its environment. 0, -43 when the program is missing or not
// executable, else -1 (the error on the error channel). The started process's id goes to processId when given.
int spawnDetached(const std::string& program, const std::vector<std::string>& arguments, const std::string& name,
    const std::string& value, const std::string& outputPath, int* processId = nullptr);

// Whether a process this one started has ended: true once it has, with its exit status (128 + the signal for one a
// signal ended, -1 when another wait took the status first), false while it runs.
bool childEnded(int processId, int& status);

// SIGTERM to the process; false when it does not exist.
bool terminateProcess(int processId);

}  // namespace tarvos::host
