/*
 * Hands out one reusable block per slot, growing it by replacement. A returned pointer holds until
 * a larger request for the same slot frees it.
 */
#include "platform/mac/dx8/dsound/SampleMemoryCache.h"

#include <cstdlib>
#include <cstring>

SampleMemoryCache::~SampleMemoryCache() {
    for (Block& block : mBlocks)
        std::free(block.memory);
}

std::uint8_t* SampleMemoryCache::acquire(int slot, std::size_t bytes) {
    Block& block = mBlocks[static_cast<std::size_t>(slot)];
    const std::size_t even = bytes + (bytes & 1);
    // A reused block keeps its old samples; only a new one is zeroed.
    if (block.memory && block.size >= even)
        return block.memory;
    std::free(block.memory);
    block = Block{};
    // aligned_alloc wants a multiple of the alignment.
    const std::size_t allocated = (even + 15) & ~static_cast<std::size_t>(15);
    if (allocated < even)
        return nullptr;
    auto* memory = static_cast<std::uint8_t*>(std::aligned_alloc(16, allocated));
    if (!memory)
        return nullptr;
    std::memset(memory, 0, allocated);
    // 1001 bytes are recorded as 1002, though 1008 were allocated.
    block = Block{memory, even};
    return memory;
}
