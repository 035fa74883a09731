/*
 * Implements Windows-style file handles: opening, reading and writing at once or in the
 * background, seeking, sizes and mapped views. A plain handle transfers at its own position, while
 * an overlapped one takes the offset from the OVERLAPPED and returns before the transfer need have
 * ended. A background transfer ends in a callback that stores its result under the kernel lock and
 * wakes the waiters. A request without a routine is then collected through GetOverlappedResult;
 * one with a routine goes to the pending list of the thread that started it.
 */
#include "platform/mac/Files.h"

#include "platform/host/AsyncIO.h"
#include "platform/host/File.h"
#include "platform/host/FileSystem.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/KernelObjects.h"
#include "platform/mac/Paths.h"

#include <cerrno>
#include <mutex>
#include <unordered_map>

using tarvos::host::NativePath;

namespace {

class FileHANDLE : public HANDLE_Mac {
public:
    FileHANDLE(std::shared_ptr<tarvos::host::File> file, DWORD access, DWORD flags)
        : mFile(std::move(file)), mAccess(access), mFlags(flags) {}

    // Checks only for null and INVALID_HANDLE_VALUE; the cast relies on the caller passing a file
    // handle and not, say, an event.
    static FileHANDLE* from(HANDLE handle) {
        if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return nullptr;
        return static_cast<FileHANDLE*>(HANDLE_Mac::from(handle));
    }

    bool overlapped() const { return (mFlags & FILE_FLAG_OVERLAPPED) != 0; }

    // Shared with background transfers, which keep the file open until they end.
    std::shared_ptr<tarvos::host::File> mFile;
    DWORD mAccess;
    // Used and moved by plain transfers and SetFilePointer; overlapped transfers neither read nor
    // change it.
    std::uint64_t mPosition = 0;
    DWORD mFlags;
};

// Requests without a routine, by OVERLAPPED, until GetOverlappedResult has seen them end. Guarded by the
// kernel lock.
std::unordered_map<const OVERLAPPED*, MacPendingIO*>& awaitedRequests() {
    static auto* requests = new std::unordered_map<const OVERLAPPED*, MacPendingIO*>;
    return *requests;
}

// The result of a finished transfer; a read that reached the end of the file moving nothing fails.
DWORD transferResult(int error, std::size_t bytes, std::size_t count, bool write) {
    // Asking for 100 bytes at the end of the file gives ERROR_HANDLE_EOF; getting 40 of them is a
    // success, and so is asking for 0.
    if (error != 0) return MacFileErrorToWinError(error);
    if (!write && bytes == 0 && count > 0) return ERROR_HANDLE_EOF;
    return ERROR_SUCCESS;
}

// A transfer at the handle's position, which moves on by what was transferred.
BOOL transferNow(FileHANDLE& file, void* buffer, DWORD count, LPDWORD moved, bool write) {
    std::size_t done = 0;
    int error = write ? file.mFile->writeAt(buffer, count, file.mPosition, done)
                      : file.mFile->readAt(buffer, count, file.mPosition, done);
    file.mPosition += done;
    if (moved) *moved = static_cast<DWORD>(done);
    DWORD result = transferResult(error, done, count, write);
    if (result != ERROR_SUCCESS) SetLastError(result);
    return result == ERROR_SUCCESS ? TRUE : FALSE;
}

// With a routine, TRUE means the transfer was started. Without one the answer is FALSE with
// ERROR_IO_PENDING, even if the transfer has ended by then, and the caller goes on to
// GetOverlappedResult. The buffer and the OVERLAPPED must stay valid until the transfer ends.
BOOL startOverlapped(HANDLE handle, void* buffer, DWORD count, LPOVERLAPPED overlapped,
                     LPOVERLAPPED_COMPLETION_ROUTINE routine, bool write) {
    FileHANDLE* file = FileHANDLE::from(handle);
    if (!file || !file->overlapped() || !overlapped) return FALSE;
    ThreadHANDLE* thread = nullptr;
    if (routine) {
        // The routine can only ever run on a thread the shell knows.
        thread = GetCurrentThread_Win32();
        if (!thread) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
    }

    auto* io = new MacPendingIO;
    io->mOverlapped = overlapped;
    io->mRoutine = routine;
    // The status is set and the request registered before the transfer starts, because it may end
    // at once on another thread and its result must not be overwritten here.
    MacSetOverlappedStatus(overlapped, STATUS_PENDING);
    overlapped->InternalHigh = 0;
    if (routine) {
        thread->AddPendingIO(io);
    } else {
        if (overlapped->hEvent) {
            HANDLE_Mac::from(overlapped->hEvent)->AddRef();  // dropped when the transfer has ended
            io->mEvent = overlapped->hEvent;
            // Clears a signal left from earlier use, which would otherwise look like the end of
            // this transfer.
            ResetEvent(io->mEvent);
        }
        std::lock_guard lock(MacKernelMutex());
        MacPendingIO*& slot = awaitedRequests()[overlapped];
        if (slot && slot->mDone) delete slot;  // ended, but never collected
        slot = io;
    }

    auto done = [io, count, write](int error, std::size_t bytes) {
        // Copied out first: once the lock below is released, the starting thread may delete io.
        HANDLE event = io->mEvent;
        {
            // Ends the pending state; io belongs to the starting thread from here on.
            std::lock_guard lock(MacKernelMutex());
            // Byte count, done mark and status change under one lock, so a waiter that sees the
            // status leave STATUS_PENDING also finds the count.
            io->mBytes = static_cast<DWORD>(bytes);
            io->mDone = true;
            MacSetOverlappedStatus(io->mOverlapped, transferResult(error, bytes, count, write));
            // The kernel lock is already held, so the variant that does not take it is used.
            if (event) static_cast<EventHANDLE*>(HANDLE_Mac::from(event))->setSignalledLocked();
            MacKernelSignal().notify_all();
        }
        // Gives back the reference taken at the start. It comes after the locked block because
        // closing an event takes the kernel lock itself.
        CloseHandle(event);
    };
    // The two halves form a 64-bit offset: OffsetHigh 1 and Offset 16 give 4294967312.
    std::uint64_t offset = (std::uint64_t {overlapped->OffsetHigh} << 32) | overlapped->Offset;
    // The transfer gets its own share of the open file, so the handle may be closed while it runs.
    tarvos::host::startTransfer({file->mFile, write, buffer, count, offset, std::move(done)});

    if (routine) return TRUE;
    SetLastError(ERROR_IO_PENDING);
    return FALSE;
}

}  // namespace

// For errors of reading, writing and mapping: a full disk keeps a code of its own, other errors
// become ERROR_GEN_FAILURE.
DWORD MacFileErrorToWinError(int error) {
    if (error == 0) return ERROR_SUCCESS;
    return error == ENOSPC ? ERROR_HANDLE_DISK_FULL : ERROR_GEN_FAILURE;
}

HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD creation, DWORD flags, HANDLE) {
    using tarvos::host::File;
    File::Access mode;
    // Only these three exact combinations are accepted; extra access bits make the call fail.
    switch (access) {
        case GENERIC_READ: mode = File::Access::Read; break;
        case GENERIC_WRITE: mode = File::Access::Write; break;
        case GENERIC_READ | GENERIC_WRITE: mode = File::Access::ReadWrite; break;
        default: return INVALID_HANDLE_VALUE;
    }
    if (!path || creation < CREATE_NEW || creation > TRUNCATE_EXISTING) return INVALID_HANDLE_VALUE;

    NativePath native = DOS2POSIXPath(path);
    tarvos::host::FileStatus status;
    // A folder of that name counts as no file. A path the cache knows to be missing is not looked
    // up on disk.
    bool exists =
        !tarvos::host::isKnownMissing(native) && tarvos::host::fileStatus(native, status) == 0 && !status.directory;
    File::Create create = File::Create::Never;
    // With this flag the old file is removed and a new one made, instead of the old one being
    // emptied in place.
    if (exists && creation == CREATE_ALWAYS && (flags & FILE_FLAG_REPLACE_EXISTING)) {
        if (tarvos::host::removeEntry(native) != 0)
            return INVALID_HANDLE_VALUE;
        tarvos::host::invalidatePathCache(native);
        exists = false;
    }
    if (exists) {
        if (creation == CREATE_NEW) return INVALID_HANDLE_VALUE;
    } else {
        // A missing folder on the way makes the open below fail.
        if (creation == OPEN_EXISTING || creation == TRUNCATE_EXISTING) return INVALID_HANDLE_VALUE;
        // CREATE_NEW insists on a new file, so one that appears after the check above makes the
        // open fail. CREATE_ALWAYS and OPEN_ALWAYS accept it.
        create = creation == CREATE_NEW ? File::Create::OnlyNew : File::Create::IfMissing;
    }

    int error = 0;
    // CREATE_ALWAYS on an existing file thus opens it with Create::Never and empties it, while
    // OPEN_ALWAYS keeps its content.
    bool emptied = creation == CREATE_ALWAYS || creation == TRUNCATE_EXISTING;
    std::shared_ptr<File> file = File::open(native, mode, create, error, emptied, (flags & FILE_FLAG_OWNER_ONLY) != 0);
    if (!file) return INVALID_HANDLE_VALUE;
    if (!exists)
        tarvos::host::notePathCreated(native);
    return (new FileHANDLE(std::move(file), access, flags))->asHandle();
}

BOOL ReadFile(HANDLE handle, LPVOID buffer, DWORD count, LPDWORD bytesRead, LPOVERLAPPED overlapped) {
    FileHANDLE* file = FileHANDLE::from(handle);
    if (!file) return FALSE;
    // bytesRead is not written for an overlapped handle; the count comes from GetOverlappedResult.
    if (file->overlapped()) return ReadFileEx(handle, buffer, count, overlapped, nullptr);
    return transferNow(*file, buffer, count, bytesRead, false);
}

BOOL WriteFile(HANDLE handle, LPCVOID data, DWORD count, LPDWORD bytesWritten, LPOVERLAPPED overlapped) {
    FileHANDLE* file = FileHANDLE::from(handle);
    if (!file) return FALSE;
    if (file->overlapped()) return WriteFileEx(handle, data, count, overlapped, nullptr);
    // The const is dropped only to share transferNow with reading; with write set, the data is
    // just passed to writeAt.
    return transferNow(*file, const_cast<void*>(data), count, bytesWritten, true);
}

BOOL ReadFileEx(HANDLE handle, LPVOID buffer, DWORD count, LPOVERLAPPED overlapped,
                LPOVERLAPPED_COMPLETION_ROUTINE routine) {
    return startOverlapped(handle, buffer, count, overlapped, routine, false);
}

BOOL WriteFileEx(HANDLE handle, LPCVOID data, DWORD count, LPOVERLAPPED overlapped,
                 LPOVERLAPPED_COMPLETION_ROUTINE routine) {
    return startOverlapped(handle, const_cast<void*>(data), count, overlapped, routine, true);
}

BOOL HasOverlappedIoCompleted(const OVERLAPPED* overlapped) {
    return MacOverlappedStatus(overlapped) != STATUS_PENDING ? TRUE : FALSE;
}

// The request is found by its OVERLAPPED alone; the handle is not used. Without wait, a transfer
// still running gives FALSE with ERROR_IO_INCOMPLETE and stays registered, so the caller can ask
// again.
BOOL GetOverlappedResult(HANDLE, LPOVERLAPPED overlapped, LPDWORD bytesTransferred, BOOL wait) {
    if (!overlapped) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    MacPendingIO* io = nullptr;
    {
        std::unique_lock lock(MacKernelMutex());
        // Waiting for the transfer itself, not its event: the event may already have been consumed.
        while (wait && MacOverlappedStatus(overlapped) == STATUS_PENDING) MacKernelSignal().wait(lock);
        if (MacOverlappedStatus(overlapped) == STATUS_PENDING) {
            SetLastError(wait ? ERROR_INTERNAL_ERROR : ERROR_IO_INCOMPLETE);
            return FALSE;
        }
        auto found = awaitedRequests().find(overlapped);
        if (found != awaitedRequests().end()) {
            // Taking the entry out under the lock makes this call the sole owner of io, which it
            // can then delete outside the lock.
            io = found->second;
            awaitedRequests().erase(found);
        }
    }
    // A request already collected keeps its byte count in InternalHigh.
    if (io) {
        overlapped->InternalHigh = io->mBytes;
        delete io;
    }
    if (bytesTransferred) *bytesTransferred = static_cast<DWORD>(overlapped->InternalHigh);
    // The finished transfer stored a Windows error code as its status, so it can serve as the last
    // error: a read at the end of the file gives FALSE, ERROR_HANDLE_EOF and 0 bytes.
    auto result = static_cast<DWORD>(MacOverlappedStatus(overlapped));
    if (result != ERROR_SUCCESS) SetLastError(result);
    return result == ERROR_SUCCESS ? TRUE : FALSE;
}

// The high word decides how distance is read: FFFFFFFF alone means one byte back, but with a high
// word of 0 it means 4294967295 bytes forward. With distanceHigh given, the new position's upper
// half is returned through it.
DWORD SetFilePointer(HANDLE handle, LONG distance, PLONG distanceHigh, DWORD method) {
    FileHANDLE* file = FileHANDLE::from(handle);
    if (!file) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    // Without a high word the distance is a signed 32-bit value.
    std::int64_t move = distanceHigh
                            ? static_cast<std::int64_t>((std::uint64_t(std::uint32_t(*distanceHigh)) << 32) |
                                                        std::uint32_t(distance))
                            : std::int64_t {distance};
    auto position = static_cast<std::int64_t>(file->mPosition);
    switch (method) {
        case FILE_BEGIN: position = move; break;
        case FILE_CURRENT: position += move; break;
        case FILE_END: {
            std::uint64_t size = 0;
            if (file->mFile->size(size) != 0) {
                SetLastError(ERROR_INVALID_PARAMETER);
                return INVALID_SET_FILE_POINTER;
            }
            position = static_cast<std::int64_t>(size) + move;
            break;
        }
        default: break;
    }
    // Tested before anything is stored, so a refused seek leaves the position as it was. A
    // position past the end of the file is accepted here.
    if (position < 0) {
        SetLastError(ERROR_NEGATIVE_SEEK);
        return INVALID_SET_FILE_POINTER;
    }
    file->mPosition = static_cast<std::uint64_t>(position);
    if (distanceHigh) *distanceHigh = static_cast<LONG>(file->mPosition >> 32);
    // A valid low half can equal INVALID_SET_FILE_POINTER, so a caller needs the cleared error to
    // tell success from failure.
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(file->mPosition);
}

namespace {

// The size of every view made, by address, for unmapping.
std::unordered_map<const void*, std::size_t>& mappedViews(std::mutex*& lock) {
    // The map and its mutex are never freed. The mutex is handed out through the parameter, and
    // callers lock it before they touch the map.
    static auto* views = new std::unordered_map<const void*, std::size_t>;
    static auto* viewsLock = new std::mutex;
    lock = viewsLock;
    return *views;
}

}  // namespace

LPCVOID MacMapViewOfFile(HANDLE handle, DWORD size) {
    FileHANDLE* file = FileHANDLE::from(handle);
    if (!file || !(file->mAccess & GENERIC_READ)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    int error = 0;
    const void* view = file->mFile->mapView(size, error);
    if (!view) {
        SetLastError(MacFileErrorToWinError(error));
        return nullptr;
    }
    std::mutex* lock = nullptr;
    auto& views = mappedViews(lock);
    std::lock_guard<std::mutex> guard(*lock);
    // Unmapping needs the length as well as the address, and UnmapViewOfFile is given only the
    // address.
    views[view] = size;
    return view;
}

BOOL UnmapViewOfFile(LPCVOID view) {
    std::mutex* lock = nullptr;
    auto& views = mappedViews(lock);
    std::lock_guard<std::mutex> guard(*lock);
    auto found = views.find(view);
    if (found == views.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Unmapped and erased under one lock: a new view may get the same address at once, and its
    // entry must not be recorded before the old one is erased.
    tarvos::host::File::unmapView(found->first, found->second);
    views.erase(found);
    return TRUE;
}

DWORD GetFileSize(HANDLE handle, LPDWORD sizeHigh) {
    FileHANDLE* file = FileHANDLE::from(handle);
    std::uint64_t size = 0;
    if (!file || file->mFile->size(size) != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_FILE_SIZE;
    }
    // Cleared because the low half of a valid size can equal INVALID_FILE_SIZE. A file of
    // 5368709120 bytes gives 1 in sizeHigh and returns 1073741824.
    SetLastError(ERROR_SUCCESS);
    if (sizeHigh) *sizeHigh = static_cast<DWORD>(size >> 32);
    return static_cast<DWORD>(size);
}
