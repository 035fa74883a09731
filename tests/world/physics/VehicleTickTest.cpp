// Vehicle parts over whole simulation ticks with the real node manager: a hull afloat on four floating
// bundles that goes down unevenly after critical damage, and a wing whose lift grows with speed.
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/PhysicsTick.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/physics/BasicPhysicsSystem.h"
#include "world/physics/FloatingBundleTemplate.h"
#include "world/physics/ObjTemplVehicleModule.h"
#include "world/physics/PhysicsModule.h"
#include "world/physics/PhysicsNodeManager.h"
#include "world/physics/WingTemplate.h"

#include <cmath>

namespace tarvos::test {
namespace {

class VehicleTickTest : public BaseTemplateTest {
protected:
    VehicleTickTest() {
        PhysicsModule::initMemory();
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
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            for (ICompositeObject* part = mVehicle->getChild(); part; part = part->getSibling())
                part->handleUpdate(kTick, 0);
            runPhysicsTick(kTick);
        }
    }

    SmartPtr<ObjTemplVehicleModule> mModule{new ObjTemplVehicleModule()};
    SmartPtr<BasicPhysicsSystem> mSystem{new BasicPhysicsSystem()};
    ScopedSlot<IPhysicsSystem*> mSystemSlot{basicPhysicsSystem, mSystem.get()};
    SmartPtr<FakeTerrain> mTerrain{new FakeTerrain()};
    ScopedSlot<geom::ITerrain*> mTerrainSlot{geom::terrainBase, mTerrain.get()};
    SmartPtr<IPhysicsNodeManager> mNodes{
        static_cast<IPhysicsNodeManager*>(PhysicsNodeManager::create(IID_IPhysicsNodeManager, nullptr))};
    ScopedSlot<IPhysicsNodeManager*> mNodeSlot{physicsNodeManager, mNodes.get()};
    SmartPtr<FakeGeometry> mGeometry{new FakeGeometry()};
    Bundle* mVehicle = nullptr;
};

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
