// The ROAM terrain's answers on the full-resolution height field: heights and normals on the
// chessboard triangles, rays, and the edits that refresh the variance trees of the patches they touch.
#include "geom/api/IHeightMap.h"
#include "tests/geom/terrain/roam/RoamTerrainFixture.h"
#include "tests/support/ExpectNear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quor::tal2::geom {
namespace {

class RoamTerrainQueriesTest : public ::testing::Test, public tarvos::test::RoamTerrainFixture {};

using tarvos::test::SquareBrush;

TEST_F(RoamTerrainQueriesTest, AFlatMapIsFlatEverywhere) {
    RoamTerrain* terrain = makeFlat(64, 512);
    ASSERT_NE(terrain, nullptr);
    for (auto [x, z] : {std::pair{3.5f, 7.25f}, {-0.5f, 1000.f}, {511.9f, 0.f}}) {
        EXPECT_FLOAT_EQ(terrain->getHeight(x, z), 0.234375f);
        Vec3 normal;
        EXPECT_FLOAT_EQ(terrain->getHeightAndNormal(x, z, normal), 0.234375f);
        EXPECT_EQ(normal, Vec3(0, 1, 0));
        EXPECT_EQ(terrain->getSlope(x, z), 0);
    }
    EXPECT_FLOAT_EQ(terrain->getAltitude(Pos3(40, 10.234375f, 40)), 10);
    EXPECT_EQ(terrain->getMaterial(1, 1), 0);
    EXPECT_EQ(terrain->getIntensity(Vec3(1, 2, 3)), 0);
    EXPECT_EQ(terrain->getSizeX(), 512);
    EXPECT_EQ(terrain->getXZScale(), 8);
    EXPECT_EQ(terrain->getWaterPatches(), nullptr);
}

TEST_F(RoamTerrainQueriesTest, HeightsFollowTheChessboardTriangles) {
    // One raised sample (2, 2) of 256 raw units; yScale 256 makes a raw unit one world unit, world size 64
    // one sample one unit. Quad (1, 1) is even (diagonal (1, 1)-(2, 2)), quad (2, 1) odd.
    RoamTerrain* terrain = make(samples(64, [](int x, int z) { return x == 2 && z == 2 ? 256 : 0; }),
        [](RoamTerrainTemplate& t) {
            t.setWorldSize(64);
            t.setYScale(256);
        });
    ASSERT_NE(terrain, nullptr);
    struct Case {
        float x, z, height;
    };
    const Case cases[] = {
        {2, 2, 256},            // on the sample
        {1.5f, 1.5f, 128},      // on the even quad's diagonal
        {1.75f, 1.25f, 64},     // even quad, fx > fz: the triangle (2, 1), (1, 1), (2, 2)
        {1.25f, 1.75f, 64},     // fx <= fz
        {2.5f, 1.5f, 128},      // odd quad (2, 1), fx + fz = 1: the far triangle, (2, 2) at 256
        {2.25f, 1.25f, 64},     // the odd quad's near triangle (2, 1), (3, 1), (2, 2)
        {66, 66, 256},          // the map repeats
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(terrain->getHeight(c.x, c.z), c.height) << c.x << "," << c.z;
    Vec3 normal;
    terrain->getNormal(1.75f, 1.25f, normal);  // rises 0 along x, 256 along z
    Vec3 expected(0, 1, -256);
    expected.normalize();
    EXPECT_NEAR(normal.y, expected.y, 1e-6f);
    EXPECT_NEAR(normal.z, expected.z, 1e-6f);
    EXPECT_NEAR(terrain->getSlope(1.75f, 1.25f), std::acos(expected.y), 1e-5f);
}

TEST_F(RoamTerrainQueriesTest, RaysDownHitAndRaysUpDoNot) {
    RoamTerrain* terrain = makeFlat(64, 512, 2560);  // flat at 6
    ASSERT_NE(terrain, nullptr);
    Mat4 identity;
    identity.setIdentity();
    Vec3 normal, point;
    float facing = 0, depth = 0, distance = 0;
    EXPECT_TRUE(terrain->getDistanceToGeometry(false, identity, Vec3(100, 50, 100), Vec3(0, -60, 0), normal, point,
        facing, depth, distance, nullptr));
    EXPECT_NEAR(point.y, 6, 1e-3f);
    EXPECT_NEAR(point.x, 100, 1e-3f);
    EXPECT_EQ(normal, Vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(facing, -60);
    EXPECT_NEAR(depth, -16, 1e-3f);  // the end lies 16 below the surface
    EXPECT_EQ(distance, depth);
    // The same segment the other way: it meets the surface moving out of it.
    EXPECT_FALSE(terrain->getDistanceToGeometry(false, identity, Vec3(100, -10, 100), Vec3(0, 60, 0), normal, point,
        facing, depth, distance, nullptr));
    EXPECT_FALSE(terrain->getDistanceToGeometry(false, identity, Vec3(100, 50, 100), Vec3(0, -10, 0), normal, point,
        facing, depth, distance, nullptr));
    // From above the highest height a sample can give (65535 raw, 153.6 here), slanting down.
    EXPECT_TRUE(terrain->getDistanceToGeometry(false, identity, Vec3(100, 200, 100), Vec3(40, -250, 0), normal, point,
        facing, depth, distance, nullptr));
    tarvos::test::expectNear(point, Vec3(131.04f, 6, 100), 1e-2f, "from above");
}

TEST_F(RoamTerrainQueriesTest, BrushEditsRefreshThePatchesTheyTouch) {
    // 8 x 8 patches of 64 samples; a 5 x 5 brush.
    RoamTerrain* terrain = makeFlat(512, 4096, 5000);
    ASSERT_NE(terrain, nullptr);
    SmartPtr<SquareBrush> brush(new SquareBrush(5, 6000));
    struct Case {
        float x, z;  // samples
        std::vector<std::pair<int, int>> refreshed;
    };
    const Case cases[] = {
        {60, 10, {{0, 0}, {1, 0}}},
        {10, 10, {{0, 0}}},
        {62, 62, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {-2, 10, {{7, 0}, {0, 0}}},  // west of the origin: the last column's patch and the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        for (int z = 0; z < 8; ++z)
            for (int x = 0; x < 8; ++x)
                terrain->getPatch(x, z)->mVarianceLeft[1] = 0xEE;
        terrain->addArea(c.x * 8, c.z * 8, brush.get());
        for (int z = 0; z < 8; ++z)
            for (int x = 0; x < 8; ++x) {
                const bool expected =
                    std::find(c.refreshed.begin(), c.refreshed.end(), std::pair{x, z}) != c.refreshed.end();
                EXPECT_EQ(terrain->getPatch(x, z)->mVarianceLeft[1] != 0xEE, expected) << x << "," << z;
            }
    }
    // setArea takes world heights; the map is edited in raw units.
    terrain->setArea(800, 800, 16, 16, 6);
    EXPECT_FLOAT_EQ(terrain->getHeight(804, 804), 6);
}

TEST_F(RoamTerrainQueriesTest, EditsAnswerWhetherTheHeightMapCouldBeDeformed) {
    RoamTerrain* terrain = makeFlat(64, 512);
    ASSERT_NE(terrain, nullptr);
    SmartPtr<SquareBrush> brush(new SquareBrush(3, 500));
    struct Edit {
        const char* what;
        std::function<bool()> edit;
    };
    const Edit edits[] = {
        {"add", [&] { return terrain->addArea(16, 16, brush.get()); }},
        {"add, scaled", [&] { return terrain->addArea(16, 16, brush.get(), 0.5f); }},
        {"subtract", [&] { return terrain->subArea(16, 16, brush.get()); }},
        {"subtract, scaled", [&] { return terrain->subArea(16, 16, brush.get(), 0.5f); }},
        {"set a rectangle", [&] { return terrain->setArea(16, 16, 24, 24, 3.0f); }},
        {"set through a brush", [&] { return terrain->setArea(16, 16, brush.get(), 3.0f); }},
        {"smooth", [&] { return terrain->smoothArea(16, 16, brush.get(), 1.0f); }},
    };
    for (const Edit& e : edits)
        EXPECT_TRUE(e.edit()) << e.what;
    // A height map that cannot be deformed: every edit answers false and changes nothing.
    const float height = terrain->getHeight(20, 20);
    {
        tarvos::test::ScopedSlot<IHeightMap*> fixed(heightMap, brush.get());
        for (const Edit& e : edits)
            EXPECT_FALSE(e.edit()) << e.what;
        EXPECT_FALSE(terrain->load(tarvos::test::gamePath("maps/hm")));
    }
    EXPECT_EQ(brush->getHeight(0, 0), 500);
    EXPECT_EQ(terrain->getHeight(20, 20), height);
}

}  // namespace
}  // namespace quor::tal2::geom
