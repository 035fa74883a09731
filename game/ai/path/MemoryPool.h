#pragma once
// The bots' fixed-size block pool: chunks of blocks, each block behind a link word, handed out from a free
// list that reuses the first block freed first. A request of another size goes to the ordinary heap, so a
// class derived from a pooled class lives there. A pool may be given a most number of chunks; it never
// returns a chunk before it is destroyed. Main thread only.
//
// In sanitizer runs the pools hand out heap blocks instead (s_fromHeap), so that the checker sees every
// object on its own; the chunk limit still holds. A block remembers where it came from, so the switch may
// change while blocks are out.
#include <cstddef>

namespace quor::gw::ai {

class MemoryPool {
public:
    // Constant-initialised, so class pools exist before any static object could use them.
    constexpr MemoryPool(std::size_t blockSize, int blocksPerChunk, int maxChunks = -1)
        : mBlockSize(blockSize), mSlotBytes(kLinkBytes + (blockSize + kAlign - 1) / kAlign * kAlign),
          mBlocksPerChunk(blocksPerChunk > 0 ? blocksPerChunk : 1), mMaxChunks(maxChunks) {}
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
    int getBlocksPerChunk() const { return mBlocksPerChunk; }
    // The most chunks, negative for no limit; chunks already made stay, so lowering it to the chunks held runs
    // the pool at its limit.
    int getMaxChunks() const { return mMaxChunks; }
    void setMaxChunks(int maxChunks) { mMaxChunks = maxChunks; }

    // Pools serve their block size from the heap while this is set; on by default under the sanitizers.
    static bool s_fromHeap;

private:
    struct Slot {
        Slot* next;
    };
    // Link words and blocks keep the alignment of any object.
    static constexpr std::size_t kAlign = alignof(std::max_align_t);
    static constexpr std::size_t kLinkBytes = kAlign > sizeof(Slot) ? kAlign : sizeof(Slot);
    // The link word of a block handed out from the heap.
    static Slot sHeapBlock;

    Slot* slotOf(void* block) const { return reinterpret_cast<Slot*>(static_cast<char*>(block) - kLinkBytes); }
    static void* blockOf(Slot* slot) { return reinterpret_cast<char*>(slot) + kLinkBytes; }
    bool full() const;
    bool addChunk();
    void* allocateFromHeap();

    std::size_t mBlockSize;
    std::size_t mSlotBytes;
    int mBlocksPerChunk;
    int mMaxChunks;
    int mChunkCount = 0;
    int mHeapBlocks = 0;      // blocks of the block size now out on the heap
    void* mChunks = nullptr;  // the newest chunk; each chunk's first word links the one before
    Slot* mFreeHead = nullptr;
    Slot* mFreeTail = nullptr;
};

// Writes "AI::Allocation failed" on the error channel.
void reportAllocationFailure();

// The pointer unchanged; a null one is reported first.
template <class T>
T* checkPointer(T* pointer) {
    if (!pointer)
        reportAllocationFailure();
    return pointer;
}

}  // namespace quor::gw::ai

// In a class body: the class's own pool s_pool and the allocation operators that go through it. The
// operators may answer null (a full pool, no heap), and then no object is made. Define the pool in the
// class's source file: MemoryPool Class::s_pool(sizeof(Class), blocksPerChunk).
#define TARVOS_AI_POOLED                                                                                 \
public:                                                                                                  \
    static void* operator new(std::size_t size) noexcept { return s_pool.allocate(size); }               \
    static void operator delete(void* block, std::size_t size) noexcept { s_pool.release(block, size); } \
    static ::quor::gw::ai::MemoryPool s_pool
