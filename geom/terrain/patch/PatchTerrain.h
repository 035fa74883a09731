#pragma once
// The patch terrain: the level terrain made from a patch terrain template. Its square height map is cut
// into cells of 16 x 16 sample intervals, grouped 4 x 4 into patches with a colour texture and lightmap
// shadow bits; a material map and a water surface go with it. It answers every terrain query and the
// collision of a moving point; it installs itself as the current terrain at the end of init.
//
// The server build keeps only what the queries need: no cell geometries, caches, cells, patches or
// textures, and full light everywhere.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/IGeometry.h"
#include "geom/api/ILightSampling.h"
#include "geom/api/ITerrain.h"
#include "geom/terrain/patch/PatchCell.h"
#include "geom/terrain/patch/WaterPatch.h"
#include "rend/api/ITexture2D.h"

namespace quor::tal2::rend {
class IRenderStates;
}

#include <cstdint>
#include <map>
#include <memory>
#include <vector>


namespace quor::tal2::geom {



class PatchCellBlock;
class PatchCellCache;
class PatchCellGeometry;
class PatchTerrainTemplate;

class PatchTerrain : public RefCounted<ITerrain, IGeometry, IVectorCollider, ILightSampleable2> {
public:
    // Starts with one reference and the 26 cell geometries; init loads it.
    explicit PatchTerrain(PatchTerrainTemplate* terrainTemplate);

    // Loads the height map, cells, patches with their shadow bits, material map and textures from the
    // template, installs the terrain as the current one (handing it the creation reference) and sets up
    // the water. False, with the reason on the error channel for settings it cannot use, when it cannot.
    bool init();
    // Installs a null terrain and drops everything init loaded (the geometries and settings stay).
    void clear();

    IBase* queryInterface(unsigned int iid) override;

    // --- ITerrain
    float getSizeX() const override { return static_cast<float>(mWorldSize); }
    float getSizeZ() const override { return static_cast<float>(mWorldSize); }
    void setDebugRLEenabled(bool on) override { mDebugRLE = on; }
    bool getDebugRLEenabled() override { return mDebugRLE; }
    void setShadowAmbient(const Vec3& colour) override { mShadowAmbient = colour; }
    Vec3& getShadowAmbient() override { return mShadowAmbient; }
    void setShadowBorderFadeTime(float seconds) override { mShadowBorderFadeTime = seconds; }
    float getShadowBorderFadeTime() override { return mShadowBorderFadeTime; }
    void setShadowSamplingCullY(float altitude) override { mShadowSamplingCullY = altitude; }
    float getShadowSamplingCullY() override { return mShadowSamplingCullY; }
    WaterPatch* getWaterPatches() override { return &mWater; }
    void setShadowStaticObjectsCullBox(const Vec3& extents) override { mShadowStaticObjectsCullBox = extents; }
    Vec3& getShadowStaticObjectsCullBox() override { return mShadowStaticObjectsCullBox; }
    float getIntensity(const Vec3& position) override;
    float getHeight(float x, float z) const override;
    float getAltitude(const Pos3& position) const override;
    int getMaterial(float x, float z) const override;
    void getNormal(float x, float z, Vec3& normal) const override;
    float getHeightAndNormal(float x, float z, Vec3& normal) const override;
    float getSlope(float x, float z) const override;
    float getWaterLevel(float, float) const override { return mWater.getWaterLevel(); }
    void setWaterLevel(float height) override { mWater.setWaterLevel(height); }
    bool getWaterVisible() override { return mWaterVisible; }
    float getXZScale() const override { return mXZScale; }
    void setLightVector(const Vec3& direction) override { mWater.setLightVector(direction); }
    void getShadowCells(rend::IRenderView* view, rend::IRenderView* second, TerrainCells& cells) override;
    void getShadowCellsNew(rend::IRenderView* view, fx::Shadow& shadow) override;
    void drawShadowCells(const TerrainCells& cells, rend::IRenderView* view, rend::IRenderContext* context) override;
    void drawLowestLod(rend::IRenderView* view, rend::IRenderContext* context, unsigned int level) override;
    void drawWater(rend::IRenderView* view, rend::IRenderContext* context) override;
    float getTextureLodFactor() override { return mTextureLodFactor; }
    void setTextureLodFactor(float factor) override { mTextureLodFactor = factor; }

    // --- IGeometry
    void draw(rend::IRenderView* view, rend::IRenderContext* context) override;
    int getSortMode() override { return GSMFrontToBack; }
    // Only without a render context.
    bool isSupported(rend::IRenderContext* context) { return context == nullptr; }
    IGeometryTemplate* getTemplate() override;
    const LocalBoundingBox& getBoundingBox() override { return mBoundingBox; }
    float getRadius() override { return static_cast<float>(mWorldSize) * 0.5f; }
    void setTransformation(const Mat4&) override {}
    void setIntensity(float, float) override {}

    // --- IVectorCollider: the first hit of the segment with the height field (the transformation's
    // translation shifts the depth only).
    bool getDistanceToGeometry(bool flag, const Mat4& transformation, const Vec3& start, const Vec3& vector,
        Vec3& normal, Vec3& point, float& facing, float& depth, float& distance, int* material) override;

    // --- ILightSampleable2
    bool isActive() override { return true; }
    ILightSampling2* begin() override;
    bool end(ILightSampling2* sampling) override;

    // While on, getHeightAndNormal interpolates the vertex normals (light sampling reads them so).
    void setSmoothNormals(bool on) { mSmoothNormals = on; }
    PatchTerrainTemplate* getPatchTemplate() const { return mTemplate.get(); }
    unsigned int getPatchesPerSide() const { return mPatchesPerSide; }
    unsigned int getCellsPerSide() const { return mCellsPerSide; }
    Patch* getPatch(unsigned int x, unsigned int z) const;
    PatchCell* getCell(unsigned int x, unsigned int z) const;
    PatchCellCache* getCache(unsigned int level) const { return level < 4 ? mCaches[level].get() : nullptr; }
    // The geometry of a code; null for a code that does not exist (and always in the server build).
    const PatchCellGeometry* getGeometry(unsigned int code) const;
    rend::ITexture2D* getDetailTexture() const { return mDetailTexture.get(); }
    rend::ITexture2D* getDefaultTexture() const { return mDefaultTexture.get(); }
    const Mat4& getWorldMatrix() const { return mWorldMatrix; }
    float getTextureScale() const { return mTextureScale; }

    // The level of detail of a cell at that squared distance: 3 fov d^2 / lodDistance^2, truncated, 0 to 3.
    unsigned int levelOfDetail(float fieldOfView, float distanceSquared) const;
    // The visible patches of this frame, each with its blocks (both lists pushed to the front), their
    // gathered flags set. A level from 0 to 3 takes every block from that level's cache; -1 chooses each
    // cell's level by its distance.
    Patch* gatherVisibleCells(rend::IRenderView* view, int level = -1);
    // The blocks of the cells under the shadow, in visiting order.
    void gatherShadowCells(rend::IRenderView* view, const fx::Shadow& shadow, std::vector<PatchCellBlock*>& blocks);
    // The texture fading of a block seen from the camera: (d^2 - r^2) / textureLodFactor^2 from 0 to 1 for the
    // distance d to its cell's centre and the cell's radius r; 0 at level 0.
    float distanceFactor(const PatchCellBlock& block, const Vec3& camera) const;

    // The average intensity of a DXT1 block (8 bytes: two 5-6-5 colours, 32 bits of 2-bit indexes), by
    // 0.3 red + 0.59 green + 0.11 blue of its four-colour palette.
    static float blockIntensity(const unsigned char* block);

private:
    ~PatchTerrain() override;

    // The height-map samples the queries read, wrapping at the side; one sample of 0 for an empty map.
    struct Samples {
        const std::uint16_t* data;
        int mask = 0;
        int shift = 0;
        float at(int i, int k) const { return data[((k & mask) << shift) + (i & mask)]; }
    };
    // These four are inline in the queries' file, the only one that calls them: one query is a few
    // nanoseconds, and a call more shows.
    Samples samples() const;
    // The cell triangle under (x, z): its height there and its rises per sample along x and z, in raw
    // height units.
    struct Triangle {
        float height, dx, dz;
    };
    Triangle triangleAt(const Samples& samples, float x, float z) const;
    // In world units; a height of exactly 0 is the template's sea floor.
    float heightOf(const Triangle& triangle) const;
    void normalOf(const Triangle& triangle, Vec3& normal) const;
    // What init loaded, dropped (the geometries, the default texture and the settings stay).
    void dropLoaded();
    // Checks the settings and the map: false (reported) when the terrain cannot be made from them.
    bool takeSizes(int mapSide);
    bool loadMaterialMap();
    void makePatches();
    float lightmapIntensity(Patch& patch, float u, float v);
    void getPhongInterpolation(float x, float z, Vec3& normal) const;
    // Calls visit(cell, x, z, shifted centre, length of the copy's offset) for every candidate cell of the
    // square of cells from (lowX, lowZ) to (highX, highZ) that does not lie under the water.
    template <class Visit>
    void forEachCandidate(int lowX, int highX, int lowZ, int highZ, Visit&& visit);
    // Fills the block with the geometry of the code, kept in the block; false when it holds none.
    bool buildBlock(PatchCellBlock& block, unsigned int code);
    void setPassStates(rend::IRenderStates& states, bool withContext);

    SmartPtr<PatchTerrainTemplate> mTemplate;
    WaterPatch mWater;
    unsigned int mCellsPerSide = 0, mCellMask = 0, mCellShift = 0;
    unsigned int mPatchesPerSide = 0, mPatchShift = 0;
    unsigned int mSamplesPerPatch = 0;
    unsigned int mPatchExtentX = 0, mPatchExtentZ = 0;
    unsigned int mCellsPerPatch = 0, mCellsPerPatchShift = 0;
    unsigned int mWorldSize = 0;
    float mInvWorldSize = 0;
    float mYScale = 0;
    float mXZScale = 0, mInvXZScale = 0;
    float mTextureScale = 0;
    float mTextureLodFactor = 0;
    bool mDebugRLE = false;
    Vec3 mShadowAmbient{10, 10, 10};
    Vec3 mShadowStaticObjectsCullBox{5, 5, 5};
    float mShadowBorderFadeTime = 0.5f;
    float mShadowSamplingCullY = 15;
    bool mSmoothNormals = false;
    std::unique_ptr<PatchCellCache> mCaches[4];
    std::map<std::uint16_t, std::unique_ptr<PatchCellGeometry>> mGeometries;
    std::vector<PatchCell> mCells;
    std::vector<Patch> mPatches;
    LocalBoundingBox mBoundingBox;
    std::vector<std::uint8_t> mMaterialData;
    int mMaterialSize = 0;
    float mMaterialCellSize = 0, mInvMaterialCellSize = 0;
    SmartPtr<rend::ITexture2D> mDetailTexture;
    bool mWaterVisible = false;
    SmartPtr<rend::ITexture2D> mDefaultTexture;
    Mat4 mWorldMatrix;
};

// The folder of a texture base name: the part before its last "/" (or, without one, its last "\"); the
// whole name when it has neither.
std::string texBaseFolder(const std::string& texBaseName);

// The patch terrain a template created last; cleared when that terrain or any patch terrain template
// goes. No reference is held.
extern PatchTerrain* lastPatchTerrain;

}  // namespace quor::tal2::geom
