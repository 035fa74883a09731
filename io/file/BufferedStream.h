#pragma once
// Wraps another stream with a 64 KiB read buffer and a 64 KiB write buffer (class
// "quor.tal2.io.Stream.Buffered"), so the many small reads of the file parsers cost one wrapped read per
// buffer. Transfers at least as large as a buffer bypass it. Written bytes are held until a flush; any
// operation that reads, skips, seeks or asks for a position or size flushes first, and a write after
// reading drops the bytes read ahead, so it lands at the position and no stale byte is served later.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "io/api/IStream.h"

#include <vector>

namespace quor::tal2::io {

inline constexpr unsigned int CID_BufferedStream = 0xffb8f1fa;
inline constexpr unsigned int kDefaultStreamBufferSize = 65536;

class BufferedStream : public RefCounted<IBufferedStream, INonlinearStream, IAsyncStream> {
public:
    BufferedStream();

    unsigned int read(void* buffer, unsigned int count) override;
    // Buffered bytes count as written; 0 when a flush that had to make room failed.
    unsigned int write(const void* buffer, unsigned int count) override;
    bool skip(unsigned int count) override;
    unsigned int getAvailableBytes() override;
    IStream* clone() override;
    bool canRead() override;
    bool canWrite() override;

    void setStream(IStream* stream) override;
    IStream* getStream() override;
    // The amount read per refill; a size above the storage grows the storage.
    void setBufferSize(unsigned int size) override;
    unsigned int getBufferSize() override;

    virtual ~BufferedStream();

    bool seek(SeekOrigin origin, int offset) override;
    unsigned int getPosition() override;
    unsigned int getSize() override;

    // Forwarded to the wrapped stream's asynchronous view; the buffers are not involved.
    IAsyncResult* beginRead(void* buffer, unsigned int offset, unsigned int count) override;
    unsigned int endRead(IAsyncResult* result) override;
    IAsyncResult* beginWrite(const void* buffer, unsigned int offset, unsigned int count) override;
    unsigned int endWrite(IAsyncResult* result) override;

    // Writes the held bytes to the wrapped stream. False (bytes still held) when it took fewer.
    bool flush();

private:
    struct Buffer {
        unsigned int size = kDefaultStreamBufferSize;
        unsigned int filled = 0;
        unsigned int readPos = 0;
        std::vector<unsigned char> storage = std::vector<unsigned char>(kDefaultStreamBufferSize);
    };

    // Flush before an operation that looks at the wrapped stream; a failure is logged.
    void flushForAccess();
    void discardReadBuffer();
    // Before a write: moves the wrapped stream back to the position and drops the bytes read ahead;
    // false (logged) when the wrapped stream cannot move back.
    bool dropReadAhead();
    unsigned int unreadBytes() const { return mReadBuffer.filled - mReadBuffer.readPos; }
    void dropStream();

    SmartPtr<IStream> mStream;
    SmartPtr<INonlinearStream> mNonlinear;
    SmartPtr<IAsyncStream> mAsync;
    Buffer mReadBuffer;
    Buffer mWriteBuffer;
};

}  // namespace quor::tal2::io
