/*
 * Makes the fixed-size block pools of the physics components and serves blocks from them. A pool
 * has to be created before the first allocation; otherwise the request is logged and yields null,
 * which the noexcept operator new may return, and no constructor then runs.
 */
#include "world/physics/PhysicsPool.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "core/MemoryPool.h"

namespace quor::tal2::world {

bool createPhysicsPool(IMemoryPool*& pool, std::size_t blockSize, const char* className) {
    if (pool)
        return true;
    if (!classManager) {
        debugError() << "mem err: no class registry to make the " << className << " pool";
        return false;
    }
    // The block size times 4096 is computed as int, so with a 32-bit int a block must stay below
    // 524288 bytes.
    const int size = static_cast<int>(blockSize);
    pool = createMemoryPool(size, size * kPhysicsPoolBlocks, false, 0);
    if (!pool)
        debugError() << "mem err: the class registry made no pool for " << className;
    return pool != nullptr;
}

void* allocPhysicsBlock(IMemoryPool* pool, std::size_t blockSize, std::size_t size, const char* className) noexcept {
    if (!pool) {
        debugError() << "mem err: no " << className << " pool (the physics module is not initialised)";
        return nullptr;
    }
    // A derived class shares its base's pool and may be larger than the blocks, so the requested
    // size is checked on each allocation.
    if (size > blockSize) {
        debugError() << "mem err: " << size << " bytes do not fit the " << className << " pool's " << blockSize
                     << "-byte blocks";
        return nullptr;
    }
    return pool->alloc(size);
}

void freePhysicsBlock(IMemoryPool* pool, void* p) noexcept {
    if (p && pool)
        pool->free(p);
}

}  // namespace quor::tal2::world
