#pragma once
// The running program as a process: its executable, its resource limits, and starting it again in place.
#include <cstdint>
#include <string>
#include <vector>

namespace tarvos::host {

// The running executable's absolute path (the kernel's link); empty when it cannot be read.
std::string executablePath();
// The command name the system gives the process of that id (this one's for 0); empty when no process has it.
std::string processName(int processId);

// The soft stack limit raised to the hard one; false when the system refuses.
bool raiseStackLimit();
// The open-file limits; false (both 0) when they cannot be read.
bool openFileLimits(std::int64_t& soft, std::int64_t& hard);
// The soft open-file limit, the hard one kept; false when the system refuses.
bool setOpenFileSoftLimit(std::int64_t soft);

// Processor seconds (user and system) the process's threads have used so far, ended threads included; false
// when the system cannot tell.
bool processCpuSeconds(double& seconds);
// The ids of the process's threads now, in ascending order.
std::vector<int> threadIds();
// Seconds the process's thread has run on a processor, to the nanosecond; false when there is no such
// thread.
bool threadCpuSeconds(int threadId, double& seconds);

// Free bytes for an unprivileged user on the file system that holds the path; false when unknown.
bool freeDiskBytes(const std::string& path, std::uint64_t& bytes);

// Replaces the process with the running executable under the same process id: argv is argv0 followed by
// the arguments, the environment is the current one with name set to value (the value never stands in
// argv, which every local user can read). Every descriptor above standard error is closed on the way but a held
// folder lock's (FolderLock.h). The executable is run by its path, so the process keeps its name.
// Returns only when the exec failed, with the environment as it was before.
void execSelf(const std::string& argv0, const std::string* arguments, int argumentCount, const char* name,
    const std::string& value);

}  // namespace tarvos::host
