#pragma once
// One stream of a game packet as the connection that owns it drives it. Each packet a connection sends is
// the 6-bit mask of the streams that wrote a block, then their blocks in stream id order; the connection
// keeps one PacketStatus per packet sent, and when the transport reports the packet delivered or lost it
// tells every stream that wrote into it.
#include "core/IBase.h"

namespace quor::tal2::io {
class BitStream;
}

namespace quor::gw {

inline constexpr unsigned int IID_IStreamManager = 120004;

// What a connection and its streams remember of one packet until the transport reports on it.
struct PacketStatus {
    // The connection's running packet number, from 0.
    int mPacketNumber = 0;
    // Exact time (seconds) when the packet was built.
    double mSendTime = 0.0;
    // Bit i: stream i wrote a block.
    unsigned int mManagerMask : 6 = 0;
    // The ghost stream's entries, the game-event block's index and its event count.
    unsigned int mGhostEntryCount : 8 = 0;
    unsigned int mEventBlockIndex : 5 = 0;
    unsigned int mEventCount : 8 = 0;
    // The download block's index and its event count.
    unsigned char mDownloadBlockIndex : 5 = 0;
    unsigned char mDownloadEventCount = 0;
};

class IStreamManager : public quor::tal2::IBase {
public:
    static constexpr unsigned int IID = IID_IStreamManager;

    virtual int getStreamManagerId() const = 0;
    // Only the first id given counts (-1 until then).
    virtual void setStreamManagerId(int id) = 0;
    // Reads this stream's block of a received packet; false when it cannot be read.
    virtual bool processReceivedPacket(quor::tal2::io::BitStream* stream) = 0;
    // The transport's verdict on a packet this stream wrote into.
    virtual void handlePacketStatus(PacketStatus& status, bool& delivered) = 0;
    // Writes this stream's block: the bytes by which the packet grew (0: nothing written). A budget of 0
    // leaves the stream's own limit; otherwise the block stays within that many more bytes. A block that
    // cannot be written leaves the stream where it began and an error for getError.
    virtual int transmit(quor::tal2::io::BitStream* stream, PacketStatus& status, unsigned int byteBudget) = 0;
    virtual void setConnectionId(int id) = 0;
    // 0, or the cause of the last failure.
    virtual int getError() = 0;

protected:
    ~IStreamManager() = default;
};

}  // namespace quor::gw
