/*
 * Serves blocks of one size from chunks cut into slots and sends requests of another size straight
 * to the heap. allocate takes the head of the free list and calls addChunk when the list is empty,
 * while release appends at the tail. The link word in front of a block doubles as a tag: in a slot
 * that came from the heap it points at sHeapBlock, and release goes by that tag rather than by
 * s_fromHeap.
 */
#include "game/ai/path/MemoryPool.h"

#include "core/Debug.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TARVOS_AI_POOLS_FROM_HEAP true
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVOS_AI_POOLS_FROM_HEAP true
#endif
#endif
#ifndef TARVOS_AI_POOLS_FROM_HEAP
#define TARVOS_AI_POOLS_FROM_HEAP false
#endif

namespace quor::gw::ai {

bool MemoryPool::s_fromHeap = TARVOS_AI_POOLS_FROM_HEAP;
MemoryPool::Slot MemoryPool::sHeapBlock{nullptr};

MemoryPool::~MemoryPool() {
    while (mChunks) {
        void* previous = *static_cast<void**>(mChunks);
        ::operator delete(mChunks);
        mChunks = previous;
    }
    mChunkCount = 0;
    mFreeHead = mFreeTail = nullptr;
}

bool MemoryPool::full() const {
    // Chunks count in full, even where their slots are free. With 8 blocks a chunk and at most 3
    // chunks, 2 chunks and 8 heap blocks give 2 * 8 + 8 = 24, which is full.
    return mMaxChunks >= 0 && mChunkCount * mBlocksPerChunk + mHeapBlocks >= mMaxChunks * mBlocksPerChunk;
}

bool MemoryPool::addChunk() {
    if (mMaxChunks >= 0 && mChunkCount >= mMaxChunks)
        return false;
    void* chunk = ::operator new(kLinkBytes + mSlotBytes * std::size_t(mBlocksPerChunk), std::nothrow);
    if (!chunk)
        return false;
    *static_cast<void**>(chunk) = mChunks;
    mChunks = chunk;
    ++mChunkCount;
    char* first = static_cast<char*>(chunk) + kLinkBytes;
    for (int i = 0; i < mBlocksPerChunk; ++i) {
        Slot* slot = reinterpret_cast<Slot*>(first + mSlotBytes * std::size_t(i));
        slot->next = nullptr;
        if (mFreeTail)
            mFreeTail->next = slot;
        else
            mFreeHead = slot;
        mFreeTail = slot;
    }
    return true;
}

void* MemoryPool::allocateFromHeap() {
    if (full())
        return nullptr;
    auto* slot = static_cast<Slot*>(::operator new(kLinkBytes + mBlockSize, std::nothrow));
    if (!slot)
        return nullptr;
    slot->next = &sHeapBlock;
    ++mHeapBlocks;
    return blockOf(slot);
}

void* MemoryPool::allocate(std::size_t size) {
    if (size != mBlockSize)
        return ::operator new(size, std::nothrow);
    if (s_fromHeap)
        return allocateFromHeap();
    if (!mFreeHead && !addChunk())
        return nullptr;
    Slot* slot = mFreeHead;
    mFreeHead = slot->next;
    // The tail must go with the head, or release would link the next block behind a slot already
    // handed out and the head would stay null.
    if (!mFreeHead)
        mFreeTail = nullptr;
    slot->next = nullptr;
    return blockOf(slot);
}

void MemoryPool::release(void* block, std::size_t size) {
    if (!block)
        return;
    // The size must be the one given to allocate, because a block of another size has no link word
    // in front of it to read.
    if (size != mBlockSize) {
        ::operator delete(block);
        return;
    }
    Slot* slot = slotOf(block);
    if (slot->next == &sHeapBlock) {
        --mHeapBlocks;
        ::operator delete(slot);
        return;
    }
    slot->next = nullptr;
    if (mFreeTail)
        mFreeTail->next = slot;
    else
        mFreeHead = slot;
    mFreeTail = slot;
}

void reportAllocationFailure() { quor::tal2::debugError() << "AI::Allocation failed"; }

}  // namespace quor::gw::ai
