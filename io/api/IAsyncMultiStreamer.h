#pragma once
// Batches of positioned reads and writes on one asynchronous stream, run one after the other.
#include "core/IBase.h"
#include "io/api/IStream.h"

namespace quor::tal2::io {

inline constexpr unsigned int IID_IAsyncMultiStreamer = 0x050f1a00;
inline constexpr unsigned int IID_IAsyncMultiStream = 0x919274fd;
inline constexpr unsigned int CID_AsyncMultiStreamer = 0xab8d45fc;

class IAsyncMultiStream : public IAsyncResult {
public:
    static constexpr unsigned int IID = IID_IAsyncMultiStream;
    using BaseInterface = IAsyncResult;

    // False when there is nothing to run or the first transfer could not be started.
    virtual bool start() = 0;
    // Index of the new operation; -1 once started.
    virtual int addRead(void* buffer, unsigned int offset, unsigned int count) = 0;
    virtual int addWrite(const void* buffer, unsigned int offset, unsigned int count) = 0;
    virtual int getNumOps() = 0;
    virtual bool isOpCompleted(int index) = 0;
    virtual unsigned int getBytesTransferred(int index) = 0;

protected:
    ~IAsyncMultiStream() = default;
};

class IAsyncMultiStreamer : public IBase {
public:
    static constexpr unsigned int IID = IID_IAsyncMultiStreamer;

    // A new batch on the stream, with one reference for the caller.
    virtual IAsyncMultiStream* beginMultiStream(IAsyncStream* stream) = 0;
    virtual int endMultiStream(IAsyncMultiStream* multiStream) = 0;
    virtual void update() = 0;

protected:
    ~IAsyncMultiStreamer() = default;
};

// Null until the io module starts (the singleton "AsyncMultiStreamer").
extern IAsyncMultiStreamer* asyncMultiStreamer;

// Ends the batch a pending result stands for; false when the result is no batch.
inline bool endPendingMultiStream(IAsyncResult* result) {
    auto* batch = result ? static_cast<IAsyncMultiStream*>(result->queryInterface(IID_IAsyncMultiStream)) : nullptr;
    if (!batch)
        return false;
    if (asyncMultiStreamer)
        asyncMultiStreamer->endMultiStream(batch);
    return true;
}

}  // namespace quor::tal2::io
