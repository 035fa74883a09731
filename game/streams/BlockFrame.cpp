/*
 * Reserves header bits at the start of a block in a bit stream and holds the block to a byte
 * budget until close, which restores the old limit and returns the bytes added. When the header
 * does not fit, the constructor restores the limit itself and leaves the frame closed.
 */
#include "game/streams/BlockFrame.h"

#include <algorithm>

namespace quor::gw {

BlockFrame::BlockFrame(BitStream& stream, unsigned int byteBudget, unsigned int headerBits)
    : mStream(stream), mOldByteSize(stream.getByteSize()), mOldLimit(stream.getByteSizeLimit()) {
    if (byteBudget != 0) {
        const unsigned int wanted = mOldByteSize + byteBudget;
        // The budget can only tighten an existing limit, and 0 means no limit. With 80 bytes used,
        // a budget of 50 and a limit of 100, the limit stays 100.
        stream.setByteSizeLimit(mOldLimit == 0 ? wanted : std::min(wanted, mOldLimit));
    }
    stream.getPosition(mStart);
    mRoomBits = stream.getAvailableBits();
    stream.beginWrite();
    if (!stream.skipBits(headerBits)) {
        stream.cancelWrite();
        stream.setByteSizeLimit(mOldLimit);
        mClosed = true;
        return;
    }
    stream.endWrite();
    mReserved = true;
}

void BlockFrame::rewind() {
    // Puts back error state, position and size, but not the byte limit; close does that.
    mStream.resetError();
    mStream.setPosition(mStart);
    mStream.setByteSize(mOldByteSize);
}

int BlockFrame::close() {
    if (!mClosed) {
        mStream.setByteSizeLimit(mOldLimit);
        mClosed = true;
    }
    // After a rewind the size is the old one again and the result is 0. Calling close twice is
    // harmless to the limit.
    const unsigned int size = mStream.getByteSize();
    return size > mOldByteSize ? static_cast<int>(size - mOldByteSize) : 0;
}

}  // namespace quor::gw
