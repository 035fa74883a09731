/*
 * Puts thin wrappers around the system's path calls, so that callers get the error as a return
 * value and need not look at errno. The plain calls pass their return value through result, while
 * those that deliver data fill their output only once the system call has succeeded. homeDirectory
 * returns its text directly and reports no error.
 */
#include "platform/host/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace tarvos::host {

namespace {

// Must be given the call's value directly: errno is read here and holds only until the next call
// that sets it.
int result(int returnValue) {
    return returnValue == 0 ? 0 : errno;
}

}  // namespace

int fileStatus(const NativePath& path, FileStatus& status) {
    struct statx info {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &info) != 0) return errno;
    status.directory = S_ISDIR(info.stx_mode);
    status.readOnly = (info.stx_mode & S_IWUSR) == 0;
    status.size = status.directory ? 0 : info.stx_size;
    status.modificationTime = info.stx_mtime.tv_sec;
    status.creationTime = (info.stx_mask & STATX_BTIME) ? info.stx_btime.tv_sec : info.stx_mtime.tv_sec;
    // The major and minor numbers share one value without overlapping: 8 and 1 give 0x800000001.
    status.device = (std::uint64_t {info.stx_dev_major} << 32) | info.stx_dev_minor;
    status.inode = info.stx_ino;
    return 0;
}

int makeDirectory(const NativePath& path, unsigned mode) {
    return result(mkdir(path.c_str(), static_cast<mode_t>(mode)));
}

int removeDirectory(const NativePath& path) {
    return result(rmdir(path.c_str()));
}

int removeEntry(const NativePath& path) {
    return result(std::remove(path.c_str()));
}

int removeFile(const NativePath& path) {
    return result(unlink(path.c_str()));
}

int renameNoReplace(const NativePath& from, const NativePath& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // These two can mean that the flag or the call is not supported; other errors, such as EEXIST
    // and EXDEV, are final.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the no-replace flag.
    struct stat info {};
    // lstat does not follow links, so a link whose target is gone still counts as existing.
    if (lstat(to.c_str(), &info) == 0) return EEXIST;
    return renameReplacing(from, to);
}

int renameReplacing(const NativePath& from, const NativePath& to) {
    return result(rename(from.c_str(), to.c_str()));
}

int checkAccess(const NativePath& path, int mode) {
    return result(access(path.c_str(), mode));
}

int changeDirectory(const NativePath& path) {
    return result(chdir(path.c_str()));
}

int currentDirectory(std::string& path) {
    char* text = getcwd(nullptr, 0);
    if (!text) return errno;
    path = text;
    std::free(text);
    return 0;
}

int listDirectory(const NativePath& path, std::vector<std::string>& names) {
    DIR* dir = opendir(path.c_str());
    if (!dir) return errno;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        // Names are added to what the vector already held.
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    closedir(dir);
    return 0;
}

std::string homeDirectory() {
    // An empty HOME counts as unset; the password entry of the real user id comes next.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return {};
}

}  // namespace tarvos::host
