#pragma once
// A file of the platform file system, read and written through Win32-style handles. Streams opened
// asynchronous get a second, overlapped handle, over which large positioned reads and writes run in the
// background and report through a Win32FileAsyncResult.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "io/api/IStream.h"
#include "io/file/IFileSystem.h"
#include "platform/mac/Win32Types.h"

#include <string>

namespace quor::tal2::io {

class Win32FileSystem;

class Win32FileAsyncResult : public RefCounted<IAsyncResult> {
public:
    Win32FileAsyncResult();

    // True once the transfer has ended (at once for a synchronous result).
    bool isCompleted() override;
    // False for a synchronous result; otherwise whether the transfer ended within the time.
    bool wait(unsigned int milliseconds) override;

    virtual ~Win32FileAsyncResult();

    // An overlapped transfer at offset, with a manual-reset event that is not yet signalled.
    void createOverlapped(unsigned int offset);
    // A transfer that already ran and moved bytes.
    void createNonAsync(unsigned int bytes);

    bool isAsynchronous() const { return mAsynchronous; }
    unsigned int getByteCount() const { return mByteCount; }
    OVERLAPPED* getOverlapped() { return &mOverlapped; }
    // The bytes the overlapped transfer moved, waiting for it when wait is set; 0 on failure. Later calls
    // give the same answer.
    unsigned int collect(bool wait);

private:
    bool mAsynchronous = false;
    bool mCollected = false;
    unsigned int mByteCount = 0;
    OVERLAPPED mOverlapped{};
};

class Win32FileStream : public RefCounted<INonlinearStream, IAsyncStream> {
public:
    explicit Win32FileStream(Win32FileSystem* owner);

    unsigned int read(void* buffer, unsigned int count) override;
    unsigned int write(const void* buffer, unsigned int count) override;
    bool skip(unsigned int count) override;
    unsigned int getAvailableBytes() override;
    // A new stream on the same file at position 0; null when the file cannot be opened again.
    IStream* clone() override;
    bool canRead() override;
    bool canWrite() override;

    bool seek(SeekOrigin origin, int offset) override;
    unsigned int getPosition() override;
    unsigned int getSize() override;

    // Requests above 500 bytes on a stream opened asynchronous run in the background; the others run at
    // once, leaving the stream's position where it was.
    IAsyncResult* beginRead(void* buffer, unsigned int offset, unsigned int count) override;
    unsigned int endRead(IAsyncResult* result) override;
    IAsyncResult* beginWrite(const void* buffer, unsigned int offset, unsigned int count) override;
    unsigned int endWrite(IAsyncResult* result) override;

    virtual ~Win32FileStream();

    // Opens the (already fixed) path; false leaves the stream without handles.
    bool open(const std::string& path, FileMode mode, FileAccess access, unsigned int flags);
    // A read-only view of the whole open file, as a stream of its own; null when none can be made.
    IMemMapStream* mapView();

private:
    void closeHandles();
    // Runs a transfer at offset now and puts the position back.
    IAsyncResult* transferAt(void* buffer, unsigned int offset, unsigned int count, bool write);
    unsigned int endTransfer(IAsyncResult* result);

    FileAccess mAccess = FA_READ;
    unsigned int mFlags = 0;
    HANDLE mFile = nullptr;
    HANDLE mOverlappedFile = nullptr;
    std::string mPath;
    SmartPtr<Win32FileSystem> mOwner;
};

}  // namespace quor::tal2::io
