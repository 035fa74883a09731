// Landing gear: up when high with the engine running fast, down when low with the engine throttled
// back, over the ground or the water below; the moving sounds; the saved lines.
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/PhysicsTick.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/physics/EngineTemplate.h"
#include "world/physics/LandingGearTemplate.h"
#include "world/api/WorldModules.h"

#include <algorithm>

namespace tarvos::test {
namespace {

class LandingGearTest : public BaseTemplateTest {
protected:
    LandingGearTest() {
        classManager->registerServer(mModule);
        EXPECT_TRUE(mModule->init());
        run("ObjectTemplate.create LandingGear gear");
        mTemplate = static_cast<LandingGearTemplate*>(templates().getTemplate("gear"));
        run("ObjectTemplate.create Engine motor");
        mTerrain->setWaterLevel(-100);
    }
    ~LandingGearTest() override { EXPECT_TRUE(mModule->close()); }

    // An aircraft whose gear hangs below its engine (or, without one, right below its body).
    LandingGear& mount(bool withEngine = true) {
        BundleTemplate* body = makeTemplateOf<BundleTemplate>(CID_BundleTemplate, "plane");
        body->settings().hasMobilePhysics = true;
        if (withEngine)
            static_cast<BundleTemplate*>(templates().getTemplate("motor"))->addTemplate("gear");
        body->addTemplate(withEngine ? "motor" : "gear");
        mPlane = makeSimpleObject<Bundle>(body);
        IObject* first = mPlane->getChild();
        if (withEngine) {
            mEngine = static_cast<PhysicsEngine*>(first->getPhysicsNode());
            first = static_cast<ICompositeObject*>(first)->getChild();
        }
        return *static_cast<LandingGear*>(first);
    }
    // Whether the gear is up after an update at that height with the engine at that rpm.
    bool upAfter(LandingGear& gear, float height, float rpm) {
        mPlane->setAbsolutePosition(Pos3(0, height, 0));
        if (mEngine)
            mEngine->setRpm(rpm);
        gear.handleUpdate(kTick, 0);
        return gear.isGearUp();
    }

    SmartPtr<IModule> mModule{newObjTemplVehicleModule()};
    SmartPtr<FakeTerrain> mTerrain{new FakeTerrain()};
    ScopedSlot<geom::ITerrain*> mTerrainSlot{geom::terrainBase, mTerrain.get()};
    LandingGearTemplate* mTemplate = nullptr;
    Bundle* mPlane = nullptr;
    PhysicsEngine* mEngine = nullptr;
};

TEST_F(LandingGearTest, TheGearFollowsHeightAndRpmAndKeepsItsStateBetweenTheLimits) {
    LandingGear& gear = mount();
    EXPECT_FALSE(gear.isGearUp());
    struct Step {
        float height, rpm;
        bool up;
    };
    const Step steps[] = {
        {25, 0.7f, false},
        {25, 0.9f, true},
        {25, 0.7f, true},
        {25, 0.5f, false},
        {15, 1.0f, false},  // never up below 20
        {35, 0.9f, true},
        {35, 0.0f, true},  // never down above 30
        {10, 0.7f, true},  // low but not throttled back
        {10, 0.65f, false},
    };
    for (const Step& s : steps)
        EXPECT_EQ(upAfter(gear, s.height, s.rpm), s.up) << s.height << " " << s.rpm;
    // The inputs drive the gear to the matching end.
    EXPECT_EQ(gear.mInput, Vec3(-1, -1, -1));
    upAfter(gear, 35, 1);
    EXPECT_EQ(gear.mInput, Vec3(1, 1, 1));
}

TEST_F(LandingGearTest, OverlappingLimitsFavourUp) {
    mTemplate->mGearDownEngineInput = 0.9f;
    mTemplate->mGearUpEngineInput = 0.5f;
    LandingGear& gear = mount();
    EXPECT_TRUE(upAfter(gear, 25, 0.7f));
}

TEST_F(LandingGearTest, OverWaterTheHeightCountsFromTheSurface) {
    LandingGear& gear = mount();
    mTerrain->setWaterLevel(20);
    EXPECT_FALSE(upAfter(gear, 35, 1));  // 15 over the water
    mTerrain->height = [](float, float) { return 30.0f; };
    mTerrain->setWaterLevel(-100);
    EXPECT_FALSE(upAfter(gear, 35, 1));  // 5 over the ground
    mTerrain->height = [](float, float) { return 0.0f; };
    EXPECT_TRUE(upAfter(gear, 35, 1));
}

TEST_F(LandingGearTest, WithoutAnEngineTheGearNeverRetracts) {
    LandingGear& gear = mount(false);
    EXPECT_FALSE(upAfter(gear, 1000, 1));
}

TEST_F(LandingGearTest, TheMovingSoundPlaysWhileTheGearTurnsAndStopsAtTheEnd) {
    TARVOS_SKIP_IN_SERVER_BUILD("sound");
    sound.scripts = {"gear.ssc"};
    run("ObjectTemplate.active gear");
    run("ObjectTemplate.loadSoundScript gear.ssc");
    mTemplate->mMaxRotation = Vec3(0, 90, 0);
    mTemplate->mMaxSpeed = Vec3(0, 900, 0);
    mTemplate->mAcceleration = Vec3(0, 9000, 0);
    LandingGear& gear = mount();
    auto* soundObject = static_cast<FakeSoundObject*>(gear.getSoundObject());
    ASSERT_NE(soundObject, nullptr);
    FakePerformance performance(log);
    performance.name = "gear.ssc";
    for (int i = 0; i < 2; ++i) {
        performance.patches.push_back(std::make_unique<FakeSoundPatch>(std::vector<Vec3>{}));
        performance.patches.back()->log = &log;
        performance.patches.back()->label = "patch " + std::to_string(i);
    }
    soundObject->performances = {&performance};
    // The patches' lines of the log (the rotational bundle's sound modifiers aside).
    auto patchLines = [this] {
        CallLog lines;
        for (const std::string& line : log)
            if (line.rfind("patch ", 0) == 0)
                lines.push_back(line);
        return lines;
    };
    log.clear();
    // Up: the retract sound (patch 0) while turning, stopped once the gear rests at its end.
    for (int i = 0; i < 8 && gear.mRotation.y < 90; ++i)
        upAfter(gear, 35, 1);
    EXPECT_EQ(gear.mRotation.y, 90.0f);
    EXPECT_EQ(patchLines().at(0), "patch 0 play");
    EXPECT_EQ(patchLines().at(1), "patch 1 stop");
    log.clear();
    upAfter(gear, 35, 1);
    upAfter(gear, 35, 1);
    EXPECT_EQ(patchLines(), (CallLog{"patch 0 stop", "patch 0 stop"}));
    // Down: the extend sound (patch 1) once the gear turns back, stopped at the other end.
    log.clear();
    for (int i = 0; i < 12 && gear.mRotation.y > 0; ++i)
        upAfter(gear, 10, 0);
    EXPECT_EQ(gear.mRotation.y, 0.0f);
    upAfter(gear, 10, 0);
    const CallLog lines = patchLines();
    const auto firstPlay = std::find(lines.begin(), lines.end(), "patch 1 play");
    ASSERT_NE(firstPlay, lines.end());
    EXPECT_EQ(*(firstPlay + 1), "patch 0 stop");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "patch 0 play"), 0);
    EXPECT_EQ(lines.back(), "patch 1 stop");
    soundObject->performances.clear();
}

TEST_F(LandingGearTest, TheSavedLinesLeaveDefaultsOut) {
    EXPECT_EQ(scriptOf(mTemplate), "ObjectTemplate.create LandingGear gear\n");
    mTemplate->mGearUpHeight = 50;
    mTemplate->mGearDownEngineInput = 0.125f;
    EXPECT_EQ(scriptOf(mTemplate),
        "ObjectTemplate.create LandingGear gear\nObjectTemplate.setGearUpHeight 50\n"
        "ObjectTemplate.setGearDownEngineInput 0.125\n");
}

}  // namespace
}  // namespace tarvos::test
