#pragma once
// The patch terrain's water: a sheet at the water level in cells of 256 x 256 world units over the
// terrain, repeated without end around the camera. A cell where the ground is above the water everywhere
// is dry and never drawn; every other cell has a vertex block whose colours and alpha follow the water
// depth at each vertex, from a shallow to a deep colour. All cells share one grid, drawn with the water
// render shader whose passes the template's patch shader builder sets. It is part of the terrain's drawing
// half: the terrain keeps the water level its queries answer.
#include "core/Matrix4.h"
#include "core/SmartPtr.h"
#include "core/Vector.h"
#include "geom/terrain/patchdraw/PatchCell.h"
#include "rend/api/IShader.h"

#include <vector>

namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::tal2::geom {

class PatchTerrainTemplate;

// Vertex formats of the shared grids and the coloured cells.
inline constexpr unsigned int kWaterVertexFormat = 0x411;
inline constexpr unsigned int kWaterVertexATIFixFormat = 0x2411;
inline constexpr unsigned int kWaterColorVertexFormat = 0x451;
inline constexpr unsigned int kWaterColorVertexBytes = 36;

// The cell grids of the two detail levels: vertices per side, their spacing in world units, and texture
// coordinate units per vertex step.
struct WaterGrid {
    unsigned int side, spacing, texStep;
};
inline constexpr WaterGrid kWaterGrids[2] = {{17, 16, 1}, {9, 32, 2}};

class WaterPatch {
public:
    struct VisibleCell {
        PatchWaterCell* cell;
        Mat4 matrix;
    };

    WaterPatch() = default;
    ~WaterPatch();
    WaterPatch(const WaterPatch&) = delete;
    WaterPatch& operator=(const WaterPatch&) = delete;

    // Takes the template, the level and the wave height, makes and tests the cells over the terrain, the
    // shared grids and the water shader. True.
    bool init(PatchTerrainTemplate* terrainTemplate, float waterLevel, float waveHeight, unsigned int cellsPerSide,
        unsigned int cellShift, float inverseXZScale, float xzScale, float yScale);
    float getWaterLevel() const { return mWaterLevel; }
    // Moves or re-tests no cell.
    void setWaterLevel(float height) { mWaterLevel = height; }
    float getWaveHeight() const { return mWaveHeight; }
    // To the template's shader builder, when it holds one.
    void setLightVector(const Vec3& direction);
    // Recolours every wet cell after a colour, alpha or depth change.
    void commitWaterSettings();

    // The tiles of the sheet this view sees; returns null.
    PatchWaterCell* getWaterVisibleWaterCells(rend::IRenderView* view);
    // Draws the tiles the last getWaterVisibleWaterCells found.
    void draw(rend::IRenderView* view, PatchWaterCell* cell, float yScale, float xzScale, float inverseXZScale);
    // Whether the cell is dry: all its 289 grid points have ground above the water.
    void calcData(PatchWaterCell* cell, float, float);
    // Colours the cell's vertex block by depth, making the block when it has none.
    void fillColorVertexBlock(PatchWaterCell* cell, float, float);
    // Copies the shared grid into the cell's block, once.
    void fillColorVertexBlockWithStaticGeom(PatchWaterCell* cell, unsigned int detailLevel);
    // Fills the shared grids, once per water patch; count receives the vertices written.
    void fillDynamicVertexBlock(float, float, unsigned int& count);

    unsigned int getCellsPerSide() const { return mCellsPerSide; }
    PatchWaterCell* getCell(unsigned int x, unsigned int z) {
        return x < mCellsPerSide && z < mCellsPerSide ? &mCells[x + z * mCellsPerSide] : nullptr;
    }
    const std::vector<VisibleCell>& getVisibleCells() const { return mVisibleCells; }
    rend::IShader* getShader() const { return mShader.get(); }

    Vec3 deepColor{0.3f, 0.3f, 0.3f};
    Vec3 shallowColor{1, 1, 1};
    float waterAlphaDepth = 1.7f;
    // 0 to 255: the alpha where the ground is above the water.
    int waterShallowAlpha = 0;
    float waterColorDepth = 5;
    bool useATIWin98Fix = false;

private:
    // Tries the lock a few times; false leaves the block as it is for this frame.
    static bool lockBlock(rend::IVertexBlock& block, void** data);
    void makeSharedBlocks();
    // The cell a tile of the endless sheet shows; null without cells.
    PatchWaterCell* cellOfTile(int tx, int tz);

    PatchTerrainTemplate* mTemplate = nullptr;
    float mWaterLevel = 0;
    float mWaveHeight = 0;
    std::vector<VisibleCell> mVisibleCells;
    unsigned int mIndexCounts[2] = {0, 0};
    std::vector<PatchWaterCell> mCells;
    unsigned int mCellsPerSide = 0;
    SmartPtr<rend::IShader> mShader;
    SmartPtr<rend::IIndexBlock> mIndexBlocks[2];
    SmartPtr<rend::IVertexBlock> mVertexBlocks[2];
    // The layout the shared grids were made with.
    bool mATIFixLayout = false;
    bool mSharedFilled = false;
};

}  // namespace quor::tal2::geom
