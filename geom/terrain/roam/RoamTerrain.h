#pragma once
// The ROAM level terrain: the height map drawn as bin-triangle trees split anew every frame where the
// camera needs detail, with geomorphed new vertices and a split threshold that holds the triangle count
// near a budget. The height map wraps, so the terrain repeats around the level: each frame lays out a
// window of patches around the camera, copies of the static patches placed at their grid cells. Set-up and
// the frame's tessellation (RoamTessellation.cpp), drawing (RoamTerrainDrawing.cpp), queries and editing
// (RoamTerrainQueries.cpp) and light sampling (RoamTerrainLightSampling.h) share this class. Not in the
// server build.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/IHeightMap.h"
#include "geom/api/ILightSampling.h"
#include "geom/api/ITerrain.h"
#include "geom/terrain/roam/BinTriPatch.h"
#include "geom/terrain/roam/RoamWater.h"
#include "rend/math/Frustum.h"
#include "world/api/IConsoleSaveable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quor::tal2::rend {
class IVertexBlock;
class IIndexBlock;
}  // namespace quor::tal2::rend

namespace quor::tal2::geom {

class RoamTerrainTemplate;

class RoamTerrain
    : public RefCounted<ITerrain, IGeometry, IVectorCollider, ILightSampleable2, IHeightMapDeformable,
          world::IConsoleSaveable> {
public:
    // The most vertices one root triangle adds when split to its finest level, with its three corners.
    static constexpr int kMaxRootVertices = 4098;
    // The most indexes one root's leaves take.
    static constexpr int kMaxRootIndexes = 3 * 4096;

    // Takes the template's texture and water settings and initialises from it; without a template
    // nothing more happens.
    explicit RoamTerrain(RoamTerrainTemplate* terrainTemplate);

    // Installs the null terrain, loads the height map and builds the patches, pool and water, then
    // installs this terrain as the current one (the base takes the creation reference). False, with
    // the terrain uninitialised, when it cannot.
    bool init();
    // Frees what init built; the height map and the pool only while they are this terrain's own.
    void shutdown();
    bool isInitialised() const { return mInitialised; }

    IBase* queryInterface(unsigned int iid) override;

    // --- ITerrain
    float getSizeX() const override { return Base::mWorldSize; }
    float getSizeZ() const override { return Base::mWorldSize; }
    void setDebugRLEenabled(bool) override {}
    bool getDebugRLEenabled() override { return false; }
    void setShadowAmbient(const Vec3&) override {}
    Vec3& getShadowAmbient() override;
    void setShadowBorderFadeTime(float) override {}
    float getShadowBorderFadeTime() override { return 0; }
    void setShadowSamplingCullY(float) override {}
    float getShadowSamplingCullY() override { return 0; }
    WaterPatch* getWaterPatches() override { return nullptr; }
    void setShadowStaticObjectsCullBox(const Vec3&) override {}
    Vec3& getShadowStaticObjectsCullBox() override;
    float getIntensity(const Vec3&) override { return 0; }
    float getHeight(float x, float z) const override;
    float getAltitude(const Pos3& position) const override;
    int getMaterial(float, float) const override { return 0; }
    void getNormal(float x, float z, Vec3& normal) const override;
    float getHeightAndNormal(float x, float z, Vec3& normal) const override;
    float getSlope(float x, float z) const override;
    float getWaterLevel(float, float) const override { return mWaterLevel; }
    // Moves the drawn water too and classifies the patches against the new level.
    void setWaterLevel(float height) override;
    bool getWaterVisible() override { return false; }
    float getXZScale() const override { return Base::mXZScale; }
    void setLightVector(const Vec3& direction) override { mWater.setLightVector(direction); }
    void getShadowCells(rend::IRenderView*, rend::IRenderView*, TerrainCells&) override {}
    void drawShadowCells(const TerrainCells&, rend::IRenderView*, rend::IRenderContext*) override {}
    void drawLowestLod(rend::IRenderView*, rend::IRenderContext*, unsigned int) override {}
    void drawWater(rend::IRenderView*, rend::IRenderContext*) override {}

    // --- IConsoleSaveable: the terrain writes nothing (its template does).
    bool makeScript(io::IStream*) override { return false; }

    // --- IGeometry
    void draw(rend::IRenderView* view, rend::IRenderContext* context) override;
    int getSortMode() override { return GSMFrontToBack; }
    bool isSupported(rend::IRenderContext* context) { return context == nullptr; }
    IGeometryTemplate* getTemplate() override;
    const LocalBoundingBox& getBoundingBox() override { return mBoundingBox; }
    float getRadius() override { return Base::mWorldSize * 0.5f; }
    void setTransformation(const Mat4&) override {}
    void setIntensity(float, float) override {}

    // --- IHeightMapDeformable: the height map's own, then the variance trees of the patches an edit
    // touched are refreshed. Each answers false without a deformable height map.
    bool load(const io::GamePath& name) override;
    bool save(const io::GamePath& name, bool eightBit, bool detail) override;
    bool addArea(float x, float z, IHeightMap* brush) override;
    bool addArea(float x, float z, IHeightMap* brush, float strength) override;
    bool subArea(float x, float z, IHeightMap* brush) override;
    bool subArea(float x, float z, IHeightMap* brush, float strength) override;
    bool setArea(float x, float z, float width, float depth, float value) override;
    bool setArea(float x, float z, IHeightMap* brush, float value) override;
    bool smoothArea(float x, float z, IHeightMap* brush, float strength) override;

    // --- IVectorCollider: the first hit of the segment with the full-resolution height field.
    bool getDistanceToGeometry(bool flag, const Mat4& transformation, const Vec3& start, const Vec3& vector,
        Vec3& normal, Vec3& point, float& facing, float& depth, float& distance, int* material) override;

    // --- ILightSampleable2: the ROAM terrain bakes no lightmaps; begin says so and hands out a sampling
    // without blocks.
    bool isActive() override { return true; }
    ILightSampling2* begin() override;
    bool end(ILightSampling2* sampling) override;

    float getSeaFloorLevel() const { return mSeaFloorLevel; }
    void setSeaFloorLevel(float height) { mSeaFloorLevel = height; }

    // --- the view and the frame's tessellation
    // Takes the count when it is above 0 and below the pool's size.
    void setTargetTriCount(int count);
    int getTargetTriCount() const { return mTargetTriCount; }
    void setViewDist(float nearDist, float farDist);
    void setFov(float fov, float aspect);
    // The camera transformation in world units.
    void setViewMatrix(const Mat4& matrix);
    // One frame's tessellation: the new split threshold, 0 when uninitialised.
    float triangulate();
    float calcNewQuality(float quality, int used) const;

    float getQuality() const { return mQuality; }
    void setQuality(float quality) {
        mQuality = quality;
        invalidateTessellation();
    }
    // The next frame tessellates anew, even if the view stands still.
    void invalidateTessellation() { mTessellationValid = false; }
    int getPatchesPerSide() const { return mPatchesPerSide; }
    int getPatchRadius() const { return mPatchRadius; }
    float getFarDist() const { return mFarDist; }
    int getCameraPatchX() const { return mCameraPatchX; }
    int getCameraPatchZ() const { return mCameraPatchZ; }
    const Vec3& getEye() const { return mEye; }
    BinTriPatch* getPatch(int x, int z);
    const std::vector<BinTriPatch*>& getVisiblePatches() const { return mVisiblePatches; }
    int getDynamicPatchCount() const { return mDynamicPatchCount; }
    int getPatchGridSize() const { return mPatchGridSize; }
    Water& getWater() { return mWater; }
    rend::ITexture2D* getDetailTexture() const { return mDetailTexture.get(); }
    // The patch's texture name of column x and row z.
    std::string textureName(int x, int z, bool withExtension) const;
    // Recomputes the variance trees of the patches that the rectangle (in samples) touches.
    void recalcVariance(int x, int z, int width, int depth);

private:
    ~RoamTerrain() override;

    struct Triangle {
        float height, dx, dz;  // raw height and its rises per sample
    };
    // The full-resolution triangle under (x, z) (world units).
    Triangle triangleAt(float x, float z) const;
    static void normalOf(const Triangle& triangle, Vec3& normal);
    IHeightMapDeformable* deformable() const;
    // Runs the edit on the height map with (x, z) in samples, then refreshes the brush's patches; the
    // edit's answer, false without a deformable height map.
    bool editWithBrush(float x, float z, IHeightMap* brush,
        const std::function<bool(IHeightMapDeformable&, float, float)>& edit);

    bool allocatePatches(int n);
    int initPatches();
    void freePatches();
    void resetPatchPool() { mFreeDynamicPatches = mDynamicPatchCount; }
    BinTriPatch* allocPatch();
    BinTriPatch* allocDynamicPatch(int x, int z);
    void resetPatches();
    bool cullPatch(BinTriPatch* patch, const Frustum& frustum);
    std::uint8_t cullSlab(const BinTriPatch& patch, PatchCorner a, PatchCorner b, PatchCorner c, int variance) const;
    void splitPatch(BinTriPatch* patch);
    void split(BinTree* tri, PatchCorner apex, PatchCorner left, PatchCorner right, int node);
    void calcBoundingBox();
    int gridIndex(int x, int z) const;

    // Drawing.
    bool drawRoot(BinTree* root, PatchCorner apex, PatchCorner left, PatchCorner right);
    void drawTriangleRec2(BinTree* tri, std::uint16_t iApex, std::uint16_t iLeft, std::uint16_t iRight,
        PatchCorner apex, PatchCorner left, PatchCorner right);
    std::uint16_t addVertex(PatchCorner corner, float height);
    void setTextureScales(rend::ITexture2D* texture);

    SmartPtr<RoamTerrainTemplate> mTemplate;
    LocalBoundingBox mBoundingBox;
    Water mWater;
    float mWaterLevel = 70;
    float mSeaFloorLevel = 5;
    Frustum mFrustum;
    Mat4 mViewMatrix;
    Vec3 mEye{0, 0, 0};
    int mCameraPatchX = 0, mCameraPatchZ = 0;
    BinTriPatch* mCurrentPatch = nullptr;
    const std::uint8_t* mCurrentVariance = nullptr;
    float mQuality = 0;
    bool mInitialised = false;
    int mVarianceSize = 0;
    std::vector<BinTriPatch> mPatches;
    int mPatchesPerSide = 0;
    std::vector<BinTriPatch> mDynamicPatches;
    int mFreeDynamicPatches = 0;
    int mDynamicPatchCount = 0;
    std::vector<BinTriPatch*> mPatchGrid;
    int mPatchGridSize = 0;
    std::vector<BinTriPatch*> mVisiblePatches;
    int mVisibleCount = 0;
    int mTargetTriCount = 0;
    int mMaxTriCount = 0;
    float mFarDist = 0, mNearDist = 0;
    float mFov = 0, mAspect = 0;
    int mPatchRadius = 0;
    float mVarianceBias = 1.0f;
    float mMinQuality = 0.0005f;
    float mTextureLodRange = 2000.0f;
    int mTexOffsetX = 0, mTexOffsetY = 0;
    std::string mTexBaseName = "gw";
    // A standing camera keeps the last frame's tessellation while nothing it was made from changed, the
    // threshold had settled and the pool's nodes are still the ones it took.
    bool mTessellationValid = false;
    bool mQualitySettled = false;
    unsigned int mPoolGeneration = 0;

    // Drawing state.
    int mIndexTriangles = 0;
    float mTexelOffset = 0;
    float mTexScaleU = 0, mTexScaleV = 0;
    float mDetailScaleU = 0, mDetailScaleV = 0;
    SmartPtr<rend::ITexture2D> mDetailTexture;
    int mVertexCount = 0;
    unsigned char* mVertexData = nullptr;
    std::uint16_t* mIndexData = nullptr;
    int mVertexCapacity = kMaxRootVertices;
    SmartPtr<rend::IVertexBlock> mVertexBlock;
    SmartPtr<rend::IIndexBlock> mIndexBlock;
};

}  // namespace quor::tal2::geom
