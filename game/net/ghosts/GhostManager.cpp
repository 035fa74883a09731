// The ghost stream's ghosts on the server: making, refreshing and removing them, their state masks and scope,
// the send order of the next packet (built from the dirty ghosts only), and what the transport says of the
// packets that carried them.
#include "game/net/ghosts/GhostManager.h"
#include "game/net/ghosts/GhostPriorities.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "game/api/SimulationRate.h"
#include "io/api/INetworkManager.h"
#include "io/api/INetworkableInfoManager.h"

#include <algorithm>
#include <bit>
#include <map>
#include <utility>

namespace quor::gw {

using namespace quor::tal2;
using io::NetworkableDescriptor;
using io::NetworkableStateMask;

namespace {

template <class Record>
void createPool() {
    if (!Record::sPool && classManager)
        Record::sPool = createMemoryPool(sizeof(Record), Record::kPerChunk * static_cast<int>(sizeof(Record)), false, 0);
}

void setAll(NetworkableStateMask& masks, unsigned int word) {
    for (unsigned int& mask : masks.mMasks)
        mask = word;
}

}  // namespace

IGhostManager* GhostManager::make() { return new GhostManager(); }

void GhostManager::initMemoryPools() {
    createPool<GhostObject>();
    createPool<SaveListEntry>();
}

GhostManager::~GhostManager() {
    reset();
    // The static ghosts that reset keeps go with the table; the lists of packets never reported on here.
    freeSaveLists();
    freeSpareLists();
}

GhostObject* GhostManager::ghostObject(NetworkableDescriptor* descriptor, float priority, bool keepHigher) {
    if (!descriptor)
        return nullptr;
    // By ghost id from the table's arrays: with many connections, reading each ghost's record here was a
    // cache miss a ghost and frame.
    if (const int found = mGhosts.idOf(descriptor->mNetworkId); found >= 0) {
        const auto id = static_cast<unsigned short>(found);
        mGhosts.setStateAt(id, GAUpdate);
        // An object made under the id of one whose removal has not gone out yet (a respawned soldier takes
        // over his camera's id) is a new ghost: its whole state goes, from its own descriptor.
        if (mGhosts.descriptorAt(id) != descriptor) {
            startGhost(*mGhosts.at(id), descriptor, priority);
            return mGhosts.at(id);
        }
        const float now = mGhosts.priorityAt(id);
        if (!(keepHigher && now < kUrgentPriority && now > priority))
            mGhosts.setPriorityAt(id, priority);
        return mGhosts.at(id);
    }
    GhostObject* ghost = mGhosts.add(descriptor->mNetworkId);
    if (ghost)
        startGhost(*ghost, descriptor, priority);
    return ghost;
}

void GhostManager::startGhost(GhostObject& ghost, NetworkableDescriptor* descriptor, float priority) {
    mGhosts.setPriority(ghost, kUrgentPriority);
    mGhosts.setDescriptor(ghost, descriptor);
    ghost.mGroupCount = static_cast<int>(descriptor->mGroups.size());
    if (descriptor->mGroups.size() > NetworkableStateMask::kWords)
        debugError() << "To many statemasks";
    setAll(ghost.mStateMasks, 0xFFFFFFFFu);
    mGhosts.setPending(ghost, true);
    mGhosts.markDirty(ghost);
    mGhosts.setStatic(ghost, priority < 0.0f);
    bool inScope = true;
    if (!mGhostable.test(ghost.mNetworkId)) {
        const world::INetworkable* root = descriptor->getRootNetworkable();
        const io::INetworkableInfo* info = root ? root->mInfo : nullptr;
        inScope = info && info->getForceNetworkableId();
    }
    mGhosts.setInScope(ghost, inScope);
}

void GhostManager::removeGhostObject(NetworkableDescriptor* descriptor) {
    if (!descriptor)
        return;
    if (GhostObject* ghost = findGhost(descriptor->mNetworkId); ghost && mGhosts.descriptor(*ghost) == descriptor) {
        removeGhostObject(ghost);
        // The descriptor goes with its object; the removal needs only the id.
        mGhosts.setDescriptor(*ghost, nullptr);
    }
}

void GhostManager::removeGhostObject(GhostObject* ghost) {
    mGhosts.setState(*ghost, GARemove);
    mGhosts.setPriority(*ghost, kUrgentPriority);
}

void GhostManager::resetGhostStates() { mGhosts.markForRemoval(kStaticPriority, kUrgentPriority); }

void GhostManager::updateStateMasks(const ChangedMasks& changes) {
    // All ghosts are found and fetched before any is touched: a connection's records lie all over the pool,
    // and waiting for one record after another was most of this pass.
    mChanged.clear();
    for (const auto& [descriptor, masks] : changes) {
        if (!descriptor)
            continue;
        if (GhostObject* ghost = findGhost(descriptor->mNetworkId)) {
            __builtin_prefetch(&ghost->mStateMasks, 1);
            __builtin_prefetch(&ghost->mStateMasks.mMasks[NetworkableStateMask::kWords - 1], 1);
            mChanged.emplace_back(ghost, &masks);
        }
    }
    for (const auto& [ghost, masks] : mChanged)
        addPending(*ghost, *masks);
}

void GhostManager::addPending(GhostObject& ghost, const NetworkableStateMask& masks) {
    for (std::size_t i = 0; i < NetworkableStateMask::kWords; ++i)
        ghost.mStateMasks.mMasks[i] |= masks.mMasks[i];
    mGhosts.setPending(ghost, ghost.mStateMasks.any());
    mGhosts.markDirty(ghost);
}

void GhostManager::addGhostable(unsigned short networkId) {
    mGhostable.set(networkId);
    if (GhostObject* ghost = findGhost(networkId))
        mGhosts.setInScope(*ghost, true);
}

void GhostManager::update(unsigned int tick) {
    mSendOrder.clear();
    mTick = tick;
    mTime = tick / static_cast<double>(g_simulationFps);
    // Only dirty ghosts can have something to send; one with nothing left leaves the dirty set.
    mGhosts.gatherDirty(
        [this](float boost, unsigned short ghostId) { mSendOrder.push_back(sendEntry(boost, ghostId)); });
    // One heap built over all of them costs a compare or two per ghost, pushing each costs the heap's depth.
    std::make_heap(mSendOrder.begin(), mSendOrder.end());
}

GhostManager::SendEntry GhostManager::sendEntry(float boost, unsigned short ghostId) {
    // Negative floats order backwards as bits: all their bits flip; the others get the sign bit.
    auto bits = std::bit_cast<std::uint32_t>(boost);
    bits = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    return (SendEntry{bits} << 32) | ghostId;
}

void GhostManager::pushSendOrder(const SendEntry& entry) {
    mSendOrder.push_back(entry);
    std::push_heap(mSendOrder.begin(), mSendOrder.end());
}

GhostObject* GhostManager::popSendOrder() {
    std::pop_heap(mSendOrder.begin(), mSendOrder.end());
    GhostObject* ghost = mGhosts.at(static_cast<unsigned short>(mSendOrder.back() & 0xFFFFu));
    mSendOrder.pop_back();
    // The next one's record comes while this one is written: each waited for memory when popped.
    if (!mSendOrder.empty())
        if (const GhostObject* next = mGhosts.at(static_cast<unsigned short>(mSendOrder.front() & 0xFFFFu)))
            __builtin_prefetch(&next->mStateMasks);
    return ghost;
}

void GhostManager::removeOldGhosts(bool all) {
    std::vector<GhostObject*> gone;
    mGhosts.forEachRemoved([&](GhostObject& ghost) {
        if (all || mGhosts.boost(ghost) <= 0.0f)
            gone.push_back(&ghost);
    });
    if (gone.empty())
        return;
    // The send order keeps only ghosts that stay, taken out and put back in its own order.
    std::vector<SendEntry> waiting;
    waiting.swap(mSendOrder);
    for (std::size_t left = waiting.size(); left > 0; --left) {
        std::pop_heap(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(left));
        const SendEntry entry = waiting[left - 1];
        const GhostObject* ghost = mGhosts.at(static_cast<unsigned short>(entry & 0xFFFFu));
        if (std::find(gone.begin(), gone.end(), ghost) == gone.end())
            pushSendOrder(entry);
    }
    for (GhostObject* ghost : gone)
        mGhosts.erase(ghost);
}

void GhostManager::renderPriorities(fx::IFont* font, Mat4& camera, float minCosine) {
    drawGhostPriorities(mGhosts, font, camera, minCosine);
}

void GhostManager::reset() {
    mSendOrder.clear();
    resetGhostStates();
    removeOldGhosts(true);
    freeSpareLists();
}

void GhostManager::freeSpareLists() {
    for (SaveListEntry* list : mSpareLists)
        delete list;
    mSpareLists.clear();
}

void GhostManager::handlePacketStatus(PacketStatus&, bool& delivered) {
    if (mSaveLists.empty())
        return;
    SaveListEntry* list = mSaveLists.front();
    mSaveLists.pop_front();
    if (delivered) {
        mControl.delivered(*list);
        freeSaveList(list);
        return;
    }
    // The lost packet's fields, less those a later packet carries again with newer values.
    std::map<unsigned short, NetworkableStateMask> lost;
    for (const GhostSaveBufferEntry& entry : list->mEntries) {
        if (entry.mAction == GAUpdate)
            lost[entry.mGhostId] = entry.mStateMasks;
        else
            mResendQueue.push_back({GARemove, entry.mNetworkId});
    }
    for (const SaveListEntry* later : mSaveLists)
        for (const GhostSaveBufferEntry& entry : later->mEntries) {
            if (entry.mAction != GAUpdate)
                continue;
            const auto found = lost.find(entry.mGhostId);
            if (found != lost.end())
                for (std::size_t i = 0; i < NetworkableStateMask::kWords; ++i)
                    found->second.mMasks[i] &= ~entry.mStateMasks.mMasks[i];
        }
    for (const auto& [ghostId, masks] : lost) {
        GhostObject* ghost = mGhosts.at(ghostId);
        if (!ghost)
            continue;
        addPending(*ghost, masks);
        mGhosts.setPriority(*ghost, kUrgentPriority);
    }
    freeSaveList(list);
}

void GhostManager::freeSaveList(SaveListEntry* list) {
    GhostSaveBufferEntry::sAlive -= static_cast<int>(list->mEntries.size());
    list->mEntries.clear();
    list->mNetworkId = 0;
    list->mActionSequence = -1;
    list->mBaselineIndex = -1;
    mSpareLists.push_back(list);
}

SaveListEntry* GhostManager::takeSaveList() {
    if (mSpareLists.empty())
        return new SaveListEntry();
    SaveListEntry* list = mSpareLists.back();
    mSpareLists.pop_back();
    return list;
}

void GhostManager::freeSaveLists() {
    for (SaveListEntry* list : mSaveLists)
        freeSaveList(list);
    mSaveLists.clear();
}

}  // namespace quor::gw
