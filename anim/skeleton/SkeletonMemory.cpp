/*
 * Hands out blocks for skeletons and their bones, each with a header in front that holds a
 * reference to its source pool. allocate tries the chosen pool and falls back to the heap; release
 * steps back from the payload to the header to learn which of the two to use. Closing drops only
 * the slots' references, so blocks still in use are unaffected.
 */
#include "anim/skeleton/SkeletonMemory.h"

#include "core/ClassManager.h"
#include "core/Malloc.h"
#include "core/MemoryPool.h"
#include "core/SmartPtr.h"

#include <new>
#include <utility>

namespace quor::anim::skeletonMemory {

using namespace tal2;

namespace {

// In front of every block: the pool that takes it back (none: the heap).
struct alignas(16) BlockHeader {
    SmartPtr<IMemoryPool> pool;
};

struct PoolSlot {
    SmartPtr<IMemoryPool> pool;
    std::size_t blockBytes = 0;
};

PoolSlot sPools[3];

PoolSlot& slot(Pool pool) { return sPools[static_cast<int>(pool)]; }

// With a 16-byte header, a payload of 100 gives (116 + 15) / 16 * 16 = 128 bytes per block.
void makePool(Pool pool, std::size_t payload, int blocks) {
    PoolSlot& s = slot(pool);
    // A multiple of the header's alignment, so every block of the array is aligned like the first.
    s.blockBytes =
        (sizeof(BlockHeader) + payload + alignof(BlockHeader) - 1) / alignof(BlockHeader) * alignof(BlockHeader);
    s.pool.reset(createMemoryPool(static_cast<int>(s.blockBytes), static_cast<int>(s.blockBytes) * blocks, false, 0));
}

}  // namespace

void init(std::size_t skeletonBytes, std::size_t boneBytes) {
    close();
    if (!classManager)
        return;  // no registry to make pools: the heap serves
    makePool(Pool::Skeletons, skeletonBytes, 256);
    makePool(Pool::SmallBoneArrays, boneBytes * 10, 1024);
    makePool(Pool::LargeBoneArrays, boneBytes * 80, 256);
}

void close() {
    for (PoolSlot& s : sPools)
        s = PoolSlot();
}

bool isInitialised() { return sPools[0].pool != nullptr; }

void* allocate(Pool pool, std::size_t bytes) {
    PoolSlot& s = slot(pool);
    const std::size_t total = sizeof(BlockHeader) + bytes;
    void* block = nullptr;
    IMemoryPool* from = nullptr;
    if (s.pool && total <= s.blockBytes) {
        block = s.pool->alloc(s.blockBytes);
        from = s.pool;
    }
    // Also reached when the pool has no block to give; the empty header reference then marks the
    // block as the heap's.
    if (!block) {
        block = Malloc::malloc(total);
        from = nullptr;
    }
    if (!block)
        throw std::bad_alloc();
    auto* header = new (block) BlockHeader();
    header->pool.share(from);
    return header + 1;
}

void release(void* payload) {
    if (!payload)
        return;
    auto* header = static_cast<BlockHeader*>(payload) - 1;
    // The reference is taken out before the header is destroyed, so the pool outlives the free
    // call even if this was the last reference to it.
    SmartPtr<IMemoryPool> pool = std::move(header->pool);
    header->~BlockHeader();
    if (pool)
        pool->free(header);
    else
        Malloc::free(header);
}

}  // namespace quor::anim::skeletonMemory
