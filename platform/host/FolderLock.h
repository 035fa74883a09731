#pragma once
// A lock a process holds on a file (flock) while it lives, which no process name, reused id or zombie can
// fool: the system drops it when the holder ends, however it ends. The file names the holder's process id
// while it is held and is emptied by a clean release, so a holder that ended without releasing is seen by the
// next one. A relaunch of the program (execSelf) keeps the lock: its descriptor lives on in the new image.
#include <string>

namespace tarvos::host {

struct FolderLockTaking {
    enum class State {
        Taken,          // this process holds it now
        HeldByAnother,  // another process holds it: holder names it (0 when the file names none yet)
        Unavailable,    // the file cannot be made or locked: error says why
    };
    State state = State::Unavailable;
    int holder = 0;
    // Taken: the process a holder before named when it ended without releasing the lock (0: none, or a clean
    // release); relaunched: the lock came with this process from the image before.
    int lastUnreleased = 0;
    bool relaunched = false;
    std::string error;
};

// Takes the lock on the file at path (made when missing), at once or not at all; one lock a process.
FolderLockTaking takeFolderLock(const std::string& path);
// The process that holds the lock on the file at path now, as the file names it: 0 when nobody holds it or there
// is no such file, -1 when a holder holds it but the file names none yet.
int folderLockHolder(const std::string& path);
// A clean end: the file is emptied and the lock given up. Nothing when none is held.
void releaseFolderLock();
// Around an exec of this program: the held lock's descriptor stays open in the new image and is named in the
// environment for its takeFolderLock; after a failed exec it is closed on exec again and the name removed.
void keepFolderLockAcrossExec();
void dropFolderLockFromExec();

}  // namespace tarvos::host
