// The shell's start and end, the process's limits, the requirement checks and the file-name extension table.
#include "platform/host/Process.h"
#include "platform/host/Signals.h"
#include "platform/host/System.h"
#include "platform/mac/CRuntime.h"
#include "platform/mac/DisplayPreferences.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/PSL.h"

#include <string>
#include <vector>

// Read once when the program starts; only this file's users pull it in.
unsigned PSL::mGestaltCPUSpeed = tarvos::host::cpuSpeedMHz();
unsigned PSL::mGestaltOSVersion = 0x1039;
std::uint64_t PSL::mPhysicalRAM = 0;
std::uint64_t PSL::mLogicalRAM = 0;

namespace {

constexpr unsigned kMinimumCPUSpeed = 500;
// 0x100000 is 1,048,576 bytes. CheckConfig quotes it to the user as 1.0 MB, so the two must change
// together.
constexpr std::uint64_t kMinimumFreeBytes = 0x100000;

bool gEntered = false;

struct ExtMapping {
    std::string extension;
    unsigned long creator;
    unsigned long type;
};

std::vector<ExtMapping>& extensions() {
    static std::vector<ExtMapping> table;
    return table;
}

// Matches without regard to case. The pointer leads into the vector, so it must not be kept past a
// push_back or an erase.
ExtMapping* findExtension(const char* extension) {
    for (ExtMapping& mapping : extensions()) {
        if (stricmp(mapping.extension.c_str(), extension) == 0)
            return &mapping;
    }
    return nullptr;
}

}  // namespace

int MaximizeOSXStackSize() { return tarvos::host::raiseStackLimit() ? 1 : 0; }

// Either pointer may be null. When the limits cannot be read the result is false, but the outputs
// are still written.
bool GetOSXOpenFileLimits(long long* soft, long long* hard) {
    std::int64_t softLimit = 0;
    std::int64_t hardLimit = 0;
    bool read = tarvos::host::openFileLimits(softLimit, hardLimit);
    if (soft)
        *soft = softLimit;
    if (hard)
        *hard = hardLimit;
    return read;
}

bool SetOSXOpenFileLimit(long long soft) { return tarvos::host::setOpenFileSoftLimit(soft); }

// Calls after the first do nothing until ExitPSL clears the flag.
void PSL::EnterPSL() {
    if (gEntered)
        return;
    gEntered = true;
    InitMilliseconds();
    MacPrepareMainThread();
    UseApplicationPreferencesForTheDisplay();
    long long soft = 0;
    long long hard = 0;
    // Raises the soft limit to the hard one. A refusal is ignored, and startup goes on with the
    // old limit.
    if (GetOSXOpenFileLimits(&soft, &hard))
        SetOSXOpenFileLimit(hard);
}

// Clears the flag and undoes nothing, so the next EnterPSL runs all its steps again.
void PSL::ExitPSL() { gEntered = false; }

void PSL::IgnoreBrokenPipe() { tarvos::host::ignoreBrokenPipe(); }

void PSL::CheckConfig() {
    mPhysicalRAM = tarvos::host::physicalMemoryBytes();
    mLogicalRAM = tarvos::host::logicalMemoryBytes();
    // A speed of 0 skips the check, and a slow processor brings an alert, not ErrorDie.
    if (mGestaltCPUSpeed != 0 && mGestaltCPUSpeed < kMinimumCPUSpeed)
        ErrorAlert("kErrInsufficientCPUSpeed", static_cast<int>(kMinimumCPUSpeed));
    // Has to come before the space check: it makes the data folder the working folder, and "."
    // below then measures that folder's disk.
    GetHDInfo();
    std::uint64_t freeBytes = 0;
    if (tarvos::host::freeDiskBytes(".", freeBytes) && freeBytes < kMinimumFreeBytes)
        ErrorDie("kErrInsufficientHDSpace", 1.0);
}

// For a known extension, new codes replace the old ones and two zero codes remove the entry.
void PSL::RegisterFilenameExtension(const char* extension, unsigned long creator, unsigned long type) {
    if (!extension)
        return;
    if (ExtMapping* mapping = findExtension(extension)) {
        if (creator || type) {
            mapping->creator = creator;
            mapping->type = type;
        } else {
            // Comparing addresses picks out the one entry that was found.
            std::erase_if(extensions(), [mapping](const ExtMapping& m) { return &m == mapping; });
        }
        return;
    }
    extensions().push_back({extension, creator, type});
}

// An unknown or null extension gives 0 for both codes, and either output may be null.
void PSL::MapExtensionToCreatorAndType(const char* extension, unsigned long* creator, unsigned long* type) {
    const ExtMapping* mapping = extension ? findExtension(extension) : nullptr;
    if (creator)
        *creator = mapping ? mapping->creator : 0;
    if (type)
        *type = mapping ? mapping->type : 0;
}

void PSL::RegisterDocumentTypes() {
    RegisterFilenameExtension(".tga", FourCharCode("prvw"), FourCharCode("TPIC"));
    for (const char* extension : {".pid", ".con", ".dat", ".db"})
        RegisterFilenameExtension(extension, FourCharCode("TRVS"), 0);
}
