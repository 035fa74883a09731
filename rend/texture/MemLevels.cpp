/*
 * Lays a texture's levels back to back in one heap buffer. Creation stores the sizes before
 * anything else, because the level arithmetic reads them from the members, and finding a level
 * repeats the same sums.
 */
#include "rend/texture/MemLevels.h"

#include <algorithm>

namespace quor::tal2::rend {

namespace {

// value >> shift, 0 for shifts the word cannot take, never below floor.
unsigned int shrink(unsigned int value, unsigned int shift, unsigned int floor) {
    // Shifting a 32-bit value by 32 or more is undefined, hence the test.
    return std::max(shift < 32 ? value >> shift : 0u, floor);
}

}  // namespace

void MemLevels::create(unsigned int width, unsigned int height, unsigned int depth, unsigned int levels,
    TextureFormat format) {
    // Pointers handed out earlier by data or levelData dangle from here on.
    mBuffer.reset();
    mFormat = format;
    mWidth = width;
    mHeight = height;
    mDepth = depth;
    mLevels = levels;
    mTexelBits = getBitSize(format);
    mBufferSize = 0;
    for (unsigned int level = 0; level < levels; ++level)
        mBufferSize += levelSize(level);
    if (mBufferSize)
        mBuffer.reset(new unsigned char[mBufferSize]);
}

unsigned int MemLevels::rowPitch(unsigned int level) const {
    const unsigned int texelBytes = std::max(mTexelBits / 8, 1u);
    // The pitch is halved in bytes: 8 texels of 24 bits give 24, 12, 6, 3, then stay at 3.
    return shrink(unsigned(std::size_t(mWidth) * mTexelBits / 8), level, texelBytes);
}

unsigned int MemLevels::rows(unsigned int level) const { return shrink(mHeight, level, 1); }

unsigned int MemLevels::slices(unsigned int level) const { return shrink(mDepth, level, 1); }

unsigned char* MemLevels::levelData(unsigned int level) const {
    if (level >= mLevels || !mBuffer)
        return nullptr;
    std::size_t offset = 0;
    for (unsigned int below = 0; below < level; ++below)
        offset += levelSize(below);
    return mBuffer.get() + offset;
}

}  // namespace quor::tal2::rend
