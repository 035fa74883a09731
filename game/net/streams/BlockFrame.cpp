/*
 * Wraps the writing of one block into a bit stream: the constructor narrows the byte limit and
 * skips the header's bits, and the entries follow behind them. finishIndexed then fills the header
 * in or rewinds, and close gives the old limit back. A caller must ask reserved() before it writes
 * entries.
 */
#include "game/net/streams/BlockFrame.h"

#include <algorithm>

namespace quor::gw {

BlockFrame::BlockFrame(BitStream& stream, unsigned int byteBudget, unsigned int headerBits)
    : mStream(stream), mOldByteSize(stream.getByteSize()), mOldLimit(stream.getByteSizeLimit()) {
    // Size 100, budget 50 and an old limit of 120 give 120, not 150; an old limit of 0 caps
    // nothing.
    if (byteBudget != 0) {
        const unsigned int wanted = mOldByteSize + byteBudget;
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
    mStream.resetError();
    mStream.setPosition(mStart);
    mStream.setByteSize(mOldByteSize);
}

int BlockFrame::close() {
    if (!mClosed) {
        mStream.setByteSizeLimit(mOldLimit);
        mClosed = true;
    }
    // After a rewind the size is the old one again, so this gives 0.
    const unsigned int size = mStream.getByteSize();
    return size > mOldByteSize ? static_cast<int>(size - mOldByteSize) : 0;
}

int BlockFrame::finishIndexed(int count, int index, bool withResentBit, bool resent) {
    if (count == 0) {
        rewind();
        return close();
    }
    writeHeader([&](BitStream& header) {
        header.writeUnsigned(static_cast<unsigned int>(count), 8);
        header.writeUnsigned(static_cast<unsigned int>(index), 5);
        if (withResentBit)
            header.writeBool(resent);
    });
    return close();
}

}  // namespace quor::gw
