// The aircraft entries: the moves to a point and to an object (break condition, missing aircraft or
// target, the throttle behind another aircraft, the axes left in the statement), the line-up over turn
// circles of 80 (on the line's circle, approaching it, turning towards it, too low, at the world origin),
// the aim (where its direction comes from, the throttle floor, the bomb's flattened aim, the errors, the
// failures without a weapon) and the reset of single inputs and groups.
#include "game/ai/entry/EntryPlaneAimAt.h"
#include "game/ai/entry/EntryPlaneMoveTo.h"
#include "game/ai/entry/EntryPlaneMoveToDirection.h"
#include "game/ai/entry/EntryPlaneMoveToObject.h"
#include "game/ai/entry/EntryPlaneResetControls.h"
#include "game/ai/entry/PlaneControl.h"
#include "game/ai/entry/PlaneReads.h"
#include "game/ai/plan/BAPAMoveTo3d.h"
#include "game/ai/plan/BAPAMoveTo3dDirection.h"
#include "game/ai/plan/BAPAMoveTo3dObject.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/plan/AircraftWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using quor::tal2::io::PIPitch;
using quor::tal2::io::PIRoll;
using quor::tal2::io::PIThrottle;
using quor::tal2::io::PIYaw;

constexpr float kPi = std::numbers::pi_v<float>;

struct Flags {
    bool ok, finished, result;
};

class PlaneEntries : public AircraftWorld {
protected:
    PlaneEntries() { timer.timeIncrease = 0.01f; }
    Flags run(BAPEntry& entry, BAPStatement& statement) {
        Flags r{true, false, false};
        r.result = entry.execute(&statement, &bot, r.ok, r.finished);
        return r;
    }
    float in(int id) const { return bot.input.getInput(id); }
    const Mat4 level = placed(Pos3(0, 500, 0));
};

// An aircraft aim whose answers the test gives: the aim it computes (or none), the vector to the target
// (or none); it notes what the entry asked of it and what the entry left in it.
struct StandInAim : BAPAction, IPlaneAim {
    StandInAim() : BAPAction(4) {}
    bool execute(Bot*, bool& ok, bool& finished) override { return ok = false, finished = true, false; }
    BAPStatementType getId() override { return BAPSTAimAt; }
    bool hasDefault() override { return false; }
    BAPCondition* getBreakCondition() const override { return breaks ? &always : nullptr; }
    int getAimAtType() override { return aimAtType; }
    unsigned int getTarget() const override { return target; }
    float getMinimumAltitude() const override { return 10.0f; }
    bool getAimVec(const Mat4&, const Vec3&, const Vec3& shooterVelocity, Vec3& direction, float precision, float,
        float exitVelocity, float, bool highArc) override {
        velocity = shooterVelocity;
        askedPrecision = precision;
        askedExit = exitVelocity;
        askedHighArc = highArc;
        valid = aims;
        if (aims)
            last = aim;
        direction = last;
        return valid;
    }
    bool getVectorToTarget(const Pos3&, Vec3& out) override {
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
    Vec3 aim{0, 0, 1}, vector{0, 0, 100}, last, velocity{-1, -1, -1};
    float askedPrecision = 0, askedExit = 0;
    bool askedHighArc = false;
    float yawError = 0, pitchError = 0, height = 0;
    Vec3 facing, right, up;
    mutable BAPConTrue always;
};

// A reset of one input or of the groups of its flags.
struct StandInReset : BAPAction, IControlsReset {
    StandInReset(int input, bool movement, bool look, bool buttons)
        : BAPAction(4), input(input), movement(movement), look(look), buttons(buttons) {}
    bool execute(Bot*, bool& ok, bool& finished) override { return ok = false, finished = true, false; }
    BAPStatementType getId() override { return BAPSTResetControls; }
    bool hasDefault() override { return false; }
    bool hasSingleInput() const override { return input >= 0; }
    int getInput() const override { return input; }
    bool getResetMovement() const override { return movement; }
    bool getResetLook() const override { return look; }
    bool getResetButtons() const override { return buttons; }
    int input;
    bool movement, look, buttons;
};

TEST_F(PlaneEntries, TheyServeTheirStatementTypes) {
    EXPECT_EQ(EntryPlaneAimAt().getTargetId(), BAPSTAimAt);
    EXPECT_EQ(EntryPlaneMoveTo().getTargetId(), BAPSTMoveTo);
    EXPECT_EQ(EntryPlaneMoveToDirection().getTargetId(), BAPSTMoveToDirection);
    EXPECT_EQ(EntryPlaneMoveToObject().getTargetId(), BAPSTMoveToObject);
    EXPECT_EQ(EntryPlaneResetControls().getTargetId(), BAPSTResetControls);
    // A statement of the type but of a class the entry cannot read fails.
    aircraft(level, Vec3(0, 0, 60));
    StandInReset reset(-1, true, true, true);
    BAPAMoveTo3dObject toObject(0, 10, 2, 30, 40, new BAPConFalse(), 0, 4);
    for (BAPEntry* entry : std::initializer_list<BAPEntry*>{new EntryPlaneAimAt(), new EntryPlaneMoveTo(),
             new EntryPlaneMoveToDirection(), new EntryPlaneMoveToObject()}) {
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
    for (const Case& c :
        {Case{"running", false, {true, false, true}}, Case{"its break condition holds", true, {true, true, true}}}) {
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
    for (const auto& c : cases) {
        bot = FakeFlyingBot();
        bot.equipment = aircraft(level, Vec3(0, 0, 50));
        const unsigned int target = aircraft(placed(Pos3(0, 500, c.distance)), Vec3(), Vec3(), c.types, false);
        BAPAMoveTo3dObject follow(target, 100, 2, 0.1f, 40, new BAPConFalse(), 0, 4);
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
    const float climbAt = 50.0f / Vec3(300, 100, 400).getMagnitude();  // 50 / 509.9
    const struct {
        const char* what;
        Pos3 at;
        Vec3 forward;
        Pos3 point;
        Vec3 direction;
        int approachBefore, approachAfter;
        Vec3 wanted;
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
    for (const Vec3& line : {Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(-0.6f, 0, 0.8f)}) {
        bot = FakeFlyingBot();
        bot.equipment = aircraft(placed(Pos3(0, 100, 0), Vec3(1, 0, 0)), Vec3(60, 0, 0));
        BAPAMoveTo3dDirection lineUp(Pos3(500, 100, 300), 1, 2, line, new BAPConFalse(), 0, 200, 4);
        const Flags r = run(entry, lineUp);
        EXPECT_TRUE(r.ok && !r.finished);
        EXPECT_FLOAT_EQ(in(PIYaw), 0.0f);
        EXPECT_FLOAT_EQ(in(PIRoll), 0.0f);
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
    BAPAMoveTo3dDirection lineUp(Pos3(0, 10, 0), 1, 2, Vec3(1, 0, 0), new BAPConFalse(), 0, 0, 4);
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
    BAPAMoveTo3dDirection ahead(200, 1, 2, new BAPConTrue(), 0, 250, 4);
    const Flags r = run(entry, ahead);
    EXPECT_TRUE(r.ok && r.finished);
    EXPECT_FALSE(ahead.isCoursePending());
    EXPECT_EQ(Vec3(ahead.getPosition()), Vec3(0, 250, 200));
    EXPECT_EQ(ahead.getDirection(), Vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(in(PIThrottle), 1.0f) << "it still flies on its break tick";
}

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
        EXPECT_EQ(aiming.velocity, c.groundTarget ? Vec3() : Vec3(0, 0, 60)) << c.what;
        EXPECT_FLOAT_EQ(in(PIThrottle), c.floor) << c.what;
        if (c.turnSign == 0)
            EXPECT_FLOAT_EQ(in(PIYaw), 0.0f) << c.what;
        else
            EXPECT_GT(in(PIYaw)*c.turnSign, 0.0f) << c.what;
        if (c.validErrors) {
            EXPECT_NEAR(aiming.yawError, -kPi / 6, 1e-5f) << c.what << ": 30 degrees right";
            EXPECT_NEAR(aiming.pitchError, 0.0f, 1e-5f) << c.what;
        } else {
            EXPECT_FLOAT_EQ(aiming.yawError, kPi) << c.what;
            EXPECT_FLOAT_EQ(aiming.pitchError, kPi) << c.what;
        }
        EXPECT_EQ(aiming.facing, Vec3(0, 0, 1)) << c.what;
        EXPECT_EQ(aiming.right, Vec3(1, 0, 0)) << c.what;
        EXPECT_EQ(aiming.up, Vec3(0, 1, 0)) << c.what;
        EXPECT_FLOAT_EQ(aiming.height, 500.0f) << c.what;
    }
}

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
        pitch[bomb] = in(PIPitch);
    }
    EXPECT_GT(pitch[0], 0.1f) << "a gun aim 45 degrees down pitches the nose down";
    EXPECT_NEAR(pitch[1], 0.0f, 1e-6f) << "a bomb's aim is level";
}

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
        bot.equipment = c.aircraft ? handle : 0;
        StandInAim aiming;
        aiming.aims = c.aims;
        aiming.hasVector = c.hasVector;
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
    bot.equipment = armedAircraft(level, Vec3(0, 0, 60));
    StandInAim aiming;
    aiming.breaks = true;
    const Flags r = run(entry, aiming);
    EXPECT_TRUE(r.ok && r.finished);
    EXPECT_FLOAT_EQ(in(PIThrottle), 1.0f);
}

TEST_F(PlaneEntries, ResetsClearOneInputOrTheGroupsOfTheirFlags) {
    EntryPlaneResetControls entry;
    const struct {
        const char* what;
        int single;
        bool movement, look, buttons;
        int cleared, kept;
    } cases[] = {
        {"one input", quor::tal2::io::PIReload, false, false, false, quor::tal2::io::PIReload, quor::tal2::io::PIFire},
        {"the buttons", -1, false, false, true, quor::tal2::io::PIFire, quor::tal2::io::PIMouseLookX},
        {"movement while airborne", -1, true, true, false, quor::tal2::io::PIMouseLookX, PIThrottle},
    };
    aircraft(level, Vec3(0, 0, 60));
    for (const auto& c : cases) {
        for (int id = 0; id < quor::tal2::io::PlayerInput::kCount; ++id)
            bot.input.setInput(id, 1.0f);
        StandInReset reset(c.single, c.movement, c.look, c.buttons);
        const Flags r = run(entry, reset);
        EXPECT_TRUE(r.ok && r.finished && r.result) << c.what;
        EXPECT_EQ(in(c.cleared), 0.0f) << c.what;
        EXPECT_EQ(in(c.kept), 1.0f) << c.what;
    }
}

}  // namespace
}  // namespace tarvos::test
