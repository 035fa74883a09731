// Vehicle parts over whole simulation ticks with the real node manager and collision response: a car
// body that settles on four sprung wheels and drives off on them, a hull afloat on four floating bundles
// that goes down unevenly after critical damage, and a wing whose lift grows with speed.
#include "tests/fakes/FakeGeometry.h"
#include "tests/support/PhysicsTick.h"
#include "tests/world/physics/CollisionTest.h"
#include "tests/world/physics/PhysicsWorld.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/object/PhysicsGripFlags.h"
#include "world/physics/EngineTemplate.h"
#include "world/physics/FloatingBundleTemplate.h"
#include "world/api/WorldModules.h"
#include "world/physics/PhysicsMemory.h"
#include "world/physics/SpringTemplate.h"
#include "world/physics/WingTemplate.h"

#include <cmath>

namespace tarvos::test {
namespace {

class VehicleTickTest : public BaseTemplateTest {
protected:
    VehicleTickTest() {
        initPhysicsMemory();
        classManager->registerServer(mModule);
        EXPECT_TRUE(mModule->init());
        mTerrain->setWaterLevel(0);
    }
    ~VehicleTickTest() override {
        // The parts leave the real node manager before it goes.
        if (mVehicle)
            mVehicle->immediateDestroy();
        EXPECT_TRUE(mModule->close());
    }
    // A vehicle of the template with the geometry box from -half to half; the node manager steps it.
    Bundle* make(BundleTemplate* body, const Vec3& half, const Pos3& at) {
        body->settings().hasMobilePhysics = true;
        mVehicle = makeSimpleObject<Bundle>(body);
        mGeometry->box.mMin = -half;
        mGeometry->box.mMax = half;
        mGeometry->radius = half.getMagnitude();
        mVehicle->setComponent(geom::IID_IGeometry, mGeometry->asBase());
        mVehicle->setAbsolutePosition(at);
        return mVehicle;
    }
    // Gives the object a box collision mesh of those half extents and lets it collide.
    void collides(ICompositeObject* object, const Vec3& half) {
        FakeGeometry* geometry = mPartGeometries.emplace_back(new FakeGeometry()).get();
        mMeshes.push_back(giveCollisionBox(*geometry, half));
        object->setComponent(geom::IID_IGeometry, geometry->asBase());
        object->updateFlags(OFHasCollision, 0);
        object->mResponsePhysics->setDirtyCollisionLodCache();
    }
    static void updateParts(ICompositeObject* first) {
        for (ICompositeObject* part = first; part; part = part->getSibling()) {
            part->handleUpdate(kTick, 0);
            updateParts(part->getChild());
        }
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            updateParts(mVehicle->getChild());
            runPhysicsTick(kTick);
        }
    }

    SmartPtr<IModule> mModule{newObjTemplVehicleModule()};
    PhysicsWorld mPhysics;
    FakeTerrain* const mTerrain = mPhysics.terrain.get();
    SmartPtr<FakeGeometry> mGeometry{new FakeGeometry()};
    std::vector<SmartPtr<FakeGeometry>> mPartGeometries;
    std::vector<SmartPtr<geom::SimpleCollisionMesh>> mMeshes;
    Bundle* mVehicle = nullptr;
};

// A car: the body, an engine of a car in it, and four sprung wheels, the rear ones driven by the engine
// below it and the front ones rolling freely on the body.
class CarTickTest : public VehicleTickTest {
protected:
    static constexpr float kWheel = 0.3f;  // the wheels' half size

    CarTickTest() {
        manager().initGrid(Vec2(-512, -512), Vec2(512, 512), 0, Vec3());
        mTerrain->setWaterLevel(-100);
        run("ObjectTemplate.create Engine motor");
        auto* motor = static_cast<EngineTemplate*>(templates().getTemplate("motor"));
        motor->setEngineType(ETCar);
        motor->mMaxRotation = Vec3(0, 0, 1);  // the throttle setting follows the throttle
        motor->mAutomaticReset = true;
        motor->mAcceleration = Vec3(0, 0, 2);
        motor->mInputToRoll = io::PIThrottle;
        for (const auto& [name, grip] :
            {std::pair{"rearWheel", PGFRollGrip | PGFEngineGrip}, std::pair{"frontWheel", int(PGFRollGrip)}}) {
            run(std::string("ObjectTemplate.create Spring ") + name);
            auto* wheel = static_cast<SpringTemplate*>(templates().getTemplate(name));
            wheel->settings().hasMobilePhysics = true;  // a wheel's response
            wheel->setGrip(grip);
            wheel->mStrength = 20;
            wheel->mDamping = 3;
        }
        motor->addTemplate("rearWheel");
        motor->setPosition(Vec3(-0.8f, -0.5f, -1.2f), 0);
        motor->addTemplate("rearWheel");
        motor->setPosition(Vec3(0.8f, -0.5f, -1.2f), 1);
        BundleTemplate* body = makeTemplateOf<BundleTemplate>(CID_BundleTemplate, "car");
        body->addTemplate("motor");
        body->setPosition(Vec3(0, 0, 0), 0);
        body->addTemplate("frontWheel");
        body->setPosition(Vec3(-0.8f, -0.5f, 1.2f), 1);
        body->addTemplate("frontWheel");
        body->setPosition(Vec3(0.8f, -0.5f, 1.2f), 2);
        body->settings().mass = 1000;
        body->settings().drag = 0.1f;
        // The body's box reaches 0.4 below its centre: clear of the ground while the wheels carry it.
        mCar = make(body, Vec3(1, 0.4f, 2), Pos3(0, 1.5f, 0));
        collides(mCar, Vec3(1, 0.4f, 2));
        mEngine = static_cast<Engine*>(mCar->getChild());
        for (ICompositeObject* wheel : wheels())
            collides(wheel, Vec3(kWheel, kWheel, kWheel));
    }
    std::vector<Spring*> wheels() {
        std::vector<Spring*> found;
        for (ICompositeObject* first : {mEngine->getChild(), mEngine->getSibling()})
            for (ICompositeObject* part = first; part; part = part->getSibling())
                found.push_back(static_cast<Spring*>(part));
        return found;
    }
    static const Vec3& displacementOf(Spring* wheel) {
        return static_cast<PhysicsSpring*>(wheel->getPhysicsNode())->getDisplacement();
    }
    // Ticks with the driver's throttle held at the value.
    void drive(float throttle, int n) {
        io::PlayerInput input;
        input.setInputIsMapped(io::PIThrottle, true);
        input.setInput(io::PIThrottle, throttle);
        for (int i = 0; i < n; ++i) {
            mEngine->handlePlayerInput(nullptr, input, kTick);
            ticks(1);
        }
    }
    IPhysicsNode& body() { return *mCar->getPhysicsNode(); }

    Bundle* mCar = nullptr;
    Engine* mEngine = nullptr;
};

TEST_F(CarTickTest, TheBodySettlesOnItsSpringsLevelAndWithItsWheelsOnTheGround) {
    ASSERT_EQ(wheels().size(), 4u);
    ticks(240);
    const float height = mCar->getAbsolutePosition().y;
    std::vector<Vec3> displacements;
    for (Spring* wheel : wheels())
        displacements.push_back(displacementOf(wheel));
    ticks(60);
    // Steady: the same height and the same spring travel a further two seconds on.
    EXPECT_NEAR(mCar->getAbsolutePosition().y, height, 1e-3f);
    for (std::size_t i = 0; i < displacements.size(); ++i)
        EXPECT_NEAR((displacementOf(wheels()[i]) - displacements[i]).getMagnitude(), 0.0f, 1e-3f) << i;
    // Four springs of strength 20 carry gravity 14.73 at 14.73 / (4 x 1.5 x 20) of travel each.
    for (Spring* wheel : wheels()) {
        EXPECT_NEAR(displacementOf(wheel).y, -14.73f / 120, 0.01f);
        EXPECT_NEAR(wheel->getAbsolutePosition().y, kWheel, 0.02f);  // on the ground, not in it
    }
    EXPECT_NEAR(height, kWheel + 0.5f - 14.73f / 120, 0.02f);
    EXPECT_GT(height - 0.4f, 0.0f);  // the body itself stays clear
    EXPECT_NEAR(mCar->getAbsoluteTransformation().at(1).y, 1.0f, 1e-4f);
    EXPECT_NEAR(mCar->getAbsolutePosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(mCar->getAbsolutePosition().z, 0.0f, 1e-3f);
}

// The car turned about the vertical by the heading, in degrees.
class CarHeadingTest : public CarTickTest, public testing::WithParamInterface<float> {};

TEST_P(CarHeadingTest, TheEngineDrivesTheCarForwardOnlyWhenThrottled) {
    const float heading = GetParam() * 3.14159265f / 180;
    Mat4 turned;
    turned.setIdentity();
    turned.at(0) = Vec3(std::cos(heading), 0, -std::sin(heading));
    turned.at(2) = Vec3(std::sin(heading), 0, std::cos(heading));
    turned.at(3) = mCar->getAbsolutePosition();
    mCar->setAbsoluteTransformation(turned);
    const Vec3 forward = turned.at(2);
    const Vec3 side = turned.at(0);
    ticks(240);
    const Pos3 start = mCar->getAbsolutePosition();
    auto expectStanding = [&](const char* why) {
        EXPECT_NEAR((mCar->getAbsolutePosition() - start).getMagnitude(), 0.0f, 1e-3f) << why;
        EXPECT_NEAR(body().getPositionalSpeed().getMagnitude(), 0.0f, 1e-3f) << why;
    };
    body().setIsAwake();
    drive(1, 30);
    expectStanding("the engine is off");
    mCar->handleMessage(TemplateMessage(4), nullptr);  // a driver got in
    ASSERT_TRUE(mEngine->isActive());
    body().setIsAwake();
    drive(0, 60);
    expectStanding("the engine runs without throttle");

    std::vector<float> speeds, places;
    for (int second = 0; second < 3; ++second) {
        drive(1, 30);
        speeds.push_back(body().getPositionalSpeed().dot(forward));
        places.push_back((mCar->getAbsolutePosition() - start).dot(forward));
    }
    EXPECT_GT(speeds[0], 0.5f);
    EXPECT_GT(speeds[1], speeds[0]);
    EXPECT_GT(speeds[2], speeds[1]);
    EXPECT_GT(places[2], places[1]);
    EXPECT_GT(places[1], places[0]);
    EXPECT_GT(places[0], 0.0f);
    // Once the gear change has passed the driven rear wheels push at the kinetic limit of 1.5 x 9.82 per
    // step; their samples are averaged with the free front wheels' none: 7.365 a second.
    EXPECT_NEAR(speeds[1] - speeds[0], 1.5f * 9.82f / 2, 0.1f);
    // Straight ahead along its forward axis, on its wheels.
    EXPECT_NEAR((mCar->getAbsolutePosition() - start).dot(side), 0.0f, 0.05f);
    EXPECT_GT(mCar->getAbsoluteTransformation().at(2).dot(forward), 0.999f);
    EXPECT_GT(mCar->getAbsolutePosition().y, 0.4f);
    EXPECT_LT(mCar->getAbsolutePosition().y, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Headings, CarHeadingTest, testing::Values(0.0f, 90.0f, 210.0f));

TEST_F(CarTickTest, ADrivenWheelPushesAlongTheCarUnlessItsEngineReverses) {
    // A rear wheel's contact slides 0.2 to the right and 0.2 backwards in a step; the engine runs at rpm
    // 0.5 with its gear change over.
    auto& engine = static_cast<PhysicsEngine&>(*mEngine->getPhysicsNode());
    Spring* wheel = wheels()[0];
    ASSERT_EQ(wheel->getParent(), mEngine);
    engine.setRpm(0.5f);
    engine.setGearChangeTimer(0);
    const float gravityStep = -14.73f / 30;  // the friction adds it to the contact speed; the normal takes it out
    const float limit = 1.5f * 9.82f;        // the kinetic limit, per second
    struct Case {
        bool reversing;
        Vec3 friction;
        float tolerance;
    };
    // Reversing, nothing drives (D = 0) and every sliding is resisted within the limit; otherwise the
    // drive far exceeds the limit and pushes forward at it.
    for (const Case& c : {Case{true, Vec3(-6, 0, 6), 1e-3f}, Case{false, Vec3(0, 0, limit), 0.5f}}) {
        engine.setBraking(c.reversing);
        body().reset();
        wheel->mResponsePhysics->impulseOn(Vec3(0, -kWheel, 0), Vec3(0.2f, gravityStep, -0.2f), Vec3(0, 1, 0), 0, 0, 0);
        wheel->mResponsePhysics->addFriction(wheel->getPhysicsNode(), 0, 0, 0, 0, 0, 0);
        const Vec3 friction = body().getPositionalFriction();
        EXPECT_NEAR(friction.x, c.friction.x, c.tolerance) << c.reversing;
        EXPECT_NEAR(friction.y, 0.0f, 1e-3f) << c.reversing;
        EXPECT_NEAR(friction.z, c.friction.z, c.tolerance) << c.reversing;
        EXPECT_LE(friction.getMagnitude(), limit + 1e-3f) << c.reversing;
    }
}

TEST_F(VehicleTickTest, AHullFloatsOnItsBundlesAndGoesDownUnevenlyAfterCriticalDamage) {
    run("ObjectTemplate.create FloatingBundle float");
    BundleTemplate* hull = makeTemplateOf<BundleTemplate>(CID_BundleTemplate, "hull");
    const Vec3 corners[] = {Vec3(2, 0, 2), Vec3(-2, 0, 2), Vec3(2, 0, -2), Vec3(-2, 0, -2)};
    for (int i = 0; i < 4; ++i) {
        hull->addTemplate("float");
        hull->setPosition(corners[i], i);
    }
    hull->settings().mass = 1000;
    hull->settings().drag = 0.1f;
    hull->settings().hasArmor = true;
    Bundle* boat = make(hull, Vec3(2, 1, 2), Pos3(0, 2, 0));
    // Four bundles of lift 10 carry gravity 14.73 with their hull lines a quarter of a hull height down.
    ticks(300);
    EXPECT_NEAR(boat->getAbsolutePosition().y, 0.75f, 0.02f);
    EXPECT_NEAR(boat->getAbsoluteTransformation().at(1).y, 1.0f, 1e-4f);

    armor().sending = true;
    boat->handleMessage(TemplateMessage(20), nullptr);
    armor().sending = false;
    ticks(60);
    EXPECT_LT(boat->getAbsolutePosition().y, 0.0f);
    // The bundle at +x +z sinks fastest: the hull leans towards it.
    const Vec3 up = boat->getAbsoluteTransformation().at(1);
    EXPECT_LT(up.y, 0.999f);
    EXPECT_GT(up.x, 0.0f);
    EXPECT_GT(up.z, 0.0f);
}

TEST_F(VehicleTickTest, AWingsLiftGrowsWithForwardSpeed) {
    run("ObjectTemplate.create Wing wing");
    static_cast<WingTemplate*>(templates().getTemplate("wing"))->mPitchOffset = -10;  // meets the air at 10 degrees
    BundleTemplate* plane = makeTemplateOf<BundleTemplate>(CID_BundleTemplate, "plane");
    plane->addTemplate("wing");
    plane->setPosition(Vec3(0, 0, 0), 0);
    mTerrain->setWaterLevel(-1000);
    Bundle* aircraft = make(plane, Vec3(1, 1, 1), Pos3(0, 100, 0));
    // The vertical speed one tick of flight at each forward speed gives (gravity acts from the next tick).
    std::vector<float> climb;
    for (float speed : {0.0f, 10.0f, 20.0f, 40.0f}) {
        IPhysicsNode& body = *aircraft->getPhysicsNode();
        aircraft->setAbsolutePosition(Pos3(0, 100, 0));
        body.reset();
        body.setIsAwake();
        body.setPositionalSpeed(Vec3(0, 0, speed));
        ticks(1);
        climb.push_back(std::fabs(body.getPositionalSpeed().y));
    }
    EXPECT_EQ(climb[0], 0.0f);
    EXPECT_GT(climb[1], 0.0f);
    EXPECT_NEAR(climb[2] / climb[1], 4.0f, 0.05f);
    EXPECT_NEAR(climb[3] / climb[1], 16.0f, 0.2f);
}

}  // namespace
}  // namespace tarvos::test
