/*
 * Hands out ghost ids with their pooled records and keeps the sets and arrays indexed by those ids
 * in step. add takes the front free id and erase returns it at the back, so a freed id waits
 * behind the others. markForRemoval marks the live ghosts that are not static, and setStateAt can
 * take such a mark off again.
 */
#include "game/net/ghosts/GhostTable.h"

#include "core/Debug.h"

namespace quor::gw {

using namespace quor::tal2;

GhostTable::~GhostTable() {
    forEach([](GhostObject& ghost) { delete &ghost; });
}

// The network id must have no ghost yet, or its slot is overwritten and the old record can no
// longer be found by it.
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
    // The pool's operator new is noexcept and can give null. The id is taken only after this
    // check, so a failure loses none.
    if (!ghost)
        return nullptr;
    ghost->mGhostId = mFreeIds.front();
    mFreeIds.pop_front();
    ghost->mNetworkId = networkId;
    if (networkId >= mSlotByNetworkId.size())
        mSlotByNetworkId.resize(networkId + 1u, 0);
    // Stored one up, since 0 means no ghost: ghost id 0 is kept as 1.
    mSlotByNetworkId[networkId] = static_cast<unsigned short>(ghost->mGhostId + 1u);
    mByGhostId[ghost->mGhostId] = ghost;
    set(mLive, ghost->mGhostId);
    set(mInScope, ghost->mGhostId);
    clear(mPending, ghost->mGhostId);
    mDescriptor[ghost->mGhostId] = nullptr;
    mPriority[ghost->mGhostId] = 0.0f;
    mBoost[ghost->mGhostId] = 0.0f;
    ++mCount;
    return ghost;
}

void GhostTable::erase(GhostObject* ghost) {
    const unsigned short id = ghost->mGhostId;
    // add does not reset the dirty, removed and static bits, so they must go here before the id is
    // used again.
    for (IdSet* ids : {&mLive, &mDirty, &mRemoved, &mPending, &mInScope, &mStatic})
        clear(*ids, id);
    mByGhostId[id] = nullptr;
    mSlotByNetworkId[ghost->mNetworkId] = 0;
    mFreeIds.push_back(id);
    --mCount;
    delete ghost;
}

void GhostTable::markForRemoval(float staticPriority, float removalPriority) {
    for (std::size_t word = 0; word < mLive.size(); ++word) {
        // Bit 5 of word 2 is ghost id 2 * 64 + 5 = 133.
        for (std::uint64_t bits = mLive[word] & mStatic[word]; bits; bits &= bits - 1)
            mPriority[word * 64u + static_cast<unsigned int>(std::countr_zero(bits))] = staticPriority;
        const std::uint64_t going = mLive[word] & ~mStatic[word];
        for (std::uint64_t bits = going; bits; bits &= bits - 1)
            mPriority[word * 64u + static_cast<unsigned int>(std::countr_zero(bits))] = removalPriority;
        mRemoved[word] |= going;
        mDirty[word] |= going;
    }
}

// Going back to an update leaves the dirty bit set; gatherDirty drops it if nothing is pending.
void GhostTable::setStateAt(unsigned short ghostId, GhostAction state) {
    if (state == GARemove) {
        set(mRemoved, ghostId);
        set(mDirty, ghostId);
    } else {
        clear(mRemoved, ghostId);
    }
}

}  // namespace quor::gw
