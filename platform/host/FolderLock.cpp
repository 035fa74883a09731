/*
 * Keeps one exclusive flock per process on a file that also holds its holder's process id as text.
 * The lock belongs to the open descriptor in gHeld, so the kernel drops it when the process ends,
 * however it ends, while the text stays behind. releaseFolderLock empties the file, so a number
 * found after locking tells of an end without release. To carry the lock through an exec,
 * keepFolderLockAcrossExec leaves the descriptor open and its number in the environment, where
 * takeFolderLock in the new image looks first.
 */
#include "platform/host/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tarvos::host {

namespace {

constexpr const char* kInheritedVariable = "TARVOS_FOLDER_LOCK_FD";

int gHeld = -1;

int namedProcess(int descriptor) {
    char text[32] = {};
    const ssize_t got = pread(descriptor, text, sizeof text - 1, 0);
    return got > 0 ? std::atoi(text) : 0;
}

void nameThisProcess(int descriptor) {
    const std::string text = std::to_string(getpid()) + "\n";
    if (ftruncate(descriptor, 0) != 0 ||
        pwrite(descriptor, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) {
        // The lock holds all the same; only the name of its holder is missing for the others' messages.
    }
}

bool sameFile(int descriptor, const std::string& path) {
    struct stat open {}, named {};
    return fstat(descriptor, &open) == 0 && stat(path.c_str(), &named) == 0 && S_ISREG(open.st_mode) &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// The lock the image before held, when it is this file's: taken over as it is.
bool takeInherited(const std::string& path) {
    const char* variable = std::getenv(kInheritedVariable);
    if (!variable)
        return false;
    const int descriptor = std::atoi(variable);
    // Removed before the checks, so that programs started later do not inherit a number that no
    // longer fits.
    unsetenv(kInheritedVariable);
    // Text that is no number gives 0 and is refused along with the standard streams; the
    // descriptor must also still stand for the file at path.
    if (descriptor <= STDERR_FILENO || !sameFile(descriptor, path))
        return false;
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        return false;
    }
    fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    gHeld = descriptor;
    return true;
}

}  // namespace

FolderLockTaking takeFolderLock(const std::string& path) {
    FolderLockTaking result;
    if (gHeld >= 0) {
        result.error = "this process holds a lock already";
        return result;
    }
    // Comes before the open: a fresh descriptor would conflict with the inherited lock and report
    // this very process as another holder.
    if (takeInherited(path)) {
        result.state = FolderLockTaking::State::Taken;
        result.relaunched = true;
        return result;
    }
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor < 0) {
        result.error = std::strerror(errno);
        return result;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        result.holder = namedProcess(descriptor);
        ::close(descriptor);
        if (error == EWOULDBLOCK)
            result.state = FolderLockTaking::State::HeldByAnother;
        else
            result.error = std::strerror(error);
        return result;
    }
    // Read before nameThisProcess overwrites it; 0 for a new or emptied file.
    result.lastUnreleased = namedProcess(descriptor);
    nameThisProcess(descriptor);
    gHeld = descriptor;
    result.state = FolderLockTaking::State::Taken;
    return result;
}

int folderLockHolder(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return 0;
    int holder = 0;
    // A shared lock is refused only while an exclusive one is held, by this process too, since
    // this descriptor was opened separately.
    if (flock(descriptor, LOCK_SH | LOCK_NB) == 0)
        flock(descriptor, LOCK_UN);
    else if (errno == EWOULDBLOCK)
        holder = namedProcess(descriptor) > 0 ? namedProcess(descriptor) : -1;
    ::close(descriptor);
    return holder;
}

void releaseFolderLock() {
    if (gHeld < 0)
        return;
    // Emptied while still locked; after the close this could wipe the next holder's number.
    if (ftruncate(gHeld, 0) != 0) {
        // Left naming this process: the next holder reports an end that was not clean.
    }
    ::close(gHeld);
    gHeld = -1;
}

void keepFolderLockAcrossExec() {
    if (gHeld < 0)
        return;
    fcntl(gHeld, F_SETFD, 0);
    setenv(kInheritedVariable, std::to_string(gHeld).c_str(), 1);
}

void dropFolderLockFromExec() {
    if (gHeld < 0)
        return;
    fcntl(gHeld, F_SETFD, FD_CLOEXEC);
    unsetenv(kInheritedVariable);
}

}  // namespace tarvos::host
