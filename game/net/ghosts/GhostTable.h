#pragma once
// The ghosts of one connection in flat arrays: the record of each ghost id, the ghost id of each network id,
// the ghost ids still free (first in, first out) and two sets of ghost ids walked in ascending order: the
// dirty ghosts, which may have something to send, and those marked for removal. A packet then costs what
// changed, not what the connection holds. What the send order reads of a ghost (its priority, the boost
// gathered since its last entry went out, whether it is in scope and whether it has something to send) is
// kept by ghost id beside the records, so building the order touches no record it does not send.
#include "game/net/ghosts/GhostRecords.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace quor::gw {

class GhostTable {
public:
    static constexpr int kIds = 1023;

    GhostTable() = default;
    GhostTable(const GhostTable&) = delete;
    GhostTable& operator=(const GhostTable&) = delete;
    // Frees every record left.
    ~GhostTable();

    GhostObject* find(unsigned short networkId) const {
        if (networkId >= mSlotByNetworkId.size() || mSlotByNetworkId[networkId] == 0)
            return nullptr;
        return mByGhostId[mSlotByNetworkId[networkId] - 1u];
    }
    GhostObject* at(unsigned short ghostId) const { return ghostId < kIds ? mByGhostId[ghostId] : nullptr; }
    // The ghost id of the network id's ghost, -1 for none: the scoping pass works on ids, not records.
    int idOf(unsigned short networkId) const {
        return networkId < mSlotByNetworkId.size() ? static_cast<int>(mSlotByNetworkId[networkId]) - 1 : -1;
    }
    std::size_t size() const { return mCount; }

    // A record for the network id under the front free ghost id, neither dirty nor removed; null when no
    // id or no record is to be had ("Out of ghost ids" is logged).
    GhostObject* add(unsigned short networkId);
    // The ghost id goes back to the end of the free ids and the record to its pool.
    void erase(GhostObject* ghost);

    void markDirty(const GhostObject& ghost) { set(mDirty, ghost.mGhostId); }
    // Keeps the set of removed ghosts; a removal is something to send.
    void setState(const GhostObject& ghost, GhostAction state) { setStateAt(ghost.mGhostId, state); }
    void setStateAt(unsigned short ghostId, GhostAction state);
    GhostAction state(const GhostObject& ghost) const { return has(mRemoved, ghost.mGhostId) ? GARemove : GAUpdate; }
    // The descriptor the ghost was made from; null once its object went (not owned).
    quor::tal2::io::NetworkableDescriptor* descriptor(const GhostObject& ghost) const { return mDescriptor[ghost.mGhostId]; }
    quor::tal2::io::NetworkableDescriptor* descriptorAt(unsigned short ghostId) const { return mDescriptor[ghostId]; }
    void setDescriptor(const GhostObject& ghost, quor::tal2::io::NetworkableDescriptor* descriptor) {
        mDescriptor[ghost.mGhostId] = descriptor;
    }
    // Told after every change of the ghost's pending masks: whether any is left.
    void setPending(const GhostObject& ghost, bool pending) { assign(mPending, ghost.mGhostId, pending); }

    float priority(const GhostObject& ghost) const { return mPriority[ghost.mGhostId]; }
    float priorityAt(unsigned short ghostId) const { return mPriority[ghostId]; }
    void setPriority(const GhostObject& ghost, float priority) { mPriority[ghost.mGhostId] = priority; }
    void setPriorityAt(unsigned short ghostId, float priority) { mPriority[ghostId] = priority; }
    float boost(const GhostObject& ghost) const { return mBoost[ghost.mGhostId]; }
    void setBoost(const GhostObject& ghost, float boost) { mBoost[ghost.mGhostId] = boost; }
    // Kept through a scoping pass that marks the others for removal.
    void setStatic(const GhostObject& ghost, bool isStatic) { assign(mStatic, ghost.mGhostId, isStatic); }
    bool isStatic(const GhostObject& ghost) const { return has(mStatic, ghost.mGhostId); }
    // The start of a scoping pass, from the sets and arrays alone (a record's own static flag cost a cache
    // miss a ghost): each static ghost takes the one priority, every other is marked for removal at the other.
    void markForRemoval(float staticPriority, float removalPriority);
    // Out of scope: kept, but never written.
    bool inScope(const GhostObject& ghost) const { return has(mInScope, ghost.mGhostId); }
    void setInScope(const GhostObject& ghost, bool inScope) { assign(mInScope, ghost.mGhostId, inScope); }

    // The send order's pass over the dirty ghosts, reading only the arrays: a ghost with nothing to send leaves
    // the set; each one in scope adds its priority to its boost and is handed (boost, ghost id) in ascending id.
    template <class Take>
    void gatherDirty(Take take) {
        for (std::size_t word = 0; word < mDirty.size(); ++word) {
            mDirty[word] &= mPending[word] | mRemoved[word];
            for (std::uint64_t bits = mDirty[word] & mInScope[word]; bits; bits &= bits - 1) {
                const auto id =
                    static_cast<unsigned short>(word * 64u + static_cast<unsigned int>(std::countr_zero(bits)));
                mBoost[id] += mPriority[id];
                take(mBoost[id], id);
            }
        }
    }

    // Each ghost in ascending ghost id.
    template <class Visit>
    void forEach(Visit visit) const {
        walk(mLive, [&](unsigned short id) { visit(*mByGhostId[id]); });
    }
    // Each dirty ghost in ascending ghost id; one for which visit returns false leaves the set.
    template <class Visit>
    void forEachDirty(Visit visit) {
        walk(mDirty, [&](unsigned short id) {
            if (!visit(*mByGhostId[id]))
                clear(mDirty, id);
        });
    }
    // Each ghost marked for removal, in ascending ghost id.
    template <class Visit>
    void forEachRemoved(Visit visit) const {
        walk(mRemoved, [&](unsigned short id) { visit(*mByGhostId[id]); });
    }

private:
    using IdSet = std::array<std::uint64_t, (kIds + 63) / 64>;

    static void set(IdSet& ids, unsigned short id) { ids[id / 64u] |= std::uint64_t{1} << (id % 64u); }
    static void clear(IdSet& ids, unsigned short id) { ids[id / 64u] &= ~(std::uint64_t{1} << (id % 64u)); }
    static bool has(const IdSet& ids, unsigned short id) { return (ids[id / 64u] >> (id % 64u) & 1u) != 0; }
    static void assign(IdSet& ids, unsigned short id, bool on) { on ? set(ids, id) : clear(ids, id); }
    // Visits the ids of the set as it was when each word was reached: a visit may change the set.
    template <class Visit>
    static void walk(const IdSet& ids, Visit visit) {
        for (std::size_t word = 0; word < ids.size(); ++word)
            for (std::uint64_t bits = ids[word]; bits; bits &= bits - 1)
                visit(static_cast<unsigned short>(word * 64u + static_cast<unsigned int>(std::countr_zero(bits))));
    }

    std::array<GhostObject*, kIds> mByGhostId{};
    // Ghost id + 1 by network id, 0 for none; grows to the highest network id ghosted.
    std::vector<unsigned short> mSlotByNetworkId;
    std::deque<unsigned short> mFreeIds;
    bool mFreeIdsFilled = false;
    IdSet mLive{};
    IdSet mDirty{};
    IdSet mRemoved{};
    IdSet mPending{};
    IdSet mInScope{};
    IdSet mStatic{};
    std::array<quor::tal2::io::NetworkableDescriptor*, kIds> mDescriptor{};
    std::array<float, kIds> mPriority{};
    std::array<float, kIds> mBoost{};
    std::size_t mCount = 0;
};

}  // namespace quor::gw
