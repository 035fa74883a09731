// The ghost stream's ghosts on the server: making, refreshing and removing them, their state masks and scope,
// the send order of the next packet, and what the transport says of the packets that carried them.
#include "game/net/ghosts/GhostManager.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "game/api/SimulationRate.h"
#include "io/api/INetworkManager.h"
#include "io/api/INetworkableInfoManager.h"

#include <algorithm>
#include <new>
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

bool anyPending(const NetworkableStateMask& masks) {
    for (unsigned int mask : masks.mMasks)
        if (mask)
            return true;
    return false;
}

}  // namespace

IGhostManager* GhostManager::make() { return new GhostManager(); }

void GhostManager::initMemoryPools() {
    createPool<GhostObject>();
    createPool<GhostSaveBufferEntry>();
    createPool<SaveListEntry>();
}

GhostManager::GhostManager()
    : mBaselines(new (std::nothrow) std::array<world::BaseLineData, kBaselineCount>()) {
    if (!mBaselines)
        debugError() << "Failed to allocate baseLine date";
}

GhostManager::~GhostManager() {
    reset();
    // Ghosts that reset keeps (none are) and the lists of packets never reported on.
    for (auto& [id, ghost] : mGhosts)
        delete ghost;
    mGhosts.clear();
    mGhostsByNetworkId.clear();
    freeSaveLists();
}

GhostObject* GhostManager::findGhost(unsigned short networkId) const {
    const auto found = mGhostsByNetworkId.find(networkId);
    return found == mGhostsByNetworkId.end() ? nullptr : found->second;
}

GhostObject* GhostManager::ghostObject(NetworkableDescriptor* descriptor, float priority, bool keepHigher) {
    if (!descriptor)
        return nullptr;
    if (GhostObject* ghost = findGhost(descriptor->mNetworkId)) {
        ghost->mState = GAUpdate;
        // An object made under the id of one whose removal has not gone out yet (a respawned soldier takes
        // over his camera's id) is a new ghost: its whole state goes, from its own descriptor.
        if (ghost->mDescriptor != descriptor) {
            startGhost(*ghost, descriptor, priority);
            return ghost;
        }
        if (!(keepHigher && ghost->mPriority < kUrgentPriority && ghost->mPriority > priority))
            ghost->mPriority = priority;
        return ghost;
    }
    if (!mFreeGhostIdsFilled) {
        for (int id = 0; id < kGhostIds; ++id)
            mFreeGhostIds.push_back(static_cast<unsigned short>(id));
        mFreeGhostIdsFilled = true;
    }
    if (mFreeGhostIds.empty()) {
        debugError() << "Out of ghost ids";
        return nullptr;
    }
    auto* ghost = new GhostObject();
    if (!ghost)
        return nullptr;
    ghost->mGhostId = mFreeGhostIds.front();
    mFreeGhostIds.pop_front();
    ghost->mNetworkId = descriptor->mNetworkId;
    startGhost(*ghost, descriptor, priority);
    mGhosts[ghost->mGhostId] = ghost;
    mGhostsByNetworkId[ghost->mNetworkId] = ghost;
    return ghost;
}

void GhostManager::startGhost(GhostObject& ghost, NetworkableDescriptor* descriptor, float priority) {
    ghost.mPriority = kUrgentPriority;
    ghost.mDescriptor = descriptor;
    ghost.mGroupCount = static_cast<int>(descriptor->mGroups.size());
    if (descriptor->mGroups.size() > NetworkableStateMask::kWords)
        debugError() << "To many statemasks";
    setAll(ghost.mStateMasks, 0xFFFFFFFFu);
    ghost.mIsStatic = priority < 0.0f;
    ghost.mInScope = true;
    if (!mGhostable.count(ghost.mNetworkId)) {
        const world::INetworkable* root = descriptor->getRootNetworkable();
        const io::INetworkableInfo* info = root ? root->mInfo : nullptr;
        ghost.mInScope = info && info->getForceNetworkableId();
    }
}

void GhostManager::removeGhostObject(NetworkableDescriptor* descriptor) {
    if (!descriptor)
        return;
    if (GhostObject* ghost = findGhost(descriptor->mNetworkId); ghost && ghost->mDescriptor == descriptor) {
        removeGhostObject(ghost);
        // The descriptor goes with its object; the removal needs only the id.
        ghost->mDescriptor = nullptr;
    }
}

void GhostManager::removeGhostObject(GhostObject* ghost) {
    ghost->mState = GARemove;
    ghost->mPriority = kUrgentPriority;
}

void GhostManager::resetGhostStates() {
    for (auto& [id, ghost] : mGhosts) {
        if (ghost->mIsStatic) {
            ghost->mPriority = kStaticPriority;
        } else {
            ghost->mState = GARemove;
            ghost->mPriority = kUrgentPriority;
        }
    }
}

void GhostManager::updateStateMasks(const ChangedMasks& changes) {
    for (const auto& [descriptor, masks] : changes) {
        if (!descriptor)
            continue;
        if (GhostObject* ghost = findGhost(descriptor->mNetworkId))
            for (std::size_t i = 0; i < NetworkableStateMask::kWords; ++i)
                ghost->mStateMasks.mMasks[i] |= masks.mMasks[i];
    }
}

void GhostManager::addGhostable(unsigned short networkId) {
    mGhostable.insert(networkId);
    if (GhostObject* ghost = findGhost(networkId))
        ghost->mInScope = true;
}

void GhostManager::update(unsigned int tick) {
    mSendOrder = decltype(mSendOrder)();
    mTick = tick;
    mTime = tick / static_cast<double>(g_simulationFps);
    for (auto& [id, ghost] : mGhosts) {
        if (ghost->mState == GAUpdate && !anyPending(ghost->mStateMasks))
            continue;
        if (!ghost->mInScope)
            continue;
        ghost->mPriorityBoost += ghost->mPriority;
        mSendOrder.push(ghost);
    }
}

void GhostManager::removeOldGhosts(bool all) {
    std::vector<GhostObject*> gone;
    for (auto& [id, ghost] : mGhosts)
        if (ghost->mState == GARemove && (all || ghost->mPriorityBoost <= 0.0f))
            gone.push_back(ghost);
    if (gone.empty())
        return;
    // The send order keeps only ghosts that stay.
    decltype(mSendOrder) kept;
    for (; !mSendOrder.empty(); mSendOrder.pop())
        if (std::find(gone.begin(), gone.end(), mSendOrder.top()) == gone.end())
            kept.push(mSendOrder.top());
    mSendOrder = std::move(kept);
    for (GhostObject* ghost : gone) {
        mFreeGhostIds.push_back(ghost->mGhostId);
        mGhosts.erase(ghost->mGhostId);
        mGhostsByNetworkId.erase(ghost->mNetworkId);
        delete ghost;
    }
}

void GhostManager::reset() {
    mSendOrder = decltype(mSendOrder)();
    resetGhostStates();
    removeOldGhosts(true);
}

void GhostManager::handlePacketStatus(PacketStatus&, bool& delivered) {
    if (mSaveLists.empty())
        return;
    SaveListEntry* list = mSaveLists.front();
    mSaveLists.pop_front();
    if (delivered) {
        if (list->mBaselineIndex != -1 && list->mNetworkId == mControlObjectId)
            mAckedBaselineIndex = list->mBaselineIndex;
        freeSaveList(list);
        return;
    }
    // The lost packet's fields, less those a later packet carries again with newer values.
    std::map<unsigned short, NetworkableStateMask> lost;
    for (const GhostSaveBufferEntry* entry = list->mHead; entry; entry = entry->mNext) {
        if (entry->mAction == GAUpdate)
            lost[entry->mGhostId] = entry->mStateMasks;
        else
            mResendQueue.push_back({GARemove, entry->mNetworkId});
    }
    for (const SaveListEntry* later : mSaveLists)
        for (const GhostSaveBufferEntry* entry = later->mHead; entry; entry = entry->mNext) {
            if (entry->mAction != GAUpdate)
                continue;
            const auto found = lost.find(entry->mGhostId);
            if (found != lost.end())
                for (std::size_t i = 0; i < NetworkableStateMask::kWords; ++i)
                    found->second.mMasks[i] &= ~entry->mStateMasks.mMasks[i];
        }
    for (const auto& [ghostId, masks] : lost) {
        const auto ghost = mGhosts.find(ghostId);
        if (ghost == mGhosts.end())
            continue;
        for (std::size_t i = 0; i < NetworkableStateMask::kWords; ++i)
            ghost->second->mStateMasks.mMasks[i] |= masks.mMasks[i];
        ghost->second->mPriority = kUrgentPriority;
    }
    freeSaveList(list);
}

void GhostManager::freeSaveList(SaveListEntry* list) {
    for (GhostSaveBufferEntry* entry = list->mHead; entry;) {
        GhostSaveBufferEntry* next = entry->mNext;
        delete entry;
        entry = next;
    }
    delete list;
}

void GhostManager::freeSaveLists() {
    for (SaveListEntry* list : mSaveLists)
        freeSaveList(list);
    mSaveLists.clear();
}

}  // namespace quor::gw
