#pragma once
// File-system calls over resolved paths. Each returns 0 or the host's errno value.
#include "platform/host/Path.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvos::host {

struct FileStatus {
    bool directory = false;
    bool readOnly = false;  // the owner may not write it
    std::uint64_t size = 0;
    std::int64_t creationTime = 0;  // seconds since 1970; the modification time where the file system has none
    std::int64_t modificationTime = 0;
    std::uint64_t device = 0;  // with inode: the file's identity
    std::uint64_t inode = 0;
};

int fileStatus(const NativePath& path, FileStatus& status);
int makeDirectory(const NativePath& path, unsigned mode = 0777);  // less the umask
int removeDirectory(const NativePath& path);
// A file, or an empty folder.
int removeEntry(const NativePath& path);
// A file only.
int removeFile(const NativePath& path);
// Fails with EEXIST when the target exists; EXDEV across file systems.
int renameNoReplace(const NativePath& from, const NativePath& to);
int renameReplacing(const NativePath& from, const NativePath& to);
int checkAccess(const NativePath& path, int mode);
int changeDirectory(const NativePath& path);
// The working folder's absolute path.
int currentDirectory(std::string& path);
// The folder's entry names without "." and "..", in no particular order.
int listDirectory(const NativePath& path, std::vector<std::string>& names);
// The user's home folder; empty when unknown.
std::string homeDirectory();

}  // namespace tarvos::host
