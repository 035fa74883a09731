// Wings: the lift of the flow over the wing's surface, its push on the aircraft in air, under water and
// above the air's ceiling, the flap, critical damage by where the wing sits and where the hit was, and
// the saved lines.
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/PhysicsTick.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/physics/BasicPhysicsSystem.h"
#include "world/api/WorldModules.h"
#include "world/physics/WingTemplate.h"

#include <cmath>

namespace tarvos::test {
namespace {

constexpr float kRadians = 3.14159265f / 180.0f;

// 10 units per second at that many degrees above a level surface, along +z.
Vec3 flowAt(float degrees) { return Vec3(0, std::sin(degrees * kRadians), std::cos(degrees * kRadians)) * 10.0f; }

TEST(CalculateLift, TheProfilePeaksAt22AndAHalfDegreesAndVanishesAt45) {
    const Vec3 forward(0, 0, 1), up(0, 1, 0);
    struct Case {
        float degrees, factor, lift;
    };
    const float c = std::sin(22.5f * kRadians);
    const Case cases[] = {
        {-22.5f, 1, 0.25f * (0.25f * -c - 0.75f)},  // about -0.2114
        {22.5f, 1, 0.25f * (0.25f * c + 0.75f)},
        {-22.5f, 2, 0.5f * (0.25f * -c - 0.75f)},
        {45, 1, 0.25f * 0.25f * std::sin(45 * kRadians)},
        {-60, 1, 0.25f * 0.25f * -std::sin(60 * kRadians)},
        {0, 1, 0},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(calculateLift(flowAt(k.degrees), forward, up, k.factor), k.lift, 1e-5f) << k.degrees;
    EXPECT_NEAR(calculateLift(flowAt(-22.5f), forward, up, 1), -0.2114f, 1e-4f);
    EXPECT_EQ(calculateLift(Vec3(), forward, up, 1), 0.0f);
    // Only the speed and the up axis count.
    EXPECT_EQ(calculateLift(flowAt(10), Vec3(1, 0, 0), up, 1), calculateLift(flowAt(10), forward, up, 1));
}

class WingTest : public BaseTemplateTest {
protected:
    WingTest() {
        classManager->registerServer(mModule);
        EXPECT_TRUE(mModule->init());
        run("ObjectTemplate.create Wing wing");
        mTemplate = static_cast<WingTemplate*>(templates().getTemplate("wing"));
        mTemplate->mMaxRotation = Vec3(0, 30, 0);
        mTemplate->mMaxSpeed = Vec3(0, 100, 0);
        mTemplate->mAcceleration = Vec3(0, 1000, 0);
        makeSimpleTemplate("tip");
        mSystem->setGravity(-9.82f);
        mTerrain->setWaterLevel(-100);
    }
    ~WingTest() override { EXPECT_TRUE(mModule->close()); }

    // An aircraft at the place, radius 10 (a wing tip at x -10), with the wing at x 5; the wing.
    Wing& mount(const Pos3& at = Pos3(0, 0, 0), bool armoured = false) {
        BundleTemplate* body = makeTemplateOf<BundleTemplate>(CID_BundleTemplate, "plane");
        body->addTemplate("wing");
        body->setPosition(Vec3(5, 0, 0), 0);
        body->addTemplate("tip");
        body->setPosition(Vec3(-10, 0, 0), 1);
        body->settings().hasMobilePhysics = true;
        body->settings().hasArmor = armoured;
        mPlane = makeSimpleObject<Bundle>(body);
        mPlane->setAbsolutePosition(at);
        return *static_cast<Wing*>(mPlane->getChild());
    }
    static PhysicsWing& nodeOf(Wing& wing) { return *static_cast<PhysicsWing*>(wing.getPhysicsNode()); }
    // The aircraft's upward acceleration from one step of the wing at that flow.
    float pushAt(Wing& wing, const Vec3& flow) {
        IPhysicsNode& body = *mPlane->getPhysicsNode();
        body.setPositionalSpeed(flow);
        body.setPositionalAcceleration(Vec3());
        nodeOf(wing).updatePhysics(kTick);
        return body.getPositionalAcceleration().y;
    }

    SmartPtr<IModule> mModule{newObjTemplVehicleModule()};
    SmartPtr<BasicPhysicsSystem> mSystem{new BasicPhysicsSystem()};
    ScopedSlot<IPhysicsSystem*> mSystemSlot{basicPhysicsSystem, mSystem.get()};
    SmartPtr<FakeTerrain> mTerrain{new FakeTerrain()};
    ScopedSlot<geom::ITerrain*> mTerrainSlot{geom::terrainBase, mTerrain.get()};
    WingTemplate* mTemplate = nullptr;
    Bundle* mPlane = nullptr;
};

TEST_F(WingTest, TheLiftPushesAlongTheWingsUpAxisTenfoldUnderWaterAndNotAboveTheCeiling) {
    Wing& wing = mount();
    const Vec3 flow = flowAt(-22.5f);
    // Factor 1.1 from the wing and flap lifts; the push is the negated lift along up.
    const float inAir = pushAt(wing, flow);
    EXPECT_NEAR(inAir, -calculateLift(flow, Vec3(0, 0, 1), Vec3(0, 1, 0), 1.1f), 1e-5f);
    EXPECT_GT(inAir, 0.0f);
    EXPECT_EQ(pushAt(wing, flowAt(0)), 0.0f);
    // Wind is taken off the flow in the air.
    mSystem->setWind(flow);
    EXPECT_EQ(pushAt(wing, flow), 0.0f);
    mTerrain->setWaterLevel(1);
    EXPECT_NEAR(pushAt(wing, flow), 10 * inAir, 1e-4f);
    mSystem->setWind(Vec3());
    mTerrain->setWaterLevel(-100);
    mPlane->setAbsolutePosition(Pos3(0, 500, 0));
    EXPECT_NEAR(pushAt(wing, flow), 0.5f * inAir, 1e-5f);
    mPlane->setAbsolutePosition(Pos3(0, 1000, 0));
    EXPECT_EQ(pushAt(wing, flow), 0.0f);
    // Gravity scales the lift.
    mPlane->setAbsolutePosition(Pos3(0, 0, 0));
    mSystem->setGravity(-14.73f);
    EXPECT_NEAR(pushAt(wing, flow), 1.5f * inAir, 1e-5f);
}

TEST_F(WingTest, TheFlapTurnsTheLiftByItsShareOfTheLift) {
    mTemplate->mPitchOffset = 2;
    Wing& wing = mount();
    wing.mInput.y = 1;
    for (int i = 0; i < 30; ++i)
        wing.handleUpdate(kTick, 0);
    ASSERT_EQ(wing.mRotation.y, 30.0f);
    // The lift turns by 0.1 x 30 / 1.1 - 2 degrees; the model shows the whole 30.
    Mat4 expected;
    setRotateXDeg(expected, 0.1f * 30 / 1.1f - 2);
    const Mat4& m = nodeOf(wing).mWingMatrix;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(m(row, column), expected(row, column), 1e-5f) << row << column;
    EXPECT_EQ(m.at(3), Vec3(0, 0, 0));
    Mat4 shown;
    setRotateXDeg(shown, 30.0f);
    EXPECT_NEAR(wing.getRelativeTransformation()(1, 2), shown(1, 2), 1e-5f);
    EXPECT_EQ(wing.getRelativePosition(), Vec3(5, 0, 0));
}

TEST_F(WingTest, CriticalDamageWeakensTheWingBySideAndRepairRestoresIt) {
    mTemplate->mWingLift = 2;
    Wing& wing = mount(Pos3(0, 0, 0), true);
    ASSERT_FLOAT_EQ(mPlane->getBoundingRadius(), 10.0f);
    wing.handleMessage(TemplateMessage(20), nullptr);  // not the armour's own message
    EXPECT_FALSE(wing.getIsCriticallyDamaged());
    armor().sending = true;
    struct Case {
        float hitX, kept;
    };
    for (const Case& c : {Case{1, 0.75f}, Case{-1, 0.25f}}) {
        armor().lastHitPlace = Vec3(c.hitX, 0, 0);
        wing.handleMessage(TemplateMessage(20), nullptr);
        EXPECT_TRUE(wing.getIsCriticallyDamaged());
        EXPECT_FLOAT_EQ(wing.mWingLift, 2 * c.kept) << c.hitX;
        EXPECT_FLOAT_EQ(wing.mFlapLift, 0.1f * c.kept) << c.hitX;
        wing.handleMessage(TemplateMessage(19), nullptr);
        EXPECT_FALSE(wing.getIsCriticallyDamaged());
        EXPECT_EQ(wing.mWingLift, 2.0f);
        EXPECT_EQ(wing.mFlapLift, 0.1f);
    }
    wing.handleMessage(TemplateMessage(21), nullptr);
    EXPECT_TRUE(wing.getIsDestroyed());
}

TEST_F(WingTest, ARegulatingWingSetsItsOwnFlapInput) {
    mTemplate->setRegulateToLift(0);
    Wing& wing = mount();
    // Flying level along the aircraft's axis: no lift from the flow, so no correction.
    pushAt(wing, Vec3(0, 0, 10));
    EXPECT_EQ(wing.mRegulatorInput, 0.0f);
    // A target lift pulls the input to its limit; the next update takes it.
    mTemplate->setRegulateToLift(4.91f);
    pushAt(wing, Vec3(0, 0, 10));
    EXPECT_EQ(wing.mRegulatorInput, -1.0f);
    wing.handleUpdate(kTick, 0);
    EXPECT_EQ(wing.mInput.y, -1.0f);
}

TEST_F(WingTest, TheSavedLinesWriteRegulationOnlyOnceSwitchedOn) {
    const std::string head =
        "ObjectTemplate.create Wing wing\n"
        "ObjectTemplate.setMaxRotation 0/30/0\n"
        "ObjectTemplate.setMaxSpeed 0/100/0\n"
        "ObjectTemplate.setAcceleration 0/1000/0\n";
    EXPECT_EQ(scriptOf(mTemplate), head + "ObjectTemplate.setPositionOffset 0/0/0\n");
    mTemplate->mWingToRegulatorRatio = 3;
    mTemplate->mFlapLift = 0.5f;
    EXPECT_EQ(scriptOf(mTemplate), head + "ObjectTemplate.setPositionOffset 0/0/0\nObjectTemplate.setFlapLift 0.5\n");
    mTemplate->setRegulateToLift(4.91f);
    EXPECT_EQ(scriptOf(mTemplate), head +
                                       "ObjectTemplate.setPositionOffset 0/0/0\nObjectTemplate.setFlapLift 0.5\n"
                                       "ObjectTemplate.setRegulateToLift 4.91\n"
                                       "ObjectTemplate.setWingToRegulatorRatio 3\n");
}

}  // namespace
}  // namespace tarvos::test
