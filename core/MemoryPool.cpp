/*
 * Serves fixed-size memory blocks from pools that grow by chaining another pool of the same shape
 * when one is full. MemoryPool hands out blocks through a free list and takes its block array at
 * the first allocation, while MemoryPoolIndexable takes it in init and tracks its blocks in a
 * bitmap. Freeing walks the chain to find the pool that holds the address, and an address no pool
 * claims goes to the heap. MemoryPoolNull passes each request straight to the array forms of new
 * and delete. The functions at the end create a pool through the class manager and guard calls
 * against a null pool.
 */
#include "core/MemoryPool.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "core/Malloc.h"

#include <algorithm>
#include <new>

namespace quor::tal2 {

// Running totals: the MemoryPool constructor raises the count and init the bytes, chained pools
// included. The destructor takes nothing back.
std::uint32_t g_memPoolsAllocatedCnt = 0;
std::uint64_t g_memPoolsAllocatedSz = 0;

namespace {

// Blocks are aligned to the largest power of two that divides their size (capped at a page).
std::size_t alignmentOf(int blockSize) {
    std::size_t size = blockSize > 0 ? std::size_t(blockSize) : 1;
    // size & (~size + 1) keeps just the lowest set bit: 48 gives 16, 12 gives 4, and 8192 is
    // capped to 4096.
    return std::min<std::size_t>(size & (~size + 1), 4096);
}

}  // namespace

// --- MemoryPool -------------------------------------------------------------------------------------

MemoryPool::MemoryPool() { ++g_memPoolsAllocatedCnt; }

MemoryPool::~MemoryPool() { Malloc::free(mBlocks); }

void MemoryPool::operator delete(MemoryPool* pool, std::destroying_delete_t) {
    // Read before the destructor runs, because the object must not be read afterwards. A chained
    // pool lives in storage from Malloc::malloc, any other in storage from operator new, and each
    // has to go back where it came from. This form of delete must also call the destructor itself.
    const bool chained = pool->mOwner != nullptr;
    pool->~MemoryPool();
    if (chained)
        Malloc::free(pool);
    else
        ::operator delete(pool);
}

void MemoryPool::init(int blockSize, int size, bool flag) {
    // Every free block holds a pointer, so no block is smaller than one.
    blockSize = std::max<int>(blockSize, int(sizeof(void*)));
    // Rounded up to a multiple of 4. A block size of 10 becomes 12, and a size of 100 bytes then
    // holds 8 blocks with 4 bytes left over. No block memory is taken yet.
    mBlockSize = (blockSize + 3) & ~3;
    mTotalSize = size;
    mReleaseFlag = flag;
    mUsedCount = 0;
    mCapacity = std::max(0, mTotalSize / mBlockSize);
    g_memPoolsAllocatedSz += std::uint64_t(mCapacity) * std::uint64_t(mBlockSize);
}

std::size_t MemoryPool::blockAlignment() const { return alignmentOf(mBlockSize); }

void MemoryPool::setRangeListener(PoolRangeListener listener, void* context) {
    // Covers the pools chained so far; createChained copies the listener to later ones. Ranges
    // allocated earlier are not reported again, so set it before the first allocation to hear of
    // them all.
    for (MemoryPool* pool = this; pool; pool = pool->mNextPool) {
        pool->mRangeListener = listener;
        pool->mRangeContext = context;
    }
}

bool MemoryPool::holds(const void* p) const {
    for (const MemoryPool* pool = this; pool; pool = pool->mNextPool)
        if (pool->ownsHere(p))
            return true;
    return false;
}

void MemoryPool::allocateBlockArray() {
    std::size_t bytes = std::size_t(mCapacity) * std::size_t(mBlockSize);
    mBlocks = static_cast<char*>(Malloc::alignedMalloc(bytes, blockAlignment()));
    // mBlocks stays null on failure, which is how allocHere and alloc recognise it.
    if (!mBlocks)
        return;
    mUntouched = mBlocks;
    mArrayEnd = mBlocks + bytes;
    mArrayBytes = bytes;
    if (mRangeListener)
        mRangeListener(mRangeContext, mBlocks, mBlocks + bytes);
}

void* MemoryPool::allocHere() {
    // Null is returned both for a full pool and for a failed block array; alloc tells them apart
    // by mUsedCount and mBlocks.
    if (mUsedCount >= mCapacity)
        return nullptr;
    if (!mBlocks) {
        allocateBlockArray();
        if (!mBlocks)
            return nullptr;
    }
    if (void* block = takeFree())
        return block;
    // A block was freed twice or written past its end. Give up this pool's free list rather than hand
    // out memory that is not ours; the chain serves from now on.
    mFreeHead = nullptr;
    // Makes the pool look full, so the next allocHere stops at its first test and alloc moves on
    // along the chain.
    mUntouched = mArrayEnd;
    mUsedCount = mCapacity;
    Debug(DebugType::Error) << "Memory pool of " << mBlockSize << "-byte blocks: free list broken";
    return nullptr;
}

void* MemoryPool::alloc(std::size_t size) {
    if (mCapacity <= 0)
        // A pool without room for one block would chain empty pools for ever: serve from the heap,
        // where free hands the block back, as no pool claims it.
        return Malloc::malloc(std::max(size, std::size_t(mBlockSize)));
    // From here size is not looked at: a pooled block has mBlockSize bytes whatever was asked for,
    // so callers must not ask for more.
    for (MemoryPool* pool = this;; pool = pool->mNextPool) {
        if (void* block = pool->allocHere())
            return block;
        if (pool->mUsedCount < pool->mCapacity && !pool->mBlocks)
            return nullptr;  // the heap had no block array for it
        // The chain grows at its tail by one pool, and the next round of the loop allocates from
        // it. With a capacity of 8, the ninth block held at once comes from the second pool.
        if (!pool->mNextPool) {
            pool->mNextPool.reset(createChained(pool));
            if (!pool->mNextPool)
                return nullptr;
        }
    }
}

bool MemoryPool::tryFree(void* p) {
    for (MemoryPool* pool = this; pool; pool = pool->mNextPool) {
        if (pool->ownsHere(p)) {
            pool->putFree(p);
            return true;
        }
    }
    return false;
}

void MemoryPool::free(void* p) {
    // Also the way back for blocks that alloc took from the heap because the pool has no capacity.
    if (!tryFree(p))
        Malloc::free(p);
}

MemoryPool* MemoryPool::createChained(MemoryPool* owner) {
    // Straight from the heap: a pool never serves its own storage.
    void* storage = Malloc::malloc(sizeof(MemoryPool));
    if (!storage)
        return nullptr;
    auto* pool = new (storage) MemoryPool();
    pool->init(owner->mBlockSize, owner->mTotalSize, owner->mReleaseFlag);
    // Marks the pool as chained, which operator delete relies on to release its storage. The owner
    // is the pool just before it, not the head of the chain.
    pool->mOwner = owner;
    pool->mRangeListener = owner->mRangeListener;
    pool->mRangeContext = owner->mRangeContext;
    return pool;
}

// --- MemoryPoolIndexable ----------------------------------------------------------------------------

MemoryPoolIndexable::~MemoryPoolIndexable() {
    Malloc::free(mBlocks);
    delete[] mBitmap;
}

void MemoryPoolIndexable::init(int blockSize, int blockCount, bool flag) {
    // Once a block array exists, a further init changes nothing.
    if (mBlocks)
        return;
    mReleaseFlag = flag;
    if (blockSize <= 0 || blockCount <= 0) {
        Debug(DebugType::Error) << "Indexable memory pool: invalid block size " << blockSize << " or count "
                                << blockCount;
        return;
    }
    mBlockSize = blockSize;
    mBlockCount = blockCount;
    mLastIndex = blockCount - 1;
    mBlocks = static_cast<char*>(
        Malloc::alignedMalloc(std::size_t(blockSize) * std::size_t(blockCount), alignmentOf(blockSize)));
    // The trailing parentheses zero the bitmap; a clear bit means a free block.
    if (mBlocks)
        mBitmap = new std::uint32_t[bitmapWords()]();
}

long MemoryPoolIndexable::indexOf(const void* p) const {
    auto a = reinterpret_cast<std::uintptr_t>(p);
    auto b = reinterpret_cast<std::uintptr_t>(mBlocks);
    // Without this test an address below the array would wrap round in the unsigned subtraction.
    if (!mBlocks || a < b)
        return -1;
    // An address inside a block yields that block's index: with the array at 1000 and blocks of 48
    // bytes, 1100 gives 2.
    std::uintptr_t index = (a - b) / std::uintptr_t(mBlockSize);
    return index < std::uintptr_t(mBlockCount) ? long(index) : -1;
}

void* MemoryPoolIndexable::allocHere() {
    // No block below mFirstFree is free: allocation moves it just past the block taken and
    // freeHere lowers it again, so the scan can start here.
    int i = mFirstFree;
    while (i <= mLastIndex) {
        std::uint32_t word = mBitmap[i / 32];
        // Skips 32 used blocks at once, but just from a word boundary. In a partly used last word
        // the spare bits stay clear, so it is walked bit by bit up to mLastIndex.
        if (i % 32 == 0 && word == 0xffffffffu) {
            i += 32;
            continue;
        }
        std::uint32_t bit = 1u << (i % 32);
        if (!(word & bit)) {
            mBitmap[i / 32] = word | bit;
            mFirstFree = i + 1;
            ++mUsedCount;
            return mBlocks + std::size_t(i) * mBlockSize;
        }
        ++i;
    }
    // Now past the last block, so further calls fail at once until a block is freed.
    mFirstFree = i;
    return nullptr;
}

void MemoryPoolIndexable::freeHere(long index) {
    std::uint32_t bit = 1u << (index % 32);
    // Freeing a block that is already free leaves the count alone, so mUsedCount keeps matching
    // the set bits.
    if (mBitmap[index / 32] & bit) {
        mBitmap[index / 32] &= ~bit;
        --mUsedCount;
    }
    if (index < mFirstFree)
        mFirstFree = int(index);
    if (index > mLastIndex)
        mLastIndex = int(index);
}

void* MemoryPoolIndexable::alloc(std::size_t size) {
    if (!valid())
        return Malloc::malloc(size);
    for (MemoryPoolIndexable* pool = this;; pool = pool->mNextPool) {
        if (void* block = pool->allocHere())
            return block;
        if (!pool->mNextPool) {
            SmartPtr<MemoryPoolIndexable> next(new MemoryPoolIndexable());
            next->init(mBlockSize, mBlockCount, mReleaseFlag);
            // Without a block array the new pool is dropped before it is linked, and the chain
            // stays as it was.
            if (!next->valid())
                return nullptr;
            next->mPreviousPool = pool;
            pool->mNextPool = std::move(next);
        }
    }
}

void MemoryPoolIndexable::free(void* p) {
    for (MemoryPoolIndexable* pool = this; pool; pool = pool->mNextPool) {
        long index = pool->indexOf(p);
        if (index < 0)
            continue;
        pool->freeHere(index);
        // The pool that free was called on is kept even when empty; chained ones go when
        // mReleaseFlag is set.
        if (pool != this && pool->mReleaseFlag && pool->mUsedCount == 0) {
            // An empty chained pool goes back to the heap: its previous pool's link held it.
            MemoryPoolIndexable* previous = pool->mPreviousPool;
            if (pool->mNextPool)
                pool->mNextPool->mPreviousPool = previous;
            // Has to come last: replacing this link can destroy pool, so its successor's back link
            // is set beforehand and pool is not touched afterwards.
            previous->mNextPool = std::move(pool->mNextPool);
        }
        return;
    }
    // Not ours: as the standard pool does, the heap's.
    Malloc::free(p);
}

// --- MemoryPoolNull ---------------------------------------------------------------------------------

void* MemoryPoolNull::alloc(std::size_t size) { return ::operator new[](size); }

// The array form matches the operator new[] in alloc.
void MemoryPoolNull::free(void* p) { ::operator delete[](p); }

// --- creation ---------------------------------------------------------------------------------------

IMemoryPool* createMemoryPool(int blockSize, int size, bool flag, unsigned int classId) {
    // A class id of 0 lets the class manager choose the class by interface.
    IBase* instance = classId != 0 ? classManager->createInstance(classId, IID_IMemoryPool, nullptr)
                                   : classManager->createInstance(IID_IMemoryPool, nullptr);
    auto* pool = static_cast<IMemoryPool*>(instance);
    // The meaning of size depends on the pool: MemoryPool takes it as bytes in total,
    // MemoryPoolIndexable as a number of blocks.
    if (pool)
        pool->init(blockSize, size, flag);
    return pool;
}

void* allocPoolBlock(IMemoryPool* pool, std::size_t size) noexcept {
    if (!pool) {
        Debug(DebugType::Error) << "mem err";
        return nullptr;
    }
    return pool->alloc(size);
}

void freePoolBlock(IMemoryPool* pool, void* p) noexcept {
    // Tested before the pool, so freeing null is silent even without a pool.
    if (!p)
        return;
    if (!pool) {
        Debug(DebugType::Error) << "mem err";
        return;
    }
    pool->free(p);
}

}  // namespace quor::tal2
