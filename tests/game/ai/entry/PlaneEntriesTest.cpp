// The aircraft entries: the moves to a point and to an object (break condition, missing aircraft or
// target, the throttle behind another aircraft, the axes left in the statement), the line-up over turn
// circles of 80 (on the line's circle, approaching it, turning towards it, too low, at the world origin)
// and the reset of single inputs and groups.
#include "game/ai/entry/EntryPlaneMoveTo.h"
#include "game/ai/entry/EntryPlaneMoveToDirection.h"
#include "game/ai/entry/EntryPlaneMoveToObject.h"
#include "game/ai/entry/EntryPlaneResetControls.h"
#include "game/ai/entry/PlaneControl.h"
#include "game/ai/plan/BAPAMoveTo3d.h"
#include "game/ai/plan/BAPAMoveTo3dDirection.h"
#include "game/ai/plan/BAPAMoveTo3dObject.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/entry/PlaneEntryTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tarvos::test::plane_entries {
namespace {

using namespace quor::gw::ai;
using quor::tal2::io::PIPitch;
using quor::tal2::io::PIRoll;
using quor::tal2::io::PIThrottle;
using quor::tal2::io::PIYaw;

TEST_F(PlaneEntries, TheyServeTheirStatementTypes) {
    EXPECT_EQ(EntryPlaneMoveTo().getTargetId(), BAPSTMoveTo);
    EXPECT_EQ(EntryPlaneMoveToDirection().getTargetId(), BAPSTMoveToDirection);
    EXPECT_EQ(EntryPlaneMoveToObject().getTargetId(), BAPSTMoveToObject);
    EXPECT_EQ(EntryPlaneResetControls().getTargetId(), BAPSTResetControls);
    // A statement of the type but of a class the entry cannot read fails.
    aircraft(level, Vec3(0, 0, 60));
    BAPAResetControls reset(true, true, true, 4);
    BAPAMoveTo3dObject toObject(0, 10, 2, 30, 40, new BAPConFalse(), 0, 4);
    for (BAPEntry* entry : std::initializer_list<BAPEntry*>{new EntryPlaneMoveTo(), new EntryPlaneMoveToDirection(),
             new EntryPlaneMoveToObject()}) {
        // A refused statement comes back as finished as well as not ok, so a failing entry does
        // not stay running.
        const Flags r = run(*entry, reset);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.finished);
        delete entry;
    }
    EntryPlaneResetControls resets;
    EXPECT_FALSE(run(resets, toObject).ok);
}

TEST_F(PlaneEntries, TheMoveToAPointFliesOnItsBreakTickAndLeavesTheAircraftsAxes) {
    aircraft(placed(Pos3(10, 500, 20), Vec3(1, 0, 0)), Vec3(60, 0, 0));
    EntryPlaneMoveTo entry;
    struct Case {
        const char* what;
        bool breaks;
        Flags expected;
    };
    // The break condition changes the finished flag alone; ok, the result, the throttle and the
    // stored axes are the same in both rows.
    for (const Case& c :
        {Case{"running", false, {true, false, true}}, Case{"its break condition holds", true, {true, true, true}}}) {
        // The throttle starts at 0.25 and the stored axes are blanked below, so the values checked
        // afterwards must come from this run.
        bot.input.setInput(PIThrottle, 0.25f);
        BAPCondition* stop = c.breaks ? static_cast<BAPCondition*>(new BAPConTrue()) : new BAPConFalse();
        BAPAMoveTo3d move(&bot, Pos3(1000, 500, 20), Pos3(), 1, 2, stop, 0, 30, 4);
        move.getPreviousAxes() = FlightAxes();
        const Flags r = run(entry, move);
        EXPECT_EQ(r.ok, c.expected.ok) << c.what;
        EXPECT_EQ(r.finished, c.expected.finished) << c.what;
        EXPECT_TRUE(r.result) << c.what;
        EXPECT_FLOAT_EQ(in(PIThrottle), 1.0f) << c.what << ": it still flies";
        EXPECT_EQ(move.getPreviousAxes().forward, Vec3(1, 0, 0)) << c.what;
        // With the nose along +x and up along +y, right is up x forward = (0, 0, -1).
        EXPECT_EQ(move.getPreviousAxes().right, Vec3(0, 0, -1)) << c.what;
        EXPECT_FLOAT_EQ(move.getPreviousHeight(), 500.0f) << c.what;
    }
    // Without an aircraft or an input record it fails.
    BAPAMoveTo3d move(&bot, Pos3(1000, 500, 20), Pos3(), 1, 2, new BAPConFalse(), 0, 30, 4);
    bot.withInput = false;
    Flags r = run(entry, move);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.finished);
    bot.withInput = true;
    bot.equipment = 0;
    r = run(entry, move);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.finished);
}

TEST_F(PlaneEntries, BehindAnAircraftTheThrottleMatchesItsSpeedWithinTwiceTheFollowDistance) {
    // 50 m/s behind a target assumed at 0.1 m/s, followed within 100 m; the throttle was 0.5.
    const struct {
        const char* what;
        float distance;
        unsigned int types;
        float throttle;
    } cases[] = {
        {"within the follow distance", 50, 1u << ITAir, 0.5f - 0.01f * 49.9f},
        {"within twice the distance", 150, 1u << ITAir, 0.5f - 0.01f * (50.0f - 0.1f * 22500.0f / 100.0f)},
        {"farther", 250, 1u << ITAir, 1.0f},
        {"a ground target", 50, 1u << ITGround, 1.0f},
    };
    EntryPlaneMoveToObject entry;
    // Within 100 m the speed excess 50 - 0.1 = 49.9 is taken off at 0.01 each, leaving 0.001. At
    // 150 m the target speed is first scaled by the distance squared over the follow distance, 0.1
    // x 22500 / 100 = 22.5, which leaves 0.5 - 0.275 = 0.225. Beyond 200 m, or behind a ground
    // target, the throttle is full.
    for (const auto& c : cases) {
        bot = FakeFlyingBot();
        bot.equipment = aircraft(level, Vec3(0, 0, 50));
        // The target is placed without a mobile view, so its speed has to come from the 0.1
        // assumed in the statement.
        const unsigned int target = aircraft(placed(Pos3(0, 500, c.distance)), Vec3(), Vec3(), c.types, false);
        BAPAMoveTo3dObject follow(target, 100, 2, 0.1f, 40, new BAPConFalse(), 0, 4);
        // The law builds on the tick before: the stored speed equals the present 50, so no speed
        // change is seen, and the throttle of 0.5 set below is the value the correction is taken
        // from.
        follow.setPreviousSpeed(50);
        bot.input.setInput(PIThrottle, 0.5f);
        const Flags r = run(entry, follow);
        EXPECT_TRUE(r.ok && !r.finished) << c.what;
        EXPECT_NEAR(in(PIThrottle), c.throttle, 1e-4f) << c.what;
        EXPECT_FLOAT_EQ(follow.getPreviousHeight(), 500.0f) << c.what;
    }
    // A target gone fails the move.
    BAPAMoveTo3dObject lost(0, 100, 2, 0.1f, 40, new BAPConFalse(), 0, 4);
    const Flags r = run(entry, lost);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.finished);
}

TEST(PlaneLineUp, TurnCirclesOf80LeadOntoTheLine) {
    // The expected climb part is the height still to gain over the aircraft's distance from the
    // world origin: 50 / 509.9 = 0.098 here, and 200 / 100 in the last row. At the origin itself
    // that distance is 0, and the expected climb is 0 although the point lies 10 higher.
    const float climbAt = 50.0f / Vec3(300, 100, 400).getMagnitude();  // 50 / 509.9
    const struct {
        const char* what;
        Pos3 at;
        Vec3 forward;
        Pos3 point;
        Vec3 direction;
        // The call reads and updates the approach state. 2 stands for being on the line's circle,
        // 1 for approaching it. The fourth row keeps its 1 although the nose points away; the
        // fifth, with the same geometry but starting from 0, stays at 0.
        int approachBefore, approachAfter;
        Vec3 wanted;
        // An angle in radians: -pi/2 with the nose along +z and the point along +x, pi/2 with the
        // nose reversed. It does not follow the wanted direction: the last two rows share the
        // error while their wanted directions point to opposite sides.
        float error;
    } cases[] = {
        {"on the line's circle", Pos3(300, 100, 400), Vec3(1, 0, 0), Pos3(300, 150, 400), Vec3(1, 0, 0), 0, 2,
            Vec3(0, climbAt, -1), 0.0f},
        {"on the circle at the world origin", Pos3(0, 0, 0), Vec3(1, 0, 0), Pos3(0, 10, 0), Vec3(1, 0, 0), 1, 2,
            Vec3(0, 0, -1), 0.0f},
        {"turned towards the line's circle", Pos3(0, 100, 0), Vec3(0, 0, 1), Pos3(420, 300, 0), Vec3(0, 0, 1), 0, 1,
            Vec3(420, 200, 0), -kPi / 2},
        {"turned away, approaching already", Pos3(0, 100, 0), Vec3(0, 0, -1), Pos3(420, 300, 0), Vec3(0, 0, 1), 1, 1,
            Vec3(420, 200, 0), kPi / 2},
        {"turned away", Pos3(0, 100, 0), Vec3(0, 0, -1), Pos3(420, 300, 0), Vec3(0, 0, 1), 0, 0,
            Vec3(-1, 200.0f / 100.0f, 0), kPi / 2},
    };
    for (const auto& c : cases) {
        int approach = c.approachBefore;
        const LineUp lineUp = lineUpOnCircle(c.at, c.forward, c.point, c.direction, approach);
        Vec3 wanted = c.wanted;
        wanted.normalize();
        EXPECT_EQ(approach, c.approachAfter) << c.what;
        EXPECT_NEAR(lineUp.wanted.x, wanted.x, 1e-5f) << c.what;
        EXPECT_NEAR(lineUp.wanted.y, wanted.y, 1e-5f) << c.what;
        EXPECT_NEAR(lineUp.wanted.z, wanted.z, 1e-5f) << c.what;
        EXPECT_NEAR(lineUp.lateralError, c.error, 1e-5f) << c.what;
    }
}

TEST_F(PlaneEntries, TheLineUpClimbsAtTwentyFiveDegreesWhenTooLowWhateverTheLine) {
    // 100 m up over flat ground, wanting 200: yaw target 0, the bank as roll target, the 25 degree pitch.
    EntryPlaneMoveToDirection entry;
    // Three different lines with the same outcome show that the low-altitude climb takes
    // precedence over the line-up.
    for (const Vec3& line : {Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(-0.6f, 0, 0.8f)}) {
        bot = FakeFlyingBot();
        bot.equipment = aircraft(placed(Pos3(0, 100, 0), Vec3(1, 0, 0)), Vec3(60, 0, 0));
        BAPAMoveTo3dDirection lineUp(Pos3(500, 100, 300), 1, 2, line, new BAPConFalse(), 0, 200, 4);
        const Flags r = run(entry, lineUp);
        EXPECT_TRUE(r.ok && !r.finished);
        EXPECT_FLOAT_EQ(in(PIYaw), 0.0f);
        EXPECT_FLOAT_EQ(in(PIRoll), 0.0f);
        // 0.43633232 rad is 25 degrees; 57.29578 turns it back into degrees and 0.01 scales it, so
        // the axis reads about -0.25, negative being nose-up.
        EXPECT_NEAR(in(PIPitch), -57.29578f * 0.01f * (0.43633232f / 1.0001f), 1e-5f);
        EXPECT_FLOAT_EQ(in(PIThrottle), 1.0f);
        EXPECT_FLOAT_EQ(lineUp.getAltitudeAhead(), 100.0f);
        EXPECT_EQ(lineUp.getPreviousAxes().forward, Vec3(1, 0, 0));
        EXPECT_EQ(lineUp.getPreviousAxes().right, Vec3(0, 0, -1));
    }
}

TEST_F(PlaneEntries, TheLineUpAtTheWorldOriginStaysFinite) {
    EntryPlaneMoveToDirection entry;
    aircraft(placed(Pos3(0, 0, 0), Vec3(1, 0, 0)), Vec3(60, 0, 0), Vec3(0.2f, -0.3f, 0.1f));
    // The wanted altitude is 0, so that an aircraft at height 0 is not sent into the low-altitude
    // climb and the line-up itself runs.
    BAPAMoveTo3dDirection lineUp(Pos3(0, 10, 0), 1, 2, Vec3(1, 0, 0), new BAPConFalse(), 0, 0, 4);
    // The same statement serves all three ticks, so the later ones also work from the axes and
    // approach state that the earlier ones stored in it.
    for (int tick = 0; tick < 3; ++tick) {
        const Flags r = run(entry, lineUp);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(lineUp.getApproachState(), 2) << "on the line's circle";
        for (int id : {PIYaw, PIPitch, PIRoll, PIThrottle})
            EXPECT_TRUE(std::isfinite(in(id))) << "input " << id << " at tick " << tick;
    }
}

TEST_F(PlaneEntries, TheLineUpTakesAPendingCourseFromTheAircraftAndStopsOnItsBreakCondition) {
    EntryPlaneMoveToDirection entry;
    aircraft(placed(Pos3(0, 300, 0), Vec3(0, 0, 1)), Vec3(0, 0, 60));
    // This constructor takes a distance instead of a point and a line. The first run fixes both
    // from the aircraft: the point 200 ahead along the nose, at the given height of 250 and not
    // the aircraft's 300, and the nose direction as the line.
    BAPAMoveTo3dDirection ahead(200, 1, 2, new BAPConTrue(), 0, 250, 4);
    const Flags r = run(entry, ahead);
    EXPECT_TRUE(r.ok && r.finished);
    EXPECT_FALSE(ahead.isCoursePending());
    EXPECT_EQ(Vec3(ahead.getPosition()), Vec3(0, 250, 200));
    EXPECT_EQ(ahead.getDirection(), Vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(in(PIThrottle), 1.0f) << "it still flies on its break tick";
}

TEST_F(PlaneEntries, ResetsClearOneInputOrTheGroupsOfTheirFlags) {
    EntryPlaneResetControls entry;
    const struct {
        const char* what;
        // A value of 0 or more picks the single-input constructor; -1 picks the one with the group
        // flags.
        int single;
        bool movement, look, buttons;
        int cleared, kept;
    } cases[] = {
        {"one input", quor::tal2::io::PIReload, false, false, false, quor::tal2::io::PIReload, quor::tal2::io::PIFire},
        {"the buttons", -1, false, false, true, quor::tal2::io::PIFire, quor::tal2::io::PIMouseLookX},
        {"movement while airborne", -1, true, true, false, quor::tal2::io::PIMouseLookX, PIThrottle},
    };
    aircraft(level, Vec3(0, 0, 60));
    // In the last row movement is requested as well, yet the throttle keeps its 1 because the bot
    // is airborne, while the look input of the same request is cleared.
    for (const auto& c : cases) {
        for (int id = 0; id < quor::tal2::io::PlayerInput::kCount; ++id)
            bot.input.setInput(id, 1.0f);
        std::unique_ptr<BAPAResetControls> reset(c.single >= 0
                                                     ? new BAPAResetControls(c.single, 4)
                                                     : new BAPAResetControls(c.movement, c.look, c.buttons, 4));
        const Flags r = run(entry, *reset);
        EXPECT_TRUE(r.ok && r.finished && r.result) << c.what;
        EXPECT_EQ(in(c.cleared), 0.0f) << c.what;
        EXPECT_EQ(in(c.kept), 1.0f) << c.what;
    }
}

}  // namespace
}  // namespace tarvos::test::plane_entries
