// The driving entries in a closed loop over a point-mass vehicle on flat ground: a car, a tank and a boat
// each reach a goal 100 m away (a path point arrived at within 3 m, at the end of the path) within a fixed
// number of ticks.
#include "game/ai/entry/BoatEntries.h"
#include "game/ai/entry/CarEntries.h"
#include "game/ai/entry/TankEntries.h"
#include "tests/game/ai/entry/EntryTest.h"
#include "tests/game/ai/entry/VehicleWorld.h"
#include "tests/support/PointMass.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test::ai_closed_loop {
namespace {

using namespace quor::gw::ai;

struct Drive {
    const char* what;
    PointMassKind kind;
    std::shared_ptr<BAPEntry> entry;
    float maxSpeed, turnRadius;
};

class ClosedLoop : public VehicleWorld, public ::testing::WithParamInterface<Drive> {};

TEST_P(ClosedLoop, ReachesAGoalAHundredMetresAwayWithinTheTickBudget) {
    const Drive& d = GetParam();
    constexpr float dt = 0.1f;
    constexpr int kTicks = 600;
    timer.timeIncrease = dt;
    mobile.maxSpeed = d.maxSpeed;
    mobile.turnRadius = d.turnRadius;
    vehicle();
    bot.atEnd = true;
    // 100 m off, 20 degrees to the left of the heading (a boat at rest does not start a sharper turn).
    PointMass mass(d.kind, Pos3(0.0f, 0.0f, 0.0f), 0.0f);
    bool stop = false;
    ScriptedMove move(0, stop, Pos2(-34.2f, 94.0f));
    move.removal = 3.0f;
    int tick = 0;
    bool ok = true, finished = false;
    for (; tick < kTicks && ok && !finished; ++tick) {
        body->setAbsoluteTransformation(mass.transformation());
        drive(mass.velocity(), mass.rotation());
        d.entry->execute(&move, &bot, ok, finished);
        mass.step(input.getInput(quor::tal2::io::PIYaw), input.getInput(quor::tal2::io::PIThrottle), dt);
    }
    EXPECT_TRUE(ok) << d.what;
    EXPECT_TRUE(finished) << d.what << " after " << tick << " ticks, at " << mass.position().x << ", "
                          << mass.position().z;
    EXPECT_LT((Pos2(mass.position().x, mass.position().z) - Pos2(-34.2f, 94.0f)).getMagnitude(), 6.0f) << d.what;
}

INSTANTIATE_TEST_SUITE_P(Vehicles, ClosedLoop,
    ::testing::Values(Drive{"car", PointMassKind::car(), std::make_shared<EntryCarMoveTo>(), 15.0f, 6.0f},
        Drive{"tank", PointMassKind::tank(), std::make_shared<EntryTankMoveTo>(), 8.0f, 4.0f},
        Drive{"boat", PointMassKind::boat(), std::make_shared<EntryBoatMoveTo>(), 10.0f, 10.0f}),
    [](const ::testing::TestParamInfo<Drive>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tarvos::test::ai_closed_loop
