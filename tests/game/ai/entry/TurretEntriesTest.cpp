// The turret entries: the key-steered gun's angle law on its aim axes, the mouse-steered gun's look control
// with the fire-correction record, the look entry, the failures that end an aim with the error pi (no
// equipment, control-info view, weapon or aim), the plain vector to the target as fallback, and a fixed gun
// steered by an aircraft aim. The aim and look statements are stand-ins over the statements' bases.
#include "game/ai/entry/EntryKeyTurretAimAt.h"
#include "game/ai/entry/EntryMouseTurretAimAt.h"
#include "game/ai/entry/EntryMouseTurretLookAt.h"
#include "game/ai/plan/BAPAAimAt.h"
#include "game/ai/plan/BAPAAimAt3d.h"
#include "game/ai/plan/BAPALook.h"
#include "game/ai/plan/BAPCondition.h"
#include "tests/game/ai/entry/EntryWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace tarvos::test::ai_turret_entries {
namespace {

using namespace quor::gw::ai;
using quor::tal2::io::PIMouseLookX;
using quor::tal2::io::PIMouseLookY;
using quor::tal2::io::PIPitch;
using quor::tal2::io::PIYaw;

constexpr float kPi = std::numbers::pi_v<float>;

// A unit vector in the ground plane, turned from +z toward +x: 0 gives (0, 0, 1), 90 gives (1, 0,
// 0), and negative degrees point left.
Vec3 direction(float rightDegrees) {
    const float yaw = rightDegrees * kPi / 180.0f;
    return Vec3(std::sin(yaw), 0.0f, std::cos(yaw));
}

// The condition keeps a reference, so setting the fixture's stop flag takes effect in statements
// that already exist.
struct Switch : BAPCondition {
    explicit Switch(bool& on) : on(on) {}
    bool evaluate(Bot*) override { return on; }
    int getConditionType() const override { return 0; }
    bool& on;
};

// What the test sets and sees of an aim of either family.
struct AimScript {
    // Counts the call and records the velocity even when no aim is known. In that case the output
    // direction is left untouched, as the entry should go by the return value alone.
    bool aimed(Vec3& direction, const Vec3& shooterVelocity) {
        ++aims;
        velocity = shooterVelocity;
        if (aimKnown)
            direction = aim;
        return aimKnown;
    }
    // The fallback source, switched separately from the aim. It records where the question was
    // asked from, so a test can check that the entry used the weapon's position.
    bool toTargetFrom(const Pos3& from, Vec3& out) {
        askedFrom = from;
        if (toTargetKnown)
            out = toTarget;
        return toTargetKnown;
    }
    // By default the aim is known and the fallback is not, so clearing aimKnown alone leaves the
    // entry without any direction.
    bool aimKnown = true, toTargetKnown = false;
    // The velocity starts at an unlikely value, so a zero velocity passed by the entry can be told
    // from a call that never came.
    Vec3 aim = direction(0), toTarget, velocity{9.0f, 9.0f, 9.0f};
    Pos3 askedFrom, predicted{1, 2, 3};
    int aims = 0;
};

// The aim of a gunner's seat: the overrides hand over to AimScript, and the base's entry angles,
// where the entries leave the remaining error, are opened to the test.
struct SeatedAim : BAPAAimAt, AimScript {
    explicit SeatedAim(bool& stop) : BAPAAimAt(nullptr, Vec3(0, 0, 0), new Switch(stop), 0, 0, nullptr, nullptr) {}
    int getAimAtType() override { return 1; }
    bool getAimVec(const Mat4&, const Vec3&, const Vec3& shooterVelocity, bool, const Vec3&, Vec3& direction, float,
        float, float, float, bool, Bot*) override {
        return aimed(direction, shooterVelocity);
    }
    bool getVectorToTarget(const Pos3& from, Vec3& out) override { return toTargetFrom(from, out); }
    // The comma expression stores the position first and then returns true.
    bool getPredictedPosition(Pos3& out) override { return out = predicted, true; }
    float horizontalError() { return getEntryAngles()[0]; }
    float verticalError() { return getEntryAngles()[1]; }
};

// The second family of aims, with another base and another getAimVec signature. The entries have
// to recognise it separately, and its error is kept in the entry floats instead of the entry
// angles.
struct AircraftAim : BAPAAimAt3d, AimScript {
    explicit AircraftAim(bool& stop) : BAPAAimAt3d(new Switch(stop), Vec3(0, 0, 0), 0, 0, 0.0f, 0.0f) {}
    int getAimAtType() override { return 1; }
    unsigned int getTargetHandle() const override { return 0; }
    bool getAimVec(const Mat4&, const Vec3&, const Vec3& shooterVelocity, Vec3& direction, float, float, float, float,
        bool) override {
        return aimed(direction, shooterVelocity);
    }
    bool getVectorToTarget(const Pos3& from, Vec3& out) override { return toTargetFrom(from, out); }
    float horizontalError() { return getEntryFloats()[0]; }
};

struct LookStandIn : BAPALook {
    LookStandIn(bool& stop, float tolerance = 0.0f) : BAPALook(tolerance, new Switch(stop), 0, 0) {}
    // Assigns valid first, then returns the direction; the direction is returned even when it is
    // not valid.
    Vec3 getLookDirection(bool& valid) override { return valid = known, wanted; }
    // A reference, so that a test can overwrite the value before a run and see whether the entry
    // wrote it again.
    float& remaining() { return getEntryState()[0]; }
    // The three elements after the remaining angle hold the view axis that the entry saw last.
    Vec3 lastView() { return Vec3(getEntryState()[1], getEntryState()[2], getEntryState()[3]); }
    bool known = true;
    // Three units long on purpose: the expected angle comes out only if the entry normalises the
    // direction.
    Vec3 wanted = direction(20) * 3.0f;
};

struct Flags {
    bool ok, finished;
    bool operator==(const Flags&) const = default;
};

class TurretEntries : public EntryWorld {
protected:
    // Aim and look controls are mapped to different inputs, so a test can tell which pair an entry
    // steers. The time step of 0.01 s scales the key law's input, and the negative sensitivities
    // decide the sign of the mouse input.
    TurretEntries() {
        timer.timeIncrease = 0.01f;
        controlKind->setAimVerticalControl(PIPitch);
        controlKind->setAimHorizontalControl(PIYaw);
        controlKind->setLookVerticalControl(PIMouseLookY);
        controlKind->setLookHorizontalControl(PIMouseLookX);
        controlKind->setPitchSensitivity(-1.0f);
        controlKind->setRollSensitivity(-1.0f);
        controlKind->setPitchScale(1.0f);
        controlKind->setRollScale(1.0f);
    }
    // Builds a new unit on each call and makes it the bot's equipment. The controls flag gives it
    // the control-info view without which an aim fails. The pointer is kept so that tests can
    // reach its weapon later.
    void gun(const UnitSetup& setup = {.controls = true}) { bot.equipment = seen(mGun = unit(setup)); }
    // Executes once and returns the two flags. Failures are expected in the flags, while execute
    // itself must return true.
    Flags run(BAPEntry& entry, BAPStatement& statement) {
        Flags flags{false, false};
        EXPECT_TRUE(entry.execute(&statement, &bot, flags.ok, flags.finished));
        return flags;
    }
    EntryKeyTurretAimAt keys;
    EntryMouseTurretAimAt mouse;
    EntryMouseTurretLookAt looker;
    bool stop = false;
    AIObject* mGun = nullptr;
};

TEST_F(TurretEntries, AKeySteeredGunTurnsItsAimAxesByTheAngleLaw) {
    gun();
    // Preset to a value the law would not produce here, to show that an axis without error is not
    // even written to 0.
    input.setInput(PIPitch, 0.3f);
    SeatedAim aim(stop);
    aim.aim = direction(10);
    EXPECT_EQ(run(keys, aim), (Flags{true, false}));
    // The arccosine of sin 10 degrees is 80 degrees, less 90 gives -10 degrees or -0.1745 rad: a
    // target to the right has a negative error. The input then comes to 85.94 x 0.01 x -0.1745,
    // about -0.15.
    const float yaw = std::acos(std::sin(10.0f * kPi / 180.0f)) - kPi / 2.0f;
    EXPECT_NEAR(aim.horizontalError(), yaw, 1e-6f);
    EXPECT_NEAR(aim.verticalError(), 0.0f, 1e-6f);
    // A growing error of more than 4 degrees: factor 1.5 x 180 / pi, gain -1, over 0.01 s.
    EXPECT_NEAR(input.getInput(PIYaw), 85.943665f * 0.01f * yaw, 1e-5f);
    EXPECT_EQ(input.getInput(PIPitch), 0.3f) << "no pitch error: the vertical axis is left alone";

    // A new statement, since the remaining error is kept in the statement and the first one
    // already holds one.
    SeatedAim behind(stop);
    behind.aim = Vec3(0.0f, 0.0f, -1.0f);
    run(keys, behind);
    EXPECT_NEAR(behind.horizontalError(), kPi, 1e-6f) << "straight behind: a half turn";
    EXPECT_EQ(keys.getTargetId(), BAPSTAimAt);
}

TEST_F(TurretEntries, WithoutABallisticAimThePlainVectorToTheTargetGivesTheSameAngles) {
    gun({.at = yawed(0, Vec3(4, 1, 2)), .controls = true});
    // Two separate statements, so both runs start from the same state and their inputs can be
    // compared.
    SeatedAim ballistic(stop), plain(stop);
    ballistic.aim = direction(25);
    plain.aimKnown = false;
    plain.toTargetKnown = true;
    // Forty units long but in the same direction as the ballistic aim, so the length must not
    // influence the angles.
    plain.toTarget = direction(25) * 40.0f;
    run(keys, ballistic);
    const float ballisticInput = input.getInput(PIYaw);
    // Cleared so that the second run has to produce the value itself.
    input.setInput(PIYaw, 0.0f);
    EXPECT_EQ(run(keys, plain), (Flags{true, false}));
    EXPECT_EQ(Vec3(plain.askedFrom), Vec3(4, 1, 2)) << "from the weapon's position";
    EXPECT_NEAR(plain.horizontalError(), ballistic.horizontalError(), 1e-6f);
    EXPECT_NEAR(input.getInput(PIYaw), ballisticInput, 1e-6f);
}

TEST_F(TurretEntries, TheShooterMovesWithItsVehicleOrWhatCarriesIt) {
    struct Case {
        const char* what;
        bool mobile, carried;
        Vec3 velocity;
    };
    for (const Case& c : {Case{"a moving vehicle", true, false, Vec3(3, 0, 4)},
             Case{"a gun on a moving vehicle", false, true, Vec3(-2, 0, 1)},
             Case{"a gun that nothing moves", false, false, Vec3(0, 0, 0)}}) {
        // Here the gun has no speed of its own. A second, moving unit carries it, and the entry
        // has to find that carrier to get the velocity.
        if (c.carried) {
            AIObject* gun = unit({.secondary = true, .controls = true});
            unit({.mobile = true, .speed = c.velocity, .carrying = gun});
            bot.equipment = seen(gun);
        } else {
            gun({.controls = true, .mobile = c.mobile, .speed = c.velocity});
        }
        SeatedAim aim(stop);
        EXPECT_EQ(run(keys, aim), (Flags{true, false})) << c.what;
        // The recorded velocity started at (9, 9, 9), so the zero of the unmoved gun was really
        // passed on.
        EXPECT_EQ(aim.velocity, c.velocity) << c.what;
    }
}

TEST_F(TurretEntries, AnAimThatCannotGoOnEndsWithTheErrorPi) {
    struct Case {
        const char* what;
        UnitSetup gunSetup;
        bool equipped, broken, aims;
        Flags expected;
    };
    // Only the break condition ends with ok set; the others finish as failures. In the last row
    // the fallback vector is unknown as well, so both sources of a direction are missing.
    const Case cases[] = {
        {"break condition", {.controls = true}, true, true, true, {true, true}},
        {"no equipment", {.controls = true}, false, false, true, {false, true}},
        {"no weapon", {.weapon = false, .controls = true}, true, false, true, {false, true}},
        {"no control-info view", {}, true, false, true, {false, true}},
        {"no aim at all", {.controls = true}, true, false, false, {false, true}},
    };
    for (const Case& c : cases) {
        for (BAPEntry* entry : {static_cast<BAPEntry*>(&keys), static_cast<BAPEntry*>(&mouse)}) {
            gun(c.gunSetup);
            if (!c.equipped)
                bot.equipment = 0;
            // Set in every round, because the flag is shared and an earlier case may have left it
            // on.
            stop = c.broken;
            SeatedAim aim(stop);
            aim.aimKnown = c.aims;
            // Both the key axis and the mouse axis are preset, so whichever entry runs, an ended
            // aim is shown to leave its steering alone.
            input.setInput(PIYaw, 0.5f);
            input.setInput(PIMouseLookX, 0.5f);
            EXPECT_EQ(run(*entry, aim), c.expected) << c.what;
            // A half turn is the largest error there is, so an aim that has ended cannot be
            // mistaken for one that is on target.
            EXPECT_EQ(aim.horizontalError(), kPi) << c.what;
            EXPECT_EQ(input.getInput(PIYaw), 0.5f) << c.what;
            EXPECT_EQ(input.getInput(PIMouseLookX), 0.5f) << c.what;
        }
    }
}

TEST_F(TurretEntries, AMouseSteeredGunLooksAlongTheAimAndFeedsTheFireCorrection) {
    gun();
    SeatedAim aim(stop);
    aim.aim = direction(20);
    // The entry fills the correction record only while this flag is set.
    bot.correction.update = true;
    EXPECT_EQ(run(mouse, aim), (Flags{true, false}));
    // The look control bends the sine through a logarithm that keeps 0 and 1 in place but
    // magnifies small errors: sin 20 degrees is 0.342, h becomes 0.610, and the angle is about
    // -0.657 rad instead of -0.349.
    const float h = std::log10(9.0f * std::sin(20.0f * kPi / 180.0f) + 1.0f);
    EXPECT_NEAR(aim.horizontalError(), std::acos(h) - kPi / 2.0f, 1e-5f) << "the angle the look control returned";
    EXPECT_GT(input.getInput(PIMouseLookX), 0.0f) << "right, with a negative roll sensitivity";
    EXPECT_EQ(bot.correction.aimVector, direction(20));
    EXPECT_EQ(Vec3(bot.correction.predictedPosition), Vec3(1, 2, 3));

    // Resets the whole record and with it the update flag, so the second run must leave the aim
    // vector at zero.
    bot.correction = {};
    aim.aim = direction(-20);
    run(mouse, aim);
    EXPECT_EQ(bot.correction.aimVector, Vec3(0, 0, 0)) << "kept only while the update flag is set";
    EXPECT_LT(input.getInput(PIMouseLookX), 0.0f);
}

TEST_F(TurretEntries, AFixedGunFollowsAnAircraftAimUntilItsBreakCondition) {
    for (BAPEntry* entry : {static_cast<BAPEntry*>(&keys), static_cast<BAPEntry*>(&mouse)}) {
        // Each entry is checked on the input it steers: the aim axis for the keys, the look axis
        // for the mouse.
        const int turn = entry == &keys ? PIYaw : PIMouseLookX;
        // Right: the key law's negative gain and the look control's negative roll sensitivity.
        const float right = entry == &keys ? -1.0f : 1.0f;
        gun();
        stop = false;
        AircraftAim aim(stop);
        aim.aim = direction(30);
        EXPECT_EQ(run(*entry, aim), (Flags{true, false}));
        // Exactly one call on the aircraft family's own getAimVec.
        EXPECT_EQ(aim.aims, 1) << "the aircraft form of the aim";
        EXPECT_GT(input.getInput(turn) * right, 0.0f) << "turning right, toward the target";
        EXPECT_LT(aim.horizontalError(), -0.1f);

        // Turns the weapon itself by the 30 degrees it was off, so the key entry, which measures
        // against the weapon, finds no error left.
        weaponOf(mGun)->transformation = yawed(30);
        aim.aim = direction(30);
        run(*entry, aim);
        if (entry == &keys) {
            EXPECT_NEAR(aim.horizontalError(), 0.0f, 1e-5f) << "on the target";
        }
        // The break condition overrides an aim in progress and replaces its small error with pi.
        stop = true;
        EXPECT_EQ(run(*entry, aim), (Flags{true, true}));
        EXPECT_EQ(aim.horizontalError(), kPi);
    }
}

TEST_F(TurretEntries, ALookTurnsTheViewAndWaitsForADirection) {
    gun();
    LookStandIn look(stop);
    EXPECT_EQ(run(looker, look), (Flags{true, false}));
    // The same curve as for the mouse aim at 20 degrees, so the expected angle is again about
    // -0.657 rad.
    const float h = std::log10(9.0f * std::sin(20.0f * kPi / 180.0f) + 1.0f);
    EXPECT_NEAR(look.remaining(), std::acos(h) - kPi / 2.0f, 1e-5f) << "of the normalised direction";
    EXPECT_EQ(look.lastView(), Vec3(0, 0, 1)) << "the camera's forward axis";
    EXPECT_GT(input.getInput(PIMouseLookX), 0.0f);

    // The run before left the mouse input above 0, so the 0 read next shows that a look within its
    // tolerance writes the input back to rest.
    LookStandIn tolerant(stop, 1.0f);
    run(looker, tolerant);
    EXPECT_EQ(input.getInput(PIMouseLookX), 0.0f) << "within the tolerance";

    struct Case {
        const char* what;
        bool equipped, broken, known;
        Flags expected;
    };
    // A missing direction is the one case that does not finish: ok and finished are both false, so
    // the look can go on once a direction is known. Missing equipment ends it for good.
    for (const Case& c : {Case{"no direction yet", true, false, false, {false, false}},
             Case{"break condition", true, true, true, {true, true}},
             Case{"no equipment", false, false, true, {false, true}}}) {
        bot.equipment = c.equipped ? seen(mGun) : 0;
        stop = c.broken;
        look.known = c.known;
        // Cleared before each run, so the pi found afterwards was written by that run.
        look.remaining() = 0.0f;
        EXPECT_EQ(run(looker, look), c.expected) << c.what;
        EXPECT_EQ(look.remaining(), kPi) << c.what;
    }
    EXPECT_EQ(looker.getTargetId(), BAPSTLookAt);
}

// The entries check the statement's class first. Unlike an aim that ends, a foreign statement does
// not even get the error pi: its remaining angle stays 0, and the aim is never asked.
TEST_F(TurretEntries, AStatementOfAnotherClassFailsWithoutBeingRead) {
    gun();
    LookStandIn look(stop);
    SeatedAim aim(stop);
    EXPECT_EQ(run(keys, look), (Flags{false, true}));
    EXPECT_EQ(run(mouse, look), (Flags{false, true}));
    EXPECT_EQ(run(looker, aim), (Flags{false, true}));
    EXPECT_EQ(aim.aims, 0);
    EXPECT_EQ(look.remaining(), 0.0f);
}

}  // namespace
}  // namespace tarvos::test::ai_turret_entries
