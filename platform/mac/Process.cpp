/*
 * Answers a set of Win32 process, module, system and memory calls for the host. Process id,
 * computer name and memory sizes come from the host layer; the rest are fixed answers, and the
 * pipe, child process and change notification calls report failure. The calls keep no state
 * between them.
 */
#include "platform/host/System.h"
#include "platform/mac/Kernel.h"

#include <cstring>
#include <string>

// No pipes or child processes are made through these calls on this platform.
BOOL CreatePipe(HANDLE*, HANDLE*, LPSECURITY_ATTRIBUTES, DWORD) {
    // The handles are left unwritten, so a caller must look at the result before using them.
    return FALSE;
}

BOOL CreateProcessA(LPCSTR, LPSTR, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES, BOOL, DWORD, LPVOID, LPCSTR,
                    LPSTARTUPINFOA, LPPROCESS_INFORMATION) {
    return FALSE;
}

BOOL GetExitCodeProcess(HANDLE, LPDWORD) {
    return FALSE;
}

// File-change notifications never fire: the null handle counts as signalled, so watchers poll.
HANDLE FindFirstChangeNotificationA(LPCSTR, BOOL, DWORD) {
    return nullptr;
}

BOOL FindNextChangeNotification(HANDLE) {
    return FALSE;
}

DWORD GetCurrentProcessId() {
    return tarvos::host::processId();
}

// Null asks for the program itself; a named module is never found.
HMODULE GetModuleHandleA(LPCSTR name) {
    // The program's own instance handle: any fixed non-null value serves.
    static char instance;
    return name ? nullptr : reinterpret_cast<HMODULE>(&instance);
}

BOOL GetComputerNameA(LPSTR buffer, LPDWORD size) {
    std::string name = tarvos::host::computerName().substr(0, 255);
    auto length = static_cast<DWORD>(name.size());
    // The terminator needs room too: a name of 8 characters needs a size of at least 9, and
    // success then stores 8 in size.
    if (length >= *size) {
        *size = length;
        return FALSE;
    }
    std::memcpy(buffer, name.c_str(), length + 1);
    *size = length;
    return TRUE;
}

// The answer is the same whatever system the host runs. The record is written without a null test,
// so the caller must pass one.
BOOL GetVersionExA(OSVERSIONINFOA* version) {
    version->dwMajorVersion = 4;
    version->dwMinorVersion = 10;
    version->dwBuildNumber = 0x040A08AE;
    version->dwPlatformId = 1;
    std::memset(version->szCSDVersion, 0, sizeof version->szCSDVersion);
    return TRUE;
}

void GlobalMemoryStatus(MEMORYSTATUS* status) {
    if (!status) return;
    std::uint64_t physical = tarvos::host::physicalMemoryBytes();
    std::uint64_t logical = tarvos::host::logicalMemoryBytes();
    status->dwLength = sizeof(MEMORYSTATUS);
    // A load of 50 percent agrees with the halves given below as available; neither is measured.
    status->dwMemoryLoad = 50;
    status->dwTotalPhys = physical;
    status->dwAvailPhys = physical / 2;
    status->dwTotalPageFile = logical;
    status->dwAvailPageFile = logical / 2;
    status->dwTotalVirtual = logical;
    status->dwAvailVirtual = logical / 2;
}

// The handle is taken to be the memory's own address, so there is no lock count, and GlobalUnlock
// has nothing to release.
LPVOID GlobalLock(HANDLE memory) {
    return memory;
}

BOOL GlobalUnlock(HANDLE) {
    return FALSE;
}

void OutputDebugStringA(LPCSTR) {}
