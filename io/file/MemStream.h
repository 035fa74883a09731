#pragma once
// A growable byte buffer that reads and writes like a file (class "quor.tal2.io.Stream.Memory").
// Capacity doubles as data is appended; the position never passes the size.
#include "core/RefCounted.h"
#include "io/api/IStream.h"

namespace quor::tal2::io {

inline constexpr unsigned int CID_MemStream = 0x80619afd;

class MemStream : public RefCounted<IMemStream, IAsyncStream> {
public:
    MemStream();

    unsigned int read(void* buffer, unsigned int count) override;
    // Returns count, or 0 when nothing was written (count 0, past the size limit, or out of memory).
    unsigned int write(const void* buffer, unsigned int count) override;
    bool skip(unsigned int count) override;
    unsigned int getAvailableBytes() override;
    IStream* clone() override;
    bool canRead() override;
    bool canWrite() override;

    bool seek(SeekOrigin origin, int offset) override;
    unsigned int getPosition() override;
    unsigned int getSize() override;

    unsigned char* getPtr() override;

    // Grows the buffer to exactly size when needed; the added bytes read as zero.
    void setSize(unsigned int size) override;
    void clear() override;
    void setSizeLimit(unsigned int limit) override;
    unsigned int getSizeLimit() override;

    virtual ~MemStream();

    // Immediate copies at an offset; the position, size and buffer stay. A read must lie within the
    // size and a write within the capacity, otherwise nothing is started (null).
    IAsyncResult* beginRead(void* buffer, unsigned int offset, unsigned int count) override;
    unsigned int endRead(IAsyncResult* result) override;
    IAsyncResult* beginWrite(const void* buffer, unsigned int offset, unsigned int count) override;
    unsigned int endWrite(IAsyncResult* result) override;

    unsigned int getCapacity() const { return mCapacity; }

private:
    bool reallocate(unsigned int capacity);

    unsigned char* mBuffer = nullptr;
    unsigned int mSize = 0;
    unsigned int mCapacity = 0;
    unsigned int mPosition = 0;
    unsigned int mSizeLimit = 0;
};

}  // namespace quor::tal2::io
