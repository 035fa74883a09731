#pragma once
// Fixed-size block pools behind IMemoryPool. Classes with many instances keep one pool each (made with
// createMemoryPool) and serve their own allocation operators from it. A full pool never fails: it chains
// another pool of the same capacity behind itself. Pools hold no locks: main thread only.
//
//   static IMemoryPool* mMemoryPool = createMemoryPool(sizeof(Node), 4096 * sizeof(Node), false, 0);
#include "core/IBase.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

namespace quor::tal2 {

inline constexpr unsigned int IID_IMemoryPool = 40005;
inline constexpr unsigned int CID_MemoryPoolIndexable = 40050;
inline constexpr unsigned int CID_MemoryPool = 40051;
inline constexpr unsigned int CID_MemoryPoolNull = 40052;

class IMemoryPool : public IBase {
public:
    static constexpr unsigned int IID = IID_IMemoryPool;

    // One block; the size is not checked against the block size.
    virtual void* alloc(std::size_t size) = 0;
    virtual void free(void* p) = 0;
    // Traced forms; file and line are ignored.
    virtual void* alloc(std::size_t size, const char* file, int line) = 0;
    virtual void free(void* p, const char* file, int line) = 0;
    // size: bytes for the standard pool, a number of blocks for the indexable one.
    virtual void init(int blockSize, int size, bool flag) = 0;

protected:
    virtual ~IMemoryPool() = default;
};

// Called with the address range of every block array a pool allocates (see MemoryPool::setRangeListener).
using PoolRangeListener = void (*)(void* context, const void* begin, const void* end);

// What every pool class shares: the reference count, the interface answers and the traced forms.
class MemoryPoolBase : public RefCounted<IMemoryPool> {
public:
    void* alloc(std::size_t size, const char* file, int line) override { return alloc(size); }
    void free(void* p, const char* file, int line) override { free(p); }
    using IMemoryPool::alloc;
    using IMemoryPool::free;

protected:
    ~MemoryPoolBase() override = default;
};

// A free list of fixed-size blocks. Blocks carry no bookkeeping: a pointer finds its pool by address range.
class MemoryPool : public MemoryPoolBase {
public:
    MemoryPool();

    using MemoryPoolBase::alloc;
    using MemoryPoolBase::free;
    void* alloc(std::size_t size) override;
    void free(void* p) override;
    void init(int blockSize, int size, bool flag) override;

    // Takes p back when this pool or one chained behind it holds it.
    bool tryFree(void* p);
    // True when p lies in the block array of this pool or of one chained behind it.
    bool holds(const void* p) const;

    // The fast paths, inline for the small-object pools. takeFree: the head of this pool's own free list,
    // else the next block never handed out, or null when it has none ready (no array yet, full, or a
    // broken list, which alloc reports). putFree: hands back a block known to lie in this pool's own
    // array. ownsHere: p lies in that array.
    void* takeFree() {
        void* block = mFreeHead;
        if (block) {
            if (!ownsHere(block))
                return nullptr;
            std::memcpy(&mFreeHead, block, sizeof mFreeHead);
        } else if (mUntouched != mArrayEnd) {
            // Blocks are linked only once they come back: a new array costs no writes, so its pages
            // stay untouched until they are used.
            block = mUntouched;
            mUntouched += mBlockSize;
        } else {
            return nullptr;
        }
        ++mUsedCount;
        return block;
    }
    void putFree(void* p) {
        std::memcpy(p, &mFreeHead, sizeof mFreeHead);  // blocks of 12 or 20 bytes are only 4-byte aligned
        mFreeHead = p;
        --mUsedCount;
    }
    bool ownsHere(const void* p) const {
        // Only the range really allocated (capacity x block size, which may be less than the total size);
        // the size stays 0 until the array exists.
        return reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(mBlocks) < mArrayBytes;
    }
    const char* blockArray() const { return mBlocks; }
    std::size_t blockArrayBytes() const { return mArrayBytes; }

    // Reports every block array of this pool and of the pools it chains from now on.
    void setRangeListener(PoolRangeListener listener, void* context);

    int blockSize() const { return mBlockSize; }
    int capacity() const { return mCapacity; }
    int usedCount() const { return mUsedCount; }
    MemoryPool* nextPool() const { return mNextPool.get(); }
    // The alignment every block of this pool has.
    std::size_t blockAlignment() const;

    static MemoryPool* createChained(MemoryPool* owner);

    // The last release: a chained pool was built in heap storage of its own and gives it back there,
    // a head pool goes to the global operator delete.
    static void operator delete(MemoryPool* pool, std::destroying_delete_t);

protected:
    ~MemoryPool() override;

private:
    void* allocHere();
    void allocateBlockArray();

    int mBlockSize = 0;
    int mTotalSize = 0;
    bool mReleaseFlag = false;
    bool mSecondFlag = false;
    SmartPtr<MemoryPool> mNextPool;
    MemoryPool* mOwner = nullptr;
    char* mBlocks = nullptr;
    std::size_t mArrayBytes = 0;  // of the block array, once it exists
    void* mFreeHead = nullptr;    // blocks handed back, linked through their first word
    char* mUntouched = nullptr;   // the first block never handed out; mArrayEnd when all were
    char* mArrayEnd = nullptr;
    int mUsedCount = 0;
    int mCapacity = 0;
    PoolRangeListener mRangeListener = nullptr;
    void* mRangeContext = nullptr;
};

// Fixed-size blocks found through an occupancy bitmap (bit i of word i / 32 set: block i in use).
class MemoryPoolIndexable : public MemoryPoolBase {
public:
    MemoryPoolIndexable() = default;

    using MemoryPoolBase::alloc;
    using MemoryPoolBase::free;
    void* alloc(std::size_t size) override;
    void free(void* p) override;
    // blockCount is a number of blocks. flag: chained pools are given back once empty again.
    void init(int blockSize, int blockCount, bool flag) override;

    int blockCount() const { return mBlockCount; }
    MemoryPoolIndexable* nextPool() const { return mNextPool.get(); }
    int bitmapWords() const { return mBlockCount / 32 + 1; }

protected:
    ~MemoryPoolIndexable() override;

private:
    bool valid() const { return mBlocks != nullptr; }
    long indexOf(const void* p) const;
    void* allocHere();
    void freeHere(long index);

    SmartPtr<MemoryPoolIndexable> mNextPool;
    MemoryPoolIndexable* mPreviousPool = nullptr;
    int mFirstFree = 0;
    int mLastIndex = -1;
    int mBlockSize = 0;
    int mBlockCount = 0;
    char* mBlocks = nullptr;
    std::uint32_t* mBitmap = nullptr;
    bool mReleaseFlag = false;
    int mUsedCount = 0;
};

// No pool at all: every request goes to the global array operators.
class MemoryPoolNull : public MemoryPoolBase {
public:
    using MemoryPoolBase::alloc;
    using MemoryPoolBase::free;
    void* alloc(std::size_t size) override;
    void free(void* p) override;
    void init(int, int, bool) override {}

protected:
    ~MemoryPoolNull() override = default;
};

// A pool of class classId (0: the default class of IID_IMemoryPool), initialised; null when the registry
// gives none. The caller owns the one reference.
IMemoryPool* createMemoryPool(int blockSize, int size, bool flag, unsigned int classId);
// What a class's own allocation operators do with its pool: a block, or null with "mem err" on the error
// channel when the pool does not exist; and the block given back ("mem err" without the pool).
void* allocPoolBlock(IMemoryPool* pool, std::size_t size) noexcept;
void freePoolBlock(IMemoryPool* pool, void* p) noexcept;

// Pools constructed, and capacity x block size summed over every standard pool's init. Nothing reads them.
extern std::uint32_t g_memPoolsAllocatedCnt;
extern std::uint64_t g_memPoolsAllocatedSz;

}  // namespace quor::tal2
