#pragma once
// The records of the patch terrain: a cell of 16 x 16 sample intervals with its bounds and the blocks
// that hold its geometry per level of detail; a patch of 4 x 4 cells with its colour texture and its
// lightmap shadow bits; a water cell of the water patches.
#include "core/BoundingBox.h"
#include "core/Matrix4.h"
#include "core/SmartPtr.h"
#include "core/Vector.h"
#include "rend/api/IRenderer.h"
#include "rend/api/ITexture2D.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quor::tal2::io {
class IStream;
}

namespace quor::tal2::geom {

class PatchCellBlock;

inline constexpr int kLevelCount = 4;

// One run of a shadow-bit row: bits 0 to 12 the length in texels, bit 13 set for shadowed texels.
struct RLEShadowBit {
    static constexpr std::uint16_t kLengthMask = 0x1FFF;
    static constexpr std::uint16_t kShadowBit = 0x2000;
    std::uint16_t run = 0;
};

class Patch {
public:
    // The corner in samples and the colour texture of that name (none for no name, or a name the texture
    // manager answers with its default texture).
    void init(unsigned int x, unsigned int z, const char* name);
    // width texels per row, rows rows, each one empty run.
    void initLightmapBits(unsigned int width, unsigned int rows);
    // One record of the shadow-bit file; nothing without a stream. False (reported, the patch left
    // without bits) for a record the stream cannot hold or whose runs do not add up to its width: the
    // rest of the stream is then not where a record starts.
    bool load(io::IStream* stream);
    // Writes this patch's record; true when the stream took all of it.
    bool save(io::IStream* stream) const;
    // Whether the texel at (u, v), each 0 to 1 across the patch, is in shadow.
    bool getLightmapBit(float u, float v) const;

    unsigned int getWidth() const { return mWidth; }
    unsigned int getRowCount() const { return static_cast<unsigned int>(mRows.size()); }
    std::vector<RLEShadowBit>& row(unsigned int index) { return mRows[index]; }
    rend::ITexture2D* getTexture() const { return mTexture.get(); }

    unsigned int mOriginX = 0;
    unsigned int mOriginZ = 0;
    // This frame's gathering (the drawing's).
    PatchCellBlock* mVisibleBlocks = nullptr;
    bool mGathered = false;
    Patch* mNext = nullptr;

private:
    void dropBits();

    SmartPtr<rend::ITexture2D> mTexture;
    unsigned int mWidth = 0;
    // Each row's runs, the first run first.
    std::vector<std::vector<RLEShadowBit>> mRows;
};

class PatchCell {
public:
    // The 17 x 17 vertices of cell (cx, cz) from the level's height map (wrapping at its side), in world
    // units: the bounds, centre, radius, top and bottom.
    void init(unsigned int cx, unsigned int cz, float xzScale, float yScale, int mapSize);

    Vec3 mCenter{0, 0, 0};
    float mRadius = 0;
    float mTop = 0;
    float mBottom = 0;
    LocalBoundingBox mBox;
    // The block holding this cell's geometry per level of detail, or null.
    PatchCellBlock* mBlocks[kLevelCount] = {nullptr, nullptr, nullptr, nullptr};
    unsigned int mLastLevel = 0;
};

// One 256 x 256 cell of the water sheet; the water patches fill the rest.
class PatchWaterCell {
public:
    void setPosition(int x, int z, const Vec3& position, float, float);

    int mX = 0;
    int mZ = 0;
    int mReserved = 0;
    Mat4 mTransformation;
    SmartPtr<rend::IVertexBlock> mColorBlock;
    bool mDry = false;
    bool mCopied = false;
    unsigned int mDetailLevel = 0;
};

}  // namespace quor::tal2::geom
