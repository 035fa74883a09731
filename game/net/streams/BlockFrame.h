#pragma once
// The frame every stream writes its block in: the stream's byte limit lowered to the block's budget (0: the
// stream's own limit), the header's bits reserved, the entries written, then either the header filled in
// over the reserved bits or the stream set back so that the block leaves no trace; the old limit comes back
// when the frame closes.
//
//   BlockFrame frame(*stream, budget, kHeaderBits);
//   if (!frame.reserved()) return frame.close();
//   ... write entries ...
//   if (written) frame.writeHeader([&](BitStream& s) { s.writeUnsigned(count, 8); }); else frame.rewind();
//   return frame.close();
#include "io/net/BitStream.h"

namespace quor::gw {

class BlockFrame {
public:
    using BitStream = quor::tal2::io::BitStream;

    BlockFrame(BitStream& stream, unsigned int byteBudget, unsigned int headerBits);
    ~BlockFrame() { close(); }
    BlockFrame(const BlockFrame&) = delete;
    BlockFrame& operator=(const BlockFrame&) = delete;

    // False when the header did not fit: nothing was written.
    bool reserved() const { return mReserved; }
    // Where the block begins, and the bits it has taken so far (its header included).
    unsigned int startBit() const { return mStart.bitPosition; }
    unsigned int bitsTaken() const { return mStream.getBitPosition() - mStart.bitPosition; }
    // The bits the block had room for, its header included.
    unsigned int roomBits() const { return mRoomBits; }
    // The stream back where the block began, with its old byte size.
    void rewind();
    // Writes the header fields over the reserved bits and returns to the end.
    template <class Write>
    void writeHeader(Write&& write) {
        mStream.setWritePosition(mStart);
        write(mStream);
        mStream.resetWritePosition();
    }
    // Restores the old limit (once); the bytes the stream grew by.
    int close();
    // The end of a block of the indexed streams: none written (count 0) leaves no trace; otherwise the header
    // takes the count (8 bits) and the index (5), and with withResentBit the resent flag. The bytes grown.
    int finishIndexed(int count, int index, bool withResentBit, bool resent);

private:
    BitStream& mStream;
    quor::tal2::io::BSPosition mStart;
    unsigned int mOldByteSize = 0;
    unsigned int mOldLimit = 0;
    unsigned int mRoomBits = 0;
    bool mReserved = false;
    bool mClosed = false;
};

}  // namespace quor::gw
