#pragma once
// What every device and system-memory block keeps: its range in its mapper's buffer and whether it has
// been filled.
#include "core/Debug.h"
#include "io/api/IAsyncMultiStreamer.h"

namespace quor::tal2::rend {

template <class Impl>
class DX8Block : public Impl {
public:
    void setStartIndex(unsigned int index) override { mStartIndex = index; }
    void setEndIndex(unsigned int index) override { mEndIndex = index; }
    unsigned int getStartIndex() override { return mStartIndex; }
    unsigned int getEndIndex() override { return mEndIndex; }
    bool containsData() override { return mContainsData; }

protected:
    ~DX8Block() = default;
    void markFilled() { mContainsData = true; }

private:
    unsigned int mStartIndex = 0;
    unsigned int mEndIndex = 0;
    bool mContainsData = false;
};

// The blocks' messages: the error channel, no source file, line 0.
inline Debug blockError() { return Debug(DebugType::Error); }

// Queues a locked block's bytes at offset of its cluster's cache file (a read when loading, else a write) and
// moves offset past them; false when the batch takes no more.
inline bool queueCachedBytes(io::IAsyncMultiStream* stream, void* data, int& offset, unsigned int bytes, bool load) {
    if (!stream || offset < 0)
        return false;
    const unsigned int at = static_cast<unsigned int>(offset);
    const int index = load ? stream->addRead(data, at, bytes) : stream->addWrite(data, at, bytes);
    offset += static_cast<int>(bytes);
    return index >= 0;
}

}  // namespace quor::tal2::rend
