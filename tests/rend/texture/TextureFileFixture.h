/*
 * Runs hand-made file bytes through texture code without a graphics device. Bytes go in through a
 * stream already rewound to its start, and texels come out in a LevelTexture or MemTexture2D that
 * the test can read directly. The helpers wrap each new object in a SmartPtr through adopt, so no
 * test has to release one by hand. The manager is declared before the slot that publishes it, so
 * it exists when the slot takes its pointer and is destroyed after the slot.
 */
#pragma once
// Texture file bytes as streams, a real texture manager in the global slot (for its skip count and filter),
// and memory textures to load into.
#include "core/SmartPtr.h"
#include "io/file/MemStream.h"
#include "rend/texture/MemTexture2D.h"
#include "rend/texture/TextureManager.h"
#include "tests/support/ScopedSlot.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include <string>

namespace tarvos::test {

// A 2D texture whose every level has room for a whole block and whose locks in another format fail: the
// levels a file fills, in the texture's own layout.
class LevelTexture : public quor::tal2::RefCounted<quor::tal2::rend::ITexture2D> {
public:
    LevelTexture(unsigned int width, unsigned int height, unsigned int levels, quor::tal2::rend::TextureFormat format)
        : mWidth(width), mHeight(height), mFormat(format), texels(levels) {
        // Four bytes a texel, with a floor of 16 so that a level smaller than 4 x 4 still holds
        // one DXT block. An 8 x 8 texture with four levels gets 256, 64, 16 and 16 bytes; the last
        // would be 4 without the floor.
        for (unsigned int level = 0; level < levels; ++level)
            texels[level].assign(std::max(16u, std::max(1u, width >> level) * std::max(1u, height >> level) * 4), 0);
    }
    unsigned int getType() override { return quor::tal2::rend::IID_ITexture2D; }
    quor::tal2::rend::TextureFormat getFormat() override { return mFormat; }
    unsigned int getFlags() override { return flags; }
    unsigned int getMaxLod() override { return 0; }
    void setMaxLod(unsigned int) override {}
    unsigned int getNumLods() override { return unsigned(texels.size()); }
    int getDistanceLod() override { return -1; }
    bool lock(const void*, quor::tal2::rend::TextureFormat format, unsigned int level,
        quor::tal2::rend::TEX2DDATA& data, quor::tal2::rend::TextureLockMode) override {
        // Cleared before the checks, so a refused lock leaves a null pointer and zero pitch
        // instead of the caller's old values.
        data = {};
        if (format != mFormat || level >= texels.size() || refuseLocks)
            return false;
        data.bits = texels[level].data();
        // Bytes in a row without padding: 64 texels of RGB 888 give 192. DXT1's 4 bits divide to
        // 0, which the inner max raises to 1.
        data.pitch = int(std::max(1u, mWidth >> level) * std::max(1u, quor::tal2::rend::getBitSize(mFormat) / 8));
        return true;
    }
    bool unlock(unsigned int) override { return true; }
    unsigned int getWidth() override { return mWidth; }
    unsigned int getHeight() override { return mHeight; }
    unsigned int getBitDepth() override { return quor::tal2::rend::getBitSize(mFormat); }

    unsigned int flags = 0;
    // Makes every lock fail, even with the right format and a valid level.
    bool refuseLocks = false;
    // Indexed by level. lock hands out pointers into these buffers, so resizing one invalidates
    // them.
    std::vector<std::vector<unsigned char>> texels;

private:
    unsigned int mWidth, mHeight;
    quor::tal2::rend::TextureFormat mFormat;
};

class TextureFileFixture : public ::testing::Test {
protected:
    // Takes over the reference the caller already owns and adds none; the count of 4 expected in
    // the default texture test depends on this.
    template <class T>
    static quor::tal2::SmartPtr<T> adopt(T* object) {
        quor::tal2::SmartPtr<T> held;
        held.reset(object);
        return held;
    }
    static quor::tal2::SmartPtr<quor::tal2::io::IMemStream> stream(const std::string& bytes) {
        quor::tal2::SmartPtr<quor::tal2::io::IMemStream> held;
        held.reset(static_cast<quor::tal2::io::IMemStream*>(new quor::tal2::io::MemStream()));
        held->write(bytes.data(), unsigned(bytes.size()));
        // Writing leaves the position behind the last byte, so a reader would start at the end
        // without this.
        held->seek(quor::tal2::io::SEEK_ORIGIN_BEGIN, 0);
        return held;
    }
    // What a stream holds.
    static std::string bytesOf(quor::tal2::io::IMemStream* written) {
        return std::string(reinterpret_cast<const char*>(written->getPtr()), written->getSize());
    }
    static quor::tal2::SmartPtr<quor::tal2::rend::MemTexture2D> memTexture(unsigned int width, unsigned int height,
        unsigned int levels, quor::tal2::rend::TextureFormat format) {
        auto texture = adopt(new quor::tal2::rend::MemTexture2D());
        texture->create(width, height, levels, format);
        return texture;
    }

    static quor::tal2::SmartPtr<LevelTexture> levelTexture(unsigned int width, unsigned int height, unsigned int levels,
        quor::tal2::rend::TextureFormat format) {
        return adopt(new LevelTexture(width, height, levels, format));
    }

    quor::tal2::SmartPtr<quor::tal2::rend::TextureManager> manager = adopt(new quor::tal2::rend::TextureManager());
    ScopedSlot<quor::tal2::rend::ITextureManager*> managerSlot{quor::tal2::rend::textureManager, manager.get()};
};

}  // namespace tarvos::test
