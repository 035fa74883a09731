// The aircraft flight laws: the climb the airspeed allows, climbing away from terrain ahead, full lateral
// command for a direction behind, the bank measure through inverted flight, the bank request fading near
// full pitch, outputs held to [-1, 1], the ground phase (wings level, aim height 200) with its take-off, and
// the reset of the aircraft's controls.
#include "game/ai/entry/PlaneControl.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/plan/AircraftWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvos::test::flight_laws {
namespace {

using namespace quor::gw::ai;
using quor::tal2::io::PIPitch;
using quor::tal2::io::PIRoll;
using quor::tal2::io::PIThrottle;
using quor::tal2::io::PIYaw;

struct Outputs {
    float throttle, pitch, roll, turn;
};

// Fixture for running the flight laws on an aircraft in the fake world. The controls object is
// shared by the runs of one test, so a climb or roll limit set for one run stays in force for the
// next.
class FlightLaws : public AircraftWorld {
protected:
    // One run of the direction law for the bot's aircraft (placed, moving and turning as given).
    Outputs fly(const Vec3& wanted, const Mat4& transformation, const Vec3& speed, float altitudeTerm = 0.0f,
        float safeAltitude = 100.0f, bool onGround = false, const Vec3& spin = Vec3(), float floor = 1.0f) {
        const unsigned int handle = aircraft(transformation, speed, spin);
        Information* flying = record(handle);
        auto* mobile = static_cast<IPIMobile*>(flying->getPlugIn(IPTMobile));
        // The airspeed is the length of the given velocity. With the default floor of 1 the
        // throttle comes out as 1, so tests that look for a lower throttle pass a lower floor.
        PlaneControl::towardsDirection(wanted, bot.input, flying->getTransformation(), altitudeTerm, safeAltitude,
            onGround, *mobile, *controls, floor, speed.getMagnitude(), false);
        return read();
    }
    Outputs read() const {
        return {bot.input.getInput(PIThrottle), bot.input.getInput(PIPitch), bot.input.getInput(PIRoll),
            bot.input.getInput(PIYaw)};
    }
    static float shape(float x) { return PlaneControl::shape(x); }
    const Mat4 level = placed(Pos3(0, 500, 0));
};

TEST(PlaneControlShape, KeepsTheEndsAndAmplifiesSmallCommands) {
    // The values fit sign(x) * log10(9|x| + 1): 1 gives log10(10) = 1, and 0.1 gives log10(1.9) =
    // 0.279, nearly three times the command.
    const struct {
        float x, shaped;
    } cases[] = {{1, 1}, {-1, -1}, {0, 0}, {0.1f, std::log10(1.9f)}, {-0.1f, -std::log10(1.9f)}};
    for (const auto& c : cases)
        EXPECT_NEAR(PlaneControl::shape(c.x), c.shaped, 1e-6f) << c.x;
}

TEST_F(FlightLaws, TheAirspeedLimitsTheClimbOfALevelNose) {
    // Flying straight ahead, level, without climb demand: the pitch command is min(L, 0), then held below
    // -log10(9 (F.y - L) + 1) while the nose is above the limit L.
    const struct {
        // The command is positive for up while the pitch axis is negative for up, hence the minus
        // sign in the expectation. At rest 5.5 is 9 x 0.5 + 1, a limit of -0.5 for a nose at 0;
        // from 21.5 on the limit no longer presses the nose down.
        float airspeed, command;
    } cases[] = {{0.0f, -std::log10(5.5f)}, {10.0f, -0.31096084f}, {21.5f, 0.0f}, {43.0f, 0.0f}, {100.0f, 0.0f}};
    for (const auto& c : cases) {
        const Outputs out = fly(Vec3(0, 0, 1), level, Vec3(0, 0, c.airspeed));
        EXPECT_NEAR(out.pitch, shape(-c.command), 1e-5f) << "airspeed " << c.airspeed;
        EXPECT_FLOAT_EQ(out.throttle, 1.0f) << "the floor";
    }
    // At rest even a wanted climb pitches the nose down.
    EXPECT_NEAR(fly(Vec3(0, 0.5f, 0.866f), level, Vec3()).pitch, shape(std::log10(5.5f)), 1e-5f);
    // At 43 and above the limit is 0.333: a nose 0.5 up is pushed down by log10(9 x 0.167 + 1).
    const Mat4 noseUp = placed(Pos3(0, 500, 0), Vec3(0, 0.5f, 0.8660254f), Vec3(0, 0.8660254f, -0.5f));
    const Outputs climbing = fly(Vec3(0, 0.5f, 0.8660254f), noseUp, Vec3(0, 0, 60));
    // The logarithm is applied twice: once to the excess over the limit, log10(2.503) = 0.398, and
    // once more by shape() on the way to the axis. The positive result is nose-down.
    EXPECT_NEAR(climbing.pitch, shape(std::log10(9.0f * (0.5f - 0.333f) + 1.0f)), 1e-4f);
    // A nose 0.2 up is within 0.333, but not within a climb angle of 0.1.
    const Mat4 slightlyUp = placed(Pos3(0, 500, 0), Vec3(0, 0.2f, 0.9797959f), Vec3(0, 0.9797959f, -0.2f));
    EXPECT_NEAR(fly(Vec3(0, 0.2f, 0.9797959f), slightlyUp, Vec3(0, 0, 60)).pitch, 0.0f, 1e-6f);
    controls->setMaxClimbAngle(0.1f);
    EXPECT_NEAR(fly(Vec3(0, 0.2f, 0.9797959f), slightlyUp, Vec3(0, 0, 60)).pitch, shape(std::log10(1.9f)), 1e-4f);
}

TEST_F(FlightLaws, TerrainAheadWithinHalfTheMinimumAltitudeClimbsAtFullThrottle) {
    // 500 m up at 50 m/s along +z; the ground rises to the given height from 30 m ahead on.
    const struct { float ground, throttle; } cases[] = {{440.0f, 0.8f}, {450.0f, 1.0f}, {470.0f, 1.0f}, {300.0f, 0.5f}};
    // The clearance over the ground ahead decides, against a minimum altitude of 100. 440 leaves
    // 60 m, and 0.8 fits 2 x (1 - 60 / 100); 450 leaves exactly half, 50 m, and already asks for
    // the full climb; 300 leaves 200 m, so the throttle stays at its floor of 0.5.
    for (const auto& c : cases) {
        const float ground = c.ground;
        terrain->height = [ground](float, float z) { return z > 30.0f ? ground : 0.0f; };
        // A fresh bot drops the inputs of the row before. The aircraft has to be assigned
        // afterwards, because this assignment replaces the equipment handle too.
        bot = FakeFlyingBot();
        bot.equipment = aircraft(level, Vec3(0, 0, 50));
        // The aim is straight down, so a full pitch-up can only come from the terrain rule.
        ASSERT_TRUE(PlaneControl::aimAtDirection(&bot, record(bot.equipment), Vec3(0, -1, 0), 0.5f, 100.0f, bot.input));
        const Outputs out = read();
        EXPECT_NEAR(out.throttle, c.throttle, 1e-5f) << "ground at " << c.ground;
        if (c.throttle == 1.0f) {
            EXPECT_FLOAT_EQ(out.pitch, -1.0f) << "full pitch-up, whatever the aim";
        }
    }
}

TEST_F(FlightLaws, ADirectionBehindGivesAFullLateralCommand) {
    // Behind the aircraft a sideways part of just 0.1 becomes a full turn to that side, whereas
    // ahead the sideways part of 0.5 is used as it is. The roll limit caps the roll but not the
    // turn, and on the ground both are 0.
    const struct {
        const char* what;
        Vec3 wanted;
        bool onGround;
        float maxRoll, turn, roll;
    } cases[] = {
        {"behind on the right", Vec3(0.1f, 0, -1), false, 1.0f, 1.0f, 1.0f},
        {"behind on the left", Vec3(-0.1f, 0, -1), false, 1.0f, -1.0f, -1.0f},
        {"ahead on the right", Vec3(0.5f, 0, 0.8660254f), false, 1.0f, 0.5f, 0.5f},
        {"behind, bank limited", Vec3(0.1f, 0, -1), false, 0.3f, 1.0f, 0.3f},
        {"behind, on the ground", Vec3(0.1f, 0, -1), true, 1.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        // Set for every row, since the limit would otherwise carry over from the row before.
        controls->setMaxRollAngle(c.maxRoll);
        const Outputs out = fly(c.wanted, level, Vec3(0, 0, 60), 0.0f, 100.0f, c.onGround);
        EXPECT_NEAR(out.turn, shape(c.turn), 1e-5f) << c.what;
        EXPECT_NEAR(out.roll, shape(c.roll), 1e-5f) << c.what;
    }
}

TEST_F(FlightLaws, InvertedFlightRunsTheBankMeasureBeyondOne) {
    // Banked by 0.1, upright and upside down, flying straight on.
    const Mat4 upright = placed(Pos3(0, 500, 0), Vec3(0, 0, 1), Vec3(-0.1f, 0.99498744f, 0));
    const Mat4 inverted = placed(Pos3(0, 500, 0), Vec3(0, 0, 1), Vec3(0.1f, -0.99498744f, 0));
    // The wanted direction is dead ahead and asks for no turn, so the roll is the bank correction
    // alone: 0.1 when upright. Inverted, the measure is -2 + 0.1 = -1.9, which is cut to -1, a
    // full roll command where the small bank alone would give a weak one.
    EXPECT_NEAR(fly(Vec3(0, 0, 1), upright, Vec3(0, 0, 60)).roll, shape(0.1f), 1e-4f);
    EXPECT_FLOAT_EQ(fly(Vec3(0, 0, 1), inverted, Vec3(0, 0, 60)).roll, -1.0f) << "-2 + 0.1 saturates";
}

TEST_F(FlightLaws, TheBankRequestFadesNearFullPitch) {
    // Straight ahead and 0.2 to the right at 60 m/s: the climb demand alone sets the pitch command P.
    const struct {
        float demand, request;
    } cases[] = {{0.5f, 0.2f}, {0.8f, 0.2f}, {0.9f, 0.2f * 0.1f / 0.134f}, {1.0f, 0.0f}};
    // The requests fit 0.2 x min(1, (1 - P) / 0.134), so the fade starts above P = 0.866. At 0.8
    // the factor is over 1 and is capped; at 0.9 it is 0.746, giving 0.149; at 1 nothing is left.
    for (const auto& c : cases) {
        const Outputs out = fly(Vec3(0.2f, 0, 0.9797959f), level, Vec3(0, 0, 60), c.demand * 100.0f, 100.0f);
        EXPECT_NEAR(out.roll, shape(c.request), 1e-4f) << "P = " << c.demand;
        EXPECT_NEAR(out.throttle, std::max(1.0f, c.demand), 1e-6f);
    }
}

TEST_F(FlightLaws, EveryOutputStaysWithinOne) {
    const Mat4 inverted = placed(Pos3(0, 500, 0), Vec3(0, 0, 1), Vec3(0.6f, -0.8f, 0));
    const Mat4 diving = placed(Pos3(0, 500, 0), Vec3(0, -0.8f, 0.6f), Vec3(0, 0.6f, 0.8f));
    const Mat4 climbing = placed(Pos3(0, 500, 0), Vec3(0.6f, 0.8f, 0), Vec3(-0.8f, 0.6f, 0));
    // The grid crosses 4 attitudes, 4 directions, 3 spins and 4 climb terms, 192 runs. Over the
    // safe altitude of 100 the terms amount to -0.5 up to 5, well past the allowed range.
    for (const Mat4& m : {level, inverted, diving, climbing})
        for (const Vec3& wanted : {Vec3(1, 0, 0), Vec3(-0.3f, 0.9f, -0.3f), Vec3(0, -1, 0), Vec3(0, 0, -1)})
            for (const Vec3& spin : {Vec3(), Vec3(5, -7, 3), Vec3(-9, 9, -9)})
                for (float demand : {-50.0f, 0.0f, 60.0f, 500.0f}) {
                    const Outputs out = fly(wanted, m, Vec3(0, 0, 30), demand, 100.0f, false, spin, 0.0f);
                    for (float v : {out.throttle, out.pitch, out.roll, out.turn}) {
                        EXPECT_TRUE(std::isfinite(v));
                        EXPECT_LE(std::fabs(v), 1.0f);
                    }
                }
}

TEST_F(FlightLaws, ASafeAltitudeOf0AsksForAFullClimbOnlyBelowIt) {
    // A safe altitude of 0 cannot serve as a divisor: 0 / 0 would give NaN. Terms of 0 and below
    // leave the throttle at the floor of 0.25, and a positive one gives full throttle.
    const struct { float altitudeTerm, throttle; } cases[] = {{0.0f, 0.25f}, {-20.0f, 0.25f}, {10.0f, 1.0f}};
    for (const auto& c : cases) {
        const Outputs out = fly(Vec3(0, 0, 1), level, Vec3(0, 0, 60), c.altitudeTerm, 0.0f, false, Vec3(), 0.25f);
        EXPECT_FLOAT_EQ(out.throttle, c.throttle) << c.altitudeTerm;
        EXPECT_TRUE(std::isfinite(out.pitch)) << c.altitudeTerm;
    }
}

TEST_F(FlightLaws, BeforeTakeOffTheWingsStayLevelAndTheAimIsHeight200) {
    bot.airborne = false;
    bot.equipment = aircraft(placed(Pos3(0, 100, 0)), Vec3(0, 0, 60));
    // This one call touches both phases: its outputs still follow the ground law, but it also
    // triggers the take-off, so the same call made again below flies the airborne law.
    ASSERT_TRUE(PlaneControl::towardsPoint(&bot, record(bot.equipment), Pos3(300, 50, 1000), 1.0f, 30.0f, bot.input));
    const Outputs grounded = read();
    EXPECT_FLOAT_EQ(grounded.roll, 0.0f) << "no lateral command";
    EXPECT_FLOAT_EQ(grounded.turn, 0.0f);
    // The point's own height of 50 is replaced by 200, so from 100 m up the climb is 100 over a
    // distance of 1048.8, a slope of 0.095.
    const Vec3 towards200 = Vec3(300, 100, 1000) * (1.0f / Vec3(300, 100, 1000).getMagnitude());
    EXPECT_NEAR(grounded.pitch, shape(-towards200.y), 1e-5f);
    EXPECT_EQ(bot.takeOffs, 1) << "100 m up at 0.6 of the maximum speed";

    ASSERT_TRUE(PlaneControl::towardsPoint(&bot, record(bot.equipment), Pos3(300, 50, 1000), 1.0f, 30.0f, bot.input));
    EXPECT_NE(read().roll, 0.0f) << "airborne: it banks towards the point";
    EXPECT_EQ(bot.takeOffs, 1);
}

TEST_F(FlightLaws, TakeOffNeedsAltitudeAbove50AndHalfTheMaximumSpeed) {
    const struct {
        float height, speed;
        bool takesOff;
    } cases[] = {{60, 60, true}, {50, 60, false}, {60, 50, false}, {60, 51, true}};
    // Both limits are strict: exactly 50 m, or a speed of exactly 50 (half the maximum of 100),
    // keeps the bot on the ground.
    for (const auto& c : cases) {
        bot = FakeFlyingBot();
        bot.airborne = false;
        bot.equipment = aircraft(placed(Pos3(0, c.height, 0)), Vec3(0, 0, c.speed));
        PlaneControl::aimAtDirection(&bot, record(bot.equipment), Vec3(0, 0, 1), 1.0f, 10.0f, bot.input);
        EXPECT_EQ(bot.takeOffs, c.takesOff ? 1 : 0) << c.height << " m at " << c.speed;
    }
}

TEST_F(FlightLaws, ResetReleasesTheMovementAxesOnlyOnTheGroundAtRest) {
    const int movement[] = {PIYaw, PIRoll, PIPitch, PIThrottle};
    const int look[] = {quor::tal2::io::PIMouseLookX, quor::tal2::io::PIMouseLookY};
    const int buttons[] = {quor::tal2::io::PIFire, quor::tal2::io::PIAltFire, quor::tal2::io::PIMenuSelect1,
        quor::tal2::io::PIMenuSelect2, quor::tal2::io::PIMenuSelect3, quor::tal2::io::PICrouch, quor::tal2::io::PILie,
        quor::tal2::io::PIUse, quor::tal2::io::PIReload};
    const struct {
        const char* what;
        // The group flags movement, look and buttons are the request; movementCleared is the
        // outcome, which differs from the request when the aircraft flies or rolls.
        bool airborne, withAircraft, withMobile;
        float speed;
        bool movement, look, buttons;
        bool movementCleared;
    } cases[] = {
        {"at rest on the ground", false, true, true, 0.05f, true, false, false, true},
        {"rolling", false, true, true, 0.1f, true, false, false, false},
        {"airborne", true, true, true, 0.0f, true, true, true, false},
        {"without a mobile view: at rest", false, true, false, 5.0f, true, false, false, true},
        {"without an aircraft: at rest", false, false, false, 5.0f, true, false, false, true},
        {"look and buttons only", false, true, true, 0.0f, false, true, true, false},
    };
    // Speed 0.05 counts as rest and 0.1 as rolling. Without a mobile view or an aircraft the row's
    // 5.0 cannot be read, so the bot is taken to be at rest and the axes are released.
    for (const auto& c : cases) {
        bot = FakeFlyingBot();
        bot.airborne = c.airborne;
        // 0.5 marks an untouched input, so that an exact comparison tells a cleared one from one
        // left alone.
        for (int id = 0; id < quor::tal2::io::PlayerInput::kCount; ++id)
            bot.input.setInput(id, 0.5f);
        const unsigned int handle =
            c.withAircraft ? aircraft(level, Vec3(0, 0, c.speed), Vec3(), 1u << ITAir, c.withMobile) : 0;
        EXPECT_TRUE(PlaneControl::resetControls(&bot, record(handle), bot.input, c.movement, c.look, c.buttons));
        for (int id : movement)
            EXPECT_EQ(bot.input.getInput(id), c.movementCleared ? 0.0f : 0.5f) << c.what << ", input " << id;
        for (int id : look)
            EXPECT_EQ(bot.input.getInput(id), c.look ? 0.0f : 0.5f) << c.what << ", input " << id;
        for (int id : buttons)
            EXPECT_EQ(bot.input.getInput(id), c.buttons ? 0.0f : 0.5f) << c.what << ", input " << id;
        EXPECT_EQ(bot.input.getInput(quor::tal2::io::PIAction), 0.5f) << c.what << ": not a reset input";
    }
}

}  // namespace
}  // namespace tarvos::test::flight_laws
