#include "io/file/AsyncMultiStreamer.h"

#include <algorithm>

namespace quor::tal2::io {

AsyncMultiStream::AsyncMultiStream(IAsyncStream* stream) : mStream(addRefed(stream)) {}

AsyncMultiStream::~AsyncMultiStream() {
    // An owner that forgot endMultiStream must not leave a dangling entry behind.
    if (mStreamer)
        mStreamer->unlist(this);
    // The transfers' results go before the stream they ran on.
    mOps.clear();
}

bool AsyncMultiStream::isCompleted() { return mStarted && mCurrent == -1; }
bool AsyncMultiStream::wait(unsigned int) { return false; }

int AsyncMultiStream::addOp(void* buffer, unsigned int offset, unsigned int count, bool read) {
    if (mStarted)
        return -1;
    mOps.push_back(Op{{}, buffer, offset, count, 0, read});
    return static_cast<int>(mOps.size()) - 1;
}

int AsyncMultiStream::addRead(void* buffer, unsigned int offset, unsigned int count) {
    return addOp(buffer, offset, count, true);
}

int AsyncMultiStream::addWrite(const void* buffer, unsigned int offset, unsigned int count) {
    return addOp(const_cast<void*>(buffer), offset, count, false);
}

int AsyncMultiStream::getNumOps() { return static_cast<int>(mOps.size()); }

bool AsyncMultiStream::isOpCompleted(int index) {
    return validIndex(index) && mOps[index].result && mOps[index].result->isCompleted();
}

unsigned int AsyncMultiStream::getBytesTransferred(int index) {
    return validIndex(index) ? mOps[index].transferred : 0;
}

bool AsyncMultiStream::beginOp(int index) {
    Op& op = mOps[index];
    IAsyncResult* result = nullptr;
    if (mStream)
        result = op.read ? mStream->beginRead(op.buffer, op.offset, op.count)
                         : mStream->beginWrite(op.buffer, op.offset, op.count);
    op.result.reset(result);
    mCurrent = result ? index : -1;
    return result != nullptr;
}

bool AsyncMultiStream::start() {
    if (mOps.empty())
        return false;
    mStarted = true;
    if (!beginOp(0))
        return false;
    update();
    return true;
}

void AsyncMultiStream::update() {
    // A loop rather than recursion, so long batches of immediate transfers need no deep stack.
    while (mCurrent >= 0) {
        Op& op = mOps[mCurrent];
        if (!op.result->isCompleted())
            return;
        op.transferred = op.read ? mStream->endRead(op.result) : mStream->endWrite(op.result);
        int next = mCurrent + 1;
        if (next < static_cast<int>(mOps.size()))
            beginOp(next);
        else
            mCurrent = -1;
    }
}

AsyncMultiStreamer::AsyncMultiStreamer() = default;

AsyncMultiStreamer::~AsyncMultiStreamer() {
    for (AsyncMultiStream* s : mStreams)
        s->mStreamer = nullptr;
}

IAsyncMultiStream* AsyncMultiStreamer::beginMultiStream(IAsyncStream* stream) {
    auto* multiStream = new AsyncMultiStream(stream);
    multiStream->mStreamer = this;
    mStreams.push_back(multiStream);
    return multiStream;
}

int AsyncMultiStreamer::endMultiStream(IAsyncMultiStream* multiStream) {
    auto it = std::find_if(mStreams.begin(), mStreams.end(),
                           [&](AsyncMultiStream* s) { return static_cast<IAsyncMultiStream*>(s) == multiStream; });
    if (it != mStreams.end()) {
        (*it)->mStreamer = nullptr;
        mStreams.erase(it);
    }
    return 0;
}

void AsyncMultiStreamer::unlist(AsyncMultiStream* multiStream) {
    mStreams.erase(std::remove(mStreams.begin(), mStreams.end(), multiStream), mStreams.end());
}

void AsyncMultiStreamer::update() {
    // By index: a multi-stream's update may not change the list, but stay safe if it does.
    for (size_t i = 0; i < mStreams.size(); ++i)
        mStreams[i]->update();
}

}  // namespace quor::tal2::io
