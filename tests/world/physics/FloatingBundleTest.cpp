// Floating bundles: the lift by the depth of the hull line under the water and the dive weight between
// the two lifts, the limit at one hull height, sinking after critical damage by where the bundle sits,
// the dive control and the saved lines.
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/PhysicsTick.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/physics/BasicPhysicsSystem.h"
#include "world/physics/FloatingBundleTemplate.h"
#include "world/api/WorldModules.h"

namespace tarvos::test {
namespace {

class FloatingBundleTest : public BaseTemplateTest {
protected:
    FloatingBundleTest() {
        classManager->registerServer(mModule);
        EXPECT_TRUE(mModule->init());
        run("ObjectTemplate.create FloatingBundle float");
        mTemplate = static_cast<FloatingBundleTemplate*>(templates().getTemplate("float"));
        makeSimpleTemplate("stern");
        mSystem->setGravity(-9.82f);
        mTerrain->setWaterLevel(0);
    }
    ~FloatingBundleTest() override { EXPECT_TRUE(mModule->close()); }

    // A hull of radius 10 (its stern at z -10) with the bundle at its centre, a 2 x 2 box as its geometry
    // unless said otherwise; the bundle.
    FloatingBundle& mount(bool armoured = false, bool withGeometry = true) {
        BundleTemplate* hull = makeTemplateOf<BundleTemplate>(CID_BundleTemplate, "hull");
        hull->addTemplate("float");
        hull->addTemplate("stern");
        hull->setPosition(Vec3(0, 0, -10), 1);
        hull->settings().hasMobilePhysics = true;
        hull->settings().hasArmor = armoured;
        mHull = makeSimpleObject<Bundle>(hull);
        if (withGeometry)
            mHull->setComponent(geom::IID_IGeometry, mGeometry->asBase());
        return *static_cast<FloatingBundle*>(mHull->getChild());
    }
    static PhysicsFloatingBundle& nodeOf(FloatingBundle& bundle) {
        return *static_cast<PhysicsFloatingBundle*>(bundle.getPhysicsNode());
    }
    // The hull's upward acceleration from one step with the bundle at that height, at rest.
    float liftAt(FloatingBundle& bundle, float height) {
        mHull->setAbsolutePosition(Pos3(0, height, 0));
        IPhysicsNode& body = *mHull->getPhysicsNode();
        body.setIsAwake();
        body.setPositionalAcceleration(Vec3());
        nodeOf(bundle).updatePhysics(kTick);
        return body.getPositionalAcceleration().y;
    }

    SmartPtr<IModule> mModule{newObjTemplVehicleModule()};
    SmartPtr<BasicPhysicsSystem> mSystem{new BasicPhysicsSystem()};
    ScopedSlot<IPhysicsSystem*> mSystemSlot{basicPhysicsSystem, mSystem.get()};
    SmartPtr<FakeTerrain> mTerrain{new FakeTerrain()};
    ScopedSlot<geom::ITerrain*> mTerrainSlot{geom::terrainBase, mTerrain.get()};
    SmartPtr<FakeGeometry> mGeometry{new FakeGeometry(1.0f)};
    FloatingBundleTemplate* mTemplate = nullptr;
    Bundle* mHull = nullptr;
};

TEST_F(FloatingBundleTest, TheLiftGrowsWithDepthUpToOneHullHeight) {
    FloatingBundle& bundle = mount();
    struct Case {
        float gravity, height, lift;
    };
    // The hull line lies one hull height (1) below the bundle; the water is at 0.
    const Case cases[] = {
        {-9.82f, 1, 0},         // the hull line at the surface
        {-9.82f, 3, 0},         // above the water
        {-9.82f, 0.5f, 5},      // half a hull height down
        {-14.73f, 0.5f, 7.5f},  // the same at the default gravity
        {-9.82f, 0, 10},        // one hull height down
        {-9.82f, -5, 10},       // deeper: held at one hull height
    };
    for (const Case& c : cases) {
        mSystem->setGravity(c.gravity);
        EXPECT_NEAR(liftAt(bundle, c.height), c.lift, 1e-4f) << c.gravity << " " << c.height;
    }
    // Rising at 1 per second half a hull height down: damped by the hull's 2 x 2 waterline.
    mSystem->setGravity(-9.82f);
    IPhysicsNode& body = *mHull->getPhysicsNode();
    mHull->setAbsolutePosition(Pos3(0, 0.5f, 0));
    body.setPositionalSpeed(Vec3(0, 1, 0));
    body.setPositionalAcceleration(Vec3());
    nodeOf(bundle).updatePhysics(kTick);
    const float d = -0.5f;
    EXPECT_NEAR(body.getPositionalAcceleration().y,
        1 * (2 * 2 * (25 * d + (1 - d)) * 100 * body.getDrag() / body.getMass()) + 5, 1e-3f);
}

TEST_F(FloatingBundleTest, TheDiveWeighsBetweenTheTwoLifts) {
    mTemplate->mFloatMinLift = 0;
    mTemplate->mFloatMaxLift = 20;
    FloatingBundle& bundle = mount();
    // 0.3 hull heights down: k = 0.3, 6 per unit of depth.
    EXPECT_NEAR(liftAt(bundle, 0.7f), 0.3f * 6, 1e-4f);
    nodeOf(bundle).mDive = 0.5f;
    EXPECT_NEAR(liftAt(bundle, 0.7f), 0.3f * 16, 1e-4f);
    // The lifts were taken when the node was made.
    mTemplate->mFloatMaxLift = 100;
    EXPECT_NEAR(liftAt(bundle, 0.7f), 0.3f * 16, 1e-4f);
}

TEST_F(FloatingBundleTest, ThePitchInputDivesOnlyWhereTheBundleMayTurn) {
    FloatingBundle& fixed = mount();
    fixed.mInput.y = 1;
    fixed.handleUpdate(kTick, 0);
    EXPECT_EQ(nodeOf(fixed).mDive, 0.0f);
    templates().deleteTemplate("hull");
    mTemplate->mMaxRotation = Vec3(0, 0.5f, 0);
    mTemplate->mMinRotation = Vec3(0, -0.5f, 0);
    mTemplate->mMaxSpeed = Vec3(0, 100, 0);
    mTemplate->mAcceleration = Vec3(0, 1000, 0);
    FloatingBundle& diving = mount();
    diving.mInput.y = -1;
    for (int i = 0; i < 10; ++i)
        diving.handleUpdate(kTick, 0);
    EXPECT_EQ(diving.mRotation.y, -0.5f);
    EXPECT_EQ(nodeOf(diving).mDive, 0.5f);
}

TEST_F(FloatingBundleTest, CriticalDamageSinksTheBundleByItsPlaceOnTheHull) {
    FloatingBundle& bundle = mount(true);
    ASSERT_FLOAT_EQ(mHull->getBoundingRadius(), 10.0f);
    bundle.handleMessage(TemplateMessage(20), nullptr);  // not the armour's own message
    EXPECT_EQ(nodeOf(bundle).mSinkRate, 0.0f);
    armor().sending = true;
    bundle.handleMessage(TemplateMessage(20), nullptr);
    EXPECT_TRUE(bundle.getIsCriticallyDamaged());
    EXPECT_NEAR(nodeOf(bundle).mSinkRate, 0.03f, 1e-6f);  // f = 0.5 at the centre
    // Sinking takes lift away step by step, and repair does not stop it.
    const float first = liftAt(bundle, 0.5f);
    bundle.handleMessage(TemplateMessage(19), nullptr);
    EXPECT_FALSE(bundle.getIsCriticallyDamaged());
    const float second = liftAt(bundle, 0.5f);
    EXPECT_NEAR(first, 5 - 0.03f * 10, 1e-4f);
    EXPECT_NEAR(second, 5 - 0.06f * 10, 1e-4f);
}

TEST_F(FloatingBundleTest, AHullWithoutGeometryGetsNoLiftAndSaysSo) {
    FloatingBundle& bundle = mount(false, false);
    DebugCapture debug;
    EXPECT_EQ(liftAt(bundle, 0.5f), 0.0f);
    EXPECT_EQ(liftAt(bundle, 0.5f), 0.0f);
    EXPECT_EQ(debug.errors(), (std::vector<std::string>(2, "No geometry for parent in floatingBundle.")));
}

TEST_F(FloatingBundleTest, TheSavedLinesLeaveDefaultsOut) {
    EXPECT_EQ(scriptOf(mTemplate), "ObjectTemplate.create FloatingBundle float\n");
    mTemplate->mHullHeight = 2;
    mTemplate->mDragModifier = 400;
    mTemplate->mFloatMinLift = 0;
    EXPECT_EQ(scriptOf(mTemplate),
        "ObjectTemplate.create FloatingBundle float\nObjectTemplate.setHullHeight 2\n"
        "ObjectTemplate.setFloatMinLift 0\n");
}

}  // namespace
}  // namespace tarvos::test
