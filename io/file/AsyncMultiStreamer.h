#pragma once
// The standard multi-streamer (class "quor.tal2.io.AsyncMultiStreamer.Standard", singleton
// "AsyncMultiStreamer"). A batch advances when a transfer completes and the streamer's update runs; transfers
// that complete at once finish inside start.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "io/api/IAsyncMultiStreamer.h"
#include "io/api/IStream.h"

#include <vector>

namespace quor::tal2::io {

class AsyncMultiStreamer;

class AsyncMultiStream : public RefCounted<IAsyncMultiStream> {
public:
    explicit AsyncMultiStream(IAsyncStream* stream);

    bool isCompleted() override;
    // Never waits: the batch advances only through update.
    bool wait(unsigned int milliseconds) override;
    bool start() override;
    int addRead(void* buffer, unsigned int offset, unsigned int count) override;
    int addWrite(const void* buffer, unsigned int offset, unsigned int count) override;
    int getNumOps() override;
    bool isOpCompleted(int index) override;
    unsigned int getBytesTransferred(int index) override;

    virtual ~AsyncMultiStream();

    // Finishes the current transfer when it has completed and starts the next.
    void update();

private:
    friend class AsyncMultiStreamer;

    struct Op {
        SmartPtr<IAsyncResult> result;
        void* buffer = nullptr;
        unsigned int offset = 0;
        unsigned int count = 0;
        unsigned int transferred = 0;
        bool read = false;
    };

    int addOp(void* buffer, unsigned int offset, unsigned int count, bool read);
    bool beginOp(int index);
    bool validIndex(int index) const { return index >= 0 && index < static_cast<int>(mOps.size()); }

    std::vector<Op> mOps;
    SmartPtr<IAsyncStream> mStream;
    bool mStarted = false;
    int mCurrent = -1;
    AsyncMultiStreamer* mStreamer = nullptr;  // set while listed there
};

class AsyncMultiStreamer : public RefCounted<IAsyncMultiStreamer> {
public:
    AsyncMultiStreamer();

    IAsyncMultiStream* beginMultiStream(IAsyncStream* stream) override;
    int endMultiStream(IAsyncMultiStream* multiStream) override;
    void update() override;

    virtual ~AsyncMultiStreamer();

private:
    friend class AsyncMultiStream;
    void unlist(AsyncMultiStream* multiStream);

    std::vector<AsyncMultiStream*> mStreams;  // no references held
};

}  // namespace quor::tal2::io
