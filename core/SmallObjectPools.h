#pragma once
// The eight size-class pools behind the global operator new: small requests made on the main thread are
// served from the first chunk whose size limit fits them, everything else from the heap. A pointer finds
// its owner by address range, so heap blocks (large ones, ones from other threads or from before the
// pools existed) are told apart from pooled ones without any header.
//
// A pooled block deleted on another thread is not touched there: it is queued and handed back to its
// pool by the main thread at its next pooled allocation or free.
//
// Every small allocation of the program comes through here, so the main thread's paths are short: the
// request size indexes a table of size classes, the head pool's free list is popped inline, and a free
// tries the head pool its size names (a sized delete), then the eight head block arrays from one compact
// table, before it walks any chained pool; a block outside the span of all arrays, or sized past the
// largest class, goes straight to the heap.
#include "core/MemoryPool.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace quor::tal2 {

struct MemoryChunk {
    SmartPtr<MemoryPool> pool;
    unsigned int sizeLimit;  // bytes
};

class SmallObjectPools {
public:
    static constexpr int kChunkCount = 8;
    static constexpr std::size_t kLargestPooled = 256;
    static constexpr unsigned int kSizeLimits[kChunkCount] = {6, 12, 20, 32, 64, 96, 128, 256};
    static constexpr int kBlockCounts[kChunkCount] = {90000, 400000, 50000, 130000, 80000, 30000, 6000, 15000};

    constexpr SmallObjectPools() = default;

    // Creates the eight chunks (their block arrays come on first use), then switches routing on.
    void build();
    // Gives everything back; only when no pooled block is in use any more (tests).
    void destroy();

    void* allocate(std::size_t size, bool mainThread);
    // size: the size p was allocated with when the caller knows it (sized delete), else 0.
    void deallocate(void* p, bool mainThread, std::size_t size = 0);

    // The chunk that serves a main-thread request of size bytes; -1: the heap.
    int chunkFor(std::size_t size) const;
    int chunkCount() const { return mChunkCount; }
    MemoryChunk* chunk(int index) const { return mChunks[index]; }
    // True when p lies in a block array of one of the chunk pools (safe on any thread).
    bool isPooled(const void* p) const;
    // Hands queued blocks of other threads back to their pools (main thread).
    void collectForeignFrees();

    // Counts heap-path allocations: the main thread adds without a locked instruction (it is the only
    // thread that writes its half), other threads atomically. Reads as the sum.
    class HeapCounter {
    public:
        void add(std::uint64_t n, bool mainThread) {
            if (mainThread)
                mMain.store(mMain.load(std::memory_order_relaxed) + n, std::memory_order_relaxed);
            else
                mOther.fetch_add(n, std::memory_order_relaxed);
        }
        operator std::uint64_t() const {
            return mMain.load(std::memory_order_relaxed) + mOther.load(std::memory_order_relaxed);
        }

    private:
        std::atomic<std::uint64_t> mMain{0};
        std::atomic<std::uint64_t> mOther{0};
    };

    // Heap-path calls and bytes. Nothing reads them.
    HeapCounter g_memAllocatedCnt;
    HeapCounter g_memAllocated;

private:
    struct Range {
        const void* begin;
        const void* end;
        Range* next;
    };
    static void rangeAdded(void* context, const void* begin, const void* end);
    // The pool of a chunk, or of one chained behind it, that holds p; null for a heap block.
    MemoryPool* ownerOf(const void* p) const;

    static constexpr std::uint8_t kHeap = 0xff;

    MemoryChunk** mChunks = nullptr;  // eight chunk records
    int mChunkCount = 0;              // 0 until built; read by the main thread only
    // The main thread's look-up tables, filled by build and as the head pools make their arrays.
    std::uint8_t mChunkOfSize[kLargestPooled + 1] = {};  // chunkFor of every size, kHeap for the heap
    MemoryPool* mHeads[kChunkCount] = {};
    std::uintptr_t mHeadBegin[kChunkCount] = {};  // each head pool's block array; 0 bytes until it exists
    std::size_t mHeadBytes[kChunkCount] = {};
    bool mChained = false;  // some head pool has chained an overflow pool
    // The span from the lowest to the highest block array of all pools: heap blocks of other sizes
    // mostly lie outside it and are told apart with one test.
    std::uintptr_t mSpanBegin = 0;
    std::uintptr_t mSpanBytes = 0;
    std::atomic<Range*> mRanges{nullptr};         // block arrays of the chunk pools, newest first
    std::atomic<void*> mForeignFrees{nullptr};    // blocks freed on other threads, linked through their first word
};

// The program's pools, built by the core module's init.
extern constinit SmallObjectPools smallObjectPools;

}  // namespace quor::tal2
