#pragma once
// The ROAM terrain's water: a flat plane at the water level, one square per patch cell that needs water,
// drawn in two passes: two scrolling diffuse layers, then a bump-mapped highlight that lights a normal map
// with a cube map of half vectors. The terrain fills the per-frame list of squares as it lays out its
// patches.
#include "core/SmartPtr.h"
#include "core/Vector.h"
#include "rend/api/ITexture2D.h"
#include "rend/api/ITextureCube.h"

#include <vector>

namespace quor::tal2 {
class Frustum;
}
namespace quor::tal2::rend {
class IVertexBlock;
class IIndexBlock;
class IRenderContext;
}  // namespace quor::tal2::rend

namespace quor::tal2::geom {

class Water {
public:
    // Vertex formats of the diffuse pass (position, colour, two sets of two coordinates) and of the
    // highlight pass (position, colour, a set of two and a set of three coordinates).
    static constexpr unsigned int kLayerFormat = 0x2441;
    static constexpr unsigned int kBumpFormat = 0x4441;

    struct mWaterPatch_t {
        int mX, mZ;
        int mFirstIndex;
    };
    // The scroll of one layer's texture coordinates.
    struct Layer {
        float offsetU, offsetV, speedU, speedV;
    };

    Water();
    ~Water();
    Water(const Water&) = delete;
    Water& operator=(const Water&) = delete;

    // Room for capacity squares at height; makes the blocks, textures and cube map it lacks. False when
    // the square list cannot be had.
    bool init(int capacity, float height);
    void setWaterLevel(float height);
    float getWaterLevel() const { return mHeight; }
    int getRawHeight() const { return mRawHeight; }
    // Rebuilds the cube map only for another direction.
    void setLightVector(const Vec3& light);
    const Vec3& getLightVector() const { return mLightVector; }
    void setCurrentEyePosition(const Vec3& eye) { mEyePosition = eye; }
    void setTexScale(const Vec3& scale) { mTexScale = scale; }
    const Vec3& getTexScale() const { return mTexScale; }

    // Empties the list and scrolls the layers by the frame's time.
    void resetWaterPatches();
    // Keeps the list for another frame: scrolls the layers and writes the squares anew at the next draw.
    void rewindWaterPatches();
    // Appends the square of patch-grid cell (x, z); a full list takes no more.
    void addWaterPatch(int x, int z);
    // Whether the square of cell (x, z) may be in the frustum (given in samples).
    bool cullWaterPatch(int x, int z, const Frustum& frustum) const;
    int getPatchCount() const { return mPatchCount; }
    const mWaterPatch_t& getPatch(int i) const { return mPatches[static_cast<std::size_t>(i)]; }
    const Layer& getLayer(int i) const { return mLayers[i]; }

    void buildWaterVertexBuffers();
    void draw(rend::IRenderContext* context);
    void setDiffuseWaterBlendMode() {}

private:
    Vec3 mEyePosition{0, 0, 0};
    SmartPtr<rend::IVertexBlock> mBumpVertexBlock;
    SmartPtr<rend::IVertexBlock> mLayerVertexBlock;
    SmartPtr<rend::IIndexBlock> mIndexBlock;
    SmartPtr<rend::ITexture2D> mLayer1Texture;
    SmartPtr<rend::ITexture2D> mLayer2Texture;
    SmartPtr<rend::ITexture2D> mNormalMap;
    SmartPtr<rend::ITextureCube> mHalfVectorCubeMap;
    int mVertexCursor = 0;
    int mIndexCursor = 0;
    float mHeight = 0;
    int mRawHeight = 0;
    int mPatchCount = 0;
    int mCapacity = 256;
    std::vector<mWaterPatch_t> mPatches;
    // Layer 1 scrolls the highlight, layers 2 and 3 the two diffuse textures.
    Layer mLayers[3] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    Vec3 mTexScale{0.004f, 0.012f, 0.01f};
    Vec3 mLightVector{0.6f, 0.3f, 0.6f};
};

}  // namespace quor::tal2::geom
