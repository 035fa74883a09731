#pragma once
// Win32 paths into host paths, the Win32 directory calls, and the C-library calls the engine makes with
// Win32-style paths. Paths are relative to the working folder (the game's data folder).
#include "platform/host/Path.h"
#include "platform/mac/Win32Types.h"

#include <cstdio>

// The Win32 path as found on disk (drive prefix dropped, '\' as '/', elements matched without case).
tarvos::host::NativePath DOS2POSIXPath(const char* dosPath);

// The Win32 error for a failed path operation's errno value.
DWORD MacPathErrorToWinError(int error);

// Creates the folder and any missing parents; an existing folder, "" and "/" count as success.
BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES attributes);
// While one lives, the folders that CreateDirectoryA and mkdir make are remembered with what is created
// in them, so that paths in them need not be looked up on disk: for a run that is the only writer of the
// folders it makes, such as unpacking an archive.
class MacMadeFolderRun {
public:
    MacMadeFolderRun();
    ~MacMadeFolderRun();
    MacMadeFolderRun(const MacMadeFolderRun&) = delete;
    MacMadeFolderRun& operator=(const MacMadeFolderRun&) = delete;
};
BOOL RemoveDirectoryA(LPCSTR path);
// The working folder in Win32 form; length + 1 without copying when size is too small; 0 on failure.
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer);
// The working folder, '\' and the name as given, without normalisation; the needed size (length + 1)
// without writing when the buffer is too small; 0 when the working folder is unknown.
DWORD GetFullPathNameA(LPCSTR name, DWORD size, LPSTR buffer, LPSTR* filePart);
// Only folder 5, the user's documents (created when create is 1), into a MAX_PATH buffer in Win32 form:
// $HOME/Documents, or TARVOS_DOCUMENTS_DIR when that is set (set but empty: there is none).
BOOL SHGetSpecialFolderPathA(HWND window, LPSTR buffer, int folder, BOOL create);
// What a Win32 path names, links followed, as Win32's file information identifies it: its volume and its
// index on that volume. Two paths name the same file or folder when both agree. FALSE, with the last
// error, when nothing is there.
BOOL MacGetFileIdentity(LPCSTR path, std::uint64_t* volume, std::uint64_t* index);
// Seconds since 1970 to 100-nanosecond units since 1601.
void TimetToFileTime(std::int64_t seconds, FILETIME* fileTime);

// The C-library calls, taking Win32-style paths. Same results as the C library: -1 (null for fopen) and
// errno on failure. They keep their own namespace so that they never stand in for the C library's own.
namespace PSL::posix {
int access(const char* path, int mode);
int mkdir(const char* path, unsigned mode);
int chdir(const char* path);
int unlink(const char* path);
int rename(const char* from, const char* to);
int remove(const char* path);
std::FILE* fopen(const char* path, const char* mode);
}  // namespace PSL::posix
