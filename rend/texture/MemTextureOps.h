#pragma once
// What both memory textures answer alike: their kind, format, sizes and levels from the texel buffer they own,
// no level of detail, unlocks that do nothing, and the level places.
#include "core/RefCounted.h"
#include "rend/texture/MemLevels.h"

namespace quor::tal2::rend {

template <class Itf, unsigned int Kind>
class MemTextureOps : public RefCounted<Itf> {
public:
    unsigned int getType() override { return Kind; }
    TextureFormat getFormat() override { return mLevels.format(); }
    // Nothing sets it.
    unsigned int getFlags() override { return 0; }
    unsigned int getMaxLod() override { return 0; }
    void setMaxLod(unsigned int) override {}
    unsigned int getNumLods() override { return mLevels.levels(); }
    int getDistanceLod() override { return -1; }
    bool unlock(unsigned int) override { return true; }
    unsigned int getWidth() override { return mLevels.width(); }
    unsigned int getHeight() override { return mLevels.height(); }
    unsigned int getBitDepth() override { return getBitSize(mLevels.format()); }
    unsigned char* getData() override { return mLevels.data(); }

    std::size_t getMipmapSize(unsigned int level) const { return mLevels.levelSize(level); }
    unsigned char* getMipmapData(unsigned int level) const { return mLevels.levelData(level); }
    std::size_t getBufferSize() const { return mLevels.bufferSize(); }

protected:
    ~MemTextureOps() override = default;

    MemLevels mLevels;
};

}  // namespace quor::tal2::rend
