#include "platform/host/Process.h"

#include "platform/host/FolderLock.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace tarvos::host {

namespace {

// Descriptors opened without close-on-exec (the engine's sockets, files) must not live on in the new
// program image: close_range marks them all at once, the loop is its fallback on older kernels.
void markDescriptorsCloseOnExec() {
#ifdef CLOSE_RANGE_CLOEXEC
    if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
#endif
    long last = sysconf(_SC_OPEN_MAX);
    if (last < 0 || last > 65536)
        last = 65536;
    for (int fd = 3; fd < last; ++fd) {
        int flags = fcntl(fd, F_GETFD);
        if (flags >= 0)
            fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

}  // namespace

std::string executablePath() {
    std::vector<char> buffer(PATH_MAX + 1);
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0)
        return {};
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string processName(int processId) {
    if (processId < 0)
        return {};
    const std::string file = processId == 0 ? "/proc/self/comm" : "/proc/" + std::to_string(processId) + "/comm";
    char buffer[64] = {};
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    const ssize_t length = ::read(descriptor, buffer, sizeof buffer - 1);
    ::close(descriptor);
    std::string name(buffer, length > 0 ? std::size_t(length) : 0);
    while (!name.empty() && name.back() == '\n')
        name.pop_back();
    return name;
}

bool processCpuSeconds(double& seconds) {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return false;
    const auto toSeconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    seconds = toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
    return true;
}

std::vector<int> threadIds() {
    std::vector<int> ids;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", error))
        ids.push_back(std::atoi(entry.path().filename().c_str()));
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool threadCpuSeconds(int threadId, double& seconds) {
    if (threadId <= 0)
        return false;
    // Linux's processor clock of one thread by its id (as pthread_getcpuclockid makes it for a pthread_t):
    // the id inverted, the per-thread bit and the scheduler's clock.
    const auto clock = static_cast<clockid_t>(~static_cast<unsigned>(threadId) << 3 | 6u);
    timespec now{};
    if (clock_gettime(clock, &now) != 0)
        return false;
    seconds = double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    return true;
}

bool raiseStackLimit() {
    struct rlimit limit {};
    if (getrlimit(RLIMIT_STACK, &limit) != 0)
        return false;
    limit.rlim_cur = limit.rlim_max;
    return setrlimit(RLIMIT_STACK, &limit) == 0;
}

bool openFileLimits(std::int64_t& soft, std::int64_t& hard) {
    struct rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        soft = hard = 0;
        return false;
    }
    soft = limit.rlim_cur == RLIM_INFINITY ? INT64_MAX : static_cast<std::int64_t>(limit.rlim_cur);
    hard = limit.rlim_max == RLIM_INFINITY ? INT64_MAX : static_cast<std::int64_t>(limit.rlim_max);
    return true;
}

bool setOpenFileSoftLimit(std::int64_t soft) {
    struct rlimit limit {};
    if (soft < 0 || getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return false;
    limit.rlim_cur = soft == INT64_MAX ? RLIM_INFINITY : static_cast<rlim_t>(soft);
    return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

bool freeDiskBytes(const std::string& path, std::uint64_t& bytes) {
    struct statvfs info {};
    if (statvfs(path.c_str(), &info) != 0)
        return false;
    bytes = static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
    return true;
}

void execSelf(const std::string& argv0, const std::string* arguments, int argumentCount, const char* name,
    const std::string& value) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(argv0.c_str()));
    for (int i = 0; i < argumentCount; ++i)
        argv.push_back(const_cast<char*>(arguments[i].c_str()));
    argv.push_back(nullptr);

    const char* previous = std::getenv(name);
    std::string kept = previous ? previous : "";
    if (setenv(name, value.c_str(), 1) != 0)
        return;
    markDescriptorsCloseOnExec();
    keepFolderLockAcrossExec();
    // The program's own path, not the kernel's link to it: the system names a process after the file it runs
    // (ps, pgrep, pidof and systemd would see "exe"). A program file replaced since its start runs on as it was.
    std::string program = executablePath();
    if (program.empty() || program.ends_with(" (deleted)"))
        program = "/proc/self/exe";
    execv(program.c_str(), argv.data());
    int error = errno;
    dropFolderLockFromExec();
    if (previous)
        setenv(name, kept.c_str(), 1);
    else
        unsetenv(name);
    errno = error;
}

}  // namespace tarvos::host
