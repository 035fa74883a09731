// Springs: the pull of the wheel's anchor on the vehicle under gravity and damping, the wheel effects
// that follow the ground's material, the softening at destruction, the grip while occupied and the
// saved lines.
#include "tests/fakes/FakeEffects.h"
#include "tests/support/PhysicsTick.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/object/PhysicsGripFlags.h"
#include "world/physics/BasicPhysicsSystem.h"
#include "world/api/WorldModules.h"
#include "world/physics/SpringTemplate.h"

namespace tarvos::test {
namespace {

constexpr int kGrass = 2;
constexpr int kSand = 3;

// An effect bundle whose objects log the messages they get as "<template> <message>".
class RecordingEffect : public PlayerObject {
public:
    RecordingEffect(const IObjectTemplate* t, CallLog& log) : PlayerObject(t), mLog(log) {}
    void handleMessage(TemplateMessage message, IPlayer*) override {
        mLog.push_back(getTemplate()->getName() + " " + std::to_string(static_cast<int>(message)));
    }

private:
    CallLog& mLog;
};

CallLog* effectLog = nullptr;

class RecordingEffectTemplate : public FakeEffectBundleTemplate {
public:
    IObject* createObject() override { return new RecordingEffect(this, *effectLog); }
};

class EffectClasses final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.emplace_back(CID_EffectBundleTemplate, "quor.tal2.world.ObjectTemplate.EffectBundle",
            &standardFactory<RecordingEffectTemplate>);
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
};

class SpringTest : public BaseTemplateTest {
protected:
    SpringTest() {
        classManager->registerServer(mModule);
        classManager->registerServer(mEffects);
        EXPECT_TRUE(mModule->init());
        effectLog = &mEffectLog;
        run("ObjectTemplate.create Spring wheel");
        mTemplate = static_cast<SpringTemplate*>(templates().getTemplate("wheel"));
    }
    ~SpringTest() override {
        EXPECT_TRUE(mModule->close());
        effectLog = nullptr;
    }

    // A car body at (0, 10, 0) with the wheel at (1, -1, 0) on it; the wheel.
    Spring& mount(bool armoured = false) {
        BundleTemplate* body = makeTemplateOf<BundleTemplate>(CID_BundleTemplate, "body");
        body->settings().hasArmor = armoured;
        body->addTemplate("wheel");
        body->setPosition(Vec3(1, -1, 0), 0);
        body->settings().hasMobilePhysics = true;
        mCar = makeSimpleObject<Bundle>(body);
        mCar->setAbsolutePosition(Pos3(0, 10, 0));
        mCar->getPhysicsNode()->setIsAwake();
        return *static_cast<Spring*>(mCar->getChild());
    }
    static PhysicsSpring& nodeOf(Spring& spring) { return *static_cast<PhysicsSpring*>(spring.getPhysicsNode()); }
    // The body's acceleration after a step in which the wheel stayed at that height over its anchor.
    float pullWithWheelAt(Spring& spring, float height) {
        IPhysicsNode& body = *mCar->getPhysicsNode();
        for (int i = 0; i < 2; ++i) {
            spring.setAbsolutePosition(Pos3(1, 9 + height, 0));
            body.setPositionalAcceleration(Vec3());
            nodeOf(spring).updatePhysics(kTick);
        }
        return body.getPositionalAcceleration().y;
    }
    void addEffect(const std::string& name, std::vector<int> materials) {
        auto* effect = makeTemplateOf<RecordingEffectTemplate>(CID_EffectBundleTemplate, name);
        effect->workOnMaterials = std::move(materials);
        mTemplate->addTemplate(name);
    }

    SmartPtr<IModule> mModule{newObjTemplVehicleModule()};
    SmartPtr<EffectClasses> mEffects{new EffectClasses()};
    SmartPtr<BasicPhysicsSystem> mSystem{new BasicPhysicsSystem()};
    ScopedSlot<IPhysicsSystem*> mSystemSlot{basicPhysicsSystem, mSystem.get()};
    CallLog mEffectLog;
    SpringTemplate* mTemplate = nullptr;
    Bundle* mCar = nullptr;
};

TEST_F(SpringTest, TheWheelPullsItsAnchorWithStrengthScaledByGravity) {
    Spring& spring = mount();
    EXPECT_EQ(nodeOf(spring).getSpringTemplate(), mTemplate);
    struct Case {
        float gravity, wheelHeight, pull;
    };
    for (const Case& c : {Case{-9.82f, 0.2f, 0.2f}, Case{-9.82f, -0.2f, -0.2f}, Case{-14.73f, 0.2f, 0.3f},
             Case{-14.73f, -0.2f, -0.3f}}) {
        mSystem->setGravity(c.gravity);
        EXPECT_NEAR(pullWithWheelAt(spring, c.wheelHeight), c.pull, 1e-4f) << c.gravity << " " << c.wheelHeight;
        // The wheel is put back at its rest place on the body.
        EXPECT_EQ(spring.getRelativePosition(), Vec3(1, -1, 0));
    }
    // Moving 0.2 up within one step adds the damping: 0.5 x 0.2 / step.
    mSystem->setGravity(-9.82f);
    pullWithWheelAt(spring, 0);
    spring.setAbsolutePosition(Pos3(1, 9.2f, 0));
    mCar->getPhysicsNode()->setPositionalAcceleration(Vec3());
    nodeOf(spring).updatePhysics(kTick);
    EXPECT_NEAR(mCar->getPhysicsNode()->getPositionalAcceleration().y, 0.2f + 0.5f * 0.2f / kTick, 1e-3f);
}

TEST_F(SpringTest, DestructionByTheArmourQuartersStrengthAndDamping) {
    mTemplate->mStrength = 2;
    Spring& spring = mount(true);
    PhysicsSpring& node = nodeOf(spring);
    EXPECT_EQ(node.mStrength, 2.0f);
    EXPECT_EQ(node.mDamping, 0.5f);
    spring.handleMessage(TemplateMessage(21), nullptr);  // not the armour's own message
    EXPECT_EQ(node.mStrength, 2.0f);
    EXPECT_FALSE(spring.getIsDestroyed());
    armor().sending = true;
    spring.handleMessage(TemplateMessage(21), nullptr);
    EXPECT_TRUE(spring.getIsDestroyed());
    EXPECT_EQ(node.mStrength, 0.5f);
    EXPECT_EQ(node.mDamping, 0.125f);
    // The template keeps its values for the next vehicle.
    EXPECT_EQ(mTemplate->mStrength, 2.0f);
}

TEST_F(SpringTest, TheRollGripFollowsTheVehiclesOccupation) {
    mTemplate->settings().hasResponsePhysics = true;
    mTemplate->settings().hasMobilePhysics = true;  // a wheel's response, which keeps a grip
    Spring& spring = mount();
    ASSERT_NE(spring.mResponsePhysics.get(), nullptr);
    spring.mResponsePhysics->setPermanentGrip(PGFRollGripWhenOccupied);
    spring.handleMessage(TemplateMessage(2), nullptr);
    nodeOf(spring).updatePhysics(kTick);
    EXPECT_EQ(spring.mResponsePhysics->getPermanentGrip(), 10);
    spring.handleMessage(TemplateMessage(3), nullptr);
    nodeOf(spring).updatePhysics(kTick);
    EXPECT_EQ(spring.mResponsePhysics->getPermanentGrip(), 9);
    // Without the flag the grip is left alone.
    spring.mResponsePhysics->setPermanentGrip(PGFRollGrip);
    nodeOf(spring).updatePhysics(kTick);
    EXPECT_EQ(spring.mResponsePhysics->getPermanentGrip(), PGFRollGrip);
}

TEST_F(SpringTest, WheelEffectsFollowTheGroundMaterial) {
    addEffect("grassDust", {kGrass});
    addEffect("sandDust", {kSand});
    addEffect("dust", {kGrass, kSand});
    Spring& spring = mount();
    // Every effect is stopped at the start.
    EXPECT_EQ(mEffectLog, (CallLog{"grassDust 1", "sandDust 1", "dust 1"}));
    struct Step {
        int ground;  // -1: no contact since the last update
        CallLog messages;
    };
    const Step steps[] = {
        {kGrass, {"grassDust 0", "dust 0"}},
        {kGrass, {}},  // the same material starts nothing again
        {kSand, {"grassDust 1", "sandDust 0"}},
        {-1, {"grassDust 1", "sandDust 1", "dust 1"}},
        {-1, {}},
        {kSand, {"sandDust 0", "dust 0"}},
    };
    for (const Step& step : steps) {
        mEffectLog.clear();
        if (step.ground != -1)
            spring.handleCollision(nullptr, Vec3(), Vec3(0, 1, 0), Vec3(), 0, step.ground);
        spring.handleUpdate(kTick, 0);
        EXPECT_EQ(mEffectLog, step.messages) << step.ground;
    }
}

TEST_F(SpringTest, TheSavedLines) {
    // A spring template is visible in the editor from the start.
    const std::string head = "ObjectTemplate.create Spring wheel\nObjectTemplate.createVisibleInEditor 1\n";
    EXPECT_EQ(scriptOf(mTemplate), head);
    mTemplate->mAxisFixation = Vec3(0, 1, 2);
    mTemplate->mDamping = 0.125f;
    EXPECT_EQ(scriptOf(mTemplate), head + "ObjectTemplate.setAxisFixation 0/1/2\nObjectTemplate.setDamping 0.125\n");
}

}  // namespace
}  // namespace tarvos::test
