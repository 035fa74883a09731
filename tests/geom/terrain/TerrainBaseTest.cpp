// The terrain base and the null terrain: the flat ground every query gets while no level terrain is
// installed, and terrains changing hands without one left behind or released twice.
#include "geom/terrain/TerrainBase.h"

#include "core/ClassManager.h"
#include "geom/api/GeomModules.h"
#include "geom/terrain/NullHeightMap.h"
#include "geom/terrain/NullTerrain.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/RefCount.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace quor::tal2::geom {
namespace {

using tarvos::test::refCount;
using tarvos::test::ScopedSlot;

class TerrainBaseTest : public ::testing::Test {
protected:
    TerrainBaseTest() { mRegistry->registerServer(SmartPtr<IClassServer>(newGeometryModule())); }
    ~TerrainBaseTest() override { releaseTerrainBase(); }

    SmartPtr<IClassManager> mRegistry{new ClassManager()};
    ScopedSlot<IClassManager*> mRegistrySlot{classManager, mRegistry};
    ScopedSlot<ITerrain*> mBaseSlot{terrainBase, nullptr};
};

TEST_F(TerrainBaseTest, TheNullTerrainIsAFlatGroundUnderWater) {
    ITerrain* terrain = setTerrainBase(nullptr);
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrainBase, terrain);
    for (auto [x, z] : {std::pair(0.0f, 0.0f), std::pair(-500.0f, 3e6f)}) {
        EXPECT_EQ(terrain->getHeight(x, z), 10.0f);
        Vec3 normal(5, 5, 5);
        EXPECT_EQ(terrain->getHeightAndNormal(x, z, normal), 10.0f);
        EXPECT_EQ(normal, Vec3(0, 1, 0));
        EXPECT_EQ(terrain->getMaterial(x, z), 0);
        EXPECT_EQ(terrain->getSlope(x, z), 0.0f);
    }
    EXPECT_EQ(terrain->getAltitude(Pos3(0, 25, 0)), 15.0f);
    EXPECT_EQ(terrain->getSizeX(), -1.0f);
    EXPECT_EQ(terrain->getSizeZ(), -1.0f);
    EXPECT_EQ(terrain->getIntensity(Vec3(1, 2, 3)), 0.0f);
    EXPECT_EQ(terrain->getXZScale(), 0.0f);
    EXPECT_EQ(terrain->getWaterPatches(), nullptr);
    EXPECT_FALSE(terrain->getWaterVisible());

    // It stores nothing but its water level.
    terrain->setShadowAmbient(Vec3(9, 9, 9));
    terrain->setShadowStaticObjectsCullBox(Vec3(9, 9, 9));
    terrain->setShadowBorderFadeTime(9);
    terrain->setShadowSamplingCullY(9);
    terrain->setDebugRLEenabled(true);
    terrain->setTextureLodFactor(9);
    EXPECT_EQ(terrain->getShadowAmbient(), Vec3(0, 0, 0));
    EXPECT_EQ(terrain->getShadowStaticObjectsCullBox(), Vec3(0, 0, 0));
    EXPECT_EQ(terrain->getShadowBorderFadeTime(), 0.0f);
    EXPECT_EQ(terrain->getShadowSamplingCullY(), 0.0f);
    EXPECT_FALSE(terrain->getDebugRLEenabled());
    EXPECT_EQ(terrain->getTextureLodFactor(), 0.0f);
    EXPECT_EQ(terrain->getWaterLevel(0, 0), 70.0f);
    terrain->setWaterLevel(3);
    EXPECT_EQ(terrain->getWaterLevel(100, -100), 3.0f);
    EXPECT_EQ(setTerrainBase(nullptr)->getWaterLevel(0, 0), 70.0f);  // the next one starts at 70 again

    // It is never drawn: it answers the line test, not the geometry.
    EXPECT_EQ(terrainBase->queryInterface(IID_IGeometry), nullptr);
    EXPECT_NE(terrainBase->queryInterface(IID_IVectorCollider), nullptr);
    EXPECT_EQ(classManager->createInstance(CID_NullTerrain, IID_IGeometry, nullptr), nullptr);
    EXPECT_EQ(classManager->createInstance(CID_NullTerrain, IID_ITerrain, terrainBase), nullptr);  // no outer
}

// A program that chose no height map class gets the null one from the geometry module: no samples, no hits.
TEST_F(TerrainBaseTest, TheNullHeightMapAnswersEveryQueryWithAConstant) {
    // The registry releases its singletons and empties their slots when the fixture ends.
    mRegistry->initSingletons();
    ASSERT_NE(heightMap, nullptr);
    EXPECT_EQ(heightMap->queryInterface(IID_IHeightMapDeformable), nullptr);
    EXPECT_EQ(heightMap->getSizeX(), -1);
    EXPECT_EQ(heightMap->getSizeZ(), -1);
    EXPECT_EQ(heightMap->getHeight(3, 4), 65535);
    EXPECT_EQ(heightMap->getDataPtr(), nullptr);
    Vec3 hit(7, 7, 7);
    EXPECT_FALSE(heightMap->intersectRay(Vec3(0, 100, 0), Vec3(0, -100, 0), Vec3(0, -1, 0), hit));
    EXPECT_EQ(hit, Vec3(7, 7, 7));
    heightMap->clear();
    EXPECT_EQ(heightMap->getSizeX(), -1);
}

TEST_F(TerrainBaseTest, TheNullTerrainsLineTestHitsThePlaneFromAboveOnly) {
    struct Case {
        Vec3 start, movement;
        bool hit;
        float facing, depth;  // the movement along the normal (when it is written), the start's height
    };
    const Case cases[] = {
        {Vec3(4, 12, 5), Vec3(0, -5, 0), false, 99.0f, 2.0f},  // above the plane: nothing else written
        {Vec3(4, 9, 5), Vec3(0, -1, 0), true, -1.0f, -1.0f},
        {Vec3(4, 9, 5), Vec3(1, 0, 0), false, 0.0f, -1.0f},  // along the plane
        {Vec3(4, 10, 5), Vec3(0, 1, 0), false, 1.0f, 0.0f},  // out of it
        {Vec3(4, 10, 5), Vec3(0, -0.000001f, 0), false, -0.000001f, 0.0f},
    };
    SmartPtr<IBase> made(classManager->createInstance(CID_NullTerrain, IID_IVectorCollider, nullptr));
    auto* collider = static_cast<IVectorCollider*>(made.get());
    ASSERT_NE(collider, nullptr);
    for (const Case& c : cases) {
        Vec3 normal(99, 99, 99), point(99, 99, 99);
        float facing = 99, depth = 99, distance = 99;
        EXPECT_EQ(collider->getDistanceToGeometry(false, Mat4::getIdentity(), c.start, c.movement, normal, point,
                      facing, depth, distance, nullptr),
            c.hit);
        EXPECT_EQ(facing, c.facing);
        EXPECT_EQ(depth, c.depth);
        EXPECT_EQ(distance, c.depth);
        if (c.facing != 99.0f) {
            EXPECT_EQ(normal, Vec3(0, 1, 0));
            EXPECT_EQ(point, Vec3(c.start.x, 10, c.start.z));
        } else {
            EXPECT_EQ(normal, Vec3(99, 99, 99));
        }
    }
}

// A level terrain that, like the real ones, installs a null terrain when it goes.
class ClearingTerrain : public tarvos::test::FakeTerrain {
public:
    explicit ClearingTerrain(int* destroyed) : mDestroyed(destroyed) {}
    ~ClearingTerrain() override {
        ++*mDestroyed;
        setTerrainBase(nullptr);
    }

private:
    int* mDestroyed;
};

TEST_F(TerrainBaseTest, InstallingATerrainReleasesThePreviousOneAndWhatItsReleaseInstalled) {
    ITerrain* first = setTerrainBase(nullptr);
    SmartPtr<ITerrain> held = addRefed(first);
    ITerrain* second = setTerrainBase(nullptr);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(refCount(held.get()), 1);  // the base let go of the first null terrain
    held.reset();

    int destroyed = 0;
    auto* level = new ClearingTerrain(&destroyed);  // its creation reference goes to the base
    EXPECT_EQ(setTerrainBase(level), level);
    EXPECT_EQ(terrainBase, level);

    // Replacing it destroys it; the null terrain its clean-up installed is released as well, and the
    // terrain given is the one installed.
    auto* next = new ClearingTerrain(&destroyed);
    SmartPtr<ITerrain> keepNext = addRefed<ITerrain>(next);
    EXPECT_EQ(setTerrainBase(next), next);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(terrainBase, next);

    // A terrain someone else still holds stays alive, but is no longer current.
    ITerrain* nullTerrain = setTerrainBase(nullptr);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(terrainBase, nullTerrain);
    EXPECT_EQ(refCount<ITerrain>(next), 1);
    keepNext.reset();  // its clean-up installs a null terrain in place of the current one
    EXPECT_EQ(destroyed, 2);
    EXPECT_NE(terrainBase, nullptr);
}

}  // namespace
}  // namespace quor::tal2::geom
