#include "game/ai/path/MemoryPool.h"

#include <new>

namespace quor::gw::ai {

MemoryPool::MemoryPool(std::size_t blockSize, int blocksPerChunk, int maxChunks)
    : mBlockSize(blockSize), mBlocksPerChunk(blocksPerChunk > 0 ? blocksPerChunk : 1), mMaxChunks(maxChunks) {
    const std::size_t align = alignof(std::max_align_t);
    mSlotBytes = kLinkBytes + (blockSize + align - 1) / align * align;
}

MemoryPool::~MemoryPool() {
    while (mChunks) {
        void* previous = *static_cast<void**>(mChunks);
        ::operator delete(mChunks);
        mChunks = previous;
    }
    mChunkCount = 0;
    mFreeHead = mFreeTail = nullptr;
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

void* MemoryPool::allocate(std::size_t size) {
    if (size != mBlockSize)
        return ::operator new(size, std::nothrow);
    if (!mFreeHead && !addChunk())
        return nullptr;
    Slot* slot = mFreeHead;
    mFreeHead = slot->next;
    if (!mFreeHead)
        mFreeTail = nullptr;
    return blockOf(slot);
}

void MemoryPool::release(void* block, std::size_t size) {
    if (!block)
        return;
    if (size != mBlockSize) {
        ::operator delete(block);
        return;
    }
    Slot* slot = slotOf(block);
    slot->next = nullptr;
    if (mFreeTail)
        mFreeTail->next = slot;
    else
        mFreeHead = slot;
    mFreeTail = slot;
}

}  // namespace quor::gw::ai
