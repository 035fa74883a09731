#pragma once
// GhostManager: the ghost stream (stream 2) of one connection. On the server it keeps a ghost per descriptor
// the client should see, picks by accumulated priority which ghosts go into each packet, writes their pending
// state, tells the client to drop ghosts that left its scope and sets the state of lost packets pending again
// (nothing is resent as it was). Each block may start with the client's own control object as a full baseline
// or a delta against a baseline the client acknowledged. On the client it reads the blocks into the objects
// through the network manager and hands the control object's state to the game client's correction.
//
// A block: tick (32), entry count (8), record present (1), the control-object record, then the entries:
// action (2: 1 update, 3 remove), network id (16) and, for an update, reset (1), the data's length (11) and
// the network manager's ghost update. A block has at most 255 entries; an update's data stays below 2048 bits
// (the groups that do not fit go out with mask 0 and stay pending).
#include "core/RefCounted.h"
#include "game/api/IStreamManagers.h"
#include "game/api/InfoBuffer.h"
#include "game/net/ghosts/GhostControlRecord.h"
#include "game/net/ghosts/GhostRecords.h"
#include "game/net/ghosts/GhostTable.h"
#include "world/api/INetworkable.h"

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace quor::tal2::io {
class BitStream;
}

namespace quor::gw {

class GhostManager final : public quor::tal2::RefCounted<IGhostManager> {
public:
    using BitStream = quor::tal2::io::BitStream;
    using NetworkableDescriptor = quor::tal2::io::NetworkableDescriptor;
    using NetworkableStateMask = quor::tal2::io::NetworkableStateMask;

    static constexpr int kGhostIds = GhostTable::kIds;
    static constexpr float kUrgentPriority = 10000.0f;
    static constexpr float kStaticPriority = 255.0f;
    static constexpr int kAttemptsPerPacket = 40;
    static constexpr int kMaxEntries = 255;
    static constexpr unsigned int kMaxDataBits = 2047;
    static constexpr int kHeaderBits = 41;
    static constexpr int kBaselineCount = GhostControlRecord::kBaselineCount;
    static constexpr unsigned int kMaxRecordBits = GhostControlRecord::kMaxRecordBits;

    // The maker the connections use (streamManagerMakers.ghosts).
    static IGhostManager* make();
    // The three pools, once.
    static void initMemoryPools();
    static unsigned int getNumDeltasPerBaseLine() { return GhostControlRecord::getNumDeltasPerBaseLine(); }
    static void setNumDeltasPerBaseLine(unsigned int count) { GhostControlRecord::setNumDeltasPerBaseLine(count); }

    GhostManager() = default;

    // IStreamManager.
    int getStreamManagerId() const override { return mStreamManagerId; }
    void setStreamManagerId(int id) override {
        if (mStreamManagerId == -1)
            mStreamManagerId = id;
    }
    // Client only: a block the server is given (a client writing ghosts) is refused with error 2.
    bool processReceivedPacket(BitStream* stream) override;
    void handlePacketStatus(PacketStatus& status, bool& delivered) override;
    int transmit(BitStream* stream, PacketStatus& status, unsigned int byteBudget) override;
    void setConnectionId(int id) override { mConnectionId = id; }
    int getError() override { return mError; }

    // IGhostManager.
    void setPlayer(GWPlayer* player) override { mPlayer = player; }
    void update(unsigned int tick) override;
    InfoBuffer* getInfoBuffer() override { return &mInfoBuffer; }
    GhostObject* ghostObject(NetworkableDescriptor* descriptor, float priority, bool keepHigher) override;
    void removeGhostObject(NetworkableDescriptor* descriptor) override;
    void resetGhostStates() override;
    void updateStateMasks(const ChangedMasks& changes) override;
    void addGhostable(unsigned short networkId) override;
    void removeGhostable(unsigned short networkId) override { mGhostable.reset(networkId); }
    // A player without a vehicle gets no record.
    bool updatePlayerControlObject(GWPlayer* player, int) override {
        mControl.update(player);
        return true;
    }
    void reset() override;
    void renderPriorities(quor::tal2::fx::IFont* font, quor::tal2::Mat4& camera, float minCosine) override;
    void setSpecialEventFlag(bool on) override { mControl.setSpecialEventFlag(on); }
    bool getSpecialEventFlag() const override { return mControl.getSpecialEventFlag(); }

    void removeGhostObject(GhostObject* ghost);
    // The ghost as new for the descriptor: urgent, every group pending, in scope once the client knows it.
    void startGhost(GhostObject& ghost, NetworkableDescriptor* descriptor, float priority);
    // Frees the ghosts whose removal went out (all: every one marked for removal).
    void removeOldGhosts(bool all);

    // What tests and the debug display read.
    GhostObject* findGhost(unsigned short networkId) const { return mGhosts.find(networkId); }
    std::size_t getGhostCount() const { return mGhosts.size(); }
    const GhostTable& ghosts() const { return mGhosts; }
    GhostTable& ghosts() { return mGhosts; }
    std::size_t getSaveListCount() const { return mSaveLists.size(); }
    std::size_t getResendCount() const { return mResendQueue.size(); }
    unsigned int getTick() const { return mTick; }
    int getLastBlockBits() const { return mLastBlockBits; }
    unsigned short getControlObjectId() const { return mControl.getControlObjectId(); }
    // What a client read, kept only once asked for (the headless client's measurements drain it): the network id,
    // the block's server tick, the reset flag (the ghost back after a removal) and the state's bits of each update,
    // and the payload bytes of each packet that held a block.
    struct ReceivedUpdate {
        unsigned short networkId = 0;
        bool reset = false;
        unsigned int tick = 0;
        unsigned int bits = 0;
    };
    struct ReceivedLog {
        bool keep = false;
        std::vector<ReceivedUpdate> updates;
        std::vector<unsigned int> packetBytes;
    };
    ReceivedLog& receivedLog() { return mReceivedLog; }
    int getAckedBaselineIndex() const { return mControl.getAckedBaselineIndex(); }

protected:
    // Frees every ghost and save list; the pools stay.
    ~GhostManager() override;

private:
    // A ghost of the send order: its boost's bits, ordered as the floats are, above its ghost id. The heap
    // compares integers without following pointers; the boost does not change while the ghost waits in it.
    using SendEntry = std::uint64_t;
    static SendEntry sendEntry(float boost, unsigned short ghostId);
    struct ResendQueueEntry {
        GhostAction mAction = GARemove;
        unsigned short mNetworkId = 0;
    };

    // The send order: a binary heap, the ghost with the largest boost first.
    void pushSendOrder(const SendEntry& entry);
    GhostObject* popSendOrder();
    // ORs the masks into the ghost's pending state; it is dirty.
    void addPending(GhostObject& ghost, const NetworkableStateMask& masks);

    // Transmitting (GhostManagerTransmit.cpp).
    void writeEntries(BitStream& stream);
    // One ghost's entry in a write transaction of its own, with the masks it carries.
    bool writeGhost(BitStream& stream, GhostObject& ghost, NetworkableStateMask& carried);
    // Action, id and, for an update, the data with its length: the data's bits, or -1 when it failed.
    int writeData(BitStream& stream, GhostAction action, unsigned short networkId, NetworkableDescriptor* descriptor,
        NetworkableStateMask* masks);
    // The masks an entry of the ghost carries when everything pending does not fit below 2048 bits: the
    // leading groups that do, the rest 0. A group that alone needs more is logged and its bits cleared.
    void splitMasks(GhostObject& ghost, NetworkableStateMask& carried);
    // The data's bits for those masks, or -1 when they do not fit below 2048 bits.
    int measureData(NetworkableDescriptor* descriptor, NetworkableStateMask& masks);
    void saveEntry(GhostAction action, unsigned short ghostId, unsigned short networkId,
        const NetworkableStateMask* masks, int groupCount);
    // The list goes back to the spares, emptied; its entries' room stays for the next packet.
    void freeSaveList(SaveListEntry* list);
    void freeSaveLists();
    // The next packet's list: a spare one, else a new one from the pool (null without it).
    SaveListEntry* takeSaveList();
    void freeSpareLists();

    // Receiving (GhostManagerReceive.cpp).
    bool readData(BitStream& stream);
    bool readRemoval(unsigned short networkId);
    void refuse(BitStream& stream);

    int mLastBlockBits = 0;
    ReceivedLog mReceivedLog;
    int mConnectionId = -1;
    int mError = 0;
    int mStreamManagerId = -1;

    GhostTable mGhosts;
    std::vector<SendEntry> mSendOrder;
    double mTime = 0.0;
    unsigned int mTick = 0;
    int mEntryCount = 0;
    SaveListEntry* mCurrentSaveList = nullptr;
    std::deque<SaveListEntry*> mSaveLists;
    std::vector<SaveListEntry*> mSpareLists;
    // The state-mask pass's ghosts and their changes, kept between frames for the room.
    std::vector<std::pair<GhostObject*, const NetworkableStateMask*>> mChanged;
    std::deque<ResendQueueEntry> mResendQueue;
    GhostableIds mGhostable;
    GWPlayer* mPlayer = nullptr;
    GhostControlRecord mControl;
    InfoBuffer mInfoBuffer;
};

}  // namespace quor::gw
