/*
 * Answers each question by asking the system afresh; no state is kept between calls. Failures come
 * back as ordinary values (0, an empty string, or 1 for the processor count) instead of errors.
 * The clock speed is split into reading files and parsing their text, so the two parsers work on
 * text alone.
 */
#include "platform/host/System.h"

#include <pthread.h>
#include <sys/sysinfo.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

namespace tarvos::host {

std::uintptr_t currentThreadKey() {
    return static_cast<std::uintptr_t>(pthread_self());
}

std::uint32_t currentThreadNumber() {
    return static_cast<std::uint32_t>(syscall(SYS_gettid));
}

std::uint32_t processId() {
    return static_cast<std::uint32_t>(getpid());
}

// sysconf gives -1 for a value it cannot tell, so either failure yields 0. The factors are widened
// before multiplying to keep the product in 64 bits.
std::uint64_t physicalMemoryBytes() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

std::uint64_t logicalMemoryBytes() {
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return physicalMemoryBytes();
    // totalswap counts units of mem_unit bytes, not bytes.
    return physicalMemoryBytes() + static_cast<std::uint64_t>(info.totalswap) * info.mem_unit;
}

std::string computerName() {
    char name[256] = {};
    // The last byte stays zero, because a truncated name may arrive without a terminator.
    if (gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

unsigned cpuSpeedFromCpuInfo(const std::string& cpuInfo) {
    std::istringstream lines(cpuInfo);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("cpu MHz", 0) != 0) continue;
        std::string::size_type colon = line.find(':');
        if (colon == std::string::npos) continue;
        double mhz = std::strtod(line.c_str() + colon + 1, nullptr);
        // Rounds to the nearest MHz: 2399.6 gives 2400. A line without a positive number is passed
        // over and the search goes on.
        if (mhz > 0) return static_cast<unsigned>(mhz + 0.5);
    }
    return 0;
}

unsigned cpuSpeedFromKHzText(const std::string& text) {
    unsigned long long khz = std::strtoull(text.c_str(), nullptr, 10);
    // Adding 500 rounds to the nearest: 3599999 kHz gives 3600. Empty text parses as 0 and stays
    // 0.
    return static_cast<unsigned>((khz + 500) / 1000);
}

// A file that cannot be opened gives empty text, which both parsers turn into 0.
static std::string readWholeFile(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

unsigned cpuSpeedMHz() {
    if (unsigned mhz = cpuSpeedFromCpuInfo(readWholeFile("/proc/cpuinfo"))) return mhz;
    return cpuSpeedFromKHzText(readWholeFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
}

unsigned processorCount() {
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<unsigned>(online) : 1u;
}

LocalTime localTime() {
    std::time_t now = std::time(nullptr);
    std::tm parts {};
    localtime_r(&now, &parts);
    // The values fill LocalTime by position, so the weekday must come before the day of the month.
    // tm counts years from 1900 and months from 0.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_wday, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace tarvos::host
