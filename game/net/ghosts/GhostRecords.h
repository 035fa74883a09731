#pragma once
// The ghost stream's records: one ghost of a connection, one entry written into a packet, and the list of
// what one packet carried. Ghosts and lists come from class-wide fixed-block pools that GhostManager's
// initMemoryPools creates; without them a record cannot be made ("mem err").
#include "core/MemoryPool.h"
#include "io/net/NetworkableStateMask.h"

#include <cstddef>
#include <vector>

namespace quor::tal2::io {
struct NetworkableDescriptor;
}

namespace quor::gw {

enum GhostAction : int { GAUpdate = 1, GARemove = 3 };

// Allocation from Record's pool, with a count of the records alive.
template <class Record>
struct GhostPooled {
    static void* operator new(std::size_t size) noexcept {
        void* block = quor::tal2::allocPoolBlock(sPool, size);
        if (block)
            ++sAlive;
        return block;
    }
    static void operator delete(void* block) noexcept {
        if (!block)
            return;
        --sAlive;
        quor::tal2::freePoolBlock(sPool, block);
    }

    static inline quor::tal2::IMemoryPool* sPool = nullptr;
    static inline int sAlive = 0;
};

struct GhostObject : GhostPooled<GhostObject> {
    static constexpr int kPerChunk = 65536;

    // The state (update or removal), whether it is static, the descriptor, the priority, the boost and the scope
    // live in the ghost table's arrays: the send order and the scoping pass read only those.
    unsigned char mTimesSent = 0;
    quor::tal2::io::NetworkableStateMask mStateMasks;
    unsigned short mGhostId = 0;
    unsigned short mNetworkId = 0;
    int mGroupCount = 0;
};

// One entry written into a packet. A packet's entries lie side by side in its list: freeing a delivered
// packet's list then touches none of them (a walk along linked entries cost a cache miss each).
struct GhostSaveBufferEntry {
    GhostAction mAction = GAUpdate;
    unsigned short mGhostId = 0;
    unsigned short mNetworkId = 0;
    quor::tal2::io::NetworkableStateMask mStateMasks;
    int mGroupCount = 0;

    // The entries all connections' lists hold.
    static inline int sAlive = 0;
};

// What one packet carried: its entries, then its control-object record.
struct SaveListEntry : GhostPooled<SaveListEntry> {
    static constexpr int kPerChunk = 2048;

    std::vector<GhostSaveBufferEntry> mEntries;
    unsigned short mNetworkId = 0;
    int mActionSequence = -1;
    // -1: no full baseline in the packet.
    int mBaselineIndex = -1;
};

}  // namespace quor::gw
