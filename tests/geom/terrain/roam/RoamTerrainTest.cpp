// The ROAM terrain set up from its template and the height map, and its frames: sizes and view figures,
// patch textures and the sea floor, crack-free tessellation under moving cameras (west and north of the
// origin too), the pool running out, the split threshold, the water level, and levels that follow each
// other or fail to load.
#include "geom/api/IHeightMap.h"
#include "geom/terrain/TerrainBase.h"
#include "geom/terrain/roam/RoamTerrainLightSampling.h"
#include "tests/geom/terrain/roam/MeshCheck.h"
#include "tests/geom/terrain/roam/RoamTerrainFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/GamePaths.h"
#include "world/api/WorldPref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quor::tal2::geom {
namespace {

using tarvos::test::DebugCapture;
using tarvos::test::MeshCheck;

// Builds small terrains from generated height maps and checks what loading sets up and what each
// frame's tessellation leaves behind. The usual path is make or makeFlat, then setViewDist and
// setViewMatrix, then triangulate, after which the visible patches, the pool counters and
// MeshCheck are read. Much of the checked state, such as the scale, the node pool, the current
// height map and the current terrain, lives in Base statics and globals, so a second terrain or an
// outside pool reset affects the first. Several tests depend on that sharing and on the order of
// their steps.
class RoamTerrainTest : public ::testing::Test, public tarvos::test::RoamTerrainFixture {
protected:
    // A camera at eye looking along forward, in world units.
    Mat4 camera(const Vec3& eye, const Vec3& forward) {
        // The view moved here is the one the fixture puts in the engine's view slot, so asking for
        // a matrix also turns that shared view. A test that makes two matrices in a row leaves the
        // view at the second one.
        view->look(eye, forward);
        return view->getTransformation();
    }
    // Hills of up to about 30000 raw units, the same for every run.
    static std::vector<std::uint16_t> hills(int side) {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> bump(0, 4000);
        // Base, wrapping slope and bump add up to 15000 to 29999 raw. The bump differs from sample
        // to sample, which keeps the ground rough and gives the tessellation reasons to split. At
        // (127, 127) the slope part is 16256 % 11000 = 5256.
        return samples(side, [&](int x, int z) { return 15000 + (x * 37 + z * 91) % 11000 + bump(random); });
    }
    // Matches a whole entry of the fake's call log, so a request with ".tga" does not count as one
    // without it. Refused loads are logged too, so this tells what was asked for, not what was
    // loaded.
    bool loaded(const std::string& call) const {
        return std::find(textures->calls.begin(), textures->calls.end(), "load " + call) != textures->calls.end();
    }
};

TEST_F(RoamTerrainTest, TheMapAndTheTemplateSetTheScaleAndTheLayout) {
    RoamTerrain* terrain = makeFlat(512, 4096);
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrainBase, static_cast<ITerrain*>(terrain));
    // World size over map side: 4096 / 512 = 8 units a sample. The shift below is its base-two
    // logarithm, 3, and 512 / 64 samples a patch gives the 8 patches a side.
    EXPECT_EQ(Base::mXZScale, 8);
    EXPECT_EQ(Base::mXZShift, 3);
    EXPECT_EQ(terrain->getPatchesPerSide(), 8);
    EXPECT_EQ(terrain->getDynamicPatchCount(), 256);
    EXPECT_EQ(terrain->getPatchGridSize(), 24);
    // Twenty nodes for each triangle of the budget: 20 x 5000.
    EXPECT_EQ(Base::mBinTriPoolSize, 100000);
    EXPECT_EQ(terrain->getTargetTriCount(), 5000);
    // The top comes from the largest raw value a sample can hold, 153.6 units here, not from this
    // map's flat 100, so edits that raise the ground stay inside the box.
    EXPECT_FLOAT_EQ(terrain->getBoundingBox().mMax.y, 65535 * 0.6f / 256);
    EXPECT_EQ(terrain->getRadius(), 2048);
    EXPECT_EQ(terrainTemplate->mScaleMatrix(0, 0), 8);
    EXPECT_FLOAT_EQ(terrainTemplate->mScaleMatrix(1, 1), 0.6f / 256);

    struct ViewCase {
        float farDist;
        int radius;
        float clampedFar;
    };
    // The far distance is limited by the patch radius: 8 patches x 8 units x 65 samples = 4160, so
    // 10000 is cut to that while 1000 stays as given.
    for (const ViewCase& c : {ViewCase{1000, 4, 1000}, ViewCase{10000, 8, 8 * 8 * 65}}) {
        terrain->setViewDist(1, c.farDist);
        EXPECT_EQ(terrain->getPatchRadius(), c.radius) << c.farDist;
        EXPECT_EQ(terrain->getFarDist(), c.clampedFar) << c.farDist;
    }
    // 20000 nodes (10000 triangles) at 0.06 with a budget of 5000.
    EXPECT_FLOAT_EQ(terrain->calcNewQuality(0.06f, 10000), 0.09f);
    EXPECT_FLOAT_EQ(terrain->calcNewQuality(0.0006f, 0), 0.0005f);
    // Counts that are not positive, or that reach 100000, are refused and leave the earlier budget
    // standing; 99999 is still taken.
    for (int count : {0, -3, 100000}) {
        terrain->setTargetTriCount(count);
        EXPECT_EQ(terrain->getTargetTriCount(), 5000) << count;
    }
    terrain->setTargetTriCount(99999);
    EXPECT_EQ(terrain->getTargetTriCount(), 99999);
}

TEST_F(RoamTerrainTest, PatchesUnderTheSeaFloorGetNothingAndTexturesFollowTheOffsets) {
    // 4 x 4 patches; patch (1, 2) lies wholly under the sea floor (5 world units = raw 2133).
    auto height = [](int x, int z) { return x >= 64 && x < 128 && z >= 128 && z < 192 ? 100 : 40000; };
    textures->missing.clear();
    // Has to be set before make, because the patches ask for their textures while the terrain is
    // being created.
    textures->refuseLoads = true;
    RoamTerrain* terrain = make(samples(256, height), [](RoamTerrainTemplate& t) {
        t.setWorldSize(2048);
        t.texOffsetX = 4;
        t.texBaseName = tarvos::test::gamePath("lv/gw");
    });
    ASSERT_NE(terrain, nullptr);
    BinTriPatch* sunk = terrain->getPatch(1, 2);
    // A sunk patch still exists in the grid but has neither root triangles nor variance trees, so
    // code that walks the patches must expect null here.
    EXPECT_EQ(sunk->mWaterState, PWSUnderSeaFloor);
    EXPECT_EQ(sunk->mLeftRoot, nullptr);
    EXPECT_EQ(sunk->mVarianceLeft, nullptr);
    // The column is the offset less the patch's x: 4 - 1 = 3 for the sunk patch, 4 - 3 = 1 for the
    // ones below. The row is the patch's z as it stands.
    EXPECT_FALSE(loaded("lv/gw-03x02"));
    // A name without extension is tried first, then with one; the column counts from the offset.
    EXPECT_TRUE(loaded("lv/gw-01x03"));
    EXPECT_TRUE(loaded("lv/gw-01x03.tga"));
    EXPECT_EQ(terrain->textureName(3, 12, false), "lv/gw-01x12");
    EXPECT_EQ(terrain->getPatch(3, 3)->mTexture, nullptr);
    EXPECT_EQ(terrain->getPatch(3, 3)->mWaterState, PWSDry);
    // Never drawn: the window holds every cell but the sunk one's copies.
    terrain->setViewMatrix(camera(Vec3(1024, 200, 1024), Vec3(0.2f, -0.5f, 1)));
    terrain->setViewDist(1, 100000);
    terrain->triangulate();
    // Grid positions run on past the map's edges and can be negative, where % keeps the sign.
    // Adding 4 and taking the remainder again folds them back: -3 % 4 is -3, plus 4 is 1, so
    // column -3 is a copy of column 1.
    for (BinTriPatch* patch : terrain->getVisiblePatches())
        EXPECT_FALSE(((patch->mGridX % 4) + 4) % 4 == 1 && ((patch->mGridZ % 4) + 4) % 4 == 2);
}

TEST_F(RoamTerrainTest, TessellationStaysCrackFreeAlongRandomCameraPaths) {
    RoamTerrain* terrain = make(hills(128), [](RoamTerrainTemplate& t) {
        t.setWorldSize(1024);
        t.targetTriCount = 1500;
    });
    ASSERT_NE(terrain, nullptr);
    terrain->setViewDist(1, 3000);
    std::mt19937 random(11);
    // The map is 1024 units wide, so these positions reach several repeats of it away on either
    // side of the origin.
    std::uniform_real_distribution<float> place(-3000, 4000), height(0, 300), turn(-1, 1);
    int framesWithPatches = 0;
    Vec3 eye(place(random), height(random), place(random));
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE(frame);
        eye += Vec3(turn(random) * 150, turn(random) * 20, turn(random) * 150);
        // Frames 0, 15, 30 and 45 jump to a new place; the others drift by at most 150 units along
        // x and z, well under one 520-unit camera patch.
        if (frame % 15 == 0)
            eye.set(place(random), height(random), place(random));
        const Vec3 forward(turn(random), -0.3f + 0.2f * turn(random), turn(random));
        terrain->setViewMatrix(camera(eye, forward));
        ASSERT_GT(terrain->triangulate(), 0);
        // Rounds down rather than towards zero: an eye just west of the origin belongs to patch
        // -1, where a plain cast would give 0. Camera patches are counted in steps of 65 samples,
        // although patch origins lie 64 apart.
        EXPECT_EQ(terrain->getCameraPatchX(), static_cast<int>(std::floor(eye.x / 8 / 65)));
        MeshCheck mesh(*terrain);
        EXPECT_EQ(mesh.fault(), "");
        framesWithPatches += !terrain->getVisiblePatches().empty();
        EXPECT_GE(Base::mFreeBinTriCnt, 0);
    }
    // Guards against passing on empty meshes: a frame that shows no patch has nothing that could
    // crack.
    EXPECT_GT(framesWithPatches, 40);
}

TEST_F(RoamTerrainTest, ARunOutPoolStopsSplittingAndRaisesTheThreshold) {
    RoamTerrain* terrain = make(hills(128), [](RoamTerrainTemplate& t) {
        t.setWorldSize(1024);
        t.targetTriCount = 20;  // a pool of 400 nodes
    });
    ASSERT_NE(terrain, nullptr);
    terrain->setViewDist(1, 3000);
    terrain->setViewMatrix(camera(Vec3(500, 100, -200), Vec3(0, -0.2f, 1)));
    const float before = terrain->getQuality();
    // triangulate returns the split threshold for the next frame, so it can be compared with
    // getQuality. A higher one asks for fewer splits.
    const float after = terrain->triangulate();
    EXPECT_EQ(Base::mError, 1);
    EXPECT_GE(Base::mFreeBinTriCnt, 0);
    EXPECT_GT(after, before);
    // Running out in the middle of splitting must still leave neighbours that fit together.
    EXPECT_EQ(MeshCheck(*terrain).fault(), "");
    EXPECT_FALSE(terrain->getVisiblePatches().empty());
}

TEST_F(RoamTerrainTest, AStandingCameraKeepsItsTessellationUntilSomethingChanges) {
    // Smooth hills, on which the threshold settles near the budget.
    RoamTerrain* terrain = make(samples(128,
                                    [](int x, int z) {
                                        // Raw 22000 to 38000, or about 51.6 to 89.1 world units,
                                        // so the water level of 71 set below cuts through the
                                        // hills.
                                        return static_cast<int>(30000 + 8000 * std::sin(x * 0.2) * std::cos(z * 0.15));
                                    }),
        [](RoamTerrainTemplate& t) {
            t.setWorldSize(1024);
            t.targetTriCount = 400;
        });
    ASSERT_NE(terrain, nullptr);
    // Pins the frame time so that the water's scroll per frame is a fixed number.
    tarvos::test::ScopedSlot<float> frameTime(WorldPref::mFrameTime, 1.0f);
    const Mat4 standing = camera(Vec3(300, 120, 200), Vec3(0.3f, -0.3f, 1));
    const Mat4 moved = camera(Vec3(301, 120, 200), Vec3(0.3f, -0.3f, 1));
    // Frames until the threshold settles and one reuses the last frame's nodes.
    auto settle = [&] {
        // An unchanged pool generation across triangulate means the nodes were kept. Early frames
        // rebuild because each may adjust the threshold. The same matrix is set again each time,
        // which must not count as a camera move.
        for (int frame = 0; frame < 100; ++frame) {
            const unsigned int before = Base::mPoolGeneration;
            terrain->setViewMatrix(standing);
            terrain->triangulate();
            if (Base::mPoolGeneration == before)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(settle());
    const std::size_t leaves = MeshCheck(*terrain).leafCount();
    const float scroll = terrain->getWater().getLayer(0).offsetU;
    terrain->setViewMatrix(standing);
    terrain->triangulate();
    EXPECT_EQ(MeshCheck(*terrain).leafCount(), leaves);
    EXPECT_EQ(MeshCheck(*terrain).fault(), "");
    // The offset was read after settling and one frame has run since, so this is a single step at
    // frame time 1.
    EXPECT_FLOAT_EQ(terrain->getWater().getLayer(0).offsetU - scroll, 0.0075f);  // the water still flows

    SmartPtr<tarvos::test::SquareBrush> brush(new tarvos::test::SquareBrush(3, 9000));
    struct Change {
        const char* what;
        std::function<void()> change;
    };
    const Change changes[] = {
        {"the camera moves", [&] { terrain->setViewMatrix(moved); }},
        {"the near plane", [&] { terrain->setViewDist(5, 1000); }},
        {"the field of view", [&] { terrain->setFov(0.5f, 0.75f); }},
        {"the threshold", [&] { terrain->setQuality(terrain->getQuality() * 2); }},
        {"the budget", [&] { terrain->setTargetTriCount(300); }},
        {"the water level", [&] { terrain->setWaterLevel(71); }},
        {"an edit", [&] { terrain->addArea(320, 240, brush.get()); }},
        {"another user of the pool", [] { Base::resetBinTriPool(); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // Settling puts the standing camera back, but the other changes stay in force and add up,
        // so later cases run with the new near plane, field of view and budget.
        ASSERT_TRUE(settle());
        c.change();
        // Read after the change, so that whatever the change itself does to the counter is not
        // taken for a rebuild by triangulate.
        const unsigned int before = Base::mPoolGeneration;
        terrain->triangulate();
        EXPECT_NE(Base::mPoolGeneration, before);
        EXPECT_EQ(MeshCheck(*terrain).fault(), "");
    }
}

TEST_F(RoamTerrainTest, ACameraWestOrNorthOfTheOriginKeepsTessellating) {
    RoamTerrain* terrain = make(hills(128), [](RoamTerrainTemplate& t) { t.setWorldSize(1024); });
    ASSERT_NE(terrain, nullptr);
    terrain->setViewDist(1, 2000);
    terrain->setViewMatrix(camera(Vec3(-1, 150, -1), Vec3(-1, -0.3f, -1)));
    EXPECT_EQ(terrain->getEye().x, -1.0f / 8);
    EXPECT_EQ(terrain->getCameraPatchX(), -1);
    EXPECT_EQ(terrain->getCameraPatchZ(), -1);
    terrain->triangulate();
    ASSERT_FALSE(terrain->getVisiblePatches().empty());
    bool west = false;
    for (BinTriPatch* patch : terrain->getVisiblePatches())
        west = west || (patch->mGridX < 0 && patch->mOriginX == patch->mGridX * 64);
    EXPECT_TRUE(west);
    // A patch starts as two root triangles, so more than two leaves a patch on average proves that
    // splitting took place.
    EXPECT_GT(MeshCheck(*terrain).leafCount(), 2 * terrain->getVisiblePatches().size());
}

TEST_F(RoamTerrainTest, SettingTheWaterLevelMovesTheWaterAndReclassifiesThePatches) {
    // Raw 32000 x 0.6 / 256 = 75: dry at 70, reaching the water at 75.
    RoamTerrain* terrain = makeFlat(128, 1024, 32000);
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->getPatch(1, 1)->mWaterState, PWSDry);
    terrain->setWaterLevel(75);
    EXPECT_EQ(terrain->getWaterLevel(3, -9), 75);
    EXPECT_EQ(terrain->getWater().getWaterLevel(), 75);
    // Back to raw units: 75 x 256 / 0.6 = 32000, with one unit allowed for rounding.
    EXPECT_NEAR(terrain->getWater().getRawHeight(), 32000, 1);
    for (int z = 0; z < 2; ++z)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(terrain->getPatch(x, z)->mWaterState, PWSReachesWater);
    terrain->setSeaFloorLevel(500);  // stored only
    EXPECT_EQ(terrain->getSeaFloorLevel(), 500);
    // A floor at 500 lies far above this ground at 75, so classifying again would have changed the
    // state.
    EXPECT_EQ(terrain->getPatch(0, 0)->mWaterState, PWSReachesWater);
}

TEST_F(RoamTerrainTest, LevelsLoadOneAfterAnotherAndAFailedOneIsDropped) {
    RoamTerrain* first = makeFlat(128, 1024, 1000);
    ASSERT_NE(first, nullptr);
    // make overwrites the fixture's geometry and template, so these two references keep the first
    // level alive until the test lets it go.
    SmartPtr<IGeometry> kept = geometry;
    SmartPtr<RoamTerrainTemplate> firstTemplate = terrainTemplate;
    RoamTerrain* second = make(samples(64, [](int, int) { return 2560; }),
        [](RoamTerrainTemplate& t) { t.setWorldSize(256); }, "second");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(terrainBase, static_cast<ITerrain*>(second));
    // The first terrain goes after the second loaded: the map and the pool stay the second's.
    kept = SmartPtr<IGeometry>();
    EXPECT_TRUE(firstTemplate->getTerrains().empty());
    ASSERT_EQ(heightMap->getSizeX(), 64);
    EXPECT_FLOAT_EQ(second->getHeight(10, 10), 6);
    ASSERT_NE(Base::mTriPool, nullptr);
    second->setViewMatrix(camera(Vec3(128, 50, -100), Vec3(0, -0.2f, 1)));
    EXPECT_GT(second->triangulate(), 0);
    EXPECT_FALSE(second->getVisiblePatches().empty());
    EXPECT_EQ(terrainTemplate->getTerrains().size(), 1u);

    // A level whose map is missing: no terrain, none listed, the null terrain in place.
    SmartPtr<RoamTerrainTemplate> broken = newTemplate();
    broken->setFile(tarvos::test::gamePath("maps/none"));
    DebugCapture capture;
    EXPECT_EQ(broken->createGeometry(), nullptr);
    EXPECT_TRUE(broken->getTerrains().empty());
    EXPECT_EQ(terrainBase->getHeight(1, 1), 10.0f);
    EXPECT_EQ(terrainBase->queryInterface(IID_IGeometry), nullptr);
    // The template can still make a terrain once the map is there.
    engine.disk().add("maps/none.raw", quor::tal2::tool::heightFile16(samples(64, [](int, int) { return 5; })));
    SmartPtr<IGeometry> again(broken->createGeometry());
    ASSERT_NE(again.get(), nullptr);
    // One entry, not two: the failed attempt left nothing in the list.
    EXPECT_EQ(broken->getTerrains().size(), 1u);
}

TEST_F(RoamTerrainTest, LightSamplingIsNotSupported) {
    RoamTerrain* terrain = makeFlat(64, 512);
    ASSERT_NE(terrain, nullptr);
    EXPECT_TRUE(terrain->isActive());
    // Starts after the terrain is made, so the single error counted below comes from the sampling
    // calls.
    DebugCapture capture;
    ILightSampling2* sampling = terrain->begin();
    ASSERT_NE(sampling, nullptr);
    // begin hands back a usable object with no blocks instead of null, so a caller's loop over the
    // blocks simply does nothing.
    EXPECT_EQ(sampling->getNumBlocks(), 0u);
    EXPECT_EQ(sampling->getBlock(0).sampleCount, 0u);
    LightSample sample;
    EXPECT_EQ(sampling->getSamples(0, 1, &sample), 0u);
    EXPECT_TRUE(terrain->end(sampling));
    EXPECT_FALSE(terrain->end(nullptr));
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_EQ(capture.errors()[0], "LightSampling not supported on RoamTerrain, change to PatchTerrain in Terrain.con");
}

}  // namespace
}  // namespace quor::tal2::geom
