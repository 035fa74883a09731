/*
 * Carries out Win32 and POSIX style file calls that take DOS paths on the host's file system. A
 * path is first turned into a native one, then a host function does the work and returns an error
 * number, which becomes either a Win32 last error or errno with -1. Resolved paths are cached by
 * the host layer, so calls that create, remove or rename an entry also report the change to it. A
 * new call of that kind has to do the same, or later lookups may go by an outdated entry.
 */
#include "platform/mac/Paths.h"

#include "platform/host/FileSystem.h"
#include "platform/mac/Kernel.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

using tarvos::host::NativePath;

// A null path is treated as an empty one.
tarvos::host::NativePath DOS2POSIXPath(const char* dosPath) {
    return tarvos::host::resolve(tarvos::host::Path::fromDos(dosPath ? dosPath : ""));
}

// Takes errno values. Several causes share ERROR_ACCESS_DENIED, among them a folder that is not
// empty, and an unlisted value becomes ERROR_GEN_FAILURE.
DWORD MacPathErrorToWinError(int error) {
    switch (error) {
        case 0: return ERROR_SUCCESS;
        case ENOENT: return ERROR_FILE_NOT_FOUND;
        case ENOTDIR: return ERROR_PATH_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EROFS:
        case EBUSY:
        case ENOTEMPTY: return ERROR_ACCESS_DENIED;
        case EEXIST: return ERROR_FILE_EXISTS;
        case ENOSPC: return ERROR_HANDLE_DISK_FULL;
        default: return ERROR_GEN_FAILURE;
    }
}

namespace {

// The working folder in Win32 form, or false.
bool currentDosDirectory(std::string& dos) {
    if (tarvos::host::currentDirectory(dos) != 0) return false;
    for (char& c : dos) {
        if (c == '/') c = '\\';
    }
    return true;
}

// Copies text with its terminator when it fits size; else the needed size (length + 1).
DWORD copyWhenItFits(const std::string& text, DWORD size, LPSTR buffer) {
    auto length = static_cast<DWORD>(text.size());
    // The two results can be told apart: with a text of 5 characters, a size of 6 copies it and
    // returns 5, while a size of 5 copies nothing and returns 6. A null buffer asks for the needed
    // size.
    if (!buffer || length + 1 > size) return length + 1;
    std::memcpy(buffer, text.c_str(), length + 1);
    return length;
}

int makeOneDirectory(const std::string& path) {
    NativePath native = tarvos::host::resolve(tarvos::host::Path::fromPosix(path));
    tarvos::host::FileStatus status;
    if (!tarvos::host::isKnownMissing(native) && tarvos::host::fileStatus(native, status) == 0)
        return 0;  // an existing entry is not made again
    int error = tarvos::host::makeDirectory(native);
    if (error == 0)
        tarvos::host::noteFolderMade(native);
    // The folder may have appeared between the status check and the call, so EEXIST counts as
    // success.
    return error == EEXIST ? 0 : error;
}

}  // namespace

// Tries the last folder first and walks the whole path only if a parent is missing. For "/a/b/c"
// the loop makes "/a" and "/a/b", and the call after it makes "/a/b/c". The first error ends the
// walk, and folders made up to then stay.
BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES) {
    std::string target = tarvos::host::Path::fromDos(path ? path : "").str();
    if (target.empty() || target == "/") return TRUE;
    int error = makeOneDirectory(target);
    if (error == ENOENT) {
        // A parent is missing: make every folder on the way, from the top.
        while (target.size() > 1 && target.back() == '/') target.pop_back();
        error = 0;
        // The search starts at 1 to pass over a leading slash, which would otherwise give an empty
        // folder name.
        for (std::string::size_type slash = target.find('/', 1); slash != std::string::npos && error == 0;
             slash = target.find('/', slash + 1)) {
            error = makeOneDirectory(target.substr(0, slash));
        }
        if (error == 0) error = makeOneDirectory(target);
    }
    if (error != 0) SetLastError(MacPathErrorToWinError(error));
    return error == 0 ? TRUE : FALSE;
}

// Ties the host's remembering of made folders to this object's lifetime, so it is switched off on
// early returns too.
MacMadeFolderRun::MacMadeFolderRun() { tarvos::host::rememberMadeFolders(true); }

MacMadeFolderRun::~MacMadeFolderRun() { tarvos::host::rememberMadeFolders(false); }

BOOL RemoveDirectoryA(LPCSTR path) {
    if (!path) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    NativePath native = DOS2POSIXPath(path);
    tarvos::host::FileStatus status;
    // A missing entry and one that is not a folder give the same error, ERROR_INVALID_PARAMETER.
    if (tarvos::host::fileStatus(native, status) != 0 || !status.directory) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    int error = tarvos::host::removeDirectory(native);
    if (error == 0) {
        tarvos::host::invalidatePathCache(native);
        SetLastError(ERROR_SUCCESS);
        return TRUE;
    }
    SetLastError((error == ENOTEMPTY || error == EEXIST || error == EBUSY) ? ERROR_ACCESS_DENIED : ERROR_GEN_FAILURE);
    return FALSE;
}

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
    std::string dos;
    if (!currentDosDirectory(dos)) return 0;
    return copyWhenItFits(dos, size, buffer);
}

DWORD GetFullPathNameA(LPCSTR name, DWORD size, LPSTR buffer, LPSTR* filePart) {
    std::string full;
    if (!currentDosDirectory(full)) return 0;
    full += '\\';
    full += name ? name : "";
    DWORD result = copyWhenItFits(full, size, buffer);
    // The result equals the length only if the text was copied, so buffer is not null here. When
    // it did not fit, filePart is left alone.
    if (result == full.size() && filePart) *filePart = buffer + full.rfind('\\') + 1;
    return result;
}

BOOL SHGetSpecialFolderPathA(HWND, LPSTR buffer, int folder, BOOL create) {
    constexpr int kMyDocuments = 5;
    // TARVOS_DOCUMENTS_DIR replaces $HOME/Documents; set but empty, there is no documents folder.
    const char* chosen = std::getenv("TARVOS_DOCUMENTS_DIR");
    std::string home = chosen ? std::string() : tarvos::host::homeDirectory();
    std::string folderPath = chosen ? std::string(chosen) : home.empty() ? std::string() : home + "/Documents";
    if (folder != kMyDocuments || folderPath.empty() || !buffer)
        return FALSE;
    NativePath documents = tarvos::host::resolve(tarvos::host::Path::fromPosix(folderPath));
    tarvos::host::FileStatus status;
    if (tarvos::host::fileStatus(documents, status) != 0) {
        // Makes the folder only if create is exactly 1, and only the last level of the path.
        if (create != 1 || tarvos::host::makeDirectory(documents) != 0) return FALSE;
        tarvos::host::notePathCreated(documents);
    }
    std::string dos = documents.str();
    for (char& c : dos) {
        if (c == '/') c = '\\';
    }
    // A path of MAX_PATH - 1 characters still fits. One character more returns MAX_PATH + 1, which
    // becomes FALSE.
    return copyWhenItFits(dos, MAX_PATH, buffer) < MAX_PATH ? TRUE : FALSE;
}

// Device and inode together identify a file, so two paths to the same file give the same pair. The
// outputs are written on success only, and either may be null.
BOOL MacGetFileIdentity(LPCSTR path, std::uint64_t* volume, std::uint64_t* index) {
    tarvos::host::FileStatus status;
    int error = path ? tarvos::host::fileStatus(DOS2POSIXPath(path), status) : ENOENT;
    if (error != 0) {
        SetLastError(MacPathErrorToWinError(error));
        return FALSE;
    }
    if (volume)
        *volume = status.device;
    if (index)
        *index = status.inode;
    return TRUE;
}

// FILETIME counts steps of 100 nanoseconds from the year 1601, so seconds are multiplied by
// 10,000,000 and moved by the distance to 1970. For 0 seconds the high half is 0x019DB1DE and the
// low half 0xD53E8000.
void TimetToFileTime(std::int64_t seconds, FILETIME* fileTime) {
    auto units = static_cast<std::uint64_t>(seconds * 10000000LL + 116444736000000000LL);
    fileTime->dwLowDateTime = static_cast<DWORD>(units);
    fileTime->dwHighDateTime = static_cast<DWORD>(units >> 32);
}

namespace PSL::posix {

namespace {

// The host functions return the error itself; POSIX callers expect -1 and errno. On success errno
// is left as it was.
int posixResult(int error) {
    if (error == 0) return 0;
    errno = error;
    return -1;
}

}  // namespace

int access(const char* path, int mode) {
    return posixResult(tarvos::host::checkAccess(DOS2POSIXPath(path), mode));
}

// Unlike CreateDirectoryA, this makes one folder only and reports an existing entry as EEXIST.
int mkdir(const char* path, unsigned mode) {
    NativePath native = DOS2POSIXPath(path);
    int error = tarvos::host::makeDirectory(native, mode);
    if (error == 0)
        tarvos::host::noteFolderMade(native);
    return posixResult(error);
}

int chdir(const char* path) {
    return posixResult(tarvos::host::changeDirectory(DOS2POSIXPath(path)));
}

int unlink(const char* path) {
    NativePath native = DOS2POSIXPath(path);
    int error = tarvos::host::removeFile(native);
    if (error == 0) tarvos::host::invalidatePathCache(native);
    return posixResult(error);
}

int rename(const char* from, const char* to) {
    NativePath source = DOS2POSIXPath(from);
    NativePath target = DOS2POSIXPath(to);
    int error = tarvos::host::renameReplacing(source, target);
    // Both names changed their meaning: the source is gone and the target is now another file.
    if (error == 0) {
        tarvos::host::invalidatePathCache(source);
        tarvos::host::invalidatePathCache(target);
    }
    return posixResult(error);
}

int remove(const char* path) {
    NativePath native = DOS2POSIXPath(path);
    int error = tarvos::host::removeEntry(native);
    if (error == 0) tarvos::host::invalidatePathCache(native);
    return posixResult(error);
}

std::FILE* fopen(const char* path, const char* mode) {
    NativePath native = DOS2POSIXPath(path);
    std::FILE* file = std::fopen(native.c_str(), mode);
    // These modes can create or change the file, so what is cached for the path may no longer
    // hold. "r+" matches through its plus sign, while "rb" leaves the cache alone.
    if (file && std::strpbrk(mode, "wa+")) tarvos::host::invalidatePathCache(native);
    return file;
}

}  // namespace PSL::posix
