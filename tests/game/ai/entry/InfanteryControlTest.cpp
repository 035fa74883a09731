// How a soldier walks, turns and changes pose through its input record: walking only with the goal within
// 31.5 degrees of the view, the throttle from the speed and the template's sensitivity, the input groups a
// reset releases, and the pose keys for each step between two poses.
#include "game/ai/entry/InfanteryControl.h"

#include "game/ai/world/IPIControlInfo.h"
#include "tests/game/ai/entry/SoldierWorld.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

namespace tarvos::test::ai_infantery_control {
namespace {

using namespace quor::gw::ai;
using namespace tarvos::test::soldier_entries;
namespace io = quor::tal2::io;

constexpr float kDegree = std::numbers::pi_v<float> / 180.0f;

// A direction in the ground plane, degrees clockwise from +z toward +x.
Vec3 bearing(float degrees) { return Vec3(std::sin(degrees * kDegree), 0.0f, std::cos(degrees * kDegree)); }

class InfanteryControl : public SoldierWorld {
protected:
    struct Walk {
        bool turning;
        float throttle;
    };
    // The soldier looks along +z.
    Walk walk(const Vec3& direction, float speed) {
        // A value none of the callers expects, so a throttle the function left untouched cannot
        // pass for a released or a computed one.
        input.setInput(io::PIThrottle, 0.25f);
        Walk result{false, 0.0f};
        EXPECT_TRUE(infanteryControlTowardsDirection(direction, input, placed(), view(), controlInfo(), result.turning,
            0, 0, speed));
        result.throttle = input.getInput(io::PIThrottle);
        return result;
    }
    Mat4 view() { return player.ai.getCameraTransformation(); }
    // The cast is unchecked and relies on the plug-in stored under IPTControlInfo being of that
    // interface.
    IPIControlInfo* controlInfo() { return static_cast<IPIControlInfo*>(record().getPlugIn(IPTControlInfo)); }
};

TEST_F(InfanteryControl, WalksOnlyWithTheGoalWithinThirtyOneAndAHalfDegreesOfTheView) {
    struct Case {
        float degrees;
        bool turning;
    };
    // 31 and 32 degrees bracket the limit on either side. 180 and -179 are nearly the same heading
    // reached from opposite signs, and both must count as behind. A soldier who has to turn gets
    // throttle 0 even though the requested speed is 1.
    for (const Case& c : {Case{0, false}, Case{31, false}, Case{-31, false}, Case{32, true}, Case{-32, true},
             Case{90, true}, Case{150, true}, Case{180, true}, Case{-179, true}}) {
        const Walk w = walk(bearing(c.degrees), 1.0f);
        EXPECT_EQ(w.turning, c.turning) << c.degrees;
        EXPECT_FLOAT_EQ(w.throttle, c.turning ? 0.0f : 0.5f) << c.degrees << ": speed 1 over sensitivity 2";
    }
}

TEST_F(InfanteryControl, ThrottleIsTheSpeedOverTheSensitivityAndFullBeyondIt) {
    struct Case {
        float sensitivity, speed, throttle;
    };
    // The quotient is clamped to the range -1 to 1: speed 3 over sensitivity 2 is 1.5 and gives 1,
    // and -3 gives -1. With sensitivity 0 even a speed of 0.1 gives full throttle, with the sign
    // of the speed kept.
    for (const Case& c : {Case{2, 1, 0.5f}, Case{2, -1, -0.5f}, Case{2, 2, 1}, Case{2, 3, 1}, Case{2, -3, -1},
             Case{2, 0, 0}, Case{0, 0.1f, 1}, Case{0, -0.1f, -1}}) {
        // walk() passes on the record's control info, which reads this template, so the new
        // sensitivity applies from the next call.
        controls->setThrottleSensitivity(c.sensitivity);
        EXPECT_FLOAT_EQ(walk(bearing(10), c.speed).throttle, c.throttle) << c.sensitivity << " " << c.speed;
    }
    // Starts true so that the false expected below has to be written by the call. Without control
    // info a speed of 0.5 gives full throttle, as sensitivity 0 does.
    bool turning = true;
    infanteryControlTowardsDirection(bearing(0), input, placed(), view(), nullptr, turning, 0, 0, 0.5f);
    EXPECT_FALSE(turning);
    EXPECT_FLOAT_EQ(input.getInput(io::PIThrottle), 1.0f) << "no template: no sensitivity";
}

TEST_F(InfanteryControl, LooksTowardTheDirectionOrAlongTheViewWithoutOne) {
    // Neither of unit length nor level, to show that the look control gets the vector without
    // normalising or flattening.
    const Vec3 slanted(3.0f, 4.0f, 0.0f);
    walk(slanted, 1.0f);
    // Turns the view away from +z first; otherwise the view's own direction could not be told from
    // a fixed default.
    look(bearing(45));
    walk(Vec3(0.0f, 2.0f, 0.0f), 1.0f);
    ASSERT_EQ(looks().size(), 2u);
    EXPECT_EQ(looks()[0], slanted) << "the direction as it came";
    EXPECT_NEAR(looks()[1].x, bearing(45).x, 1e-6f) << "straight up has no ground direction: the view's own";
    EXPECT_NEAR(looks()[1].z, bearing(45).z, 1e-6f);
    EXPECT_FLOAT_EQ(input.getInput(io::PIThrottle), 0.5f) << "no ground direction counts as ahead";

    // Walking or turning is decided from the angle alone, so a missing look control must be
    // tolerated and must not let the soldier walk off at 90 degrees.
    soldierLookControl = nullptr;
    EXPECT_EQ(walk(bearing(90), 1.0f).throttle, 0.0f) << "without a look the soldier still stops to turn";
}

TEST_F(InfanteryControl, ResetReleasesTheChosenGroups) {
    const std::set<int> movement{io::PIYaw, io::PIPitch, io::PIRoll, io::PIThrottle, io::PIMouseLookX,
        io::PIMouseLookY};
    // Both look inputs also belong to the movement group, so releasing movement stops the looking
    // too, while releasing the look leaves yaw, pitch, roll and throttle as they were.
    const std::set<int> look{io::PIMouseLookX, io::PIMouseLookY};
    const std::set<int> actions{io::PIFire, io::PIAltFire, io::PIMenuSelect1, io::PIMenuSelect2, io::PIMenuSelect3,
        io::PIUse, io::PIReload};
    struct Case {
        bool movement, look, actions;
        std::set<int> zeroed;
    };
    std::set<int> all = movement;
    all.insert(actions.begin(), actions.end());
    for (const Case& c : {Case{true, false, false, movement}, Case{false, true, false, look},
             Case{false, false, true, actions}, Case{true, true, true, all}, Case{false, false, false, {}}}) {
        // Every input starts at 1, so the ones reading 0 afterwards are exactly those the reset
        // wrote, and an input released by mistake shows up in the set. With no group chosen the
        // set is empty and the call still succeeds.
        for (int id = 0; id < PlayerInput::kCount; ++id)
            input.setInput(id, 1.0f);
        EXPECT_TRUE(infanteryResetControls(input, c.movement, c.look, c.actions));
        std::set<int> zeroed;
        for (int id = 0; id < PlayerInput::kCount; ++id)
            if (input.getInput(id) == 0.0f)
                zeroed.insert(id);
        EXPECT_EQ(zeroed, c.zeroed) << c.movement << c.look << c.actions;
    }
}

TEST_F(InfanteryControl, PoseKeysLeadFromEachPoseToEachOther) {
    struct Case {
        int current, wanted;
        float crouch, lie;
    };
    // All nine pairs. The key is that of the wanted pose, except on the way to standing, which has
    // no key of its own: there the key of the current pose is pressed again, crouch from crouching
    // and lie from lying.
    for (const Case& c :
        {Case{SPStanding, SPStanding, 0, 0}, Case{SPStanding, SPCrouching, 1, 0}, Case{SPStanding, SPLying, 0, 1},
            Case{SPCrouching, SPStanding, 1, 0}, Case{SPCrouching, SPCrouching, 0, 0}, Case{SPCrouching, SPLying, 0, 1},
            Case{SPLying, SPStanding, 0, 1}, Case{SPLying, SPCrouching, 1, 0}, Case{SPLying, SPLying, 0, 0}}) {
        // Both keys start at a half because the unused one must be written to 0 as well; a key
        // left pressed from an earlier tick would otherwise act beside the new one.
        input.setInput(io::PICrouch, 0.5f);
        input.setInput(io::PILie, 0.5f);
        EXPECT_TRUE(infanteryPose(input, c.current, c.wanted));
        EXPECT_EQ(input.getInput(io::PICrouch), c.crouch) << c.current << " to " << c.wanted;
        EXPECT_EQ(input.getInput(io::PILie), c.lie) << c.current << " to " << c.wanted;
    }
}

TEST_F(InfanteryControl, AnUnknownPoseIsReportedAndPressesNothing) {
    // The pairs put 0 and 4 on the current side and 0 and -1 on the wanted side, so a bad value in
    // either argument is caught. Both keys then stay at 0.5, unlike the step from a pose to
    // itself, which writes 0 to both.
    for (const auto& [current, wanted] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{4, 3}, std::pair{3, -1}}) {
        input.setInput(io::PICrouch, 0.5f);
        input.setInput(io::PILie, 0.5f);
        DebugCapture capture;
        EXPECT_FALSE(infanteryPose(input, current, wanted));
        EXPECT_EQ(capture.errors(), std::vector<std::string>{"Internal error, unknown pose."});
        EXPECT_EQ(input.getInput(io::PICrouch), 0.5f);
        EXPECT_EQ(input.getInput(io::PILie), 0.5f);
    }
    // Going from standing to lying would write 1 to this input. The mapping is restored before the
    // value is read, so the 0.5 is read from a mapped input.
    input.setInputIsMapped(io::PILie, false);
    infanteryPose(input, SPStanding, SPLying);
    input.setInputIsMapped(io::PILie, true);
    EXPECT_EQ(input.getInput(io::PILie), 0.5f) << "an input the soldier does not map is left alone";
}

}  // namespace
}  // namespace tarvos::test::ai_infantery_control
