// Engines and their drive: throttle to rpm, gears, heat, braking, messages, the drive physics of the
// engine's node (ratio, torque, per-side rpm, load feedback, thrust in and out of water) and the saved form.
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/PhysicsTick.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/physics/BasicPhysicsSystem.h"
#include "world/physics/EngineTemplate.h"
#include "world/api/WorldModules.h"

#include <cmath>

namespace tarvos::test {
namespace {

class EngineTest : public BaseTemplateTest {
protected:
    EngineTest() {
        classManager->registerServer(mModule);
        EXPECT_TRUE(mModule->init());
        run("ObjectTemplate.create Engine motor");
        mTemplate = static_cast<EngineTemplate*>(templates().getTemplate("motor"));
        mTemplate->mMaxRotation = Vec3(0, 0, 1);
    }
    ~EngineTest() override { EXPECT_TRUE(mModule->close()); }

    // An engine mounted in a vehicle body (engines without a parent do not run).
    Engine& mount() {
        BundleTemplate* body = makeTemplateOf<BundleTemplate>(CID_BundleTemplate, "body");
        body->addTemplate("motor");
        body->settings().hasMobilePhysics = true;
        mVehicle = makeSimpleObject<Bundle>(body);
        return *static_cast<Engine*>(mVehicle->getChild());
    }
    static PhysicsEngine& nodeOf(Engine& engine) { return *static_cast<PhysicsEngine*>(engine.getPhysicsNode()); }
    // The template's lines after the rotational bundle's.
    std::string engineLines() {
        ScriptBuffer buffer;
        EXPECT_TRUE(mTemplate->makeScript(buffer.stream()));
        const std::string text = buffer.text();
        return text.substr(text.find("ObjectTemplate.setEngineType"));
    }

    SmartPtr<IModule> mModule{newObjTemplVehicleModule()};
    EngineTemplate* mTemplate = nullptr;
    Bundle* mVehicle = nullptr;
};

TEST_F(EngineTest, ARocketRunsAtFullThrottleFromTheStart) {
    mTemplate->setEngineType(ETRocket);
    Engine& engine = mount();
    EXPECT_TRUE(engine.isActive());
    engine.handleUpdate(kTick, 0);
    EXPECT_EQ(engine.mInput.z, 1.0f);
    EXPECT_GT(nodeOf(engine).getRpm(), 0.0f);
}

TEST_F(EngineTest, HeatRisesWithRpmStopsTheEngineAtOneAndDoesNotRestartIt) {
    mTemplate->mHeatIncrement = 0.01f;
    mTemplate->mCoolingFactor = 0.005f;
    Engine& engine = mount();
    engine.handleMessage(TemplateMessage(4), nullptr);
    ASSERT_TRUE(engine.isActive() && engine.hasHeat());
    engine.mRotation.z = 1;
    nodeOf(engine).setRpm(1.0f);
    // A steady rpm of 1: the feedback holds the rpm where it is.
    nodeOf(engine).feedbackLoop(Vec3(), Vec3());
    engine.handleUpdate(kTick, 0);
    const float first = engine.getHeat();
    EXPECT_NEAR(first, 0.01f * nodeOf(engine).getRpm() - 0.005f, 1e-6f);
    int ticks = 1;
    while (engine.isActive() && ticks < 1000) {
        engine.handleUpdate(kTick, 0);
        ++ticks;
    }
    EXPECT_FALSE(engine.isActive());
    EXPECT_EQ(engine.getHeat(), 1.0f);
    EXPECT_EQ(nodeOf(engine).getRpm(), 0.0f);
    engine.handleUpdate(kTick, 0);
    EXPECT_NEAR(engine.getHeat(), 0.995f, 1e-6f);
    EXPECT_FALSE(engine.isActive());
}

TEST_F(EngineTest, BrakingRpmLimitsAndGearShifts) {
    mTemplate->setNumberOfGears(4);
    Engine& engine = mount();
    engine.handleMessage(TemplateMessage(4), nullptr);
    PhysicsEngine& node = nodeOf(engine);
    struct Case {
        float throttle, rpm;
        bool braking;
    };
    for (const Case& c : {Case{-0.5f, 0.3f, true}, Case{0.05f, 0.3f, false}, Case{0.5f, -0.3f, true}}) {
        node.setRpm(c.rpm);
        engine.mInput.z = c.throttle;
        engine.handleUpdate(kTick, 0);
        EXPECT_EQ(node.getBraking(), c.braking) << c.throttle << " " << c.rpm;
    }
    // Extreme throttle settings and loads keep the rpm within -1 .. 1.2.
    for (float setting : {50.0f, -50.0f}) {
        engine.mRotation.z = setting;
        mTemplate->mMaxRotation.z = 1;
        for (int i = 0; i < 200; ++i)
            engine.handleUpdate(kTick, 0);
        EXPECT_LE(node.getRpm(), 1.2f);
        EXPECT_GE(node.getRpm(), -1.0f);
    }
    // A steady 0.8: no upshift within the first second, then one gear a tick up to the fourth.
    node.setGear(1);
    node.setGearChangeTimer(1);
    std::vector<int> gears;
    for (int i = 0; i < 34; ++i) {
        node.setRpm(0.8f);
        engine.mRotation.z = 0.8f * 0.5f;  // the setting at which 0.8 stays
        engine.handleUpdate(kTick, 0);
        gears.push_back(node.getGear());
    }
    const auto firstShift = std::find(gears.begin(), gears.end(), 2) - gears.begin();
    EXPECT_GE(firstShift, 28);
    ASSERT_LE(firstShift + 2, 33);
    EXPECT_EQ(gears[firstShift + 1], 3);
    EXPECT_EQ(gears[firstShift + 2], 4);
    EXPECT_EQ(gears.back(), 4);
}

TEST_F(EngineTest, WithoutAMaximumThrottleAngleTheRpmStaysFinite) {
    mTemplate->mMaxRotation = Vec3(0, 0, 0);
    Engine& engine = mount();
    engine.handleMessage(TemplateMessage(4), nullptr);
    engine.mRotation = Vec3(0, 0, 0);
    for (int i = 0; i < 5; ++i)
        engine.handleUpdate(kTick, 0);
    EXPECT_TRUE(std::isfinite(nodeOf(engine).getRpm()));
    EXPECT_EQ(nodeOf(engine).getRpm(), 0.0f);
    EXPECT_EQ(nodeOf(engine).getSteering(), 0.0f);
}

TEST_F(EngineTest, MessagesSwitchTheEngine) {
    Engine& engine = mount();
    EXPECT_FALSE(engine.isActive());
    engine.handleMessage(TemplateMessage(4), nullptr);
    EXPECT_TRUE(engine.isActive());
    engine.handleMessage(TemplateMessage(5), nullptr);
    EXPECT_FALSE(engine.isActive());
    engine.handleMessage(TemplateMessage(4), nullptr);
    engine.handleMessage(TemplateMessage(20), nullptr);
    EXPECT_FALSE(engine.isActive());
    EXPECT_FALSE(engine.isDisabled());  // no armour sent it
}

TEST_F(EngineTest, RatioTorqueAndTrackSides) {
    PhysicsEngine& one = nodeOf(mount());
    EXPECT_NEAR(one.getCurrentRatio(), 10 * 3.5f / 0.94f, 1e-4f);
    EXPECT_NEAR(one.getCurrentRatio(), 37.23f, 0.01f);
    one.setRpm(0.3f);
    EXPECT_NEAR(one.getCurrentTorque(), 60 * 0.9f, 1e-4f);
    mTemplate->setNumberOfGears(4);
    EXPECT_NEAR(one.getCurrentRatio(), 10 * 3.5f / 3.175f, 1e-4f);

    mTemplate->setEngineType(ETTank);
    one.setRpm(0.8f);
    one.setSteering(0.5f);
    EXPECT_FLOAT_EQ(one.getCurrentDifferentialRPM(-1), 1.0f);
    EXPECT_FLOAT_EQ(one.getCurrentDifferentialRPM(1), 0.2f);
    EXPECT_FLOAT_EQ(one.getCurrentDifferentialRPM(0), 0.8f);
    mTemplate->setEngineType(ETCar);
    EXPECT_FLOAT_EQ(one.getCurrentDifferentialRPM(-1), 0.8f);
}

TEST_F(EngineTest, LoadFeedbackOfWheelsTracksAndTorquelessEngines) {
    mTemplate->setEngineType(ETCar);
    PhysicsEngine& node = nodeOf(mount());
    const Vec3 z(0, 0, 1);
    // r = f.d x ratio / torque; a car clamps each sample to 1 and averages with 0.99.
    const float unit = node.getCurrentTorque() / node.getCurrentRatio();
    EXPECT_FLOAT_EQ(node.feedbackLoop(z * (3 * unit), z), 1.0f);
    EXPECT_FLOAT_EQ(node.getFeedback(), 0.99f);
    node.feedbackLoop(Vec3(), z);
    EXPECT_FLOAT_EQ(node.getFeedback(), 0.99f * 0.99f / 2);

    // A tank keeps the extreme sample of its rpm's direction.
    node.takeFeedback();
    mTemplate->setEngineType(ETTank);
    for (float r : {0.2f, 0.7f, 0.4f})
        node.feedbackLoop(z * (r * unit), z);
    EXPECT_FLOAT_EQ(node.getFeedback(), 0.7f);

    // An engine without torque takes no load.
    node.takeFeedback();
    mTemplate->mTorque = 0;
    EXPECT_EQ(node.feedbackLoop(z * 5, z), 0.0f);
    EXPECT_EQ(node.getFeedback(), 0.0f);
}

TEST_F(EngineTest, ThrustInAndOutOfWaterAndTheVehiclesSleep) {
    SmartPtr<FakeTerrain> terrain(new FakeTerrain());
    ScopedSlot<geom::ITerrain*> terrainSlot{geom::terrainBase, terrain.get()};
    SmartPtr<BasicPhysicsSystem> system(new BasicPhysicsSystem());
    ScopedSlot<IPhysicsSystem*> systemSlot{basicPhysicsSystem, system.get()};
    terrain->setWaterLevel(10);
    Engine& engine = mount();
    PhysicsEngine& node = nodeOf(engine);
    IPhysicsNode& body = *mVehicle->getPhysicsNode();
    struct Case {
        int type;
        float height, rpm, rpmAfter;
        bool pushes;
    };
    const Case cases[] = {
        {ETPlane, 5, 0.5f, 0, false},                                   // drowned
        {ETPlane, 20, 0.5f, 0.5f, true}, {ETShip, 20, 0.5f, 1, false},  // the propeller races in the air
        {ETShip, 20, 0.01f, 0.01f, true}, {ETShip, 5, 0.5f, 0.5f, true},
        {ETCar, 5, 0.5f, 0.5f, false},  // drive goes through the wheels
    };
    for (const Case& c : cases) {
        mTemplate->setEngineType(c.type);
        mVehicle->setAbsolutePosition(Pos3(0, c.height, 0));
        body.setPositionalAcceleration(Vec3());
        node.setRpm(c.rpm);
        node.updatePhysics(kTick);
        EXPECT_FLOAT_EQ(node.getRpm(), c.rpmAfter) << c.type << " " << c.height;
        EXPECT_EQ(body.getPositionalAcceleration() != Vec3(), c.pushes) << c.type << " " << c.height;
    }
    // At the no-propeller speed along the axis the thrust factor is 0.1 (at height 0: f = 0).
    terrain->setWaterLevel(-100);
    mTemplate->setEngineType(ETPlane);
    mVehicle->setAbsolutePosition(Pos3(0, 0, 0));
    body.setPositionalSpeed(Vec3(0, 0, 100));
    body.setPositionalAcceleration(Vec3());
    node.takeFeedback();
    node.setRpm(1);
    node.updatePhysics(kTick);
    EXPECT_NEAR(body.getPositionalAcceleration().z, 0.1f * node.getCurrentRatio(), 1e-3f);

    // A stopped engine lets its vehicle sleep; a running one wakes it.
    body.setSleepiness(-3);
    node.setRpm(0.01f);
    node.updatePhysics(kTick);
    EXPECT_EQ(node.getSleepiness(), -3);
    body.setSleepiness(0);
    node.setRpm(0.5f);
    node.updatePhysics(kTick);
    EXPECT_FALSE(body.isSleeping());
}

TEST_F(EngineTest, TheSavedLines) {
    EXPECT_EQ(engineLines(),
        "ObjectTemplate.setEngineType \nObjectTemplate.setTorque 60\nObjectTemplate.setDifferential 10\n");
    mTemplate->setEngineType(ETTank);
    mTemplate->setNumberOfGears(3);
    mTemplate->mCoolingFactor = 0.5f;
    mTemplate->mHeatBarType = HBTBlue;
    mTemplate->mInverseHeatBar = true;
    // Without heat no heat line is written, whatever the others hold.
    EXPECT_EQ(engineLines(),
        "ObjectTemplate.setEngineType c_ETTank\nObjectTemplate.setTorque 60\n"
        "ObjectTemplate.setDifferential 10\nObjectTemplate.setNumberOfGears 3\n");
    mTemplate->mHeatIncrement = 0.25f;
    mTemplate->mHeatBarType = HBTGreen;
    EXPECT_EQ(engineLines(),
        "ObjectTemplate.setEngineType c_ETTank\nObjectTemplate.setTorque 60\n"
        "ObjectTemplate.setDifferential 10\nObjectTemplate.setNumberOfGears 3\n"
        "ObjectTemplate.HeatIncrement 0.25\nObjectTemplate.CoolingFactor 0.5\n"
        "ObjectTemplate.setHeatBarType G\nObjectTemplate.InverseHeatBar 1\n");
    // A kind no constant names is written as its number, and that number reads back as the kind.
    mTemplate->setEngineType(3);
    const std::string lines = engineLines();
    const std::string first = lines.substr(0, lines.find('\n'));
    EXPECT_EQ(first, "ObjectTemplate.setEngineType 3");
    mTemplate->setEngineType(0);
    mTemplate->setEngineType(std::stoi(first.substr(first.rfind(' ') + 1)));
    EXPECT_EQ(mTemplate->mEngineType, 3);
    // Kinds outside 0..26 are refused, gear counts clamped.
    mTemplate->setEngineType(27);
    mTemplate->setEngineType(-1);
    EXPECT_EQ(mTemplate->mEngineType, 3);
    mTemplate->setNumberOfGears(9);
    EXPECT_EQ(mTemplate->mNumberOfGears, 5);
}

}  // namespace
}  // namespace tarvos::test
