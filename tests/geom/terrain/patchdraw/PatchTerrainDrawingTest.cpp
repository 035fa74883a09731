// Drawing the patch terrain against the recording device: which cells a view and a shadow gather, their
// levels of detail and stitching, the texture fading, the states of the ground pass, the fixed-level and
// shadow drawing, and the water's view distance.
#include "fx/api/Shadow.h"
#include "geom/terrain/patchdraw/PatchCellGeometry.h"
#include "platform/mac/D3D8.h"
#include "tests/geom/terrain/patchdraw/PatchDrawFixture.h"
#include "tests/support/GamePaths.h"
#include "world/object/Object.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace quor::tal2::geom {
namespace {

using tarvos::test::FakeRenderContext;

class PatchTerrainDrawingTest : public ::testing::Test, public tarvos::test::PatchDrawFixture {
protected:
    PatchCellBlock* blockAt(PatchTerrain& terrain, unsigned int x, unsigned int z) {
        PatchCell* cell = drawing(&terrain).getCell(x, z);
        return cell->mBlocks[cell->mLastLevel];
    }
};

TEST_F(PatchTerrainDrawingTest, LevelOfDetailGrowsWithDistanceAndNarrowsWithZoom) {
    PatchTerrain* terrain = makeDrawn(64, 256);
    ASSERT_NE(terrain, nullptr);
    struct Case {
        float fov, distance;
        unsigned int level;
    };
    const Case cases[] = {{1.0f, 200, 0}, {1.0f, 300, 1}, {1.0f, 400, 1}, {1.0f, 410, 2}, {1.0f, 501, 3},
        {1.0f, 1e6f, 3}, {0.5f, 410, 1}, {0.5f, 300, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(drawing(terrain).levelOfDetail(c.fov, c.distance * c.distance), c.level)
            << c.fov << " " << c.distance;
}

TEST_F(PatchTerrainDrawingTest, CellsWhollyUnderTheWaterAreNotGathered) {
    // yScale 128: a raw sample of 120 is 60 units high, 121 is 60.5. Cell (0, 0) tops at 60, cell (1, 0) at
    // 60.5 (their shared edge stays 60); the rest stand at 100.
    auto height = [](int x, int z) {
        if (z > 16)
            return 200;
        return x < 16 ? 120 : x == 20 ? 121 : x <= 32 ? 120 : 200;
    };
    PatchTerrain* terrain = make(samples(64, height), [](PatchTerrainTemplate& t) {
        t.worldSize = 256;
        t.yScale = 128;
        t.texBaseName = tarvos::test::gamePath("t");
    });
    ASSERT_NE(terrain, nullptr);
    ASSERT_EQ(drawing(terrain).getCell(0, 0)->mTop, 60.0f);
    ASSERT_EQ(drawing(terrain).getCell(1, 0)->mTop, 60.5f);
    view->look(Vec3(128, 300, -100), Vec3(0, -300, 228));
    for (float water : {70.0f, 0.0f}) {
        SCOPED_TRACE(water);
        terrain->setWaterLevel(water);
        const auto cells = gathered(drawing(terrain).gatherVisibleCells(view.get()));
        EXPECT_EQ(cells.count({0, 0}), water == 0 ? 1u : 0u);
        EXPECT_EQ(cells.count({1, 0}), 1u);
        EXPECT_EQ(cells.count({2, 2}), 1u);
    }
}

TEST_F(PatchTerrainDrawingTest, CopiesBeyondTheEdgeShowTheOppositeCells) {
    PatchTerrain* terrain = makeDrawn(64, 64);
    ASSERT_NE(terrain, nullptr);
    // At the corner, looking back over the origin: cells -1 show cells 3, one terrain width away.
    view->look(Vec3(2, 20, 2), Vec3(-1, -1, -1));
    Patch* patches = drawing(terrain).gatherVisibleCells(view.get());
    bool sawCopy = false;
    for (Patch* patch = patches; patch; patch = patch->mNext)
        for (PatchCellBlock* block = patch->mVisibleBlocks; block; block = block->mNextInPatch)
            if (block->mX == -1 && block->mZ == -1) {
                sawCopy = true;
                EXPECT_EQ(block->mCell, drawing(terrain).getCell(3, 3));
            }
    gathered(patches);
    EXPECT_TRUE(sawCopy);
}

TEST_F(PatchTerrainDrawingTest, BlocksAreStitchedToCoarserAndFinerNeighbours) {
    // Cells 16 units wide; with lodDistance 30 the camera at (20, 0, 42) sees cell (1, 1) at level 1, its right
    // neighbour at level 2 and the one below it at level 0.
    PatchTerrain* terrain = makeDrawn(64, 64, 0, [](PatchTerrainTemplate& t) { t.lodDistance = 30; });
    ASSERT_NE(terrain, nullptr);
    // A short view: no copy of the three cells beyond the terrain's edges is seen, whose levels would count.
    view = SmartPtr<tarvos::test::FakeRenderView>(new tarvos::test::FakeRenderView(1.0f, 28));
    view->look(Vec3(20, 0.5f, 42), Vec3(10, -0.5f, -14));
    terrain->draw(view.get(), nullptr);
    ASSERT_NE(blockAt(*terrain, 1, 1), nullptr);
    EXPECT_EQ(blockAt(*terrain, 1, 1)->mLevel, 1u);
    EXPECT_EQ(blockAt(*terrain, 2, 1)->mLevel, 2u);
    EXPECT_EQ(blockAt(*terrain, 1, 2)->mLevel, 0u);
    EXPECT_EQ(blockAt(*terrain, 1, 1)->mCode, 0x0209u);
    EXPECT_EQ(blockAt(*terrain, 1, 2)->mCode, 0x0101u);  // its right neighbour is coarser; none below is seen
}

TEST_F(PatchTerrainDrawingTest, TextureFadingFollowsTheDistanceBeyondTheCell) {
    PatchTerrain* terrain = makeDrawn(64, 256);
    ASSERT_NE(terrain, nullptr);
    ASSERT_EQ(terrain->getTextureLodFactor(), 1900.0f);
    PatchCell cell;
    cell.mCenter.set(1000, 0, 0);
    cell.mRadius = 50;
    struct Case {
        unsigned int level;
        Vec3 camera;
        float factor;
    };
    const Case cases[] = {{1, Vec3(0, 0, 0), (1000000.0f - 2500) / (1900.0f * 1900)}, {0, Vec3(0, 0, 0), 0},
        {2, Vec3(1010, 0, 0), 0}, {3, Vec3(-5000, 0, 0), 1}};
    for (const Case& c : cases) {
        PatchCellBlock* block = drawing(terrain).getCache(c.level)->getCellBlock(cell, 100, 100, c.level);
        EXPECT_NEAR(drawing(terrain).distanceFactor(*block, c.camera), c.factor, 1e-6f) << c.level;
    }
    EXPECT_NEAR(drawing(terrain).distanceFactor(*drawing(terrain).getCache(1)->getCellBlock(cell, 100, 100, 1),
                    Vec3(0, 0, 0)),
        0.276f, 5e-4f);
    cell.mBlocks[0] = cell.mBlocks[1] = cell.mBlocks[2] = cell.mBlocks[3] = nullptr;
}

TEST_F(PatchTerrainDrawingTest, TheGroundPassSetsItsStatesAndGivesThemBack) {
    struct Case {
        const char* what;
        bool detail, cull, context;
    };
    const Case cases[] = {{"detail texture, culling", true, true, false}, {"no detail, no culling", false, false, false},
        {"a render context", true, true, true}};
    const unsigned int bias = std::bit_cast<unsigned int>(-1.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        textures->refuseLoads = !c.detail;
        PatchTerrain* terrain = makeDrawn(64, 64, 0, [&](PatchTerrainTemplate& t) { t.detailTexName = "detail"; });
        ASSERT_NE(terrain, nullptr);
        terrain->getPatchTemplate()->cullBackFaces = c.cull;
        view->look(Vec3(32, 10, -20), Vec3(0, -10, 50));
        device.clearLog();
        renderer->distanceFactors.clear();
        FakeRenderContext context;
        terrain->draw(view.get(), c.context ? &context : nullptr);
        const auto logged = [&](const std::string& line) {
            const auto lines = device.log();
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        };
        EXPECT_EQ(logged("SetRenderState CULLMODE 1"), !c.cull && !c.context);
        EXPECT_EQ(logged("SetTextureStageState 1 COLOROP 8"), c.detail && !c.context);
        EXPECT_EQ(logged("SetTexture 1 detail"), c.detail && !c.context);
        // Stage 2 is switched off behind the detail texture (and given back its default, off, at the pop).
        EXPECT_EQ(logged("SetTextureStageState 2 COLOROP 1"), c.detail && !c.context);
        if (!c.detail && !c.context) {
            EXPECT_TRUE(logged("SetTextureStageState 1 COLOROP 1"));
        }
        EXPECT_EQ(logged("SetTexture 0 t00x00"), c.detail && !c.context);
        EXPECT_EQ(logged("SetTextureStageState 0 ADDRESSU 3"), !c.context);
        EXPECT_TRUE(logged("SetTextureStageState 1 MIPMAPLODBIAS " + std::to_string(bias)));
        EXPECT_TRUE(logged("SetTransform WORLD"));
        // Every block drew with a fading factor; the last one set is the reset.
        ASSERT_FALSE(drawnTriangles().empty());
        ASSERT_EQ(renderer->distanceFactors.size(), drawnTriangles().size() + 1);
        EXPECT_EQ(renderer->distanceFactors.back(), -1.0f);
        // All given back: the stack was popped.
        EXPECT_EQ(device.renderState(D3DRS_CULLMODE), D3DCULL_CCW);
        EXPECT_EQ(device.stageState(1, D3DTSS_MIPMAPLODBIAS), 0u);
        EXPECT_EQ(device.stageState(0, D3DTSS_ADDRESSU), static_cast<DWORD>(D3DTADDRESS_WRAP));
        renderer->calls.clear();
    }
}

TEST_F(PatchTerrainDrawingTest, FixedLevelDrawingFillsBlocksOfThatLevel) {
    PatchTerrain* terrain = makeDrawn(64, 4096);
    ASSERT_NE(terrain, nullptr);
    // Far cells (1024 units wide) that the normal drawing would give level 3.
    view = SmartPtr<tarvos::test::FakeRenderView>(new tarvos::test::FakeRenderView(1.0f, 3000));
    view->look(Vec3(2048, 3000, -2000), Vec3(0, -3000, 4048));
    struct Case {
        unsigned int level;
        int triangles;
    };
    for (const Case& c : {Case{0, 512}, Case{3, 8}, Case{1, 128}}) {
        SCOPED_TRACE(c.level);
        renderer->calls.clear();
        terrain->drawLowestLod(view.get(), nullptr, c.level);
        const std::vector<int> drawn = drawnTriangles();
        ASSERT_FALSE(drawn.empty());
        for (int triangles : drawn)
            EXPECT_EQ(triangles, c.triangles);
        EXPECT_EQ(renderer->distanceFactors.back(), -1.0f);
    }
}

TEST_F(PatchTerrainDrawingTest, ShadowCellsDrawTheirLevelsGeometryWhenTheFrameBuiltNone) {
    PatchTerrain* terrain = makeDrawn(64, 64, 0, [](PatchTerrainTemplate& t) { t.lodDistance = 30; });
    ASSERT_NE(terrain, nullptr);
    SmartPtr<world::CompositeObject> caster(new world::CompositeObject(nullptr));
    caster->setAbsolutePosition(Pos3(24, 0, 24));
    fx::Shadow shadow;
    shadow.mObject = caster.get();
    shadow.mRadius = 4;
    view = SmartPtr<tarvos::test::FakeRenderView>(new tarvos::test::FakeRenderView(1.0f, 28));
    view->look(Vec3(20, 0.5f, 42), Vec3(10, -0.5f, -14));

    // Gathered for the shadow only: nothing built them this frame.
    terrain->getShadowCellsNew(view.get(), shadow);
    ASSERT_FALSE(shadow.mCells.empty());
    renderer->calls.clear();
    terrain->drawShadowCells(shadow.mCells, view.get(), nullptr);
    EXPECT_FALSE(drawnTriangles().empty());
    for (std::uintptr_t handle : shadow.mCells) {
        auto* block = reinterpret_cast<PatchCellBlock*>(handle);
        ASSERT_NE(block->mBuiltGeometry, nullptr);
        EXPECT_EQ(block->mCode, PatchCellGeometry::levelCode(block->mLevel));
    }

    // Drawn by the terrain first: the shadow keeps the frame's stitching.
    terrain->draw(view.get(), nullptr);
    shadow.mCells.clear();
    terrain->getShadowCellsNew(view.get(), shadow);
    terrain->drawShadowCells(shadow.mCells, view.get(), nullptr);
    EXPECT_EQ(blockAt(*terrain, 1, 1)->mCode, 0x0209u);
}

TEST_F(PatchTerrainDrawingTest, WaterDrawsWithAViewDistanceOfAtLeast200) {
    PatchTerrain* terrain = makeDrawn(64, 256, 0, [](PatchTerrainTemplate& t) { t.waterLevel = 70; });
    ASSERT_NE(terrain, nullptr);
    view->viewDistance = 150;
    terrain->drawWater(view.get(), nullptr);
    EXPECT_TRUE(terrain->getWaterVisible());
    EXPECT_EQ(view->viewDistances, (std::vector<float>{200, 150}));
    EXPECT_EQ(view->viewDistance, 150.0f);
    terrain->draw(view.get(), nullptr);
    EXPECT_FALSE(terrain->getWaterVisible());

    FakeRenderContext context;
    terrain->drawWater(view.get(), &context);
    EXPECT_FALSE(terrain->getWaterVisible());
    terrain->setWaterLevel(0);
    terrain->drawWater(view.get(), nullptr);
    EXPECT_FALSE(terrain->getWaterVisible());
    EXPECT_EQ(view->viewDistances.size(), 2u);
}

}  // namespace
}  // namespace quor::tal2::geom
