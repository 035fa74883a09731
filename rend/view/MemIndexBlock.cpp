/*
 * Keeps indices in plain memory. create fixes the stride and allocates; lock and update both go
 * through prepare, which may grow a dynamic block and then limits the range before memory is
 * touched. Growing replaces the memory, so a pointer from an earlier lock must not be used after a
 * call that grew the block.
 */
#include "rend/view/MemIndexBlock.h"

#include "rend/api/BlockRange.h"

#include <cstdint>
#include <cstring>

namespace quor::tal2::rend {

namespace {
// This limit also keeps the 32-bit product in getSizeBytes from wrapping.
constexpr std::uint64_t kMaxBytes = 0xFFFFFFF0u;
}

bool MemIndexBlock::allocate(unsigned int indexCount) {
    mRaw.reset();
    mData = nullptr;
    mIndexCount = 0;
    const std::uint64_t bytes = std::uint64_t(indexCount) * mStride;
    if (bytes > kMaxBytes)
        return false;
    // The 16 spare bytes leave room to move the start up to a boundary: a start with remainder 8
    // skips 8 bytes, and the outer % 16 makes an aligned one skip none.
    mRaw = std::make_unique<unsigned char[]>(bytes + 16);
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(mRaw.get());
    mData = mRaw.get() + ((16 - start % 16) % 16);
    mIndexCount = indexCount;
    return true;
}

bool MemIndexBlock::create(unsigned long blockFormat, unsigned int indexFormat, unsigned int indexCount) {
    mBlockFormat = static_cast<unsigned int>(blockFormat);
    mIndexFormat = indexFormat;
    mStride = indexFormat ? 4 : 2;
    // A dynamic block has its count's memory from the start too, so no lock hands out missing memory.
    return allocate(indexCount);
}

bool MemIndexBlock::prepare(unsigned int offset, unsigned int& size) {
    if (!mData)
        return false;
    if (mBlockFormat & BF_DYNAMIC) {
        const std::uint64_t needed = std::uint64_t(offset) + size;
        // Rounds up to whole indices: offset 10 and size 5 need 15 bytes, which at stride 4 is (15
        // + 3) / 4 = 4 indices.
        if (needed > std::uint64_t(mIndexCount) * mStride && !allocate(unsigned((needed + mStride - 1) / mStride)))
            return false;
    }
    return clampBlockRange(getSizeBytes(), offset, size);
}

bool MemIndexBlock::lock(void** data, unsigned int offset, unsigned int size) {
    if (!data)
        return false;
    *data = nullptr;
    if (!prepare(offset, size))
        return false;
    *data = mData + offset;
    return true;
}

bool MemIndexBlock::update(const void* source, unsigned int offset, unsigned int size) {
    if (!source || !prepare(offset, size))
        return false;
    std::memcpy(mData + offset, source, size);
    return true;
}

}  // namespace quor::tal2::rend
