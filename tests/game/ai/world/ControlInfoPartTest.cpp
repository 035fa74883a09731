// The control-info part's camera geometry: which directions and targets the seat's camera can turn to within
// its template's yaw and pitch limits (backwards directions beyond a quarter turn), where its mount is with
// the object's current place, and how far the active camera is turned from the mount.
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationPlugIn.h"
#include "tests/game/ai/world/SeatWorld.h"
#include "tests/support/ExpectNear.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;

constexpr float kPi = 3.14159265f;

// A unit direction the degrees right of forward (negative: left) and the degrees below the horizon.
Vec3 direction(float rightDegrees, float downDegrees = 0.0f) {
    const float yaw = rightDegrees * kPi / 180.0f, pitch = downDegrees * kPi / 180.0f;
    // Forward is +z, right is +x and down is -y: direction(90) is about (1, 0, 0), and
    // direction(0, 45) about (0, -0.71, 0.71).
    return Vec3(std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch));
}

class ControlInfoPart : public SeatWorld {
protected:
    // The part of an AI object of the seat; its template's limits in degrees, when given.
    AIObjectControlInfo* partOf(Seat* on) {
        // Init is left to the test, because a camera has to be in place before the part measures
        // its mount.
        AIObject* ai = aiObject(make<FakeAITemplate>(), on, 1);
        auto* part = static_cast<AIObjectControlInfo*>(kind->createPlugIn(ai));
        ai->addPlugIn(part);
        return part;
    }
    // In the limits x is yaw and y is pitch. They are set on the one template of the test, so they
    // hold for every part made from it.
    AIObjectControlInfo* partOf(Seat* on, const Vec3& minDeg, const Vec3& maxDeg) {
        kind->setCameraRelativeMinRotationDeg(minDeg);
        kind->setCameraRelativeMaxRotationDeg(maxDeg);
        return partOf(on);
    }

    // Also holds the measured mount relative to the object once a part's init has run with a
    // camera there.
    quor::tal2::SmartPtr<AITemplateControlInfo> kind{new AITemplateControlInfo()};
};

TEST_F(ControlInfoPart, DefaultLimitsAcceptEveryDirectionAndEveryTargetButTheMount) {
    AIObjectControlInfo* part = partOf(seat(yawed(30, Vec3(5, 0, 5))));
    for (const Vec3& d : {direction(0), direction(179), direction(-120, 80), direction(90, -89), Vec3(0, 1, 0)})
        EXPECT_TRUE(part->validateCameraDirection(d)) << d;
    EXPECT_TRUE(part->validateCameraDirectionByPos(Pos3(-100, 50, 3)));
    // A target at the mount itself gives no direction to judge, so it is refused even with the
    // widest limits.
    EXPECT_FALSE(part->validateCameraDirectionByPos(Pos3(5, 0, 5))) << "the target is at the camera's mount";
}

TEST_F(ControlInfoPart, YawAndPitchLimitsRefuseDirectionsOutsideThem) {
    // Yaw limits of +-0.5 rad (28.6 degrees), pitch limits of -0.2 (up) to 1.0 (down) rad.
    AIObjectControlInfo* part = partOf(seat(), Vec3(-28.6479f, -11.4592f, 0), Vec3(28.6479f, 57.2958f, 0));
    struct Case {
        Vec3 d;
        bool yaw, pitch;
        const char* what;
    };
    // 20 degrees is 0.349 rad and passes the yaw limit of 0.5, while 30 degrees is 0.524 and
    // fails. Upwards counts as negative pitch, so 20 up is -0.349, beyond -0.2, while 45 down is
    // 0.785, within 1.0. Straight back has no sideways share and passes with yaw 0, unlike 160
    // degrees.
    for (const Case& c : {Case{direction(0), true, true, "ahead"}, Case{direction(30), false, true, "30 right"},
             Case{direction(20), true, true, "20 right"}, Case{direction(-20), true, true, "20 left"},
             Case{direction(160), false, true, "20 right, backwards (yaw 2.793)"},
             Case{Vec3(0, 0, -1), true, true, "straight back keeps yaw 0"},
             Case{direction(0, 45), true, true, "45 down"}, Case{direction(0, -20), true, false, "20 up"},
             Case{direction(40, -20), false, false, "both out"}}) {
        EXPECT_EQ(part->validateCameraDirectionYaw(c.d), c.yaw) << c.what;
        EXPECT_EQ(part->validateCameraDirectionPitch(c.d), c.pitch) << c.what;
        EXPECT_EQ(part->validateCameraDirection(c.d), c.yaw && c.pitch) << c.what;
    }
    // The seat is neither moved nor turned, so world directions are also directions relative to
    // the camera base.
    Mat4 base;
    part->getCameraBaseTransformation(base);
    EXPECT_NEAR(cameraYaw(base, direction(160)), kPi - 0.3490659f, 1e-5f);
    EXPECT_NEAR(cameraPitch(base, direction(0, 45)), 0.7853982f, 1e-5f);
    EXPECT_NEAR(cameraYaw(base, direction(-135)), -3 * kPi / 4, 1e-5f) << "backwards to the left";
    EXPECT_NEAR(cameraYaw(base, Vec3(2, 0, 0)), kPi / 2, 1e-6f) << "an overlong direction is clamped, not NaN";
}

TEST_F(ControlInfoPart, TargetsAreJudgedFromTheMountWhereverTheyLie) {
    // The pitch limits are wide open, so yaw alone decides, measured from the mount at x = 10 and
    // not from the world's origin.
    AIObjectControlInfo* part =
        partOf(seat(yawed(0, Vec3(10, 0, 0))), Vec3(-28.6479f, -180, 0), Vec3(28.6479f, 180, 0));
    struct Case {
        Pos3 target;
        bool valid;
    };
    // Only the direction counts, so (10, 0, 500) is as good as (10, 0, 1). The target (10.2, 0, 1)
    // lies 0.197 rad aside and passes; (11, 0, 1) lies 0.785 aside and fails. For (10.5, 0, -1)
    // the sideways share alone would give 0.464, within the limit, but the target is behind, which
    // makes the yaw 2.678.
    for (const Case& c : {Case{Pos3(10, 0, 1), true}, Case{Pos3(10, 0, 500), true}, Case{Pos3(10.2f, 0, 1), true},
             Case{Pos3(11, 0, 1), false}, Case{Pos3(10.5f, 0, -1), false}, Case{Pos3(10, 0, 0), false}})
        EXPECT_EQ(part->validateCameraDirectionByPos(c.target), c.valid) << c.target;
}

TEST_F(ControlInfoPart, RelativeRotationIsTheActiveCamerasTurnFromItsMount) {
    Seat* tank = seat(yawed(90, Vec3(100, 0, 50)));
    AIObjectControlInfo* part = partOf(tank);
    Vec3 turn;
    part->getCameraRelativeRotation(turn);
    expectNear(turn, Vec3(0, 0, 0), 1e-5f, "no camera: the object's own forward");
    Camera* turret = camera(tank, 1, yawed(0, Vec3(0, 2, 0)));
    // Init measures the mount while the turret still faces forward, so the turns set below are
    // read against that pose. The tank's own 90 degrees have to drop out of the result.
    part->init();
    ASSERT_TRUE(kind->isInitialised());
    for (float degrees : {0.0f, 90.0f, 135.0f, -45.0f}) {
        turret->setRelativeTransformation(yawed(degrees, Vec3(0, 2, 0)));
        part->getCameraRelativeRotation(turn);
        expectNear(turn, Vec3(degrees * kPi / 180.0f, 0, 0), 1e-5f, std::to_string(degrees));
    }
    // The rows are the up and forward axes, kept at unit length and at right angles. Forward drops
    // by 0.6, so the pitch is asin(0.6), about 0.644 rad, positive because it points down.
    Mat4 down = yawed(0, Vec3(0, 2, 0));
    down.at(1) = Vec3(0, 0.8f, 0.6f);  // pitched down about the right axis
    down.at(2) = Vec3(0, -0.6f, 0.8f);
    turret->setRelativeTransformation(down);
    part->getCameraRelativeRotation(turn);
    EXPECT_NEAR(turn.y, std::asin(0.6f), 1e-5f);
}

TEST_F(ControlInfoPart, TheMeasuredMountMovesWithTheObject) {
    // A rear-facing camera 2 up and 1 forward on a tank at (100, 0, 50), turned 90 degrees right.
    Seat* tank = seat(yawed(90, Vec3(100, 0, 50)));
    camera(tank, 1, yawed(180, Vec3(0, 2, 1)));
    AIObjectControlInfo* part = partOf(tank, Vec3(-28.6479f, -180, 0), Vec3(28.6479f, 180, 0));
    part->init();
    expectMatrixNear(kind->getCameraBaseMatrix(), yawed(180, Vec3(0, 2, 1)), 1e-4f, "the mount relative to the tank");
    Mat4 base;
    part->getCameraBaseTransformation(base);
    // The tank's turn carries the offset (0, 2, 1) to (1, 2, 0), which added to (100, 0, 50) gives
    // (101, 2, 50). The turns add up to 180 + 90 = 270 degrees, so the camera looks along -x.
    expectMatrixNear(base, yawed(270, Vec3(101, 2, 50)), 1e-4f);
    Vec3 at;
    part->getCameraBasePos(at);
    expectNear(at, Vec3(101, 2, 50), 1e-4f, "the mount's place now, not the object's place turned by the mount");
    EXPECT_TRUE(part->validateCameraDirection(Vec3(-1, 0, 0))) << "the tank's back is the camera's front";
    // The 0.3 aside matters: a direction exactly opposite to the camera's front counts as yaw 0
    // and would be accepted.
    Vec3 ahead(1, 0, 0.3f);
    ahead.normalize();
    EXPECT_FALSE(part->validateCameraDirection(ahead)) << "the tank's front, a little aside, is behind the camera";
    // Seen from (101, 2, 50), the first target is 11 straight ahead along -x. The second is 9
    // behind and 3 aside, so its yaw lies far beyond the limit.
    EXPECT_TRUE(part->validateCameraDirectionByPos(Pos3(90, 2, 50)));
    EXPECT_FALSE(part->validateCameraDirectionByPos(Pos3(110, 2, 53)));

    // No second init follows, so the new place has to come from the stored relative mount and the
    // tank's current transformation. With the tank unturned at the origin, the camera is at the
    // bare offset and looks along -z.
    tank->setAbsoluteTransformation(yawed(0, Vec3(0, 0, 0)));
    part->getCameraBasePos(at);
    expectNear(at, Vec3(0, 2, 1), 1e-4f, "measured once, carried by the object wherever it goes");
    EXPECT_TRUE(part->validateCameraDirection(Vec3(0, 0, -1)));
}

TEST_F(ControlInfoPart, EachRecordOfTheObjectGetsTheControlInfoView) {
    Seat* tank = seat();
    AIObjectControlInfo* part = partOf(tank);
    EXPECT_EQ(part->getId(), AIOFControlInfo);
    AIObject* ai = part->getOwner();
    // The part is already on the object when init runs, and the record reached through side 1's
    // handle has to offer the matching view.
    ai->init();
    const unsigned int handle = ai->getInformation(1);
    Information* found = record(handle);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->hasPlugIn(IPTControlInfo));
}

}  // namespace
}  // namespace tarvos::test
