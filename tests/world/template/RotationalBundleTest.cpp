// Rotational bundles: the names of player inputs, the template's commands and script lines, how input
// turns each axis within its limits, the lesser yaw at speed, the composed transformation and the
// rotation sound.
#include "tests/support/DebugCapture.h"
#include "tests/world/template/BaseTemplateTest.h"

#include "world/template/PlayerInputNames.h"
#include "world/template/RotationalBundle.h"
#include "world/template/RotationalBundleTemplate.h"

#include <sstream>

namespace tarvos::test {
namespace {

std::string written(int id) {
    std::ostringstream out;
    out << static_cast<io::PlayerInputMap>(id);
    return out.str();
}

int read(const std::string& text) {
    io::PlayerInputMap id = io::PINone;
    std::istringstream in(text);
    in >> id;
    return id;
}

TEST(PlayerInputNamesTest, IdsAreWrittenAsConstantsAndReadByTheirBareNames) {
    EXPECT_EQ(written(4), "c_PIMouseLookX");
    EXPECT_EQ(written(51), "c_PIZoomMap");
    EXPECT_EQ(written(55), "c_PINone");
    for (int unnamed : {-1, 30, 43, 49, 52, 54, 56})
        EXPECT_EQ(written(unnamed), "") << unnamed;
    EXPECT_EQ(read("PIFire"), 8);
    EXPECT_EQ(read("  PIToggleCameraMode"), 26);
    for (const char* word : {"c_PIFire", "pifire", "7", ""})
        EXPECT_EQ(read(word), -1) << word;
}

class RotationalBundleTest : public BaseTemplateTest {
protected:
    RotationalBundleTest() {
        addInputConstants();
        makeTemplates();
    }

    // A vehicle bundle whose one member is the rotational bundle "turret" (the active template).
    void makeTemplates() {
        templates().deleteAll();
        vehicleTemplate = makeTemplateOf<BundleTemplate>(CID_BundleTemplate, "vehicle");
        vehicleTemplate->addTemplate("turret");
        vehicleTemplate->settings().hasMobilePhysics = true;
        turretTemplate = makeTemplateOf<RotationalBundleTemplate>(CID_RotationalBundleTemplate, "turret");
    }
    void set(const std::string& lines) {
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);)
            EXPECT_EQ(run("ObjectTemplate." + line), "") << line;
    }
    // A new vehicle; its turret.
    RotationalBundle* mount() {
        vehicle = makeSimpleObject<Bundle>(vehicleTemplate);
        return static_cast<RotationalBundle*>(vehicle->getChild());
    }
    static io::PlayerInput inputOf(int id, float value) {
        io::PlayerInput input;
        input.setInputIsMapped(id, true);
        input.setInput(id, value);
        return input;
    }

    BundleTemplate* vehicleTemplate = nullptr;
    RotationalBundleTemplate* turretTemplate = nullptr;
    Bundle* vehicle = nullptr;
};

TEST_F(RotationalBundleTest, EachStepMovesTheAngleTowardsItsTargetWithinTheLimits) {
    struct Case {
        const char* settings;
        float start;
        std::vector<float> inputs;  // one update of 0.1 s each
        std::vector<float> yaws;    // after each update
    };
    const Case cases[] = {
        // Automatic reset: input sets a target angle, approached at the acceleration, back to 0 without it.
        {"setAutomaticReset 1\nsetMaxRotation 30/0/0\nsetAcceleration 60/0.1/0.1", 0, {1, 1, 1, 1, 1, 1, 0, 0},
         {6, 12, 18, 24, 30, 30, 24, 18}},
        // A negative acceleration turns the other way, where the minimum (0) clips it ...
        {"setAutomaticReset 1\nsetMaxRotation 30/0/0\nsetAcceleration -60/0.1/0.1", 0, {1, 1}, {0, 0}},
        // ... unless a minimum is set.
        {"setAutomaticReset 1\nsetMaxRotation 30/0/0\nsetMinRotation -30/0/0\nsetAcceleration -60/0.1/0.1", 0, {1, 1},
         {-6, -12}},
        // Without reset input asks for a speed, which the acceleration approaches.
        {"setMaxSpeed 90/1/1\nsetAcceleration 45/0.1/0.1", 0, {1, 1, 1}, {0.45f, 1.35f, 2.7f}},
        // Without limits the angle wraps round.
        {"setAcceleration 0/0.1/0.1\nsetContinousRotationSpeed 30/0/0", 179, {0, 0}, {-178, -175}},
        {"setMinRotation -10/0/0\nsetMaxRotation 20/0/0\nsetMaxSpeed 100/1/1\nsetAcceleration 1000/0.1/0.1", 0,
         {1, 1, 1, -1}, {10, 20, 20, 20}},
        // Remembered input is spent one unit a step; input the other way drops it.
        {"rememberExcessInput 1\nsetMaxSpeed 10/1/1\nsetAcceleration 1000/0.1/0.1", 0, {3, 0, 0, 0}, {1, 2, 3, 3}},
        {"rememberExcessInput 1\nsetMaxSpeed 10/1/1\nsetAcceleration 1000/0.1/0.1", 0, {3, 0, -5}, {1, 2, -3}},
    };
    for (const Case& c : cases) {
        makeTemplates();
        set(std::string("inputToYaw c_PIMouseLookX\n") + c.settings);
        RotationalBundle* turret = mount();
        turret->mRotation.x = c.start;
        std::vector<float> yaws;
        for (float input : c.inputs) {
            turret->handlePlayerInput(nullptr, inputOf(io::PIMouseLookX, input), 0.1f);
            turret->handleUpdate(0.1f, 3);
            yaws.push_back(turret->mRotation.x);
        }
        ASSERT_EQ(yaws.size(), c.yaws.size());
        for (std::size_t i = 0; i < yaws.size(); ++i)
            EXPECT_NEAR(yaws[i], c.yaws[i], 1e-4f) << c.settings << " step " << i;
        EXPECT_EQ(turret->mRotation.y, 0.0f) << c.settings;  // pitch and roll take no input
    }
}

TEST_F(RotationalBundleTest, AnAngleHeldAtItsLimitKeepsItsSpeedAndMutesTheSound) {
    sound.scripts = {"turret.ssc"};
    set("loadSoundScript turret.ssc\ninputToYaw c_PIMouseLookX\nminRotation -10/0/0\nmaxRotation 20/0/0\n"
        "maxSpeed 100/0/0\nacceleration 1000/0/0");
    RotationalBundle* turret = mount();
    turret->handlePlayerInput(nullptr, inputOf(io::PIMouseLookX, 1), 0.1f);
    log.clear();
    turret->handleUpdate(0.1f, 3);
    EXPECT_FALSE(turret->mAllAtLimit);
    // The server's objects have no sound: the turret turns the same without one.
    const CallLog sounding{"sound.play", "sound.setModifier 0 100", "sound.attachToListener"};
    EXPECT_EQ(log, kServerBuild ? CallLog() : sounding);
    log.clear();
    turret->handleUpdate(0.1f, 3);
    turret->handleUpdate(0.1f, 3);
    EXPECT_EQ(turret->mRotation.x, 20.0f);
    EXPECT_EQ(turret->mRotationSpeed.x, 100.0f);
    EXPECT_TRUE(turret->mAllAtLimit);
    if (kServerBuild) {
        EXPECT_TRUE(log.empty());
    } else {
        EXPECT_TRUE(!log.empty() && log.back() == "sound.stop");
    }

    // The player leaving clears the input for good.
    turret->handleMessage(TemplateMessage(3), nullptr);
    EXPECT_EQ(turret->mInput, Vec3(0, 0, 0));
}

TEST_F(RotationalBundleTest, InputReachesAnAxisOnlyThroughAMappedIdOfTheRecord) {
    set("inputToYaw c_PIMouseLookX\ninputToPitch 60\ninputToRoll -1");
    RotationalBundle* turret = mount();
    io::PlayerInput input = inputOf(io::PIMouseLookX, 0.5f);
    input.setInputIsMapped(io::PIFire, true);
    input.setInput(io::PIFire, 1.0f);
    turret->handlePlayerInput(nullptr, input, 0.1f);
    EXPECT_EQ(turret->mInput, Vec3(0.5f, 0, 0));
    turret->handlePlayerInput(nullptr, io::PlayerInput(), 0.1f);  // nothing mapped
    EXPECT_EQ(turret->mInput, Vec3(0, 0, 0));
    turret->mIsCriticallyDamaged = true;
    turret->handlePlayerInput(nullptr, input, 0.1f);
    EXPECT_NEAR(turret->mInput.x, 0.1f, 1e-7f);
}

TEST_F(RotationalBundleTest, AtSpeedTheYawShrinksButNeverGrows) {
    set("inputToYaw c_PIMouseLookX\nacceleration 0/0.1/0.1\nlesserYawAtSpeed 0\nlesserYawAtSpeed -3");
    EXPECT_EQ(run("ObjectTemplate.lesserYawAtSpeed"), "0");
    EXPECT_FALSE(turretTemplate->mHasLesserYawAtSpeed);
    set("lesserYawAtSpeed 10");
    RotationalBundle* turret = mount();
    IPhysicsNode& node = *vehicle->getPhysicsNode();
    struct Case {
        float rootSpeed;
        float yawAfter;  // from 40
    };
    // 10 / sqrt(400) halves it; at 50 the factor 10 / sqrt(50) would be above 1; at 10 or less nothing.
    for (const Case& c : {Case{400, 20}, Case{50, 40}, Case{10, 40}, Case{3, 40}}) {
        node.setPositionalSpeed(Vec3(0, 0, c.rootSpeed));
        turret->mRotation.x = 40.0f;
        turret->handleUpdate(0.1f, 3);
        EXPECT_NEAR(turret->mRotation.x, c.yawAfter, 1e-4f) << c.rootSpeed;
    }

    DebugCapture debug;
    // Taken off by hand, the node still has the reference it was made with: the test drops that.
    SmartPtr<IPhysicsNode> made(vehicle->getPhysicsNode());
    vehicle->setComponent(IID_IPhysicsNode, nullptr);
    turret->mRotation.x = 40.0f;
    turret->handleUpdate(0.1f, 3);
    EXPECT_EQ(turret->mRotation.x, 40.0f);
    EXPECT_EQ(debug.errors(), std::vector<std::string>{"No physicsNodeComp!: id1 (vehicle) has no physics node"});
}

TEST_F(RotationalBundleTest, TheContentsTurnAboutThePivotInTheirMemberPlace) {
    vehicleTemplate->setPosition(Vec3(0, 1, 0), 0);
    vehicleTemplate->setRotation(Vec3(0, 0, 30), 0);
    set("PivotPosition 0/0/2");
    RotationalBundle* turret = mount();
    vehicle->setAbsolutePosition(Pos3(10, 0, 0));
    // The first update places it even though nothing turns.
    turret->handleUpdate(0.1f, 3);
    Pos3 at = turret->getAbsolutePosition();
    Mat4 place = vehicleTemplate->getTransformation(0);
    Pos3 expected;
    place.transformVec(Pos3(0, 0, 2), expected);
    EXPECT_NEAR(at.x, 10 + expected.x, 1e-5f);
    EXPECT_NEAR(at.y, expected.y, 1e-5f);
    EXPECT_NEAR(at.z, expected.z, 1e-5f);
    EXPECT_NEAR(turret->mLastForward.getMagnitude(), 1.0f, 1e-5f);

    // Given angles: ((p + pivot) x turn) x placement.
    turret->mRotation = Vec3(90, 10, 0);
    turret->setState();
    Mat4 turn;
    turn.setIdentity();
    setRotation(turn, Vec3(90, 10, 0));
    Pos3 turned;
    turn.rotateVec(Pos3(0, 0, 2), turned);
    place.transformVec(turned, expected);
    at = turret->getAbsolutePosition();
    EXPECT_NEAR(at.x, 10 + expected.x, 1e-5f);
    EXPECT_NEAR(at.y, expected.y, 1e-5f);
    EXPECT_NEAR(at.z, expected.z, 1e-5f);

    // With automatic reset and no limits, given angles come back to 0.
    set("automaticReset 1");
    turret->setState();
    EXPECT_EQ(turret->mRotation, Vec3(0, 0, 0));
}

TEST_F(RotationalBundleTest, ATemplateThatTurnsNothingStillPlacesItsObjectsOnce) {
    sound.scripts = {"turret.ssc"};
    set("loadSoundScript turret.ssc\nmaxSpeed 0/0/0\nPivotPosition 0/3/0");
    RotationalBundle* turret = mount();
    log.clear();
    turret->handleUpdate(0.1f, 3);
    EXPECT_NEAR(turret->getAbsolutePosition().y, 3.0f, 1e-6f);
    turret->setRelativePosition(Vec3(0, 0, 0));
    turret->handleUpdate(0.1f, 3);
    EXPECT_EQ(turret->getAbsolutePosition().y, 0.0f);
    EXPECT_EQ(log, CallLog{});  // no sound updates
}

TEST_F(RotationalBundleTest, TheScriptWritesEverySettingThatDiffersFromItsDefault) {
    EXPECT_EQ(scriptOf(turretTemplate), "ObjectTemplate.create RotationalBundle turret\n");
    const std::string text = R"(ObjectTemplate.create RotationalBundle turret
rem -------------------------------------
ObjectTemplate.addTemplate barrel
ObjectTemplate.setPosition 0/0.5/1
rem -------------------------------------
ObjectTemplate.setMinRotation -45/-10/0
ObjectTemplate.setMaxRotation 45/20/0
ObjectTemplate.setPivotPosition 0/0.2/0
ObjectTemplate.setMaxSpeed 60/30/1
ObjectTemplate.setAcceleration 120/-90/0.1
ObjectTemplate.setContinousRotationSpeed 0/0/5
ObjectTemplate.setInputToYaw c_PIMouseLookX
ObjectTemplate.setInputToPitch 35
ObjectTemplate.setInputToRoll c_PIYaw
ObjectTemplate.setAutomaticReset 1
ObjectTemplate.automaticYawStabilization 1
ObjectTemplate.automaticPitchStabilization 1
ObjectTemplate.setLesserYawAtSpeed 12.5
ObjectTemplate.rememberExcessInput 1
)";
    expectScriptReadsBack("turret", text);
    EXPECT_EQ(run("ObjectTemplate.inputToPitch"), "35");
}

}  // namespace
}  // namespace tarvos::test
