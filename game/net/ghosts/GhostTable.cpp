#include "game/net/ghosts/GhostTable.h"

#include "core/Debug.h"

namespace quor::gw {

using namespace quor::tal2;

GhostTable::~GhostTable() {
    forEach([](GhostObject& ghost) { delete &ghost; });
}

GhostObject* GhostTable::add(unsigned short networkId) {
    if (!mFreeIdsFilled) {
        for (int id = 0; id < kIds; ++id)
            mFreeIds.push_back(static_cast<unsigned short>(id));
        mFreeIdsFilled = true;
    }
    if (mFreeIds.empty()) {
        debugError() << "Out of ghost ids";
        return nullptr;
    }
    auto* ghost = new GhostObject();
    if (!ghost)
        return nullptr;
    ghost->mGhostId = mFreeIds.front();
    mFreeIds.pop_front();
    ghost->mNetworkId = networkId;
    if (networkId >= mSlotByNetworkId.size())
        mSlotByNetworkId.resize(networkId + 1u, 0);
    mSlotByNetworkId[networkId] = static_cast<unsigned short>(ghost->mGhostId + 1u);
    mByGhostId[ghost->mGhostId] = ghost;
    set(mLive, ghost->mGhostId);
    set(mInScope, ghost->mGhostId);
    clear(mPending, ghost->mGhostId);
    mPriority[ghost->mGhostId] = 0.0f;
    mBoost[ghost->mGhostId] = 0.0f;
    ++mCount;
    return ghost;
}

void GhostTable::erase(GhostObject* ghost) {
    const unsigned short id = ghost->mGhostId;
    for (IdSet* ids : {&mLive, &mDirty, &mRemoved, &mPending, &mInScope})
        clear(*ids, id);
    mByGhostId[id] = nullptr;
    mSlotByNetworkId[ghost->mNetworkId] = 0;
    mFreeIds.push_back(id);
    --mCount;
    delete ghost;
}

void GhostTable::setState(GhostObject& ghost, GhostAction state) {
    ghost.mState = state;
    if (state == GARemove) {
        set(mRemoved, ghost.mGhostId);
        set(mDirty, ghost.mGhostId);
    } else {
        clear(mRemoved, ghost.mGhostId);
    }
}

}  // namespace quor::gw
