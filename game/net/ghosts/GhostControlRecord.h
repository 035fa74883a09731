#pragma once
// The client's own control object in a connection's ghost block. On the server: the newest action applied,
// a full baseline, then deltas against the newest baseline the client acknowledged; while a block is written
// the object's position is the reference its vectors travel relative to. On the client: the record's state
// replaces the object's and goes to the game client's correction.
#include "core/Vector.h"
#include "world/api/INetworkable.h"

#include <array>
#include <memory>
#include <bitset>

namespace quor::tal2::io {
class BitStream;
class INetworkManager;
}  // namespace quor::tal2::io

namespace quor::gw {

// The network ids a connection may be sent ghosts of: a bit each, so a lookup is one load.
using GhostableIds = std::bitset<65536>;

class GWPlayer;
struct SaveListEntry;

class GhostControlRecord {
public:
    using BitStream = quor::tal2::io::BitStream;

    static constexpr int kBaselineCount = 8;
    static constexpr unsigned int kMaxRecordBits = 4095;

    static unsigned int getNumDeltasPerBaseLine() { return sNumDeltasPerBaseLine; }
    static void setNumDeltasPerBaseLine(unsigned int count) { sNumDeltasPerBaseLine = count; }

    GhostControlRecord();

    // The server's side. Before each packet: the player's control object and newest action.
    void update(GWPlayer* player);
    // The record of the block being written, when there is a new action; what it carried goes into the
    // packet's list. Whether it was written.
    bool transmit(BitStream& stream, const GhostableIds& ghostable, SaveListEntry& list);
    // The packet of the list reached the client: so did its full baseline.
    void delivered(const SaveListEntry& list);
    // The position the block's vectors are relative to, or null; the block's end forgets it.
    const quor::tal2::Vec3* reference() const { return mBlockHasReference ? &mBlockReference : nullptr; }
    void endBlock() { mBlockHasReference = false; }

    // The client's side: the record of a received block, read at the server's tick and time (seconds).
    bool read(BitStream& stream, GWPlayer* player, unsigned int tick, double time);

    void setSpecialEventFlag(bool on) { mSpecialEventFlag = on; }
    bool getSpecialEventFlag() const { return mSpecialEventFlag; }
    unsigned short getControlObjectId() const { return mControlObjectId; }
    int getAckedBaselineIndex() const { return mAckedBaselineIndex; }

private:
    bool write(BitStream& stream, const GhostableIds& ghostable);
    bool writeState(BitStream& stream, quor::tal2::io::INetworkManager& network);
    bool readState(BitStream& stream, unsigned int size, unsigned int start, GWPlayer* player, unsigned int tick,
        double time);

    bool mControlObjectKnown = false;
    unsigned short mControlObjectId = 0;
    int mPendingActionSequence = -1;
    int mLastSentActionSequence = -1;
    int mSentBaselineIndex = -1;
    int mAckedBaselineIndex = -1;
    int mLastBaselineIndex = 0;
    int mDeltasLeft = 0;
    std::unique_ptr<std::array<quor::tal2::world::BaseLineData, kBaselineCount>> mBaselines;
    bool mSpecialEventFlag = false;
    bool mBlockHasReference = false;
    quor::tal2::Vec3 mBlockReference;

    static inline unsigned int sNumDeltasPerBaseLine = 5;
};

}  // namespace quor::gw
