#include "core/SmallObjectPools.h"

#include "core/Malloc.h"
#include "platform/mac/Kernel.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

namespace quor::tal2 {

constinit SmallObjectPools smallObjectPools;

void SmallObjectPools::build() {
    if (mChunkCount)
        return;
    // Routing is still off, so this storage comes from the heap.
    mChunks = new MemoryChunk*[kChunkCount];
    for (int i = 0; i < kChunkCount; ++i) {
        auto* pool = new MemoryPool();
        pool->init(int(kSizeLimits[i]), int(kSizeLimits[i]) * kBlockCounts[i], false);
        pool->setRangeListener(&SmallObjectPools::rangeAdded, this);
        mChunks[i] = new MemoryChunk{SmartPtr<MemoryPool>(pool), kSizeLimits[i]};
        mHeads[i] = pool;
    }
    mChunkCount = kChunkCount;
    for (std::size_t size = 0; size <= kLargestPooled; ++size) {
        int index = chunkFor(size);
        mChunkOfSize[size] = index < 0 ? kHeap : std::uint8_t(index);
    }
}

void SmallObjectPools::destroy() {
    if (!mChunks)
        return;
    collectForeignFrees();
    int count = mChunkCount;
    mChunkCount = 0;
    for (int i = 0; i < count; ++i) {
        delete mChunks[i];
        mHeads[i] = nullptr;
        mHeadBegin[i] = 0;
        mHeadBytes[i] = 0;
    }
    delete[] mChunks;
    mChunks = nullptr;
    mChained = false;
    mSpanBegin = 0;
    mSpanBytes = 0;
    for (Range* r = mRanges.exchange(nullptr); r;) {
        Range* next = r->next;
        Malloc::free(r);
        r = next;
    }
}

int SmallObjectPools::chunkFor(std::size_t size) const {
    // An object's alignment divides its size, so a request may need up to the largest power of two that
    // divides it (at most the fundamental alignment). A class whose blocks are aligned less is skipped.
    std::size_t needed = size ? (size & (~size + 1)) : 1;
    if (needed > alignof(std::max_align_t))
        needed = alignof(std::max_align_t);
    for (int i = 0; i < mChunkCount; ++i)
        if (size <= mChunks[i]->sizeLimit && mChunks[i]->pool->blockAlignment() >= needed)
            return i;
    return -1;
}

void* SmallObjectPools::allocate(std::size_t size, bool mainThread) {
    if (mainThread && mChunkCount) {
        if (mForeignFrees.load(std::memory_order_relaxed))
            collectForeignFrees();
        if (size <= kLargestPooled && mChunkOfSize[size] != kHeap) {
            MemoryPool* pool = mHeads[mChunkOfSize[size]];
            if (void* block = pool->takeFree())
                return block;
            // The first block of the class, a full head pool or a broken free list: the pool's own path.
            if (void* block = pool->alloc(size))
                return block;
        }
    }
    g_memAllocatedCnt.add(1, mainThread);
    g_memAllocated.add(size, mainThread);
    return Malloc::malloc(size ? size : 1);
}

MemoryPool* SmallObjectPools::ownerOf(const void* p) const {
    auto a = reinterpret_cast<std::uintptr_t>(p);
    if (a - mSpanBegin >= mSpanBytes)
        return nullptr;
    for (int i = 0; i < kChunkCount; ++i)
        if (a - mHeadBegin[i] < mHeadBytes[i])
            return mHeads[i];
    if (mChained)
        for (int i = 0; i < mChunkCount; ++i)
            for (MemoryPool* pool = mHeads[i]->nextPool(); pool; pool = pool->nextPool())
                if (pool->ownsHere(p))
                    return pool;
    return nullptr;
}

void SmallObjectPools::deallocate(void* p, bool mainThread, std::size_t size) {
    if (!p)
        return;
    // Only requests up to the largest class are ever pooled: a block sized past it is the heap's.
    if (size > kLargestPooled) {
        Malloc::free(p);
        return;
    }
    if (mainThread && mChunkCount) {
        if (mForeignFrees.load(std::memory_order_relaxed))
            collectForeignFrees();
        // The size a block was allocated with names the head pool that most likely holds it; the address
        // decides.
        if (size && mChunkOfSize[size] != kHeap) {
            int index = mChunkOfSize[size];
            if (reinterpret_cast<std::uintptr_t>(p) - mHeadBegin[index] < mHeadBytes[index]) {
                mHeads[index]->putFree(p);
                return;
            }
        }
        if (MemoryPool* pool = ownerOf(p)) {
            pool->putFree(p);
            return;
        }
    } else if (isPooled(p)) {
        // The pools belong to the main thread: queue the block for it, linked through its first word.
        void* head = mForeignFrees.load(std::memory_order_relaxed);
        do {
            std::memcpy(p, &head, sizeof head);
        } while (!mForeignFrees.compare_exchange_weak(head, p, std::memory_order_release, std::memory_order_relaxed));
        return;
    }
    Malloc::free(p);
}

bool SmallObjectPools::isPooled(const void* p) const {
    auto a = reinterpret_cast<std::uintptr_t>(p);
    for (const Range* r = mRanges.load(std::memory_order_acquire); r; r = r->next)
        if (a >= reinterpret_cast<std::uintptr_t>(r->begin) && a < reinterpret_cast<std::uintptr_t>(r->end))
            return true;
    return false;
}

void SmallObjectPools::collectForeignFrees() {
    void* block = mForeignFrees.exchange(nullptr, std::memory_order_acquire);
    while (block) {
        void* next;
        std::memcpy(&next, block, sizeof next);
        if (MemoryPool* pool = ownerOf(block))
            pool->putFree(block);
        block = next;
    }
}

void SmallObjectPools::rangeAdded(void* context, const void* begin, const void* end) {
    auto* self = static_cast<SmallObjectPools*>(context);
    bool head = false;
    for (int i = 0; i < kChunkCount; ++i) {
        if (self->mHeads[i] && self->mHeads[i]->blockArray() == begin) {
            self->mHeadBegin[i] = reinterpret_cast<std::uintptr_t>(begin);
            self->mHeadBytes[i] = self->mHeads[i]->blockArrayBytes();
            head = true;
        }
    }
    if (!head)
        self->mChained = true;
    auto first = reinterpret_cast<std::uintptr_t>(begin), last = reinterpret_cast<std::uintptr_t>(end);
    if (self->mSpanBytes != 0) {
        first = std::min(first, self->mSpanBegin);
        last = std::max(last, self->mSpanBegin + self->mSpanBytes);
    }
    self->mSpanBegin = first;
    self->mSpanBytes = last - first;
    // Not through operator new: this runs inside a pooled allocation.
    auto* range = static_cast<Range*>(Malloc::malloc(sizeof(Range)));
    if (!range)
        return;
    range->begin = begin;
    range->end = end;
    range->next = self->mRanges.load(std::memory_order_relaxed);
    self->mRanges.store(range, std::memory_order_release);
}

}  // namespace quor::tal2

#if TARVOS_POOLED_NEW
// The program's global allocation operators. Sanitizer builds keep the library's own.

namespace {

// MacIsMainThread, asked once per thread: every allocation needs the answer, and it never changes once
// the main thread is recorded (before that, every thread passes for the main thread, so nothing is kept).
bool onMainThread() {
    constinit thread_local signed char known = -1;
    if (known >= 0)
        return known != 0;
    bool recorded = MacMainThreadRecorded();  // first: an answer given before the recording is not kept
    bool main = MacIsMainThread();
    if (recorded)
        known = main ? 1 : 0;
    return main;
}

}  // namespace

void* operator new(std::size_t size) {
    void* p = quor::tal2::smallObjectPools.allocate(size, onMainThread());
    if (!p)
        throw std::bad_alloc();
    return p;
}

void* operator new[](std::size_t size) { return operator new(size); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return quor::tal2::smallObjectPools.allocate(size, onMainThread());
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return quor::tal2::smallObjectPools.allocate(size, onMainThread());
}

void operator delete(void* p) noexcept { quor::tal2::smallObjectPools.deallocate(p, onMainThread()); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t size) noexcept {
    quor::tal2::smallObjectPools.deallocate(p, onMainThread(), size);
}
void operator delete[](void* p, std::size_t size) noexcept { operator delete(p, size); }
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }
#endif
