// The quick reload of a template in the running engine: its simple objects go and come back from the reloaded
// scripts where they were, or dropped onto the ground with their physics off; other templates only have their
// scripts run again; without a script folder nothing happens.
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeEngineHosts.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/RunningEngine.h"
#include "tools/editors/EditorUtils.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/template/SimpleObjectTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quor::tal2::tool {
namespace {

using world::IObject;

class QuickReloadTest : public ::testing::Test {
protected:
    QuickReloadTest() {
        // The scripts give the jeep a mass of 7, so a reloaded template shows.
        mEngine.disk().add("Objects/Vehicles/Land/jeep/Objects.con",
            "ObjectTemplate.create SimpleObject jeep\nObjectTemplate.hasMobilePhysics 1\nObjectTemplate.mass 7\n");
        for (const char* line : {"Object.initGrid 0/0 2048/2048 16 0/0/1000", "ObjectTemplate.create SimpleObject jeep",
                 "ObjectTemplate.hasMobilePhysics 1", "ObjectTemplate.create SimpleObject crate",
                 "Object.create jeep", "Object.absolutePosition 1/2/3", "Object.create jeep",
                 "Object.absolutePosition 4/5/6", "Object.create crate", "Object.absolutePosition 7/8/9"})
            mEngine.run(line);
        mHosts.makeSpawned = [this](const world::IObjectTemplate* made, const Pos3&, const Vec3&) {
            mEngine.run("Object.create " + made->getName());
            return world::objectManager->getActiveObject();
        };
        mTerrain->collider = mGround.get();
        world::objectTemplateManager->setActiveObjectTemplate(nullptr);
    }

    // The positions of the objects of the template of that name, in id order.
    std::vector<Pos3> placesOf(const std::string& name) {
        world::objectManager->destroyObjects();
        std::vector<Pos3> places;
        for (const auto& [id, object] : world::objectManager->getAllRegisteredObjects())
            if (object->getTemplate() && object->getTemplate()->getName() == name)
                places.push_back(object->getAbsolutePosition());
        return places;
    }
    world::SimpleObjectTemplate* jeep() {
        return static_cast<world::SimpleObjectTemplate*>(world::objectTemplateManager->getTemplate("jeep"));
    }
    long logged(const std::string& prefix) {
        return std::count_if(mLog.begin(), mLog.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }
    void expectPlaces(const std::vector<Pos3>& actual, const std::vector<Pos3>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i)
            tarvos::test::expectNear(actual[i], expected[i], 1e-4f, "object " + std::to_string(i));
    }

    tarvos::test::RunningEngine mEngine;
    tarvos::test::CallLog mLog;
    tarvos::test::FakeEngineHosts mHosts{mLog};
    SmartPtr<tarvos::test::FakeTerrain> mTerrain{new tarvos::test::FakeTerrain()};
    SmartPtr<tarvos::test::FakeGroundCollider> mGround{new tarvos::test::FakeGroundCollider(10.0f)};
    tarvos::test::ScopedSlot<geom::ITerrain*> mTerrainSlot{geom::terrainBase, mTerrain.get()};
};

TEST_F(QuickReloadTest, KeepingPlacesBringsTheObjectsBackWhereTheyWereWithPhysicsOn) {
    quickReload(jeep(), true);
    ASSERT_NE(jeep(), nullptr);
    EXPECT_EQ(jeep()->settings().mass, 7.0f);  // the scripts ran
    EXPECT_EQ(logged("game.destroyObject"), 2);
    EXPECT_EQ(logged("game.spawnObject jeep"), 2);
    EXPECT_EQ(logged("game.disablePhysics"), 0);
    EXPECT_EQ(mGround->tests, 0);
    expectPlaces(placesOf("jeep"), {Pos3(1, 2, 3), Pos3(4, 5, 6)});
    expectPlaces(placesOf("crate"), {Pos3(7, 8, 9)});
    EXPECT_EQ(world::objectTemplateManager->getActiveObjectTemplate(), jeep());
}

TEST_F(QuickReloadTest, OtherwiseMobileObjectsDropFourAboveTheGroundWithPhysicsOff) {
    quickReload(jeep(), false);
    EXPECT_EQ(logged("game.disablePhysics"), 2);
    EXPECT_EQ(mLog.back().substr(mLog.back().size() - 2), " 1");  // with the players' vehicles among them
    expectPlaces(placesOf("jeep"), {Pos3(1, 14, 3), Pos3(4, 14, 6)});

    // Without ground under them they keep their places.
    mTerrain->collider = nullptr;
    mLog.clear();
    quickReload(jeep(), false);
    expectPlaces(placesOf("jeep"), {Pos3(1, 14, 3), Pos3(4, 14, 6)});
}

TEST_F(QuickReloadTest, ATemplateThatIsNoSimpleObjectOnlyHasItsScriptsRunAgain) {
    mEngine.run("ObjectTemplate.create Particle spark");
    ASSERT_NE(world::objectTemplateManager->getTemplate("spark"), nullptr);
    mEngine.disk().add("Objects/MOVE_FILES/spark/Objects.con",
        "ObjectTemplate.create Particle spark\nObjectTemplate.create SimpleObject flare\n");
    quickReload(world::objectTemplateManager->getTemplate("spark"), false);
    EXPECT_NE(world::objectTemplateManager->getTemplate("spark"), nullptr);
    EXPECT_NE(world::objectTemplateManager->getTemplate("flare"), nullptr);  // made by the scripts run again
    EXPECT_TRUE(mLog.empty());                                               // nothing destroyed, nothing spawned
    EXPECT_EQ(placesOf("jeep").size(), 2u);
}

TEST_F(QuickReloadTest, WithoutAScriptFolderNothingHappens) {
    world::IObjectTemplate* crate = world::objectTemplateManager->getTemplate("crate");
    quickReload(crate, true);
    quickReload(nullptr, true);
    EXPECT_EQ(world::objectTemplateManager->getTemplate("crate"), crate);
    EXPECT_TRUE(mLog.empty());
    expectPlaces(placesOf("crate"), {Pos3(7, 8, 9)});
}

}  // namespace
}  // namespace quor::tal2::tool
