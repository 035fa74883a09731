#pragma once
// The stream interfaces every byte of the engine passes through. Positions, sizes and counts are
// unsigned 32-bit; seek offsets are signed 32-bit. A class may implement several of these
// interfaces; queryInterface hands out the matching view without adding a reference.
#include "core/IBase.h"

namespace quor::tal2::io {

inline constexpr unsigned int IID_IStream = 0x6317c8fe;
inline constexpr unsigned int IID_INonlinearStream = 0x7ea9fdfd;
inline constexpr unsigned int IID_IAsyncStream = 0xb4fa63fc;
inline constexpr unsigned int IID_IAsyncResult = 0xeaa396fb;
inline constexpr unsigned int IID_IMemMapStream = 0xd9ebe2fb;
inline constexpr unsigned int IID_IMemStream = 0x9f3e9ffc;
inline constexpr unsigned int IID_IBufferedStream = 0xb78360fc;

enum SeekOrigin : int { SEEK_ORIGIN_BEGIN = 0, SEEK_ORIGIN_CURRENT = 1, SEEK_ORIGIN_END = 2 };

class IStream : public IBase {
public:
    static constexpr unsigned int IID = IID_IStream;

    // Bytes read (fewer at the end of the data, 0 at the end or on an error); the position advances by it.
    virtual unsigned int read(void* buffer, unsigned int count) = 0;
    // Bytes written. A count of 0 writes nothing and returns 0, whatever the buffer.
    virtual unsigned int write(const void* buffer, unsigned int count) = 0;
    // Moves forward by count, or to the end when fewer bytes are left; true only when the whole count
    // was skipped (so 0 always is).
    virtual bool skip(unsigned int count) = 0;
    virtual unsigned int getAvailableBytes() = 0;
    // A new, independent stream over the same data with a reference for the caller; null when unsupported.
    virtual IStream* clone() = 0;
    virtual bool canRead() = 0;
    virtual bool canWrite() = 0;

protected:
    ~IStream() = default;
};

class INonlinearStream : public IStream {
public:
    static constexpr unsigned int IID = IID_INonlinearStream;
    using BaseInterface = IStream;

    virtual bool seek(SeekOrigin origin, int offset) = 0;
    virtual unsigned int getPosition() = 0;
    virtual unsigned int getSize() = 0;

protected:
    ~INonlinearStream() = default;
};

class IAsyncResult : public IBase {
public:
    static constexpr unsigned int IID = IID_IAsyncResult;

    virtual bool isCompleted() = 0;
    virtual bool wait(unsigned int milliseconds) = 0;

protected:
    ~IAsyncResult() = default;
};

// Transfers at an absolute stream position, leaving the current position alone. The begin calls return
// a result with one reference for the caller (null when nothing was started); the end calls wait when
// needed, return the bytes transferred and leave the result to the caller to release.
class IAsyncStream : public IStream {
public:
    static constexpr unsigned int IID = IID_IAsyncStream;
    using BaseInterface = IStream;

    virtual IAsyncResult* beginRead(void* buffer, unsigned int offset, unsigned int count) = 0;
    virtual unsigned int endRead(IAsyncResult* result) = 0;
    virtual IAsyncResult* beginWrite(const void* buffer, unsigned int offset, unsigned int count) = 0;
    virtual unsigned int endWrite(IAsyncResult* result) = 0;

protected:
    ~IAsyncStream() = default;
};

class IMemMapStream : public INonlinearStream {
public:
    static constexpr unsigned int IID = IID_IMemMapStream;
    using BaseInterface = INonlinearStream;

    virtual unsigned char* getPtr() = 0;

protected:
    ~IMemMapStream() = default;
};

class IMemStream : public IMemMapStream {
public:
    static constexpr unsigned int IID = IID_IMemStream;
    using BaseInterface = IMemMapStream;

    virtual void setSize(unsigned int size) = 0;
    virtual void clear() = 0;
    // 0 for no limit; writes that would end beyond the limit are refused.
    virtual void setSizeLimit(unsigned int limit) = 0;
    virtual unsigned int getSizeLimit() = 0;

protected:
    ~IMemStream() = default;
};

class IBufferedStream : public IStream {
public:
    static constexpr unsigned int IID = IID_IBufferedStream;
    using BaseInterface = IStream;

    virtual void setStream(IStream* stream) = 0;
    // The wrapped stream, without a reference for the caller.
    virtual IStream* getStream() = 0;
    virtual void setBufferSize(unsigned int size) = 0;
    virtual unsigned int getBufferSize() = 0;

protected:
    ~IBufferedStream() = default;
};

}  // namespace quor::tal2::io
