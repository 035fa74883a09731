#pragma once
// The sample memory of the 256 buffer slots: the block last allocated for a slot stays for the next buffer
// in that slot, so that buffers made and released during play do not allocate again.
#include <array>
#include <cstddef>
#include <cstdint>

class SampleMemoryCache {
public:
    static constexpr int kSlots = 256;

    SampleMemoryCache() = default;
    SampleMemoryCache(const SampleMemoryCache&) = delete;
    SampleMemoryCache& operator=(const SampleMemoryCache&) = delete;
    ~SampleMemoryCache();

    // A block of at least bytes rounded up to even, 16-byte aligned; the cached one when it is large enough,
    // else a new zero-filled one. Null when memory runs out.
    std::uint8_t* acquire(int slot, std::size_t bytes);
    // The size of the slot's cached block (the even size asked for), 0 without one.
    std::size_t blockSize(int slot) const { return mBlocks[static_cast<std::size_t>(slot)].size; }

private:
    struct Block {
        std::uint8_t* memory = nullptr;
        std::size_t size = 0;
    };
    std::array<Block, kSlots> mBlocks{};
};
