#pragma once
// The porting shell's forms of the host's folder lock and process look-up, for the application's data folder
// lock (game/app/ProcessIdFile.cpp).
#include "platform/host/FolderLock.h"
#include "platform/host/Process.h"

namespace PSL {

using tarvos::host::FolderLockTaking;
using tarvos::host::releaseFolderLock;
using tarvos::host::takeFolderLock;

// True while a process of that id exists (a zombie included).
inline bool ProcessExists(int processId) { return processId > 0 && !tarvos::host::processName(processId).empty(); }

}  // namespace PSL
