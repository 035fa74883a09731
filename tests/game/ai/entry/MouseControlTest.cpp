// The look control of mouse-steered guns: the two angles left to turn and the look inputs for a direction,
// full deflection behind, the tolerance, the horizontal limits (a direction reachable neither way), and the
// inputs' bound whatever the scales.
#include "game/ai/entry/MouseControl.h"
#include "game/ai/world/IPIControlInfo.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/entry/EntryWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarvos::test::ai_mouse_control {
namespace {

using namespace quor::gw::ai;
using quor::tal2::io::PIMouseLookX;
using quor::tal2::io::PIMouseLookY;

constexpr float kPi = std::numbers::pi_v<float>;

// A unit direction the degrees right of forward (negative: left) and the degrees above the horizon.
Vec3 direction(float rightDegrees, float upDegrees = 0.0f) {
    // Yaw turns from +z toward +x and pitch rises toward +y: 90 degrees right is (1, 0, 0), and
    // straight up is (0, 1, 0).
    const float yaw = rightDegrees * kPi / 180.0f, pitch = upDegrees * kPi / 180.0f;
    return Vec3(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
}

class MouseControl : public EntryWorld {
protected:
    // Scales and sensitivities of 1 leave the inputs as the plain curve of the angles, so a test
    // can compute them directly; the tests that need other factors set their own.
    MouseControl() {
        controlKind->setLookVerticalControl(PIMouseLookY);
        controlKind->setLookHorizontalControl(PIMouseLookX);
        controlKind->setPitchScale(1.0f);
        controlKind->setPitchSensitivity(1.0f);
        controlKind->setRollScale(1.0f);
        controlKind->setRollSensitivity(1.0f);
    }
    IPIControlInfo* view() {
        Information* gun = record(seen(unit({.controls = true})));
        return dynamic_cast<IPIControlInfo*>(gun->getPlugIn(IPTControlInfo));
    }
    struct Look {
        float vertical, horizontal, verticalInput, horizontalInput;
    };
    // Looks from an identity camera, so directions are relative to the view. A test must fill
    // mView first. The angles start at 7, beyond what any look gives, to reveal outputs that were
    // left alone.
    Look look(const Vec3& d, float tolerance = 0.0f, bool* reachable = nullptr) {
        Look out{7.0f, 7.0f, 0.0f, 0.0f};
        mouseControlLookAtDirection(d, Mat4::getIdentity(), out.vertical, out.horizontal, tolerance, mView, &input,
            reachable);
        out.verticalInput = input.getInput(PIMouseLookY);
        out.horizontalInput = input.getInput(PIMouseLookX);
        return out;
    }
    IPIControlInfo* mView = nullptr;
};

TEST_F(MouseControl, ADirectionGivesShapedAnglesAndSCurvedInputs) {
    // 20
    mView = view();
    // 20 degrees right: r = sin 20, shaped to log10(9 r + 1).
    const float h = std::log10(9.0f * std::sin(20.0f * kPi / 180.0f) + 1.0f);
    Look right = look(direction(20));
    // For 20 degrees, r = 0.342 is shaped to log10(4.078) = 0.610, and acos(0.610) - pi / 2 is
    // about -0.657 rad. The shaping nearly doubles the angle, so small deviations are corrected
    // more strongly.
    EXPECT_NEAR(right.horizontal, std::acos(h) - kPi / 2.0f, 1e-5f);
    EXPECT_NEAR(right.vertical, 0.0f, 1e-6f);
    EXPECT_LT(right.horizontalInput, 0.0f) << "a direction to the right turns with a negative input";
    EXPECT_NEAR(right.horizontalInput, -SCurve::calculate(std::fabs(right.horizontal)), 1e-6f);

    controlKind->setRollSensitivity(-2.0f);
    EXPECT_GT(look(direction(20)).horizontalInput, 0.0f) << "the sensitivity's sign turns the input";

    // Here the right component is a mere 0.076, which alone would ask for a small turn although
    // the direction lies almost straight behind. Full deflection keeps the gun turning.
    Look behind = look(direction(175, 30));
    EXPECT_FLOAT_EQ(behind.horizontal, -kPi / 2.0f) << "behind to the right, unlimited: full deflection";
    const float u = std::log10(9.0f * std::sin(30.0f * kPi / 180.0f) + 1.0f);
    EXPECT_NEAR(behind.vertical, std::acos(u) - kPi / 2.0f, 1e-5f) << "from the shaped up component only";
}

TEST_F(MouseControl, WithinTheToleranceBothInputsAreReleasedAndTheDirectionCountsReachable) {
    mView = view();
    // Both inputs start pressed, so a zero afterwards shows that they were actively released and
    // not merely left untouched.
    input.setInput(PIMouseLookX, 0.7f);
    input.setInput(PIMouseLookY, 0.7f);
    bool reachable = false;
    // Even after shaping, 1 degree to the right is an angle of about 0.063 rad, inside the
    // tolerance of 0.1.
    Look near = look(direction(1, -1), 0.1f, &reachable);
    EXPECT_EQ(near.horizontalInput, 0.0f);
    EXPECT_EQ(near.verticalInput, 0.0f);
    EXPECT_TRUE(reachable);

    // Cleared again because the first look left it true, and the next check would otherwise pass
    // without the flag being written.
    reachable = false;
    Look far = look(direction(40), 0.1f, &reachable);
    EXPECT_TRUE(reachable) << "unlimited: the limit checks are skipped";
    EXPECT_NE(far.horizontalInput, 0.0f);
}

TEST_F(MouseControl, HorizontalLimitsLeaveADirectionReachableNeitherWayAlone) {
    // The first component bounds the horizontal turn in degrees, here 30 to either side. Both
    // directions tried in the loop are 60 degrees off, and going round the other way runs into the
    // opposite limit.
    controlKind->setCameraRelativeMinRotationDeg(Vec3(-30, -180, 0));
    controlKind->setCameraRelativeMaxRotationDeg(Vec3(30, 180, 0));
    mView = view();
    input.setInput(PIMouseLookX, 0.7f);
    input.setInput(PIMouseLookY, 0.7f);
    bool reachable = false;
    for (float degrees : {-60.0f, 60.0f}) {
        Look out = look(direction(degrees), 0.0f, &reachable);
        EXPECT_EQ(out.horizontalInput, 0.0f) << degrees;
        EXPECT_EQ(out.verticalInput, 0.0f) << degrees;
        EXPECT_EQ(out.horizontal, 7.0f) << degrees << ": the outputs are left as they were";
        EXPECT_FALSE(reachable) << degrees << ": and so is the flag";
    }
    EXPECT_NE(look(direction(20)).horizontalInput, 0.0f) << "within the limits";
}

TEST_F(MouseControl, ADirectionPastTheMinimumTurnsTheOtherWayAtFullRateWhenThatReachesIt) {
    // Free to the right, 60 degrees to the left; the camera turned 90 degrees left of its mount.
    controlKind->setCameraRelativeMinRotationDeg(Vec3(-60, -180, 0));
    controlKind->setCameraRelativeMaxRotationDeg(Vec3(180, 180, 0));
    AIObject* gun = unit({.controls = true, .camera = true});
    cameraOf(gun)->setRelativeTransformation(yawed(-90));
    mView = dynamic_cast<IPIControlInfo*>(record(seen(gun))->getPlugIn(IPTControlInfo));
    const Mat4 camera = cameraOf(gun)->getAbsoluteTransformation();
    // 120 degrees left of the view and behind it: 210 degrees left of the mount, 150 right of it.
    float vertical = 0.0f, horizontal = 0.0f;
    mouseControlLookAtDirection(direction(150), camera, vertical, horizontal, 0.0f, mView, &input, nullptr);
    EXPECT_FLOAT_EQ(horizontal, -kPi / 2.0f) << "as r = 1";
    EXPECT_EQ(input.getInput(PIMouseLookX), -1.0f) << "full rate the other way";

    // With the minimum opened to -180 the range is a full circle and the limits no longer matter.
    // The same direction then turns left, which is the positive input.
    controlKind->setCameraRelativeMinRotationDeg(Vec3(-180, -180, 0));
    mouseControlLookAtDirection(direction(150), camera, vertical, horizontal, 0.0f, mView, &input, nullptr);
    EXPECT_EQ(input.getInput(PIMouseLookX), 1.0f) << "unlimited, the short way round";
}

TEST_F(MouseControl, TheInputsStayWithinFourWhateverTheScales) {
    controlKind->setPitchScale(10.0f);
    controlKind->setRollScale(-25.0f);
    mView = view();
    Look out = look(direction(-80, 70));
    EXPECT_EQ(out.verticalInput, -4.0f) << "up is a negative vertical angle";
    // Left is a positive horizontal angle, and the negative roll scale turns it negative; both
    // products then stop at the bound of 4.
    EXPECT_EQ(out.horizontalInput, -4.0f);
}

}  // namespace
}  // namespace tarvos::test::ai_mouse_control
