#pragma once
// Facts about the running process, its threads and the machine, read from the host system.
#include <cstdint>
#include <string>

namespace tarvos::host {

// A pointer-sized key of the calling thread; stays valid for the thread across a fork.
std::uintptr_t currentThreadKey();
// The kernel's number of the calling thread.
std::uint32_t currentThreadNumber();
std::uint32_t processId();

// Physical memory, and physical plus swap, in bytes (0 when unknown).
std::uint64_t physicalMemoryBytes();
std::uint64_t logicalMemoryBytes();

// The machine's host name; empty when it cannot be read.
std::string computerName();

// The processor clock in MHz from the kernel's CPU information, 0 when unknown.
unsigned cpuSpeedMHz();
// The first "cpu MHz" value of a /proc/cpuinfo text, and a cpufreq file's kHz value, as MHz (0 when absent).
unsigned cpuSpeedFromCpuInfo(const std::string& cpuInfo);
unsigned cpuSpeedFromKHzText(const std::string& text);
// The processors the system runs the process on; at least 1.
unsigned processorCount();

struct LocalTime {
    int year;       // e.g. 2024
    int month;      // 1-12
    int dayOfWeek;  // 0 = Sunday
    int day;        // 1-31
    int hour;
    int minute;
    int second;
};
LocalTime localTime();

}  // namespace tarvos::host
