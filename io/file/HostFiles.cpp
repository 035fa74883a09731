/*
 * Reads, lists and writes files by plain path, each call working through a Win32FileSystem it
 * creates itself. The file manager takes no part, so its archives and search paths play no role. A
 * failed open or a short transfer comes back as false.
 */
#include "io/file/HostFiles.h"

#include "core/SmartPtr.h"
#include "core/StringHelpers.h"
#include "io/file/Win32FileSystem.h"

#include <algorithm>

namespace quor::tal2::io {

bool readHostFile(const std::string& path, std::string& bytes) {
    SmartPtr<Win32FileSystem> files(new Win32FileSystem());
    SmartPtr<IStream> stream(files->open(path, FM_OPEN_EXISTING, FA_READ, 0));
    if (!stream)
        return false;
    bytes.assign(stream->getAvailableBytes(), '\0');
    // An empty file succeeds without a read. After a short read the result is false, yet bytes
    // keeps the length assigned above.
    return bytes.empty() || stream->read(bytes.data(), static_cast<unsigned int>(bytes.size())) == bytes.size();
}

bool listHostFiles(const std::string& folder, std::vector<std::string>& paths) {
    SmartPtr<Win32FileSystem> files(new Win32FileSystem());
    FileInfo root;
    if (!files->getFileInfo(folder, root) || !root.mIsDirectory)
        return false;
    std::vector<FileInfo> found;
    files->findFiles(folder, true, found);
    // Entries the caller already had in paths stay where they are; sorting starts behind them.
    const std::size_t first = paths.size();
    for (const FileInfo& info : found) {
        if (!info.mIsDirectory)
            paths.push_back(getFixPathDelimiters(info.mName, '/'));
    }
    std::sort(paths.begin() + static_cast<std::ptrdiff_t>(first), paths.end());
    return true;
}

bool writeHostFile(const std::string& path, const std::string& bytes, bool ownerOnly) {
    SmartPtr<Win32FileSystem> files(new Win32FileSystem());
    // The result is not looked at: a folder that could not be made shows when the open below
    // fails.
    files->createDirectory(extractFilePath(getFixPathDelimiters(path, '/'), '/'));
    SmartPtr<IStream> stream(files->open(path, FM_CREATE, FA_WRITE, ownerOnly ? OPEN_FLAG_PRIVATE : 0u));
    if (!stream)
        return false;
    return bytes.empty() || stream->write(bytes.data(), static_cast<unsigned int>(bytes.size())) == bytes.size();
}

}  // namespace quor::tal2::io
