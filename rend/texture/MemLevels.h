#pragma once
// The texel buffer of a memory texture: its format, sizes and levels, the levels lying one after another from
// level 0. Every level keeps at least one row, one slice and a row pitch of one texel (one byte for the 4-bit
// formats), so the small levels of a non-square texture still hold the texel a filter writes there.
#include "rend/api/TextureFormat.h"

#include <cstddef>
#include <memory>

namespace quor::tal2::rend {

class MemLevels {
public:
    // Drops the old buffer and allocates the new one, uninitialised; 0 levels give an empty buffer.
    void create(unsigned int width, unsigned int height, unsigned int depth, unsigned int levels, TextureFormat format);

    unsigned int rowPitch(unsigned int level) const;
    unsigned int rows(unsigned int level) const;
    unsigned int slices(unsigned int level) const;
    unsigned int slicePitch(unsigned int level) const { return rowPitch(level) * rows(level); }
    std::size_t levelSize(unsigned int level) const { return std::size_t(slicePitch(level)) * slices(level); }
    // Level's first byte; null past the last level.
    unsigned char* levelData(unsigned int level) const;

    TextureFormat format() const { return mFormat; }
    unsigned int width() const { return mWidth; }
    unsigned int height() const { return mHeight; }
    unsigned int depth() const { return mDepth; }
    unsigned int levels() const { return mLevels; }
    std::size_t bufferSize() const { return mBufferSize; }
    unsigned char* data() const { return mBuffer.get(); }

private:
    TextureFormat mFormat = TF_RGB_888;
    unsigned int mWidth = 0;
    unsigned int mHeight = 0;
    unsigned int mDepth = 0;
    unsigned int mLevels = 0;
    unsigned int mTexelBits = 24;
    std::size_t mBufferSize = 0;
    std::unique_ptr<unsigned char[]> mBuffer;
};

}  // namespace quor::tal2::rend
