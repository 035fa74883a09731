/*
 * Hands out blocks from the open pool and counts those still out. Closing drops a pool with none
 * out and sets any other aside, where free finds it by address.
 */
#include "geom/mesh/MeshPool.h"

#include "core/Debug.h"

namespace quor::tal2::geom {

void reportMissingPool() { debugError() << "mem err"; }

void MeshPool::open(std::size_t blockSize) {
    if (isOpen())
        return;
    // The second size is the whole array's in bytes: 64-byte blocks at 100 an array give 6400.
    mOpen.pool.reset(new MemoryPool());
    mOpen.pool->init(static_cast<int>(blockSize), static_cast<int>(blockSize) * mBlocksPerArray, false);
    mOpen.blocksOut = 0;
}

void MeshPool::close() {
    if (mOpen.pool && mOpen.blocksOut > 0)
        mClosed.push_back(std::move(mOpen));
    mOpen = Pool();
}

void* MeshPool::alloc(std::size_t size) {
    if (!isOpen())
        return nullptr;
    ++mOpen.blocksOut;
    return mOpen.pool->alloc(size);
}

void MeshPool::free(void* p) {
    if (!p)
        return;
    if (isOpen() && mOpen.pool->holds(p)) {
        mOpen.pool->free(p);
        --mOpen.blocksOut;
        return;
    }
    reportMissingPool();
    for (auto it = mClosed.begin(); it != mClosed.end(); ++it)
        if (it->pool->holds(p)) {
            it->pool->free(p);
            // Erasing invalidates the iterator, so the loop must end here.
            if (--it->blocksOut == 0)
                mClosed.erase(it);
            return;
        }
}

}  // namespace quor::tal2::geom
