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
#include "game/net/ghosts/GhostRecords.h"
#include "world/api/INetworkable.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <vector>

namespace quor::tal2::io {
class BitStream;
class INetworkManager;
}  // namespace quor::tal2::io
namespace quor::tal2::world {
class IObject;
}

namespace quor::gw {

class GhostManager final : public quor::tal2::RefCounted<IGhostManager> {
public:
    using BitStream = quor::tal2::io::BitStream;
    using NetworkableDescriptor = quor::tal2::io::NetworkableDescriptor;
    using NetworkableStateMask = quor::tal2::io::NetworkableStateMask;

    static constexpr int kGhostIds = 1023;
    static constexpr float kUrgentPriority = 10000.0f;
    static constexpr float kStaticPriority = 255.0f;
    static constexpr int kAttemptsPerPacket = 40;
    static constexpr int kMaxEntries = 255;
    static constexpr unsigned int kMaxDataBits = 2047;
    static constexpr int kHeaderBits = 41;
    static constexpr int kBaselineCount = 8;
    static constexpr unsigned int kMaxRecordBits = 4095;

    // The maker the connections use (streamManagerMakers.ghosts).
    static IGhostManager* make();
    // The three pools, once.
    static void initMemoryPools();
    static unsigned int getNumDeltasPerBaseLine() { return sNumDeltasPerBaseLine; }
    static void setNumDeltasPerBaseLine(unsigned int count) { sNumDeltasPerBaseLine = count; }

    GhostManager();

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
    void removeGhostable(unsigned short networkId) override { mGhostable.erase(networkId); }
    // A player without a vehicle gets no record.
    bool updatePlayerControlObject(GWPlayer* player, int tick) override;
    void reset() override;
    void renderPriorities(quor::tal2::fx::IFont* font, quor::tal2::Mat4& camera, float minCosine) override;
    void setSpecialEventFlag(bool on) override { mSpecialEventFlag = on; }
    bool getSpecialEventFlag() const override { return mSpecialEventFlag; }

    void removeGhostObject(GhostObject* ghost);
    // The ghost as new for the descriptor: urgent, every group pending, in scope once the client knows it.
    void startGhost(GhostObject& ghost, NetworkableDescriptor* descriptor, float priority);
    // Frees the ghosts whose removal went out (all: every one marked for removal).
    void removeOldGhosts(bool all);

    // What tests and the debug display read.
    GhostObject* findGhost(unsigned short networkId) const;
    std::size_t getGhostCount() const { return mGhosts.size(); }
    std::size_t getSaveListCount() const { return mSaveLists.size(); }
    std::size_t getResendCount() const { return mResendQueue.size(); }
    unsigned int getTick() const { return mTick; }
    int getLastBlockBits() const { return mLastBlockBits; }
    unsigned short getControlObjectId() const { return mControlObjectId; }
    int getAckedBaselineIndex() const { return mAckedBaselineIndex; }

protected:
    // Frees every ghost and save list; the pools stay.
    ~GhostManager() override;

private:
    struct GhostLessComp {
        bool operator()(const GhostObject* a, const GhostObject* b) const {
            return a->mPriorityBoost < b->mPriorityBoost;
        }
    };
    struct ResendQueueEntry {
        GhostAction mAction = GARemove;
        unsigned short mNetworkId = 0;
    };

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
    void freeSaveList(SaveListEntry* list);
    void freeSaveLists();

    // Receiving (GhostManagerReceive.cpp).
    bool readData(BitStream& stream);
    bool readRemoval(unsigned short networkId);
    void refuse(BitStream& stream);

    // The control object (GhostControlObject.cpp).
    bool writeControlObject(BitStream& stream);
    bool writeControlState(BitStream& stream, quor::tal2::io::INetworkManager& network);
    bool readControlObject(BitStream& stream);
    bool readControlState(BitStream& stream, unsigned int size, unsigned int start);

    int mLastBlockBits = 0;
    int mConnectionId = -1;
    int mError = 0;
    int mStreamManagerId = -1;

    std::map<unsigned short, GhostObject*> mGhostsByNetworkId;
    std::map<unsigned short, GhostObject*> mGhosts;
    std::priority_queue<GhostObject*, std::vector<GhostObject*>, GhostLessComp> mSendOrder;
    std::deque<unsigned short> mFreeGhostIds;
    bool mFreeGhostIdsFilled = false;
    double mTime = 0.0;
    unsigned int mTick = 0;
    int mEntryCount = 0;
    SaveListEntry* mCurrentSaveList = nullptr;
    std::deque<SaveListEntry*> mSaveLists;
    std::deque<ResendQueueEntry> mResendQueue;
    std::set<unsigned short> mGhostable;
    GWPlayer* mPlayer = nullptr;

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

    // While a block is written: the control object's position that the block's vectors are relative to.
    bool mBlockHasReference = false;
    quor::tal2::Vec3 mBlockReference;
    InfoBuffer mInfoBuffer;

    static inline unsigned int sNumDeltasPerBaseLine = 5;
};

}  // namespace quor::gw
