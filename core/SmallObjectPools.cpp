#include "core/SmallObjectPools.h"

#include "core/Malloc.h"
#include "platform/mac/Kernel.h"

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
    }
    mChunkCount = kChunkCount;
}

void SmallObjectPools::destroy() {
    if (!mChunks)
        return;
    collectForeignFrees();
    int count = mChunkCount;
    mChunkCount = 0;
    for (int i = 0; i < count; ++i)
        delete mChunks[i];
    delete[] mChunks;
    mChunks = nullptr;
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
        int index = chunkFor(size);
        if (index >= 0)
            if (void* block = mChunks[index]->pool->alloc(size))
                return block;
    }
    g_memAllocatedCnt.fetch_add(1, std::memory_order_relaxed);
    g_memAllocated.fetch_add(size, std::memory_order_relaxed);
    return Malloc::malloc(size ? size : 1);
}

void SmallObjectPools::deallocate(void* p, bool mainThread) {
    if (!p)
        return;
    if (mainThread && mChunkCount) {
        if (mForeignFrees.load(std::memory_order_relaxed))
            collectForeignFrees();
        for (int i = 0; i < mChunkCount; ++i)
            if (mChunks[i]->pool->tryFree(p))
                return;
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
        for (int i = 0; i < mChunkCount; ++i)
            if (mChunks[i]->pool->tryFree(block))
                break;
        block = next;
    }
}

void SmallObjectPools::rangeAdded(void* context, const void* begin, const void* end) {
    auto* self = static_cast<SmallObjectPools*>(context);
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

void* operator new(std::size_t size) {
    void* p = quor::tal2::smallObjectPools.allocate(size, MacIsMainThread());
    if (!p)
        throw std::bad_alloc();
    return p;
}

void* operator new[](std::size_t size) { return operator new(size); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return quor::tal2::smallObjectPools.allocate(size, MacIsMainThread());
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return quor::tal2::smallObjectPools.allocate(size, MacIsMainThread());
}

void operator delete(void* p) noexcept { quor::tal2::smallObjectPools.deallocate(p, MacIsMainThread()); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }
#endif
