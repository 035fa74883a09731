// The ROAM terrain drawn on the recording device: its blocks (room for a root split to the finest
// level), one indexed list per root with the colour texture's inset coordinates, the render states it
// sets and gives back, and the water with its squares, scroll and cube map.
#include "tests/geom/terrain/roam/RoamTerrainFixture.h"
#include "world/api/WorldPref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace quor::tal2::geom {
namespace {

using tarvos::test::FakeIndexBlock;
using tarvos::test::FakeVertexBlock;

class RoamTerrainDrawingTest : public ::testing::Test, public tarvos::test::RoamTerrainFixture {
protected:
    std::vector<std::string> draws() const {
        std::vector<std::string> found;
        for (const std::string& call : renderer->calls)
            if (call.rfind("drawIndexedBlock", 0) == 0)
                found.push_back(call);
        return found;
    }
    // The latest terrain's vertex block.
    FakeVertexBlock& terrainBlock() const {
        for (auto block = renderer->vertexBlocks.rbegin(); block != renderer->vertexBlocks.rend(); ++block)
            if ((*block)->cluster == "Dynamic:256")
                return **block;
        throw std::runtime_error("no terrain vertex block");
    }
    // A 64-sample map (one patch) 512 units wide.
    RoamTerrain* makeOnePatch(float waterLevel) {
        RoamTerrain* terrain = make(samples(64, [](int x, int z) { return 30000 + 40 * x + 7 * z; }),
            [waterLevel](RoamTerrainTemplate& t) {
                t.setWorldSize(512);
                t.setWaterLevel(waterLevel);
            });
        // A wide view straight down from above the middle: the far distance is held to the map's 520 units.
        view->fieldOfView = 2.4f;
        view->aspect = 1;
        view->look(Vec3(256, 250, 256), Vec3(0, -1, 0.01f));
        return terrain;
    }
};

TEST_F(RoamTerrainDrawingTest, AnUnsplitRootIsOneTriangleWithInsetTextureCoordinates) {
    SmartPtr<tarvos::test::FakeTexture> texture(new tarvos::test::FakeTexture("gw00x00", 256, 256));
    texture->levels = 5;
    textures->textures["gw00x00"] = texture;
    RoamTerrain* terrain = makeOnePatch(0);
    ASSERT_NE(terrain, nullptr);
    renderer->calls.clear();
    view->look(Vec3(200, 250, 300), Vec3(0, -1, 0.01f));
    terrain->setQuality(1e30f);  // nothing is worth a split
    terrain->draw(view.get(), nullptr);
    ASSERT_FALSE(terrain->getVisiblePatches().empty());
    const std::vector<std::string> calls = draws();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "drawIndexedBlock 4 0 1");
    FakeIndexBlock& indexes = *renderer->indexBlocks.back();
    FakeVertexBlock& vertices = terrainBlock();
    // The worst case of one root: 4096 leaves, 4098 vertices.
    EXPECT_EQ(vertices.count, 4098u);
    EXPECT_EQ(indexes.count, 3u * 4096);
    EXPECT_EQ(vertices.cluster, "Dynamic:256");
    const std::vector<std::uint16_t> first = indexes.indexes();
    EXPECT_EQ(std::vector<std::uint16_t>(first.begin(), first.begin() + 3), (std::vector<std::uint16_t>{0, 1, 2}));
    // The right root was drawn last: vertex 0 is its apex (64, 64) (the map's (0, 0) again), at the colour
    // texture's inset corner.
    EXPECT_EQ(vertices.word(0, 1), 30000);
    EXPECT_FLOAT_EQ(vertices.word(0, 4), 255.0f / 256);
    EXPECT_FLOAT_EQ(vertices.word(0, 5), 255.0f / 256);
    EXPECT_FLOAT_EQ(vertices.word(0, 6), 64 * 0.5f);  // the detail texture: its scale per sample
    EXPECT_EQ(texture->maxLods.back(), 0u);
    // The world transform turns samples into world units; every state is given back.
    EXPECT_EQ(device.transform(D3DTS_WORLD).m[0][0], 1.0f);
    EXPECT_EQ(device.renderState(D3DRS_LIGHTING), 1u);
    // A camera straight above the diagonal's midpoint splits it whatever the threshold.
    view->look(Vec3(256, 250, 256), Vec3(0, -1, 0.01f));
    terrain->setQuality(1e30f);
    terrain->draw(view.get(), nullptr);
    EXPECT_EQ(draws().back(), "drawIndexedBlock 4 0 2");
    EXPECT_TRUE(terrain->isSupported(nullptr));
    SmartPtr<tarvos::test::FakeRenderContext> context(new tarvos::test::FakeRenderContext());
    EXPECT_FALSE(terrain->isSupported(context.get()));
}

TEST_F(RoamTerrainDrawingTest, ARootSplitToTheFinestLevelFitsTheBlocks) {
    RoamTerrain* terrain = makeOnePatch(0);
    ASSERT_NE(terrain, nullptr);
    terrain->setQuality(0);
    terrain->draw(view.get(), nullptr);
    const std::vector<std::string> calls = draws();
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "drawIndexedBlock 4 0 4096"), calls.end());
    EXPECT_EQ(Base::mError, 0);
    FakeVertexBlock& vertices = terrainBlock();
    EXPECT_EQ(vertices.bytes.size(), 4098u * 32);
    EXPECT_EQ(vertices.unlocksWithoutLock, 0);
}

TEST_F(RoamTerrainDrawingTest, BothTrianglesOfADiamondMorphTheirMidpointAlike) {
    // A slope that wraps at the patch edge, so the roots' shared midpoint (32, 32) lies off their
    // hypotenuse; a bump at (16, 16) gives the left root the larger variance.
    auto raw = [](int x, int z) {
        x &= 63;
        z &= 63;
        return 20000 + 40 * x + 7 * z + (x == 16 && z == 16 ? 2560 : 0);
    };
    RoamTerrain* terrain = make(samples(64, raw), [](RoamTerrainTemplate& t) {
        t.setWorldSize(512);
        t.setWaterLevel(0);
    });
    ASSERT_NE(terrain, nullptr);
    const float edge = static_cast<float>((raw(64, 0) + raw(0, 64)) >> 1), map = static_cast<float>(raw(32, 32));
    const int left = terrain->getPatch(0, 0)->mVarianceLeft[1], right = terrain->getPatch(0, 0)->mVarianceRight[1];
    ASSERT_GT(left, right);
    // Ten samples from the midpoint, the left root's split measure exceeds the threshold, the right's falls
    // short: morph 1 and 0, so the shared vertex sits halfway between the edge and the map.
    const float aLeft = (1.0f + left) * (1.0f + left) / 100, aRight = (1.0f + right) * (1.0f + right) / 100;
    struct Case {
        const char* what;
        Vec3 eye;
        float quality, height;
    };
    const Case cases[] = {
        {"only the left root is worth a split", Vec3(256 + 80, 250, 256), (aLeft + aRight) / 2, (edge + map) / 2},
        {"the camera above the midpoint", Vec3(256, 250, 256), 1e30f, map},
    };
    view->fieldOfView = 2.4f;
    view->aspect = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->look(c.eye, Vec3(0, -1, 0.01f));
        terrain->setQuality(c.quality);
        terrain->draw(view.get(), nullptr);
        // The right root is drawn last: its corners, then its midpoint.
        FakeVertexBlock& vertices = terrainBlock();
        EXPECT_EQ(vertices.word(3, 0), 32);
        EXPECT_EQ(vertices.word(3, 2), 32);
        EXPECT_FLOAT_EQ(vertices.word(3, 1), c.height);
    }
}

TEST_F(RoamTerrainDrawingTest, ABlockThatWillNotLockDrawsNothingFromIt) {
    struct Case {
        const char* what;
        bool indexes;    // refuse the index block, else the vertex block
        int waterDraws;  // the water's two passes, or none when the frame's drawing ended
    };
    const Case cases[] = {{"index block", true, 0}, {"vertex block", false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoamTerrain* terrain = makeOnePatch(200);
        ASSERT_NE(terrain, nullptr);
        terrain->draw(view.get(), nullptr);
        ASSERT_GT(draws().size(), 2u);
        if (c.indexes) {
            for (auto& block : renderer->indexBlocks)
                if (block->count == 3u * 4096)
                    block->refuseLock = true;
        } else {
            terrainBlock().refuseLock = true;
        }
        renderer->calls.clear();
        terrain->draw(view.get(), nullptr);
        const std::string squares = "drawIndexedBlock 4 0 " + std::to_string(8 * terrain->getWater().getPatchCount());
        const std::vector<std::string> calls = draws();
        EXPECT_EQ(calls.size(), static_cast<std::size_t>(c.waterDraws));
        EXPECT_EQ(std::count(calls.begin(), calls.end(), squares), c.waterDraws);
        EXPECT_EQ(device.renderState(D3DRS_LIGHTING), 1u);  // every state given back
    }
}

TEST_F(RoamTerrainDrawingTest, TheWaterIsDrawnAboveLevelZeroOnly) {
    int cubeMaps = 0;
    tarvos::test::ScopedSlot<float> frame(WorldPref::mFrameTime, 1.0f);
    for (float level : {0.0f, 200.0f}) {
        SCOPED_TRACE(level);
        RoamTerrain* terrain = makeOnePatch(level);
        ASSERT_NE(terrain, nullptr);
        cubeMaps +=
            static_cast<int>(std::count(renderer->calls.begin(), renderer->calls.end(), "createTextureCube 64 1 2 0"));
        renderer->calls.clear();
        terrain->draw(view.get(), nullptr);
        const Water& water = terrain->getWater();
        const std::vector<std::string> calls = draws();
        const std::string squares = "drawIndexedBlock 4 0 " + std::to_string(8 * water.getPatchCount());
        EXPECT_EQ(std::count(calls.begin(), calls.end(), squares), level > 0 ? 2 : 0);
        if (level == 0)
            continue;
        ASSERT_GT(water.getPatchCount(), 0);
        // At frame time 1 each layer moves by 0.075 of its speed.
        EXPECT_FLOAT_EQ(water.getLayer(0).offsetU, 0.0075f);
        EXPECT_FLOAT_EQ(water.getLayer(2).offsetV, -0.00375f);
        // A square is 512 units wide with vertices every 256 units, at the water's height.
        FakeVertexBlock* layer = nullptr;
        for (auto& block : renderer->vertexBlocks)
            if (block->format == Water::kLayerFormat && block->cluster == "Dynamic:2001")
                layer = block.get();
        ASSERT_NE(layer, nullptr);
        const Water::mWaterPatch_t& square = water.getPatch(0);
        EXPECT_EQ(layer->word(1, 0) - layer->word(0, 0), 256);
        EXPECT_EQ(layer->word(0, 0), square.mX * 512.0f);
        EXPECT_EQ(layer->word(0, 1), 200);
        EXPECT_EQ(device.renderState(D3DRS_ALPHABLENDENABLE), 0u);  // given back
    }
    EXPECT_EQ(cubeMaps, 2);
    RoamTerrain* terrain = static_cast<RoamTerrain*>(geometry.get());
    renderer->calls.clear();
    terrain->setLightVector(Vec3(0.6f, 0.3f, 0.6f));
    EXPECT_TRUE(renderer->calls.empty());
    // A new light refills the cube: the middle of its +Y face holds (0, 1, 0) once lit from +Y.
    tarvos::test::FakeTextureCube& cube = *renderer->cubes.back();
    EXPECT_NE(cube.texel(2, 31, 31), 0xFF7EFE7Eu);
    terrain->setLightVector(Vec3(0, 1, 0));
    EXPECT_TRUE(renderer->calls.empty());
    EXPECT_EQ(cube.texel(2, 31, 31), 0xFF7EFE7Eu);
}

}  // namespace
}  // namespace quor::tal2::geom
