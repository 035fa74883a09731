/*
 * Deletes, copies, moves and replaces files named by DOS paths. Each function turns its paths into
 * native ones, calls the host file layer, and keeps the path cache in step with what changed on
 * disk. Failure gives FALSE with a Windows error code as the last error. MoveFileA falls back on
 * CopyFileA and DeleteFileA when a rename cannot cross file systems.
 */
#include "platform/host/File.h"
#include "platform/host/FileSystem.h"
#include "platform/mac/Files.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/Paths.h"

#include <cerrno>
#include <vector>

using tarvos::host::NativePath;

namespace {

BOOL fail(int error) {
    SetLastError(MacPathErrorToWinError(error));
    return FALSE;
}

BOOL failWith(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// Copies the data of one open file into another.
int copyData(tarvos::host::File& from, tarvos::host::File& to) {
    // Reads in blocks of 16384 bytes until a read gives none: 40000 bytes take blocks of 16384,
    // 16384 and 7232, then an empty read that ends the loop.
    std::vector<char> buffer(16 * 1024);
    for (std::uint64_t offset = 0;;) {
        std::size_t got = 0;
        std::size_t put = 0;
        if (int error = from.readAt(buffer.data(), buffer.size(), offset, got)) return error;
        if (got == 0) return 0;
        if (int error = to.writeAt(buffer.data(), got, offset, put)) return error;
        offset += got;
    }
}

}  // namespace

BOOL DeleteFileA(LPCSTR path) {
    NativePath native = DOS2POSIXPath(path);
    if (int error = tarvos::host::removeEntry(native)) return fail(error);
    tarvos::host::invalidatePathCache(native);
    return TRUE;
}

BOOL CopyFileA(LPCSTR from, LPCSTR to, BOOL failIfExists) {
    using tarvos::host::File;
    if (!from || !to) return failWith(ERROR_INVALID_PARAMETER);
    NativePath source = DOS2POSIXPath(from);
    NativePath target = DOS2POSIXPath(to);
    tarvos::host::FileStatus sourceStatus;
    tarvos::host::FileStatus targetStatus;
    if (int error = tarvos::host::fileStatus(source, sourceStatus)) return fail(error);
    if (sourceStatus.directory) return failWith(ERROR_ACCESS_DENIED);
    if (tarvos::host::fileStatus(target, targetStatus) == 0) {
        if (targetStatus.directory) return failWith(ERROR_ACCESS_DENIED);
        if (failIfExists) return failWith(ERROR_FILE_EXISTS);
        // Deleting the target first would delete the source too.
        if (targetStatus.device == sourceStatus.device && targetStatus.inode == sourceStatus.inode) {
            return failWith(ERROR_ACCESS_DENIED);
        }
        // The target is removed so that the open below can insist on a new file; one that appears
        // in between makes the copy fail instead of being overwritten.
        if (int error = tarvos::host::removeEntry(target)) return fail(error);
    }

    int error = 0;
    std::shared_ptr<File> input = File::open(source, File::Access::Read, File::Create::Never, error);
    if (!input) return fail(error);
    std::shared_ptr<File> output = File::open(target, File::Access::Write, File::Create::OnlyNew, error);
    if (!output) return fail(error);
    tarvos::host::notePathCreated(target);
    error = copyData(*input, *output);
    // Closed before a failed copy is cleaned up, so no half-written target stays behind.
    output.reset();
    if (error) {
        tarvos::host::removeEntry(target);
        tarvos::host::invalidatePathCache(target);
        return fail(error);
    }
    return TRUE;
}

// The data goes to a neighbour named with ".new", which is then renamed over the target. The
// target therefore holds the old content or the new, not a part, and a failed write leaves it
// alone. Null data is accepted with size 0 and gives an empty file.
BOOL MacReplaceFileContent(LPCSTR path, LPCVOID data, DWORD size, BOOL ownerOnly) {
    if (!path || (!data && size)) return failWith(ERROR_INVALID_PARAMETER);
    NativePath target = DOS2POSIXPath(path);
    CreateDirectoryA(target.parent().c_str(), nullptr);
    // Resolved a second time because the folder may exist only since the call above.
    target = DOS2POSIXPath(path);
    const NativePath temporary = target.parent().child(target.name() + ".new");
    int error = 0;
    std::shared_ptr<tarvos::host::File> file = tarvos::host::File::open(temporary, tarvos::host::File::Access::Write,
        tarvos::host::File::Create::IfMissing, error, true, ownerOnly != 0);
    std::size_t done = 0;
    if (file) error = file->writeAt(data, size, 0, done);
    // A short write counts as failure even without an error code; it is then reported as EIO,
    // which becomes ERROR_GEN_FAILURE.
    const bool written = file && error == 0 && done == size;
    file.reset();
    if (written) error = tarvos::host::renameReplacing(temporary, target);
    tarvos::host::invalidatePathCache(target);
    if (!written || error != 0) {
        tarvos::host::removeFile(temporary);
        return failWith(MacFileErrorToWinError(error ? error : EIO));
    }
    return TRUE;
}

// An existing target is not replaced: the rename refuses it, and the copy made across file systems
// is told to fail if the target exists. That copy takes files only, so a folder cannot move to
// another file system.
BOOL MoveFileA(LPCSTR from, LPCSTR to) {
    if (!from || !to) return failWith(ERROR_INVALID_PARAMETER);
    NativePath source = DOS2POSIXPath(from);
    NativePath target = DOS2POSIXPath(to);
    int error = tarvos::host::renameNoReplace(source, target);
    if (error == EXDEV) {
        // Another file system: copy, then delete the source.
        if (!CopyFileA(from, to, TRUE)) return FALSE;
        DeleteFileA(from);
        return TRUE;
    }
    if (error == EEXIST) return failWith(ERROR_ALREADY_EXISTS);
    if (error) return fail(error);
    tarvos::host::invalidatePathCache(source);
    tarvos::host::invalidatePathCache(target);
    return TRUE;
}
