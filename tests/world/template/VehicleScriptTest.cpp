// A vehicle as level scripts describe it: a bundle of bundles with a turret that turns by player input
// and carries a camera, and the players' free camera. Its templates write themselves back as they were
// read, and read back to the same; its objects are built and driven from them.
#include "tests/world/template/BaseTemplateTest.h"

#include "world/template/Camera.h"
#include "world/template/FreeCamera.h"
#include "world/template/PlayerInputNames.h"
#include "world/template/RotationalBundle.h"

namespace tarvos::test {
namespace {

const char* const kTemplates = R"(ObjectTemplate.create SimpleObject hull
ObjectTemplate.mass 20
ObjectTemplate.create SimpleObject barrel
ObjectTemplate.create Camera gunnerCam
ObjectTemplate.setMinRotation -30/-15/0
ObjectTemplate.setMaxRotation 30/15/0
ObjectTemplate.setAcceleration 300/300/0.1
ObjectTemplate.setInputToYaw c_PICameraX
ObjectTemplate.setInputToPitch c_PICameraY
ObjectTemplate.setAutomaticReset 1
ObjectTemplate.CameraId 1
ObjectTemplate.CVMFlyBy 1
ObjectTemplate.create RotationalBundle turret
rem -------------------------------------
ObjectTemplate.addTemplate barrel
ObjectTemplate.setPosition 0/0.5/2
ObjectTemplate.addTemplate gunnerCam
ObjectTemplate.setPosition 0/1.2/-0.5
rem -------------------------------------
ObjectTemplate.setMaxSpeed 45/20/0
ObjectTemplate.setAcceleration 1000/1000/0.1
ObjectTemplate.setInputToYaw c_PIMouseLookX
ObjectTemplate.setInputToPitch c_PIMouseLookY
ObjectTemplate.create Bundle tank
ObjectTemplate.setExplodePartAtDestroy 1
rem -------------------------------------
ObjectTemplate.addTemplate hull
ObjectTemplate.addTemplate turret
ObjectTemplate.setPosition 0/1.5/0
ObjectTemplate.setRotation 180/0/0
rem -------------------------------------
ObjectTemplate.create FreeCamera MultiPlayerFreeCamera
)";

class VehicleScriptTest : public BaseTemplateTest {
protected:
    VehicleScriptTest() { addInputConstants(); }
};

TEST_F(VehicleScriptTest, TheTemplatesWriteThemselvesBackAsTheyWereReadAndReadBackTheSame) {
    EXPECT_EQ(runScript("vehicles/tank.con", kTemplates), "");
    const std::string written = scriptOfAll();
    EXPECT_EQ(written, kTemplates);
    templates().deleteAll();
    EXPECT_EQ(runScript("vehicles/tank_again.con", written), "");
    EXPECT_EQ(scriptOfAll(), written);
}

TEST_F(VehicleScriptTest, TheTurretTurnsWithItsInputAndCarriesItsBarrelAndCamera) {
    EXPECT_EQ(runScript("vehicles/tank.con", kTemplates), "");
    auto* tank = makeSimpleObject<Bundle>(templates().getTemplate("tank"));
    tank->setAbsolutePosition(Pos3(100, 0, 50));
    tank->setInputId(0);
    auto* turret = static_cast<RotationalBundle*>(tank->getChild()->getSibling());
    ASSERT_EQ(logName(turret), "turret");
    auto* barrel = turret->getChild();
    auto* camera = static_cast<Camera*>(barrel->getSibling());
    EXPECT_EQ(camera->getCameraId(), 1);
    EXPECT_EQ(camera->getInputId(), 0);

    // Half right for a second in ten steps: 45 degrees a second at full input.
    io::PlayerInput input;
    input.setInputIsMapped(io::PIMouseLookX, true);
    input.setInput(io::PIMouseLookX, 0.5f);
    for (int i = 0; i < 10; ++i) {
        turret->handlePlayerInput(nullptr, input, 0.1f);
        turret->handleUpdate(0.1f, 3);
    }
    EXPECT_NEAR(turret->mRotation.x, 22.5f, 1e-3f);
    // The turret faces backwards on the tank: its barrel points 22.5 degrees off the tank's back.
    Mat4 expected;
    expected.setIdentity();
    setRotation(expected, Vec3(180 + 22.5f, 0, 0));
    const Pos3 barrelAt = barrel->getAbsolutePosition();
    const Vec3 arm = expected.at(2) * 2.0f;
    EXPECT_NEAR(barrelAt.x, 100 + arm.x, 1e-4f);
    EXPECT_NEAR(barrelAt.y, 2.0f, 1e-4f);
    EXPECT_NEAR(barrelAt.z, 50 + arm.z, 1e-4f);

    // The camera looks the way the turret faces, turned further by its own input within its limits.
    Mat4 view;
    ASSERT_TRUE(camera->getTransformation(0.1f, view));
    EXPECT_NEAR(view.at(2).dot(expected.at(2)), 1.0f, 1e-5f);
    io::PlayerInput look;
    look.setInputIsMapped(io::PICameraX, true);
    look.setInput(io::PICameraX, 1.0f);
    for (int i = 0; i < 100; ++i) {
        camera->handlePlayerInput(nullptr, look, 0.1f);
        camera->handleUpdate(0.1f, 3);
    }
    EXPECT_EQ(camera->mRotation.x, 30.0f);
    ASSERT_TRUE(camera->getTransformation(0.1f, view));
    setRotation(expected, Vec3(180 + 22.5f + 30, 0, 0));
    EXPECT_NEAR(view.at(2).dot(expected.at(2)), 1.0f, 1e-5f);
}

TEST_F(VehicleScriptTest, EveryPlayerGetsAFreeCameraFromTheTemplate) {
    EXPECT_EQ(runScript("vehicles/tank.con", kTemplates), "");
    auto* camera = makeSimpleObject<FreeCamera>(templates().getTemplate("MultiPlayerFreeCamera"));
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->getChild(), nullptr);
    EXPECT_TRUE(camera->queryInterface(IID_IEntryPointObject));
}

}  // namespace
}  // namespace tarvos::test
