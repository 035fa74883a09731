// The aircraft aim entry: where its direction comes from (the statement's aim, the vector to the target, the
// aircraft's own facing), the throttle floor against air and ground targets, the bomb's flattened aim, the
// errors it leaves, and its failures without an aircraft, a weapon or anything to aim along; then the same
// entry on the plans' own aircraft aim, over targets that need no lead.
#include "game/ai/entry/EntryPlaneAimAt.h"
#include "game/ai/plan/PlaneReads.h"
#include "game/ai/plan/BAPAAimAt3d.h"
#include "game/ai/plan/BAPAMoveTo3dObject.h"
#include "game/ai/plan/BAPCondition.h"
#include "tests/game/ai/entry/PlaneEntryTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvos::test::plane_entries {
namespace {

using namespace quor::gw::ai;
using quor::tal2::io::PIPitch;
using quor::tal2::io::PIThrottle;
using quor::tal2::io::PIYaw;

// An aircraft aim whose answers the test gives: the aim it computes (or none), the vector to the target
// (or none); it notes what the entry asked of it and what the entry left in it.
struct StandInAim : BAPAction, IPlaneAim {
    StandInAim() : BAPAction(4) {}
    bool execute(Bot*, bool& ok, bool& finished) override { return ok = false, finished = true, false; }
    BAPStatementType getId() override { return BAPSTAimAt; }
    bool hasDefault() override { return false; }
    // Points at a member of this object, so the condition lives as long as the aim does. The
    // member is mutable because this const method hands out a non-const pointer.
    BAPCondition* getBreakCondition() const override { return breaks ? &always : nullptr; }
    int getAimAtType() override { return aimAtType; }
    unsigned int getTargetHandle() const override { return target; }
    float getSetting1() const override { return 10.0f; }
    bool getAimVec(const Mat4&, const Vec3&, const Vec3& shooterVelocity, Vec3& direction, float precision, float,
        float exitVelocity, float, bool highArc) override {
        // The velocity and the other arguments are recorded before the answer is chosen, so a test
        // can inspect the question even when no aim is given.
        velocity = shooterVelocity;
        askedPrecision = precision;
        askedExit = exitVelocity;
        askedHighArc = highArc;
        // Validity follows each call, while the last direction survives a failed one: without an
        // aim the caller gets the earlier direction back together with false.
        valid = aims;
        if (aims)
            last = aim;
        direction = last;
        return valid;
    }
    bool getVectorToTarget(const Pos3&, Vec3& out) override {
        // Without a vector the caller's variable stays as it was, so the answer has to be checked
        // before it is used.
        if (hasVector)
            out = vector;
        return hasVector;
    }
    bool isAimVecValid() override { return valid; }
    bool getLastAimVec(Vec3& out) override { return out = last, valid; }
    void setAimErrors(float y, float p) override { yawError = y, pitchError = p; }
    void setShooter(const Vec3& f, const Vec3& r, const Vec3& u, float h) override {
        facing = f, right = r, up = u, height = h;
    }

    bool breaks = false, aims = true, hasVector = true, valid = false;
    int aimAtType = 1;
    unsigned int target = 0;
    // The velocity starts at -1 in each component because zero is a real expectation for ground
    // targets; a zero default would hide a missing call.
    Vec3 aim{0, 0, 1}, vector{0, 0, 100}, last, velocity{-1, -1, -1};
    float askedPrecision = 0, askedExit = 0;
    bool askedHighArc = false;
    float yawError = 0, pitchError = 0, height = 0;
    Vec3 facing, right, up;
    mutable BAPConTrue always;
};

TEST_F(PlaneEntries, TheAimServesItsTypeAndReadsOnlyAircraftAims) {
    EntryPlaneAimAt entry;
    EXPECT_EQ(entry.getTargetId(), BAPSTAimAt);
    // A flying aircraft is supplied so that the failure below is due to the statement, which is a
    // move and no aircraft aim.
    aircraft(level, Vec3(0, 0, 60));
    BAPAMoveTo3dObject move(0, 10, 2, 30, 40, new BAPConFalse(), 0, 4);
    const Flags r = run(entry, move);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.finished);
}

// The rows step down through the sources of the direction: the computed aim first, then the vector
// to the target when it is longer than 1, then the aircraft's own facing. The vector (0.5, 0, 0)
// points right, so a turn input of 0 shows that it was passed over. Air and ground targets also
// differ in the precision and exit speed asked for and in the throttle.
TEST_F(PlaneEntries, TheAimComesFromTheStatementTheTargetOrTheAircraftsFacing) {
    const struct {
        const char* what;
        bool groundTarget, bomb, aims, hasVector;
        Vec3 aim, vector;
        float precision, exit, floor;
        bool validErrors;
        float turnSign;  // of the turn input: the direction flown is right (+1), ahead (0)
    } cases[] = {
        {"an air target, aimed", false, false, true, true, Vec3(0.5f, 0, 0.8660254f), Vec3(), 0.5f, 300, 1.0f, true, 1},
        {"an air target, straight at it", false, false, false, true, Vec3(), Vec3(100, 0, 100), 0.5f, 300, 1.0f, false,
            1},
        {"a vector of 1 or less: own facing", false, false, false, true, Vec3(), Vec3(0.5f, 0, 0), 0.5f, 300, 1.0f,
            false, 0},
        {"a ground target, aimed", true, false, true, true, Vec3(0.5f, 0, 0.8660254f), Vec3(), 0.75f, 360, 0.5f, true,
            1},
        {"a ground target, straight at it and flat", true, false, false, true, Vec3(), Vec3(100, -400, 100), 0.75f, 360,
            0.5f, false, 1},
    };
    EntryPlaneAimAt entry;
    for (const auto& c : cases) {
        // A fresh bot for each row, so that inputs from the previous row cannot satisfy the
        // checks.
        bot = FakeFlyingBot();
        bot.equipment = armedAircraft(level, Vec3(0, 0, 60), c.bomb);
        StandInAim aiming;
        aiming.target = aircraft(placed(Pos3(0, c.groundTarget ? 0.0f : 500.0f, 800)), Vec3(), Vec3(),
            c.groundTarget ? 1u << ITGround : 1u << ITAir);
        aiming.aims = c.aims;
        aiming.aim = c.aim;
        aiming.vector = c.vector;
        const Flags r = run(entry, aiming);
        EXPECT_TRUE(r.ok && !r.finished) << c.what;
        EXPECT_FLOAT_EQ(aiming.askedPrecision, c.precision) << c.what;
        EXPECT_FLOAT_EQ(aiming.askedExit, c.exit) << c.what;
        // Against the ground the aim is asked for with no shooter velocity; against an air target
        // it gets the aircraft's real (0, 0, 60).
        EXPECT_EQ(aiming.velocity, c.groundTarget ? Vec3() : Vec3(0, 0, 60)) << c.what;
        EXPECT_FLOAT_EQ(in(PIThrottle), c.floor) << c.what;
        if (c.turnSign == 0)
            EXPECT_FLOAT_EQ(in(PIYaw), 0.0f) << c.what;
        else
            EXPECT_GT(in(PIYaw)*c.turnSign, 0.0f) << c.what;
        if (c.validErrors) {
            // The aim (0.5, 0, 0.866) has a right component of sin 30, and a direction to the
            // right counts as a negative yaw error, so -pi / 6 or about -0.524.
            EXPECT_NEAR(aiming.yawError, -kPi / 6, 1e-5f) << c.what << ": 30 degrees right";
            EXPECT_NEAR(aiming.pitchError, 0.0f, 1e-5f) << c.what;
        } else {
            // When no aim was computed both errors are set to pi, the largest possible angle, even
            // though the aircraft is still steered. Whoever reads them will not take the gun to be
            // on target.
            EXPECT_FLOAT_EQ(aiming.yawError, kPi) << c.what;
            EXPECT_FLOAT_EQ(aiming.pitchError, kPi) << c.what;
        }
        EXPECT_EQ(aiming.facing, Vec3(0, 0, 1)) << c.what;
        EXPECT_EQ(aiming.right, Vec3(1, 0, 0)) << c.what;
        EXPECT_EQ(aiming.up, Vec3(0, 1, 0)) << c.what;
        EXPECT_FLOAT_EQ(aiming.height, 500.0f) << c.what;
    }
}

// The same aim, 45 degrees down, is flown once with a gun and once with a bomb. Dropping the
// vertical part of (0, -0.707, 0.707) leaves a direction straight ahead, so the bomber holds its
// level instead of diving.
TEST_F(PlaneEntries, ABombsAimIsFlattenedToTheGroundPlane) {
    EntryPlaneAimAt entry;
    float pitch[2];
    for (bool bomb : {false, true}) {
        bot = FakeFlyingBot();
        bot.equipment = armedAircraft(level, Vec3(0, 0, 60), bomb);
        StandInAim aiming;
        aiming.target = aircraft(placed(Pos3(0, 0, 800)), Vec3(), Vec3(), 1u << ITGround);
        aiming.aim = Vec3(0, -0.7071068f, 0.7071068f);
        run(entry, aiming);
        EXPECT_FALSE(aiming.askedHighArc) << "against the ground, never the high arc";
        // The loop's flag is the index: 0 holds the gun's pitch and 1 the bomb's.
        pitch[bomb] = in(PIPitch);
    }
    EXPECT_GT(pitch[0], 0.1f) << "a gun aim 45 degrees down pitches the nose down";
    EXPECT_NEAR(pitch[1], 0.0f, 1e-6f) << "a bomb's aim is level";
}

// Each row takes away one thing the entry needs. Without an aircraft, an armament or a weapon the
// errors are set to pi; when only the direction is missing they stay as they were. In all rows
// execute still answers true, so the failure has to be read from ok and finished.
TEST_F(PlaneEntries, AnAimWithoutAWeaponOrATargetFails) {
    const struct {
        const char* what;
        bool aircraft, armed, weapon;
        bool aims, hasVector;
        bool errorsPi;
    } cases[] = {
        {"no aircraft", false, true, true, true, true, true},
        {"no armament", true, false, false, true, true, true},
        {"no weapon in any slot", true, true, false, true, true, true},
        {"neither an aim nor a vector to the target", true, true, true, false, false, false},
    };
    EntryPlaneAimAt entry;
    for (const auto& c : cases) {
        bot = FakeFlyingBot();
        const unsigned int handle =
            c.armed ? armedAircraft(level, Vec3(0, 0, 60), false, c.weapon) : aircraft(level, Vec3(0, 0, 60));
        // Handle 0 stands for having no aircraft, although one has been created in the world.
        bot.equipment = c.aircraft ? handle : 0;
        StandInAim aiming;
        aiming.aims = c.aims;
        aiming.hasVector = c.hasVector;
        // The errors and the throttle get values that the entry would not produce here, so both a
        // missing write and an unwanted one can be seen.
        aiming.yawError = aiming.pitchError = 0.25f;
        bot.input.setInput(PIThrottle, 0.125f);
        const Flags r = run(entry, aiming);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_TRUE(r.finished) << c.what;
        EXPECT_TRUE(r.result) << c.what;
        EXPECT_FLOAT_EQ(aiming.yawError, c.errorsPi ? kPi : 0.25f) << c.what;
        EXPECT_FLOAT_EQ(in(PIThrottle), 0.125f) << c.what << ": nothing flown";
    }
    // A break condition ends the aim after this tick's steering.
    bot = FakeFlyingBot();
    // Nothing sets a target here, and the throttle below still comes out at 1, as against an air
    // target. It also shows that the aircraft was flown in the tick that finished the statement;
    // both flags are true because a break is a success.
    bot.equipment = armedAircraft(level, Vec3(0, 0, 60));
    StandInAim aiming;
    aiming.breaks = true;
    const Flags r = run(entry, aiming);
    EXPECT_TRUE(r.ok && r.finished);
    EXPECT_FLOAT_EQ(in(PIThrottle), 1.0f);
}

// The plans' aircraft aim, without gravity or drag: its direction is near the line to the target when neither
// moves relative to the muzzle.
TEST_F(PlaneEntries, ThePlansAircraftAimIsFlownAndKeepsWhatTheEntryLeaves) {
    // The first target is 400 to the right and 692.82 ahead, a range of 800 with 400 / 800 = sin
    // 30, hence -pi / 6. The ground target lies 500 below and 500 ahead, hence 45 degrees and a
    // positive pitch error for down. The bomb row keeps that error but expects a level pitch
    // input, since the flattening touches what is flown and not what is reported.
    const struct {
        const char* what;
        bool groundTarget, bomb, gone;
        Pos3 at;
        float yawError, pitchError, floor;
        float pitchSign;  // of the pitch input: nose down (+1), level (0)
    } cases[] = {
        {"an air target 30 degrees right, flying alongside", false, false, false, Pos3(400, 500, 692.82034f), -kPi / 6,
            0, 1.0f, 0},
        {"a ground target 45 degrees below", true, false, false, Pos3(0, 0, 500), 0, kPi / 4, 0.5f, 1},
        {"a bomb's aim at it flies level, its errors still the statement's", true, true, false, Pos3(0, 0, 500), 0,
            kPi / 4, 0.5f, 0},
    };
    EntryPlaneAimAt entry;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bot = FakeFlyingBot();
        bot.equipment = armedAircraft(level, Vec3(0, 0, 60), c.bomb);
        // The air target shares the shooter's velocity (0, 0, 60), so nothing moves between them
        // and no lead is needed.
        const unsigned int target = c.groundTarget ? aircraft(placed(c.at), Vec3(), Vec3(), 1u << ITGround)
                                                   : aircraft(placed(c.at), Vec3(0, 0, 60));
        BAPAAimAtObject3d aiming(&bot, target, Pos3(0, 0, 0), new BAPConFalse(), 0, 3, 10.0f, 150.0f);
        const Flags r = run(entry, aiming);
        EXPECT_TRUE(r.ok && !r.finished && r.result);
        EXPECT_TRUE(aiming.isAimVecValid());
        // The entry's coarse search lands within a few milliradians.
        EXPECT_NEAR(aiming.getYawError(), c.yawError, 0.01f);
        EXPECT_NEAR(aiming.getPitchError(), c.pitchError, 0.01f);
        EXPECT_FLOAT_EQ(in(PIThrottle), c.floor);
        // The level rows get a tolerance because the searched aim is slightly off the exact line,
        // and that remainder reaches the pitch input.
        if (c.pitchSign == 0)
            EXPECT_NEAR(in(PIPitch), 0.0f, 0.02f);
        else
            EXPECT_GT(in(PIPitch)*c.pitchSign, 0.1f);
        EXPECT_FLOAT_EQ(aiming.getShooterHeight(), 500.0f);
    }

    // A target that is gone leaves neither an aim nor a vector to it.
    bot = FakeFlyingBot();
    bot.equipment = armedAircraft(level, Vec3(0, 0, 60));
    // Set beforehand so that an unchanged 0.125 proves the failing entry did not touch the
    // controls.
    bot.input.setInput(PIThrottle, 0.125f);
    BAPAAimAtObject3d gone(&bot, 0u, Pos3(0, 0, 0), new BAPConFalse(), 0, 3, 10.0f, 150.0f);
    const Flags r = run(entry, gone);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.finished);
    EXPECT_FLOAT_EQ(in(PIThrottle), 0.125f) << "nothing flown";
}

// Two runs differ only in the minimum altitude, 10 or 2000, with the aircraft at 500 and its
// target level with it. The difference in pitch therefore comes from the 1500 missing in the
// second run.
TEST_F(PlaneEntries, ThePlansAircraftAimHoldsItsMinimumAltitudeAndLearnsTheShootersAxes) {
    EntryPlaneAimAt entry;
    float pitch[2];
    for (int high : {0, 1}) {
        bot = FakeFlyingBot();
        // Heading east: its right axis is -z.
        bot.equipment = armedAircraft(placed(Pos3(0, 500, 0), Vec3(1, 0, 0)), Vec3(60, 0, 0));
        const unsigned int target = aircraft(placed(Pos3(800, 500, 0)), Vec3(60, 0, 0));
        BAPAAimAtObject3d aiming(&bot, target, Pos3(0, 0, 0), new BAPConFalse(), 0, 3, high ? 2000.0f : 10.0f, 150.0f);
        EXPECT_TRUE(run(entry, aiming).ok);
        pitch[high] = in(PIPitch);
        EXPECT_EQ(aiming.getShooterFacing(), Vec3(1, 0, 0));
        // Right is up crossed with facing: (0, 1, 0) x (1, 0, 0) = (0, 0, -1). An aircraft heading
        // along +z would give (1, 0, 0), so this heading catches axes that were assumed and not
        // read.
        EXPECT_EQ(aiming.getShooterRight(), Vec3(0, 0, -1));
        EXPECT_EQ(aiming.getShooterUp(), Vec3(0, 1, 0));
        EXPECT_FLOAT_EQ(aiming.getShooterHeight(), 500.0f);
    }
    // Nose down is the positive pitch input, so pulling up shows as the smaller value.
    EXPECT_LT(pitch[1], pitch[0] - 0.5f) << "far below its minimum altitude the aircraft pulls up";
}

}  // namespace
}  // namespace tarvos::test::plane_entries
