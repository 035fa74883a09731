#pragma once
// The drawing half of a patch terrain: the 26 cell geometries (a level of detail and its stitching each),
// the block caches of the four levels, the cells with their bounds, the patches with their colour textures
// and lightmap shadow bits, the detail and default textures, and the water. It gathers the cells a view or
// a projected shadow needs and draws them stitched and with texture fading, draws the water after the
// ground, gives the light of the ground from the shadow bits and the patch textures, and hands the lightmap
// ray tracer the terrain's samples.
#include "core/Matrix4.h"
#include "core/SmartPtr.h"
#include "geom/base/GeometryDrawers.h"
#include "geom/terrain/patchdraw/PatchCell.h"
#include "geom/terrain/patchdraw/WaterPatch.h"
#include "rend/api/ITexture2D.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace quor::tal2::rend {
class IRenderStates;
}

namespace quor::tal2::geom {

class PatchCellBlock;
class PatchCellCache;
class PatchCellGeometry;
class PatchTerrain;
class PatchTerrainTemplate;

class PatchTerrainDrawing final : public IPatchTerrainDrawing {
public:
    // The cell geometries; the template's back faces are drawn on the older ATI chips, whose culling the
    // terrain's winding upsets.
    explicit PatchTerrainDrawing(PatchTerrain& terrain);
    ~PatchTerrainDrawing() override;

    // The caches, cells, textures, patches with their shadow bits, and the water, from the terrain's sizes.
    void load() override;
    // All of it but the geometries and the default texture.
    void drop() override;
    float getIntensity(const Vec3& position) override;
    WaterPatch* getWater() override { return &mWater; }
    void setWaterLevel(float height) override { mWater.setWaterLevel(height); }
    void setLightVector(const Vec3& direction) override { mWater.setLightVector(direction); }
    bool getWaterVisible() override { return mWaterVisible; }
    void draw(rend::IRenderView* view, rend::IRenderContext* context) override;
    void drawLowestLod(rend::IRenderView* view, rend::IRenderContext* context, unsigned int level) override;
    void getShadowCells(rend::IRenderView* view, rend::IRenderView* second, TerrainCells& cells) override;
    void getShadowCellsNew(rend::IRenderView* view, fx::Shadow& shadow) override;
    void drawShadowCells(const TerrainCells& cells, rend::IRenderView* view, rend::IRenderContext* context) override;
    void drawWater(rend::IRenderView* view, rend::IRenderContext* context) override;
    ILightSampling2* beginLightSampling() override;
    bool endLightSampling(ILightSampling2* sampling) override;
    void mergeLightmaps(float scale, float threshold) override;

    PatchTerrain& getTerrain() const { return mTerrain; }
    Patch* getPatch(unsigned int x, unsigned int z) const;
    PatchCell* getCell(unsigned int x, unsigned int z) const;
    PatchCellCache* getCache(unsigned int level) const { return level < 4 ? mCaches[level].get() : nullptr; }
    // The geometry of a code; null for a code that does not exist.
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
    PatchTerrainTemplate& settings() const;
    void makePatches();
    float lightmapIntensity(Patch& patch, float u, float v);
    // Calls visit(cell, x, z, shifted centre, length of the copy's offset) for every candidate cell of the
    // square of cells from (lowX, lowZ) to (highX, highZ) that does not lie under the water.
    template <class Visit>
    void forEachCandidate(int lowX, int highX, int lowZ, int highZ, Visit&& visit);
    // Fills the block with the geometry of the code, kept in the block; false when it holds none.
    bool buildBlock(PatchCellBlock& block, unsigned int code);
    void setPassStates(rend::IRenderStates& states, bool withContext);

    PatchTerrain& mTerrain;
    WaterPatch mWater;
    std::unique_ptr<PatchCellCache> mCaches[4];
    std::map<std::uint16_t, std::unique_ptr<PatchCellGeometry>> mGeometries;
    std::vector<PatchCell> mCells;
    std::vector<Patch> mPatches;
    SmartPtr<rend::ITexture2D> mDetailTexture;
    SmartPtr<rend::ITexture2D> mDefaultTexture;
    Mat4 mWorldMatrix;
    float mTextureScale = 0;
    bool mWaterVisible = false;
};

// Makes a PatchTerrainDrawing for every patch terrain (the game's drawing module installs one).
class PatchTerrainDrawer final : public IPatchTerrainDrawer {
public:
    std::unique_ptr<IPatchTerrainDrawing> makeDrawing(PatchTerrain& terrain) override;
};

}  // namespace quor::tal2::geom
