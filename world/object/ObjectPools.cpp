/*
 * Creates and releases two pools and hands out single blocks from them, one kind for objects and
 * one for matrices. createObjectPools has to run before allocObjectBlock gives anything but null,
 * while allocMatrixBlock also works without a pool. A block goes back through the free function of
 * its own kind, and all of this shares the two global pool pointers.
 */
#include "world/object/ObjectPools.h"

#include "core/Debug.h"
#include "core/MemoryPool.h"

#include <cstdlib>
#include <new>

namespace quor::tal2::world {

IMemoryPool* mObjectMemoryPool = nullptr;
IMemoryPool* mMat4MemoryPool = nullptr;

void* allocObjectBlock(std::size_t size) noexcept {
    if (!mObjectMemoryPool) {
        debugError() << "mem err: no object memory pool (the world object module is not initialised), no object "
                        "of " << size << " bytes is made";
        return nullptr;
    }
    // Pool blocks have one fixed size, so the request is checked here: 1024 bytes still fit, 1025
    // are refused.
    if (size > kObjectBlockSize) {
        debugError() << "mem err: an object of " << size << " bytes does not fit the object pool's "
                     << kObjectBlockSize << "-byte blocks";
        return nullptr;
    }
    return mObjectMemoryPool->alloc(size);
}

void freeObjectBlock(void* p) noexcept {
    // Null is let go before the pool test, so freeing null after the pools are gone logs nothing.
    if (!p)
        return;
    if (!mObjectMemoryPool) {
        debugError() << "mem err: no object memory pool to take an object's block back (the world object module "
                        "is closed)";
        return;
    }
    mObjectMemoryPool->free(p);
}

Mat4* allocMatrixBlock() {
    void* block = nullptr;
    if (mMat4MemoryPool) {
        block = mMat4MemoryPool->alloc(sizeof(Mat4));
    } else {
        // A standard pool hands blocks it does not hold to the C heap, so the heap is the fallback.
        debugError() << "mem err: no matrix memory pool (the world object module is not initialised), the "
                        "matrix comes from the heap";
        block = std::malloc(sizeof(Mat4));
        if (!block)
            throw std::bad_alloc();
    }
    Mat4* matrix = new (block) Mat4();
    matrix->setIdentity();
    return matrix;
}

void freeMatrixBlock(Mat4* matrix) {
    if (!matrix)
        return;
    if (mMat4MemoryPool)
        mMat4MemoryPool->free(matrix);
    else
        std::free(matrix);
}

bool createObjectPools() {
    // A second call would otherwise overwrite the pointers to the first pair of pools and lose
    // them.
    releaseObjectPools();
    mObjectMemoryPool = createMemoryPool(int(kObjectBlockSize), int(kObjectBlockSize) * kPoolBlockCount, false, 0);
    mMat4MemoryPool = createMemoryPool(int(sizeof(Mat4)), int(sizeof(Mat4)) * kPoolBlockCount, false, 0);
    // One of the pools can exist even when this is false; it then stays until releaseObjectPools
    // runs.
    return mObjectMemoryPool && mMat4MemoryPool;
}

void releaseObjectPools() {
    safeRelease(mObjectMemoryPool);
    safeRelease(mMat4MemoryPool);
}

}  // namespace quor::tal2::world
