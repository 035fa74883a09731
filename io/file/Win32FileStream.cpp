/*
 * Serves a disk file through Win32-style calls, using one handle for ordinary reads and writes
 * and, when asked for, a second overlapped handle on the same path. beginRead and beginWrite
 * either start a transfer on the second handle or let transferAt do the work at once on the first.
 * Both ways yield a Win32FileAsyncResult, so endTransfer can take the byte count from either kind.
 * The result owns the event and the OVERLAPPED of its transfer and must outlive it.
 */
#include "io/file/Win32FileStream.h"

#include "core/LoadStat.h"
#include "core/StringHelpers.h"
#include "io/file/MappedFileStream.h"
#include "io/file/Win32FileSystem.h"
#include "platform/mac/Files.h"
#include "platform/mac/Kernel.h"

#include <algorithm>
#include <climits>

namespace quor::tal2::io {

namespace {

// Requests up to this size run at once even on an asynchronous stream.
constexpr unsigned int kSmallAsyncRequest = 500;
// Limits the first wait in endTransfer to 100 seconds.
constexpr DWORD kEndWaitMilliseconds = 100000;

void countRead(unsigned int bytes) {
    loadStat->addBytesRead(bytes);
}

}  // namespace

Win32FileAsyncResult::Win32FileAsyncResult() = default;

Win32FileAsyncResult::~Win32FileAsyncResult() {
    // The transfer writes into our OVERLAPPED: it must have ended before the record goes away.
    if (mAsynchronous)
        collect(true);
    CloseHandle(mOverlapped.hEvent);
}

bool Win32FileAsyncResult::isCompleted() {
    return !mAsynchronous || mCollected || HasOverlappedIoCompleted(&mOverlapped);
}

bool Win32FileAsyncResult::wait(unsigned int milliseconds) {
    // A transfer that ran at once has no event to wait on and answers false; isCompleted is what
    // reports it as finished.
    if (!mAsynchronous)
        return false;
    return isCompleted() || WaitForSingleObject(mOverlapped.hEvent, milliseconds) != WAIT_TIMEOUT;
}

void Win32FileAsyncResult::createOverlapped(unsigned int offset) {
    mAsynchronous = true;
    mOverlapped.Offset = offset;
    mOverlapped.OffsetHigh = 0;
    // Manual reset, initially unsignalled: once the transfer ends the event stays signalled, so a
    // wait and a later collect can both see it. An auto-reset event would be used up by the first
    // wait.
    mOverlapped.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
}

void Win32FileAsyncResult::createNonAsync(unsigned int bytes) {
    mAsynchronous = false;
    mByteCount = bytes;
}

// Fetches the outcome once and keeps it, so later calls return the same count.
unsigned int Win32FileAsyncResult::collect(bool wait) {
    if (!mCollected) {
        DWORD bytes = 0;
        BOOL ok = GetOverlappedResult(nullptr, &mOverlapped, &bytes, wait ? TRUE : FALSE);
        // Still running: nothing is recorded, so the caller may ask again. Any other failure is
        // final and counts as 0 bytes.
        if (!ok && GetLastError() == ERROR_IO_INCOMPLETE)
            return 0;
        mCollected = true;
        mByteCount = ok ? bytes : 0;
    }
    return mByteCount;
}

Win32FileStream::Win32FileStream(Win32FileSystem* owner) : mOwner(addRefed(owner)) {}

Win32FileStream::~Win32FileStream() { closeHandles(); }

void Win32FileStream::closeHandles() {
    CloseHandle(mFile);
    CloseHandle(mOverlappedFile);
    // Nulled so that a later open or the destructor does not close the same handle again.
    mFile = nullptr;
    mOverlappedFile = nullptr;
}

bool Win32FileStream::open(const std::string& path, FileMode mode, FileAccess access, unsigned int flags) {
    closeHandles();
    ++loadStat->mFileOpens;
    loadStat->setCurrentFile(path);
    // Path, access and flags are kept because clone opens its copy from them.
    mPath = path;
    mAccess = access;
    mFlags = flags;

    // Both tables are indexed by the raw enum values, so their order must follow FileMode and
    // FileAccess. The range test below has to come before the first lookup.
    static const DWORD dispositions[] = {CREATE_ALWAYS, CREATE_NEW, OPEN_EXISTING, OPEN_ALWAYS};
    static const DWORD rights[] = {GENERIC_READ, GENERIC_READ | GENERIC_WRITE, GENERIC_WRITE};
    if (mode < FM_CREATE || mode > FM_OPEN_OR_CREATE || access < FA_READ || access > FA_WRITE)
        return false;
    const DWORD attributes = FILE_ATTRIBUTE_NORMAL | ((flags & OPEN_FLAG_PRIVATE) ? FILE_FLAG_OWNER_ONLY : 0) |
                             ((flags & OPEN_FLAG_REPLACE) ? FILE_FLAG_REPLACE_EXISTING : 0);
    mFile =
        CreateFileA(path.c_str(), rights[access], FILE_SHARE_READ, nullptr, dispositions[mode], attributes, nullptr);
    // Creating makes the missing folders on the way; they are looked for only when the file could not be made.
    if (mFile == INVALID_HANDLE_VALUE && (mode == FM_CREATE || mode == FM_CREATE_NEW)) {
        mOwner->createDirectory(extractFilePath(path, '\\'));
        mFile = CreateFileA(path.c_str(), rights[access], FILE_SHARE_READ, nullptr, dispositions[mode], attributes,
            nullptr);
    }
    if (mFile == INVALID_HANDLE_VALUE) {
        mFile = nullptr;
        return false;
    }
    if ((flags & OPEN_FLAG_ASYNC) && access != FA_WRITE) {
        // The first open has already made the file, so this one must take it as it is: CREATE_NEW
        // would fail and CREATE_ALWAYS would empty it again.
        mOverlappedFile = CreateFileA(path.c_str(), rights[access], FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OVERLAPPED | FILE_ATTRIBUTE_NORMAL, nullptr);
        if (mOverlappedFile == INVALID_HANDLE_VALUE) {
            mOverlappedFile = nullptr;
            // Without the second handle the whole open fails, so the first one is given up too.
            closeHandles();
            return false;
        }
    }
    return true;
}

IMemMapStream* Win32FileStream::mapView() {
    unsigned int size = getSize();
    // An empty file cannot be mapped, so it gives null, like a write-only or unopened stream.
    return mFile && mAccess != FA_WRITE && size ? MappedFileStream::map(mFile, size) : nullptr;
}

unsigned int Win32FileStream::read(void* buffer, unsigned int count) {
    if (count == 0 || mAccess == FA_WRITE)
        return 0;
    DWORD got = 0;
    // A failed read and the end of the file both come back as 0.
    if (!ReadFile(mFile, buffer, count, &got, nullptr))
        return 0;
    countRead(got);
    return got;
}

unsigned int Win32FileStream::write(const void* buffer, unsigned int count) {
    if (count == 0 || mAccess == FA_READ)
        return 0;
    DWORD put = 0;
    if (!WriteFile(mFile, buffer, count, &put, nullptr))
        return 0;
    return put;
}

bool Win32FileStream::seek(SeekOrigin origin, int offset) {
    // Anything other than begin or end is taken as relative to the current position. The target is
    // not held to the file's size as in calcSeek.
    DWORD method = origin == SEEK_ORIGIN_BEGIN ? FILE_BEGIN : origin == SEEK_ORIGIN_END ? FILE_END : FILE_CURRENT;
    return SetFilePointer(mFile, offset, nullptr, method) != INVALID_SET_FILE_POINTER;
}

unsigned int Win32FileStream::getPosition() {
    // Moving by 0 from the current position only reports it.
    DWORD position = SetFilePointer(mFile, 0, nullptr, FILE_CURRENT);
    return position == INVALID_SET_FILE_POINTER ? 0 : position;
}

unsigned int Win32FileStream::getSize() {
    DWORD size = GetFileSize(mFile, nullptr);
    return size == INVALID_FILE_SIZE ? 0 : size;
}

unsigned int Win32FileStream::getAvailableBytes() {
    unsigned int size = getSize();
    unsigned int position = getPosition();
    // A seek may have gone past the end, where the unsigned subtraction would wrap to a huge
    // count.
    return position < size ? size - position : 0;
}

bool Win32FileStream::skip(unsigned int count) {
    // The file system would move past the end; the stream stops there.
    const unsigned int moved = std::min(count, getAvailableBytes());
    for (unsigned int rest = moved; rest > 0;) {
        // seek takes a signed offset, so a long skip goes in steps: 3,000,000,000 becomes
        // 2,147,483,647 and then 852,516,353.
        const unsigned int step = std::min(rest, unsigned(INT_MAX));
        if (!seek(SEEK_ORIGIN_CURRENT, static_cast<int>(step)))
            return false;
        rest -= step;
    }
    // A skip cut short still moves: asking for 10 with 4 left goes to the end and returns false.
    return moved == count;
}

IStream* Win32FileStream::clone() {
    SmartPtr<Win32FileStream> copy(new Win32FileStream(mOwner));
    // The copy has handles of its own and thus its own position, starting at 0. The mode is fixed
    // to opening an existing file, so cloning a stream that created its file does not empty it.
    if (!copy->open(mPath, FM_OPEN_EXISTING, mAccess, mFlags))
        return nullptr;
    return static_cast<INonlinearStream*>(copy.detach());
}

bool Win32FileStream::canRead() { return mAccess == FA_READ || mAccess == FA_READ_WRITE; }
bool Win32FileStream::canWrite() { return mAccess == FA_READ_WRITE || mAccess == FA_WRITE; }

IAsyncResult* Win32FileStream::transferAt(void* buffer, unsigned int offset, unsigned int count, bool write) {
    // Remembered and restored below, so that a transfer at an offset does not disturb the
    // sequential reads and writes sharing this handle.
    unsigned int position = getPosition();
    // seek takes an int, so offsets above 2,147,483,647 are refused here.
    if (offset > unsigned(INT_MAX) || !seek(SEEK_ORIGIN_BEGIN, static_cast<int>(offset)))
        return nullptr;
    unsigned int moved = write ? this->write(buffer, count) : read(buffer, count);
    seek(SEEK_ORIGIN_BEGIN, static_cast<int>(position));
    // No bytes moved means no result object: a read at the end of the file returns null, not a
    // result with count 0.
    if (moved == 0)
        return nullptr;
    auto* result = new Win32FileAsyncResult();
    result->createNonAsync(moved);
    return result;
}

IAsyncResult* Win32FileStream::beginRead(void* buffer, unsigned int offset, unsigned int count) {
    if (count == 0 || mAccess == FA_WRITE)
        return nullptr;
    // 500 bytes run at once and 501 go to the overlapped handle, if there is one.
    if (!mOverlappedFile || count <= kSmallAsyncRequest)
        return transferAt(buffer, offset, count, false);
    SmartPtr<Win32FileAsyncResult> result(new Win32FileAsyncResult());
    result->createOverlapped(offset);
    // Counts the bytes asked for, since the real number is known only at the end; the immediate
    // path is counted inside read.
    countRead(count);
    // Finished already or still pending, the result is handed out alike. The buffer must stay
    // valid until the transfer has ended.
    if (ReadFile(mOverlappedFile, buffer, count, nullptr, result->getOverlapped()) ||
        GetLastError() == ERROR_IO_PENDING)
        return result.detach();
    return nullptr;
}

IAsyncResult* Win32FileStream::beginWrite(const void* buffer, unsigned int offset, unsigned int count) {
    if (count == 0 || mAccess == FA_READ)
        return nullptr;
    // A write-only stream has no overlapped handle: its writes run at once.
    if (!mOverlappedFile)
        return transferAt(const_cast<void*>(buffer), offset, count, true);
    SmartPtr<Win32FileAsyncResult> result(new Win32FileAsyncResult());
    result->createOverlapped(offset);
    // Unlike reads, small writes are not singled out: any size goes to the overlapped handle when
    // it exists.
    if (WriteFile(mOverlappedFile, buffer, count, nullptr, result->getOverlapped()) ||
        GetLastError() == ERROR_IO_PENDING)
        return result.detach();
    return nullptr;
}

unsigned int Win32FileStream::endTransfer(IAsyncResult* asyncResult) {
    // Null or a result of another class yields 0.
    auto* result = dynamic_cast<Win32FileAsyncResult*>(asyncResult);
    if (!result)
        return 0;
    if (!result->isAsynchronous())
        return result->getByteCount();
    if (!result->isCompleted())
        WaitForSingleObject(result->getOverlapped()->hEvent, kEndWaitMilliseconds);
    // Waits for the end if the timed wait ran out. The result is not released here.
    return result->collect(true);
}

unsigned int Win32FileStream::endRead(IAsyncResult* result) { return endTransfer(result); }
unsigned int Win32FileStream::endWrite(IAsyncResult* result) { return endTransfer(result); }

}  // namespace quor::tal2::io
