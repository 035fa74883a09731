// The server rules' arithmetic: a soldier's rotation at a spawn point, the wait after a death, and the hit
// indicator's sector and strength.
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerCombat.h"
#include "game/net/server/ServerDeaths.h"
#include "game/net/server/ServerPlayerSpawns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvos::test::server_rule_math {
namespace {

using quor::gw::ServerCombat;
using quor::gw::ServerDeaths;
using quor::gw::ServerPlayerSpawns;
using quor::tal2::Mat4;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

// Calls the static rule functions directly on tables of inputs and expected results, with no
// server, player or clock behind them. Each test walks its table and prints the case's name or
// inputs on a mismatch, so one failing row doesn't hide the rest. This helper builds the matrices
// for the orientation test: rows 0 to 2 take the right, up and forward axes, and row 3 keeps what
// the identity put there.
Mat4 axes(const Vec3& right, const Vec3& up, const Vec3& forward) {
    Mat4 m;
    m.setIdentity();
    m.at(0) = right;
    m.at(1) = up;
    m.at(2) = forward;
    return m;
}

TEST(SpawnOrientation, YawPitchAndRollFollowTheSpawnPointsAxes) {
    // The sine and cosine of 45 degrees, which keeps the tilted up and forward rows at unit
    // length.
    const float s = std::sqrt(0.5f);
    struct Case {
        const char* name;
        Mat4 m;
        Vec3 expected;
    } cases[] = {
        {"Identity", axes({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), {0, 0, 0}},
        {"FacingPlusX", axes({0, 0, -1}, {0, 1, 0}, {1, 0, 0}), {90, 0, 0}},
        {"FacingMinusX", axes({0, 0, 1}, {0, 1, 0}, {-1, 0, 0}), {-90, 0, 0}},
        {"FacingBack", axes({-1, 0, 0}, {0, 1, 0}, {0, 0, -1}), {180, 0, 0}},
        {"PitchedHalfDown", axes({1, 0, 0}, {0, s, s}, {0, -s, s}), {0, 45, 0}},
        // Looking straight down: the up row, pointing +x, gives the yaw (the roll has no side axis: 90).
        {"StraightDown", axes({0, 0, -1}, {1, 0, 0}, {0, -1, 0}), {90, 90, 90}},
        // Looking straight up: the up row points -x; pitch below zero adds half a turn.
        {"StraightUp", axes({0, 0, -1}, {-1, 0, 0}, {0, 1, 0}), {90, -90, 90}},
    };
    for (const Case& c : cases) {
        const Vec3 r = ServerPlayerSpawns::spawnOrientation(c.m);
        // Angles are in degrees, x for yaw, y for pitch and z for roll. The comparison doesn't
        // wrap, so a half turn must come out as 180; -180 would fail.
        EXPECT_NEAR(r.x, c.expected.x, 0.05f) << c.name;
        EXPECT_NEAR(r.y, c.expected.y, 0.05f) << c.name;
        EXPECT_NEAR(r.z, c.expected.z, 0.05f) << c.name;
    }
}

// Wave time 5 and window 4 differ so that a mix-up shows. A countdown of 2 is under 5, so that
// wave is missed: 2 + 4 + 20 = 26. A penalty cycle is 20 + 5 = 25, and penalty times pending is
// rounded up to whole cycles: 0.5 * 1 and 0.5 * 2 both add one, giving 37. Nine cycles would give
// 12 + 225 = 237, hence the clamp at 127.
TEST(RespawnDelay, WavesPenaltiesAndTheClamp) {
    quor::gw::GameServerRoundSettings round;
    round.spawnWaveTime = 5.0f;
    round.spawnWaveWindow = 4.0f;
    round.timeToNextWave = 20.0f;
    round.spawnDelay = 3.0f;
    struct Case {
        const char* name;
        bool waves;
        float countdown, penalty, delay;
        int pending;
        float expected;
    } cases[] = {
        {"CountdownAboveWaveTime", true, 12.0f, 0.0f, 3.0f, 0, 12.0f},
        {"CountdownBelowWaveTime", true, 2.0f, 0.0f, 3.0f, 0, 2.0f + 4.0f + 20.0f},
        {"TwoPendingAtHalfAddOneCycle", true, 12.0f, 0.5f, 3.0f, 2, 12.0f + 25.0f},
        {"OnePendingAtHalfStartsACycle", true, 12.0f, 0.5f, 3.0f, 1, 12.0f + 25.0f},
        {"ManyCyclesClampAt127", true, 12.0f, 1.0f, 3.0f, 9, 127.0f},
        {"NoWavesThePlainDelay", false, 12.0f, 1.0f, 3.0f, 4, 3.0f},
        {"DelayOf200Is127", false, 0.0f, 0.0f, 200.0f, 0, 127.0f},
        {"NegativeDelayIsZero", false, 0.0f, 0.0f, -4.0f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        round.spawnWaves = c.waves;
        // Replaces the 3.0 set above for each row; only the rows without waves show it in their
        // result.
        round.spawnDelay = c.delay;
        EXPECT_FLOAT_EQ(ServerDeaths::respawnDelay(round, c.countdown, c.penalty, c.pending), c.expected) << c.name;
    }
}

TEST(HitIndicator, TheEightSectorsMeetAtTheTablesBoundaries) {
    Mat4 target;
    target.setIdentity();
    // Off the origin, so a sector worked out from the hit's absolute position instead of its
    // offset to the target would come out wrong.
    target.at(3) = Vec3(10.0f, 0.0f, 10.0f);
    // A hit from the direction (sin a, 0, cos a), a measured from the forward axis towards the right axis.
    auto from = [](float cosine, bool right) {
        // The max keeps the square root's argument from dropping below zero; the sign picks the
        // side.
        const float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine)) * (right ? 1.0f : -1.0f);
        return Pos3(10.0f + sine * 5.0f, 0.0f, 10.0f + cosine * 5.0f);
    };
    // Sectors are 45 degrees wide and sector 0 is centred on straight ahead, so the boundaries lie
    // at cosines of about 0.924 and 0.383 and their negatives. The pairs 0.93/0.92 and 0.39/0.37
    // straddle them. Numbers run from ahead towards the right, so the left side mirrors them: 1, 2
    // and 3 become 7, 6 and 5.
    struct Case {
        float cosine;
        bool right;
        int sector;
    } cases[] = {{1.0f, true, 0}, {0.93f, false, 0}, {0.92f, true, 1}, {0.92f, false, 7}, {0.39f, true, 1},
        {0.37f, true, 2}, {0.37f, false, 6}, {-0.37f, true, 2}, {-0.39f, true, 3}, {-0.39f, false, 5},
        {-0.92f, true, 3}, {-0.93f, false, 4}, {-1.0f, true, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(ServerCombat::hitSector(target, from(c.cosine, c.right)), c.sector)
            << "cos " << c.cosine << (c.right ? " right" : " left");
    EXPECT_EQ(ServerCombat::hitSector(target, Pos3(10.0f, 0.0f, 10.0f)), 0) << "a hit from the centre counts as ahead";
}

// Half of 255 is 127.5, cut to 127. Eight tenths would be 204 but stops at 191, the cap. A zero
// maximum gives the cap even for zero damage, while NaN damage must end at 0.
TEST(HitIndicator, StrengthIsTheClampedShareOfTheMaximum) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float damage, maximum;
        int strength;
    } cases[] = {{"EightTenths", 80.0f, 100.0f, 191}, {"Half", 50.0f, 100.0f, 127}, {"None", 0.0f, 100.0f, 0},
        {"Heal", -20.0f, 100.0f, 0}, {"NoMaximum", 5.0f, 0.0f, 191}, {"NoMaximumNoDamage", 0.0f, 0.0f, 191},
        {"NaNDamage", nan, 100.0f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ServerCombat::hitStrength(c.damage, c.maximum), c.strength) << c.name;
}

}  // namespace
}  // namespace tarvos::test::server_rule_math
