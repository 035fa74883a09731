// The patch terrain loaded from its template's files: sizes, the queries, materials, collision, and the
// terrain without a drawer (the server's).
#include "fx/api/Shadow.h"
#include "geom/terrain/TerrainBase.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/geom/terrain/patch/PatchTerrainFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/GamePaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace quor::tal2::geom {
namespace {

using tarvos::test::DebugCapture;
using tarvos::test::ScopedSlot;

class PatchTerrainTest : public ::testing::Test, public tarvos::test::PatchTerrainFixture {};

TEST_F(PatchTerrainTest, SizesFollowTheMapAndTheWorldSize) {
    struct Case {
        int side;
        float worldSize;
        float xzScale;
        unsigned int cells, patches;
    };
    const Case cases[] = {{64, 256, 4, 4, 1}, {128, 1000, 7, 8, 2}, {1024, 4000, 3, 64, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        PatchTerrain* terrain = makeFlat(c.side, c.worldSize);
        ASSERT_NE(terrain, nullptr);
        EXPECT_EQ(terrainBase, static_cast<ITerrain*>(terrain));
        EXPECT_EQ(terrain->getXZScale(), c.xzScale);
        EXPECT_EQ(terrain->getSizeX(), std::trunc(c.worldSize));
        EXPECT_EQ(terrain->getCellsPerSide(), c.cells);
        EXPECT_EQ(terrain->getPatchesPerSide(), c.patches);
        EXPECT_EQ(terrain->getRadius(), c.worldSize / 2);
        EXPECT_FLOAT_EQ(terrain->getBoundingBox().getMax().y, 65535 * 0.6f / 256);
    }
}

TEST_F(PatchTerrainTest, HeightsAndNormalsFollowTheCellTriangles) {
    // 0, 100, 200, 300 at (0,0), (1,0), (0,1), (1,1); 256 x (x + z) elsewhere; yScale 256 makes a raw unit
    // one world unit, worldSize 128 one sample two units.
    auto height = [](int x, int z) {
        if (x <= 1 && z <= 1)
            return 100 * x + 200 * z;
        return 256 * (x + z) % 65536;
    };
    PatchTerrain* terrain = make(samples(64, height), [](PatchTerrainTemplate& t) {
        t.worldSize = 128;
        t.yScale = 256;
    });
    ASSERT_NE(terrain, nullptr);
    struct Case {
        float x, z, height;
    };
    const Case cases[] = {
        {2, 0, 100},             // on a sample: its value
        {2, 2, 300}, {0, 0, 5},  // a sample of 0 gives the sea floor
        {1, 1, 150},             // the middle of quad (0, 0) lies on its diagonal
        {0.5f, 1.5f, 175},       // even quad, fx <= fz: 200 + fx (300 - 200) + (1 - fz)(0 - 200)
        {1.5f, 0.5f, 125},       // even quad, fx > fz: 100 + (1 - fx)(0 - 100) + fz (300 - 100)
        {-1, 0, -50},            // half a sample left: fraction -0.5 of quad (0, 0), not the last sample
        {128 + 2, 128, 100},     // the map repeats
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(terrain->getHeight(c.x, c.z), c.height) << c.x << "," << c.z;

    Vec3 normal;
    // Quad (2, 2) rises by 256 per sample along x and z: a step of 2 world units climbs 256.
    terrain->getNormal(5, 5.5f, normal);
    Vec3 expected(-2 * 256, 4, -2 * 256);
    expected.normalize();
    EXPECT_NEAR(normal.x, expected.x, 1e-6f);
    EXPECT_NEAR(normal.y, expected.y, 1e-6f);
    EXPECT_NEAR(normal.z, expected.z, 1e-6f);
    EXPECT_FLOAT_EQ(terrain->getHeightAndNormal(5, 5.5f, normal), 256 * 5.25f);
    EXPECT_NEAR(terrain->getSlope(5, 5.5f), std::acos(expected.y), 1e-5f);
    EXPECT_FLOAT_EQ(terrain->getAltitude(Pos3(2, 130, 0)), 30);
    // Smooth normals blend the corners' normals; on an even slope they are the same.
    terrain->setSmoothNormals(true);
    Vec3 smooth;
    terrain->getHeightAndNormal(9, 9, smooth);
    EXPECT_NEAR(smooth.x, expected.x, 1e-5f);
    EXPECT_NEAR(smooth.y, expected.y, 1e-5f);
}

TEST_F(PatchTerrainTest, ASlopeTestOverManyPointsAnswersAsTheirSlopesDo) {
    // Rough ground, 4 world units between samples; the test reads the slopes one by one and puts the limit
    // on each of them exactly, just below it and beyond all of them.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> rise(0, 4000);
    std::vector<int> heights(64 * 64);
    for (int& h : heights)
        h = 20000 + rise(random);
    PatchTerrain* terrain = make(samples(64, [&](int x, int z) { return heights[std::size_t(z) * 64 + x]; }),
        [](PatchTerrainTemplate& t) { t.worldSize = 256; });
    ASSERT_NE(terrain, nullptr);
    struct Shape {
        int count;
        float step;
    };
    // The path maps' 4 x 4 points of a cell, points across several samples, and points off the map's edges.
    const Shape shapes[] = {{4, 0.25f}, {5, 1.7f}, {3, 4.0f}, {1, 0.0f}};
    const float corners[][2] = {{0, 0}, {3, 7}, {3.5f, 2.25f}, {254, 255}, {-2.5f, 9}, {258, 64}, {61, 61.75f}};
    for (const Shape& shape : shapes)
        for (const auto& corner : corners) {
            std::vector<float> slopes;
            for (int i = 0; i < shape.count; ++i)
                for (int j = 0; j < shape.count; ++j)
                    slopes.push_back(
                        terrain->getSlope(corner[0] + float(i) * shape.step, corner[1] + float(j) * shape.step));
            std::vector<float> limits{0.0f, 4.0f};
            for (float slope : slopes)
                limits.insert(limits.end(), {slope, std::nextafter(slope, 0.0f)});
            for (float limit : limits) {
                bool exceeds = false;
                for (float slope : slopes)
                    exceeds = exceeds || slope > limit;
                EXPECT_EQ(terrain->exceedsSlope(corner[0], corner[1], shape.count, shape.step, limit), exceeds)
                    << shape.count << " x " << shape.step << " at " << corner[0] << "," << corner[1] << " limit "
                    << limit;
            }
        }
}

TEST_F(PatchTerrainTest, MaterialsComeFromTheLowFourBitsOfTheMaterialMap) {
    // A 4 x 4 map: entry (x, z) = 0xA0 + 4 z + x, only its low bits count.
    std::string map;
    for (int z = 0; z < 4; ++z)
        for (int x = 0; x < 4; ++x)
            map += static_cast<char>(0xA0 + 4 * z + x);
    engine.disk().add("maps/ground.raw", map);
    PatchTerrain* terrain = make(samples(64, [](int, int) { return 1; }), [](PatchTerrainTemplate& t) {
        t.worldSize = 256;
        t.materialMap = tarvos::test::gamePath("maps/ground");
        t.materialSize = 4;
    });
    ASSERT_NE(terrain, nullptr);
    struct Case {
        float x, z;
        int material;
    };
    const Case cases[] = {{10, 10, 0}, {70, 10, 1}, {200, 10, 3}, {10, 130, 8}, {255, 255, 15},
        {256, 256, 14},  // the far edge is looked up, the index clamped to the last byte
        {256.5f, 10, 0}, {-0.5f, 10, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(terrain->getMaterial(c.x, c.z), c.material) << c.x << "," << c.z;
}

TEST_F(PatchTerrainTest, SettingsItCannotUseFailInit) {
    struct Case {
        const char* what;
        int side;
        std::function<void(PatchTerrainTemplate&)> settings;
        std::string materialFile;
        bool reported;
    };
    const Case cases[] = {
        {"no height map file", 64, [](PatchTerrainTemplate& t) { t.file = tarvos::test::gamePath("maps/none"); }, "",
            true},
        {"a world smaller than the map", 64, [](PatchTerrainTemplate& t) { t.worldSize = 63; }, "", true},
        {"a material size of 0", 64, [](PatchTerrainTemplate& t) { t.materialSize = 0; }, "", true},
        {"a map under 64 samples", 32, {}, "", true},
        {"an odd material size", 64, [](PatchTerrainTemplate& t) { t.materialSize = 3; }, "123456789", false},
        {"a material file of another size", 64, [](PatchTerrainTemplate& t) { t.materialSize = 4; }, "1234", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.materialFile.empty())
            engine.disk().add("materialmap.raw", c.materialFile);
        DebugCapture capture;
        PatchTerrain* terrain = make(samples(c.side, [](int, int) { return 1; }), [&](PatchTerrainTemplate& t) {
            t.worldSize = 256;
            if (c.settings)
                c.settings(t);
        });
        EXPECT_EQ(terrain, nullptr);
        EXPECT_EQ(capture.errors().empty(), !c.reported);
        EXPECT_EQ(lastPatchTerrain, nullptr);
        EXPECT_NE(terrainBase, nullptr);  // the null terrain stands in
        EXPECT_EQ(terrainBase->getHeight(1, 1), 10.0f);
    }
}

TEST_F(PatchTerrainTest, AMovingPointHitsTheGround) {
    PatchTerrain* terrain = makeFlat(64, 256, 256 * 10);  // flat at 6 (0.6 / 256 per unit)
    ASSERT_NE(terrain, nullptr);
    const float ground = 2560 * 0.6f / 256;
    Vec3 normal(7, 7, 7), point(7, 7, 7);
    float facing = 0, depth = 0, distance = 0;
    Mat4 identity;
    identity.setIdentity();
    // Above the ground all the way: no hit, nothing written.
    EXPECT_FALSE(terrain->getDistanceToGeometry(false, identity, Vec3(20, 50, 20), Vec3(1, -10, 0), normal, point,
        facing, depth, distance, nullptr));
    EXPECT_EQ(point, Vec3(7, 7, 7));
    EXPECT_EQ(normal, Vec3(7, 7, 7));
    // Down through it.
    EXPECT_TRUE(terrain->getDistanceToGeometry(false, identity, Vec3(20, 50, 20), Vec3(0, -50, 0), normal, point,
        facing, depth, distance, nullptr));
    EXPECT_NEAR(point.y, ground, 1e-3f);
    EXPECT_NEAR(point.x, 20, 1e-3f);
    EXPECT_EQ(normal, Vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(facing, -50);
    EXPECT_NEAR(depth, -ground, 1e-3f);
    EXPECT_EQ(distance, depth);
}

TEST_F(PatchTerrainTest, TheTerrainIsTheCurrentTerrainUntilReplaced) {
    PatchTerrain* first = makeFlat(64, 256);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(lastPatchTerrain, first);
    EXPECT_EQ(first->queryInterface(IID_IRenderable), static_cast<IGeometry*>(first));
    EXPECT_EQ(first->getTemplate(), static_cast<IGeometryTemplate*>(terrainTemplate.get()));
    EXPECT_EQ(first->getWaterLevel(0, 0), 70);  // the template's
    first->setWaterLevel(12);
    EXPECT_EQ(first->getWaterLevel(0, 0), 12);
    // Another terrain replaces it; this one stays alive while its geometry is held, and going later it
    // leaves the new current terrain in place.
    SmartPtr<IGeometry> kept = geometry;
    PatchTerrain* second = makeFlat(64, 512);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(terrainBase, static_cast<ITerrain*>(second));
    EXPECT_EQ(lastPatchTerrain, second);
    kept = SmartPtr<IGeometry>();
    EXPECT_EQ(terrainBase, static_cast<ITerrain*>(second));
    // Once the current terrain is replaced and let go, no template names it any more.
    geometry = SmartPtr<IGeometry>();
    setTerrainBase(nullptr);
    EXPECT_EQ(lastPatchTerrain, nullptr);
    terrainTemplate->mergeLightmaps(1, 0);  // nothing to merge, nothing happens
}

// Without a drawer (the server has none) the terrain has the null drawing: full light, no water cells,
// no light samples, and it draws nothing.
TEST_F(PatchTerrainTest, WithoutADrawerTheTerrainHasFullLightAndNoSamples) {
    ScopedSlot<IPatchTerrainDrawer*> noDrawer(patchTerrainDrawer, nullptr);
    PatchTerrain* terrain = makeFlat(128, 512);
    ASSERT_NE(terrain, nullptr);
    EXPECT_NE(dynamic_cast<NullPatchTerrainDrawing*>(&terrain->getDrawing()), nullptr);
    EXPECT_EQ(terrain->getIntensity(Vec3(10, 0, 10)), 255);
    EXPECT_EQ(terrain->getWaterPatches(), nullptr);
    EXPECT_EQ(terrain->begin(), nullptr);
    EXPECT_TRUE(terrain->end(nullptr));
    EXPECT_FALSE(terrain->getWaterVisible());
    EXPECT_EQ(terrain->getTextureLodFactor(), 1900);
    terrainTemplate->mergeLightmaps(1, 0);  // nothing to merge, nothing happens
    // Drawing touches neither the renderer nor the textures and finds no pieces.
    renderer->calls.clear();
    textures->calls.clear();
    SmartPtr<tarvos::test::FakeRenderView> view(new tarvos::test::FakeRenderView(1.0f, 500.0f));
    fx::Shadow shadow;
    terrain->getShadowCellsNew(view.get(), shadow);
    TerrainCells cells;
    terrain->getShadowCells(view.get(), nullptr, cells);
    terrain->draw(view.get(), nullptr);
    terrain->drawLowestLod(view.get(), nullptr, 2);
    terrain->drawShadowCells(cells, view.get(), nullptr);
    terrain->drawWater(view.get(), nullptr);
    EXPECT_TRUE(shadow.mCells.empty());
    EXPECT_TRUE(cells.empty());
    EXPECT_TRUE(renderer->calls.empty());
    EXPECT_TRUE(textures->calls.empty());
    EXPECT_FALSE(terrain->getWaterVisible());
}

}  // namespace
}  // namespace quor::tal2::geom
