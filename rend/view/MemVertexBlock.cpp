/*
 * Keeps vertices in one zero-filled array whose size create works out from the format's stride and
 * the vertex count. lock and update refuse to work before a successful create, and limit their
 * range to that size before touching memory.
 */
#include "rend/view/MemVertexBlock.h"

#include "rend/api/BlockRange.h"
#include "rend/api/EngineVertexFormat.h"

#include <cstdint>
#include <cstring>

namespace quor::tal2::rend {

unsigned int MemVertexBlock::getStride(unsigned int vertexFormat) { return memoryVertexStride(vertexFormat); }

bool MemVertexBlock::create(unsigned long blockFormat, unsigned long vertexFormat, unsigned int vertexCount) {
    // Emptied first, so a create that fails leaves no memory and a size of 0 rather than the old
    // contents.
    mData.reset();
    mVertexCount = 0;
    mSizeBytes = 0;
    mBlockFormat = static_cast<unsigned int>(blockFormat);
    mVertexFormat = static_cast<unsigned int>(vertexFormat);
    mStride = getStride(mVertexFormat);
    // Multiplied in 64 bits: 32 bytes times 200,000,000 vertices is 6,400,000,000, which would
    // wrap in 32 bits and pass the check.
    const std::uint64_t bytes = std::uint64_t(mStride) * vertexCount;
    if (bytes > 0xFFFFFFFFu)
        return false;
    mVertexCount = vertexCount;
    mSizeBytes = static_cast<unsigned int>(bytes);
    mData = std::make_unique<unsigned char[]>(mSizeBytes);
    return true;
}

bool MemVertexBlock::lock(void** data, unsigned int offset, unsigned int size) {
    if (!data)
        return false;
    *data = nullptr;
    if (!mData || !clampBlockRange(mSizeBytes, offset, size))
        return false;
    *data = mData.get() + offset;
    return true;
}

bool MemVertexBlock::update(const void* source, unsigned int offset, unsigned int size) {
    if (!source || !mData || !clampBlockRange(mSizeBytes, offset, size))
        return false;
    // size is the value left by the range check, not necessarily the one the caller passed.
    std::memcpy(mData.get() + offset, source, size);
    return true;
}

}  // namespace quor::tal2::rend
