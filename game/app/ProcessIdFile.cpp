#include "game/app/ProcessIdFile.h"

#include "core/SmartPtr.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "io/file/LocalFileSystem.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/FolderLockCalls.h"
#include "platform/mac/PSL.h"

#include <cstdio>
#include <cstdlib>

#include <string>
#include <utility>

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr const char* kPidFile = "TARVOS.pid";
constexpr const char* kLockFile = "TARVOS.lock";

int gUncleanLastServer = 0;
bool gRelaunchedInPlace = false;

void unlockDataFolder() { PSL::releaseFolderLock(); }

// What this process wrote last; empty before it wrote.
std::string& writtenText() {
    static std::string text;
    return text;
}

// Written before the program's file manager exists and removed after it is gone: the file lies under a fixed
// name in the current folder, reached through a file manager of its own.
const io::GamePath& pidPath() {
    static const io::GamePath path = io::GamePath::confine(kPidFile).value_or(io::GamePath());
    return path;
}

std::string readPidFile(io::IFileManager& files) {
    SmartPtr<io::IStream> file(files.open(pidPath(), io::FM_OPEN_EXISTING, io::FA_READ, 0));
    if (!file)
        return std::string();
    char buffer[64];
    const unsigned int got = file->read(buffer, sizeof buffer);
    return std::string(buffer, got);
}

}  // namespace

bool storePidToFile(bool restarting) {
    SmartPtr<io::IFileManager> files = io::makeLocalFileManager();
    const std::string text = restarting ? std::string("-1")
                                        : std::to_string(static_cast<int>(GetCurrentProcessId())) + "\n" +
                                              std::to_string(static_cast<int>(GetCurrentThreadId()));
    // Written beside it and renamed over it, so that a stop script or a second start never reads it half written.
    static const io::GamePath fresh = io::GamePath::confine("TARVOS.pid.new").value_or(io::GamePath());
    if (!files->writeFile(fresh, text.data(), static_cast<unsigned int>(text.size()), true) ||
        !files->replaceFile(fresh, pidPath()))
        return false;
    writtenText() = text;
    return true;
}

int runningProcessOfPidFile() {
    SmartPtr<io::IFileManager> files = io::makeLocalFileManager();
    const std::string text = readPidFile(*files);
    const int id = std::atoi(text.c_str());
    return PSL::ProcessRunsThisProgram(id) ? id : 0;
}

int lockDataFolder() {
    const PSL::FolderLockTaking taking = PSL::takeFolderLock(kLockFile);
    using State = PSL::FolderLockTaking::State;
    if (taking.state == State::HeldByAnother)
        return taking.holder > 0 ? taking.holder : -1;
    if (taking.state == State::Unavailable) {
        std::fprintf(stderr, "The data folder's lock file %s cannot be used (%s).\n", kLockFile, taking.error.c_str());
        return runningProcessOfPidFile();
    }
    static const bool unlockAtExit = std::atexit(&unlockDataFolder) == 0;
    (void)unlockAtExit;
    gRelaunchedInPlace = taking.relaunched;
    if (taking.relaunched)
        return 0;
    gUncleanLastServer = taking.lastUnreleased;
    // A server from before the lock, or one whose lock file was deleted: its pid file names a process gone.
    if (!gUncleanLastServer) {
        SmartPtr<io::IFileManager> files = io::makeLocalFileManager();
        const int named = std::atoi(readPidFile(*files).c_str());
        if (named > 0 && !PSL::ProcessExists(named))
            gUncleanLastServer = named;
    }
    return 0;
}

bool relaunchedInPlace() { return gRelaunchedInPlace; }

int takeUncleanLastServer() { return std::exchange(gUncleanLastServer, 0); }

bool removePidFile() {
    SmartPtr<io::IFileManager> files = io::makeLocalFileManager();
    if (writtenText().empty() || readPidFile(*files) != writtenText())
        return false;
    writtenText().clear();
    return files->deleteFile(pidPath());
}

}  // namespace quor::gw
