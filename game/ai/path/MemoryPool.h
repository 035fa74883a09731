#pragma once
// The bots' fixed-size block pool: chunks of blocks, each block behind a link word, handed out from a free
// list that reuses the first block freed first. A request of another size goes to the ordinary heap, so a
// class derived from a pooled class lives there. A pool may be given a most number of chunks; it never
// returns a chunk before it is destroyed. Main thread only.
#include <cstddef>

namespace quor::gw::ai {

class MemoryPool {
public:
    MemoryPool(std::size_t blockSize, int blocksPerChunk, int maxChunks = -1);
    ~MemoryPool();
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    // A block of the pool for its block size, heap memory for any other size; null when the chunk limit is
    // reached and every block is in use, or when the heap has nothing.
    void* allocate(std::size_t size);
    // Gives back what allocate (size) returned.
    void release(void* block, std::size_t size);

    std::size_t getBlockSize() const { return mBlockSize; }
    int getChunkCount() const { return mChunkCount; }

private:
    struct Slot {
        Slot* next;
    };
    // Link words and blocks keep the alignment of any object.
    static constexpr std::size_t kLinkBytes = alignof(std::max_align_t) > sizeof(Slot) ? alignof(std::max_align_t)
                                                                                       : sizeof(Slot);
    Slot* slotOf(void* block) const { return reinterpret_cast<Slot*>(static_cast<char*>(block) - kLinkBytes); }
    static void* blockOf(Slot* slot) { return reinterpret_cast<char*>(slot) + kLinkBytes; }
    bool addChunk();

    std::size_t mBlockSize;
    std::size_t mSlotBytes;
    int mBlocksPerChunk;
    int mMaxChunks;
    int mChunkCount = 0;
    void* mChunks = nullptr;  // the newest chunk; each chunk's first word links the one before
    Slot* mFreeHead = nullptr;
    Slot* mFreeTail = nullptr;
};

}  // namespace quor::gw::ai
