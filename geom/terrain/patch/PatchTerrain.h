#pragma once
// The patch terrain: the level terrain made from a patch terrain template. Its square height map is cut
// into cells of 16 x 16 sample intervals, grouped 4 x 4 into patches with a colour texture and lightmap
// shadow bits; a material map and a water surface go with it. It answers every terrain query and the
// collision of a moving point; it installs itself as the current terrain at the end of init.
//
// The cells, patches, textures and water, their drawing and the light the lightmaps give are its drawing
// half's, which the patch terrain drawer makes (geom/base/GeometryDrawers.h). The dedicated server has no
// drawer: its terrains keep only what the queries need and have full light everywhere.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/IGeometry.h"
#include "geom/api/ILightSampling.h"
#include "geom/api/ITerrain.h"
#include "geom/base/GeometryDrawers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quor::tal2::geom {

class PatchTerrainTemplate;

class PatchTerrain : public RefCounted<ITerrain, IGeometry, IVectorCollider, ILightSampleable2> {
public:
    // Starts with one reference and its drawing half; init loads it.
    explicit PatchTerrain(PatchTerrainTemplate* terrainTemplate);

    // Loads the height map and the material map from the template, then the drawing half (cells, patches
    // with their shadow bits, textures, water), and installs the terrain as the current one (handing it the
    // creation reference). False, with the reason on the error channel for settings it cannot use, when it
    // cannot.
    bool init();
    // Installs a null terrain and drops everything init loaded (the settings stay).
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
    // The drawing half's water; null without one.
    WaterPatch* getWaterPatches() override { return mDrawing->getWater(); }
    void setShadowStaticObjectsCullBox(const Vec3& extents) override { mShadowStaticObjectsCullBox = extents; }
    Vec3& getShadowStaticObjectsCullBox() override { return mShadowStaticObjectsCullBox; }
    float getIntensity(const Vec3& position) override { return mDrawing->getIntensity(position); }
    float getHeight(float x, float z) const override;
    float getAltitude(const Pos3& position) const override;
    int getMaterial(float x, float z) const override;
    void getNormal(float x, float z, Vec3& normal) const override;
    float getHeightAndNormal(float x, float z, Vec3& normal) const override;
    float getSlope(float x, float z) const override;
    bool exceedsSlope(float x, float z, int count, float step, float limit) const override;
    float getWaterLevel(float, float) const override { return mWaterLevel; }
    // Moves the water of the drawing half too.
    void setWaterLevel(float height) override;
    bool getWaterVisible() override { return mDrawing->getWaterVisible(); }
    float getXZScale() const override { return mXZScale; }
    void setLightVector(const Vec3& direction) override { mDrawing->setLightVector(direction); }
    void getShadowCells(rend::IRenderView* view, rend::IRenderView* second, TerrainCells& cells) override {
        mDrawing->getShadowCells(view, second, cells);
    }
    void getShadowCellsNew(rend::IRenderView* view, fx::Shadow& shadow) override {
        mDrawing->getShadowCellsNew(view, shadow);
    }
    void drawShadowCells(const TerrainCells& cells, rend::IRenderView* view, rend::IRenderContext* context) override {
        mDrawing->drawShadowCells(cells, view, context);
    }
    void drawLowestLod(rend::IRenderView* view, rend::IRenderContext* context, unsigned int level) override {
        mDrawing->drawLowestLod(view, context, level);
    }
    void drawWater(rend::IRenderView* view, rend::IRenderContext* context) override {
        mDrawing->drawWater(view, context);
    }
    float getTextureLodFactor() override { return mTextureLodFactor; }
    void setTextureLodFactor(float factor) override { mTextureLodFactor = factor; }

    // --- IGeometry
    void draw(rend::IRenderView* view, rend::IRenderContext* context) override { mDrawing->draw(view, context); }
    int getSortMode() override { return GSMFrontToBack; }
    IGeometryTemplate* getTemplate() override;
    const LocalBoundingBox& getBoundingBox() override { return mBoundingBox; }
    float getRadius() override { return static_cast<float>(mWorldSize) * 0.5f; }
    void setTransformation(const Mat4&) override {}
    void setIntensity(float, float) override {}

    // --- IVectorCollider: the first hit of the segment with the height field (the transformation's
    // translation shifts the depth only).
    bool getDistanceToGeometry(bool flag, const Mat4& transformation, const Vec3& start, const Vec3& vector,
        Vec3& normal, Vec3& point, float& facing, float& depth, float& distance, int* material) override;

    // --- ILightSampleable2: the drawing half's lightmaps.
    bool isActive() override { return true; }
    ILightSampling2* begin() override { return mDrawing->beginLightSampling(); }
    bool end(ILightSampling2* sampling) override { return mDrawing->endLightSampling(sampling); }

    // While on, getHeightAndNormal interpolates the vertex normals (light sampling reads them so).
    void setSmoothNormals(bool on) { mSmoothNormals = on; }
    PatchTerrainTemplate* getPatchTemplate() const { return mTemplate.get(); }
    // The drawing half: the null drawing when there was no drawer.
    IPatchTerrainDrawing& getDrawing() { return *mDrawing; }

    // The sizes init takes from the height map and the settings; 0 before.
    unsigned int getPatchesPerSide() const { return mPatchesPerSide; }
    unsigned int getCellsPerSide() const { return mCellsPerSide; }
    unsigned int getCellMask() const { return mCellMask; }
    unsigned int getCellShift() const { return mCellShift; }
    unsigned int getCellsPerPatchShift() const { return mCellsPerPatchShift; }
    unsigned int getSamplesPerPatch() const { return mSamplesPerPatch; }
    unsigned int getPatchExtentX() const { return mPatchExtentX; }
    unsigned int getPatchExtentZ() const { return mPatchExtentZ; }
    float getYScale() const { return mYScale; }
    float getInvXZScale() const { return mInvXZScale; }

private:
    ~PatchTerrain() override;

    // The height-map samples the queries read, wrapping at the side; one sample of 0 for an empty map.
    struct Samples {
        const std::uint16_t* data;
        int mask = 0;
        int shift = 0;
        float at(int i, int k) const { return data[((k & mask) << shift) + (i & mask)]; }
    };
    // These are inline in the queries' file, the only one that calls them: one query is a few
    // nanoseconds, and a call more shows.
    Samples samples() const;
    // The cell triangle under (x, z): its height there and its rises per sample along x and z, in raw
    // height units.
    struct Triangle {
        float height, dx, dz;
    };
    Triangle triangleAt(const Samples& samples, float x, float z) const;
    // Where (x, z) lies: its cell's low sample and the triangle of the cell (points of one triangle share
    // its slope).
    struct Place {
        int ix, iz;
        float fx, fz;
        bool even, upper;
    };
    Place placeOf(float x, float z) const;
    Triangle triangleOf(const Samples& samples, const Place& place) const;
    float slopeOf(const Triangle& triangle) const;
    // In world units; a height of exactly 0 is the template's sea floor.
    float heightOf(const Triangle& triangle) const;
    void normalOf(const Triangle& triangle, Vec3& normal) const;
    // What init loaded, dropped (the settings stay).
    void dropLoaded();
    // Checks the settings and the map: false (reported) when the terrain cannot be made from them.
    bool takeSizes(int mapSide);
    bool loadMaterialMap();
    void getPhongInterpolation(float x, float z, Vec3& normal) const;

    SmartPtr<PatchTerrainTemplate> mTemplate;
    std::unique_ptr<IPatchTerrainDrawing> mDrawing;
    float mWaterLevel = 0;
    unsigned int mCellsPerSide = 0, mCellMask = 0, mCellShift = 0;
    unsigned int mPatchesPerSide = 0, mPatchShift = 0;
    unsigned int mSamplesPerPatch = 0;
    unsigned int mPatchExtentX = 0, mPatchExtentZ = 0;
    unsigned int mCellsPerPatch = 0, mCellsPerPatchShift = 0;
    unsigned int mWorldSize = 0;
    float mInvWorldSize = 0;
    float mYScale = 0;
    float mXZScale = 0, mInvXZScale = 0;
    float mTextureLodFactor = 0;
    bool mDebugRLE = false;
    Vec3 mShadowAmbient{10, 10, 10};
    Vec3 mShadowStaticObjectsCullBox{5, 5, 5};
    float mShadowBorderFadeTime = 0.5f;
    float mShadowSamplingCullY = 15;
    bool mSmoothNormals = false;
    LocalBoundingBox mBoundingBox;
    std::vector<std::uint8_t> mMaterialData;
    int mMaterialSize = 0;
    float mMaterialCellSize = 0, mInvMaterialCellSize = 0;
};

// The folder of a texture base name: the part before its last "/" (or, without one, its last "\"); the
// whole name when it has neither.
std::string texBaseFolder(const std::string& texBaseName);

// The patch terrain a template created last; cleared when that terrain or any patch terrain template
// goes. No reference is held.
extern PatchTerrain* lastPatchTerrain;

}  // namespace quor::tal2::geom
