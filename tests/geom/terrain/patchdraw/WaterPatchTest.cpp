// The patch terrain's water: its cells over the world and their dry test, the depth colours, recolouring,
// the endless sheet around the camera, and drawing the visible tiles with the water shader's passes.
#include "geom/terrain/patchdraw/PatchShaderBuilder.h"
#include "geom/terrain/patchdraw/WaterPatch.h"
#include "tests/geom/terrain/patchdraw/PatchDrawFixture.h"

#include <gtest/gtest.h>

namespace quor::tal2::geom {
namespace {

using tarvos::test::FakeVertexBlock;

class WaterPatchTest : public ::testing::Test, public tarvos::test::PatchDrawFixture {
protected:
    // yScale 256 makes a raw sample one world unit; side 64 over the world size.
    PatchTerrain* makeWater(float worldSize, float level, const std::function<int(int, int)>& height) {
        // The 64 samples per side spread over the world size, so they stand 64 units apart in a
        // world of 4096 and 16 apart in one of 1024.
        return make(samples(64, height), [&](PatchTerrainTemplate& t) {
            t.worldSize = worldSize;
            t.yScale = 256;
            t.waterLevel = level;
        });
    }
    // Colour bytes (red, green, blue, alpha) of a vertex of the cell's colour block.
    static std::vector<int> colourOf(const PatchWaterCell& cell, unsigned int vertex) {
        // The cell must have a colour block, which dry cells lack. A vertex takes 36 bytes, and
        // its colour starts at byte 24, behind three floats of position and three of normal.
        auto* block = static_cast<FakeVertexBlock*>(cell.mColorBlock.get());
        std::vector<int> bytes;
        for (unsigned int b = 0; b < 4; ++b)
            bytes.push_back(block->bytes[vertex * 36 + 24 + b]);
        return bytes;
    }
};

TEST_F(WaterPatchTest, CellsCoverTheWorldAndDryOnesGetNoColours) {
    // Ground at 100 below x = 1024 (samples 0 to 15), at 0 from there.
    PatchTerrain* terrain = makeWater(4096, 70, [](int x, int) { return x < 16 ? 100 : 0; });
    ASSERT_NE(terrain, nullptr);
    WaterPatch& water = *terrain->getWaterPatches();
    ASSERT_EQ(water.getCellsPerSide(), 16u);
    const Mat4& first = water.getCell(0, 0)->mTransformation;
    // A cell's matrix places vertex 0 of its grid, not the middle of the cell: cell (0, 0) runs
    // from 128 to 384, at the height of the water.
    EXPECT_EQ(Vec3(first(3, 0), first(3, 1), first(3, 2)), Vec3(128, 70, 128));
    struct Case {
        unsigned int x;
        bool dry;
    };
    // Cell 2's vertices run from 640 to 896, all on ground at 100 and so above the water at 70.
    // Cell 3's run from 896 to 1152, past 1024 where the ground drops to 0, so it must be wet.
    for (const Case& c : {Case{0, true}, Case{2, true}, Case{3, false}, Case{15, false}}) {
        for (unsigned int z : {0u, 15u}) {
            const PatchWaterCell& cell = *water.getCell(c.x, z);
            EXPECT_EQ(cell.mDry, c.dry) << c.x << "," << z;
            // A missing block goes together with mDry, so code that reaches for the colours has to
            // expect null in a dry cell.
            EXPECT_EQ(cell.mColorBlock != nullptr, !c.dry) << c.x << "," << z;
        }
    }
    EXPECT_NE(std::find(shaders->loads.begin(), shaders->loads.end(), "maps/WaterShader/Water"), shaders->loads.end());
}

TEST_F(WaterPatchTest, ColoursAndAlphaFollowTheDepth) {
    // Water cell (0, 0)'s vertex 0 stands on sample (2, 2), raised to 80; vertex 4 on sample (3, 2) at 70.
    auto height = [](int x, int z) { return x == 2 && z == 2 ? 80 : 70; };
    struct Case {
        float level;
        std::vector<int> colour;
    };
    // Colour runs from white to 0.3 grey over a depth of 5, alpha from 0 to 255 over 1.7, both cut
    // to whole bytes. At level 70.85 the depth is 0.85: colour (1 - 0.7 * 0.17) * 255 = 224, alpha
    // 0.5 * 255 = 127. At 72.5 alpha is already full, and at 79 the depth of 9 stops at the deep
    // colour.
    const Case cases[] = {{70.85f, {224, 224, 224, 127}}, {72.5f, {165, 165, 165, 255}}, {75, {76, 76, 76, 255}},
        {79, {76, 76, 76, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PatchTerrain* terrain = makeWater(4096, c.level, height);
        ASSERT_NE(terrain, nullptr);
        const PatchWaterCell& cell = *terrain->getWaterPatches()->getCell(0, 0);
        ASSERT_NE(cell.mColorBlock, nullptr);
        EXPECT_EQ(colourOf(cell, 4), c.colour);
        // The ground at 80 rises above all four levels, so the depth is negative here and has to
        // count as 0: the shallow colour and the shallow alpha.
        EXPECT_EQ(colourOf(cell, 0), (std::vector<int>{255, 255, 255, 0}));
    }
}

TEST_F(WaterPatchTest, CommittingRecoloursTheCellsBlocksInPlace) {
    PatchTerrain* terrain = makeWater(4096, 75, [](int x, int z) { return x == 2 && z == 2 ? 80 : 70; });
    ASSERT_NE(terrain, nullptr);
    WaterPatch& water = *terrain->getWaterPatches();
    const PatchWaterCell& cell = *water.getCell(0, 0);
    rend::IVertexBlock* block = cell.mColorBlock.get();
    const std::size_t blocks = renderer->vertexBlocks.size();
    water.deepColor.set(0, 0.5f, 1);
    // This alpha is on the byte scale, so 200 comes back unchanged in the vertex, while the
    // colours above are fractions of 1.
    water.waterShallowAlpha = 200;
    water.commitWaterSettings();
    // Committing twice shows that a repeat is harmless: the cell keeps its block and the renderer
    // is asked for no new one.
    water.commitWaterSettings();
    EXPECT_EQ(cell.mColorBlock.get(), block);
    EXPECT_EQ(renderer->vertexBlocks.size(), blocks);
    // The depth is 75 - 70 = 5, the full colour depth, so the new deep colour appears unmixed.
    EXPECT_EQ(colourOf(cell, 4), (std::vector<int>{0, 127, 255, 255}));
    EXPECT_EQ(colourOf(cell, 0), (std::vector<int>{255, 255, 255, 200}));
}

TEST_F(WaterPatchTest, TheSheetRepeatsAroundTheCameraAlsoForWorldsOfOtherSizes) {
    // 3072 units: 12 x 12 cells, not a power of two. Left of and before the origin, tile -1 shows cell 11.
    PatchTerrain* terrain = makeWater(3072, 70, [](int, int) { return 0; });
    ASSERT_NE(terrain, nullptr);
    WaterPatch& water = *terrain->getWaterPatches();
    ASSERT_EQ(water.getCellsPerSide(), 12u);
    view->look(Vec3(-400, 100, -400), Vec3(1, -0.1f, 1));
    water.getWaterVisibleWaterCells(view.get());
    bool sawTile = false;
    // An entry pairs the place of a tile with the cell it shows, so the cell's own matrix does not
    // tell where the tile is drawn.
    for (const WaterPatch::VisibleCell& visible : water.getVisibleCells()) {
        const Vec3 at(visible.matrix(3, 0), visible.matrix(3, 1), visible.matrix(3, 2));
        // Tile -1 starts one cell width before cell 0, at 128 - 256 = -128. Its index must wrap to
        // -1 + 12 = 11, whereas the plain remainder of -1 by 12 is -1 in C++.
        if (at == Vec3(-128, 70, -128)) {
            sawTile = true;
            EXPECT_EQ(visible.cell, water.getCell(11, 11));
        }
        EXPECT_FALSE(visible.cell->mDry);
    }
    EXPECT_TRUE(sawTile);

    // A negative alpha depth switches the water off. The view is unchanged, so the empty list also
    // shows that entries of the previous call are dropped.
    water.waterAlphaDepth = -1;
    water.getWaterVisibleWaterCells(view.get());
    EXPECT_TRUE(water.getVisibleCells().empty());
    water.waterAlphaDepth = 1.7f;
    water.getWaterVisibleWaterCells(view.get());
    EXPECT_FALSE(water.getVisibleCells().empty());
}

TEST_F(WaterPatchTest, AWorldTooSmallForACellHasNoWater) {
    PatchTerrain* terrain = makeWater(128, 70, [](int, int) { return 0; });
    ASSERT_NE(terrain, nullptr);
    WaterPatch& water = *terrain->getWaterPatches();
    // A cell is 256 units wide, so 128 units hold none. Drawing must then stop before it wraps
    // tile numbers by a count of zero.
    EXPECT_EQ(water.getCellsPerSide(), 0u);
    terrain->drawWater(view.get(), nullptr);
    EXPECT_TRUE(water.getVisibleCells().empty());
    EXPECT_EQ(terrain->getHeight(10, 10), 5.0f);  // the sea floor: the terrain answers
}

TEST_F(WaterPatchTest, VisibleTilesDrawWithEveryPassOverTheSharedGrid) {
    // The builder is requested by its interface, so the result is cast to that first and then down
    // to the class.
    SmartPtr<PatchShaderBuilder> builder(static_cast<PatchShaderBuilder*>(
        static_cast<IPatchShaderBuilder*>(PatchShaderBuilder::create(IID_IPatchShaderBuilder, nullptr))));
    // Registered before the terrain is made, because the water asks for its shader while the
    // terrain loads.
    shaders->addBuilder(builder.get());
    // Method 1 has a single pass, so a tile draws once and the draw calls below can be compared
    // with the tile count.
    builder->setRenderMethod(1);
    // The second round builds a new terrain, whose water must fill and copy its grid again without
    // relying on the first.
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        PatchTerrain* terrain = makeWater(1024, 70, [](int, int) { return 0; });
        ASSERT_NE(terrain, nullptr);
        WaterPatch& water = *terrain->getWaterPatches();
        view->look(Vec3(512, 100, -300), Vec3(0, -0.3f, 1));
        renderer->calls.clear();
        terrain->drawWater(view.get(), nullptr);
        const std::size_t tiles = water.getVisibleCells().size();
        ASSERT_GT(tiles, 0u);
        // The grid is 16 x 16 squares of two triangles, 512 in all.
        EXPECT_EQ(drawnTriangles(), std::vector<int>(tiles, 512));
        // Each water patch fills its own shared grid; the colour blocks got it copied.
        const PatchWaterCell& cell = *water.getVisibleCells().front().cell;
        auto* colours = static_cast<FakeVertexBlock*>(cell.mColorBlock.get());
        EXPECT_TRUE(cell.mCopied);
        // Vertices stand 16 units apart with 17 to a row, so vertex 1 is one step along x and
        // vertex 17 starts the next row, one step along z.
        EXPECT_EQ(colours->word(1, 0), 16.0f);
        EXPECT_EQ(colours->word(17, 2), 16.0f);
        EXPECT_EQ(colours->word(1, 4), 1.0f);  // the normal's y
    }
    // The device was given back what it had.
    EXPECT_EQ(device.renderState(D3DRS_LIGHTING), 1u);
}

TEST_F(WaterPatchTest, BlocksThatStayLockedAreLeftForTheFrame) {
    SmartPtr<PatchShaderBuilder> builder(static_cast<PatchShaderBuilder*>(
        static_cast<IPatchShaderBuilder*>(PatchShaderBuilder::create(IID_IPatchShaderBuilder, nullptr))));
    shaders->addBuilder(builder.get());
    // Set before the terrain is made, so that the first colouring of the blocks already meets the
    // refusal.
    renderer->refuseLocks = true;
    PatchTerrain* terrain = makeWater(1024, 70, [](int, int) { return 0; });
    ASSERT_NE(terrain, nullptr);
    WaterPatch& water = *terrain->getWaterPatches();
    auto* colours = static_cast<FakeVertexBlock*>(water.getCell(0, 0)->mColorBlock.get());
    ASSERT_NE(colours, nullptr);
    // Four refused tries end the attempt, so a block that stays locked cannot hold up loading
    // forever.
    EXPECT_EQ(colours->locks, 4);
    // The same world and view gather tiles in the test above, so there is something to draw and
    // just the locks stand in the way.
    view->look(Vec3(512, 100, -300), Vec3(0, -0.3f, 1));
    terrain->drawWater(view.get(), nullptr);
    // The flag must stay false while the grid has not reached the block, or the cell would pass
    // for one that has its positions.
    EXPECT_FALSE(water.getCell(0, 0)->mCopied);
    EXPECT_TRUE(terrain->getWaterVisible());
}

}  // namespace
}  // namespace quor::tal2::geom
