// Boats over one vehicle in the bots' world: a move to a point finishes only once the braking reset has
// slowed the boat to 1 m/s, and the braking reset writes a throttle beyond -1 at speed.
#include "game/ai/entry/BoatControl.h"
#include "game/ai/entry/BoatEntries.h"
#include "tests/game/ai/entry/EntryTest.h"
#include "tests/game/ai/entry/VehicleWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvos::test::ai_boat_entries {
namespace {

using namespace quor::gw::ai;
using quor::tal2::io::PIThrottle;

// bot.atEnd holds throughout, so speed alone decides whether the move is finished. The expected
// throttles are -log10(1 + 9v): 5 m/s gives log10(46), about 1.66, and 1.5 m/s gives log10(14.5),
// about 1.16.
TEST_F(VehicleWorld, ABoatArrivingAtSpeedStaysUnfinishedUntilItHasBrakedToOneMetrePerSecond) {
    vehicle();
    bot.atEnd = true;
    bool stop = false;
    ScriptedMove move(0, stop, Pos2(0.5f, 0.0f));
    EntryBoatMoveTo entry;
    struct Case {
        float speed;
        bool finished;
        float throttle;
    };
    const Case cases[] = {{5.0f, false, -std::log10(46.0f)}, {1.5f, false, -std::log10(14.5f)}, {0.9f, true, 0.0f}};
    for (const Case& c : cases) {
        drive(Vec3(0.0f, 0.0f, c.speed));
        // finished starts as the opposite of the expected answer, so the case fails if execute
        // leaves it untouched.
        bool ok = false, finished = !c.finished;
        entry.execute(&move, &bot, ok, finished);
        EXPECT_TRUE(ok);
        EXPECT_EQ(finished, c.finished) << c.speed << " m/s";
        EXPECT_FLOAT_EQ(input.getInput(PIThrottle), c.throttle) << c.speed << " m/s";
    }
}

TEST_F(VehicleWorld, TheBoatsBrakingResetGoesBeyondFullReverseAtSpeedAndIsDoneWhenSlow) {
    vehicle();
    struct Case {
        float speed;
        bool done;
        float throttle;
    };
    // Unlike speedControl, which holds its brake at 1, the reset passes the raw curve on: 10 m/s
    // gives log10(91), about 1.96, with the sign against the motion. Exactly 1 m/s already counts
    // as slow.
    const Case cases[] = {{10.0f, false, -std::log10(91.0f)}, {-10.0f, false, std::log10(91.0f)}, {1.0f, true, 0.0f}};
    for (const Case& c : cases) {
        drive(Vec3(0.0f, 0.0f, c.speed));
        bool done = !c.done;
        EXPECT_TRUE(BoatControl::resetControls(&bot, true, false, false, done));
        EXPECT_EQ(done, c.done) << c.speed;
        EXPECT_FLOAT_EQ(input.getInput(PIThrottle), c.throttle) << c.speed;
    }
    // The vehicle is back at a speed that would need braking, so done can only come from the bot
    // having no equipment.
    drive(Vec3(0.0f, 0.0f, 10.0f));
    bot.equipment = 0;
    bool done = false;
    EXPECT_TRUE(BoatControl::resetControls(&bot, true, false, false, done));
    EXPECT_TRUE(done) << "without a boat there is nothing to brake";
    EXPECT_EQ(input.getInput(PIThrottle), 0.0f);

    input.setInput(quor::tal2::io::PIMenuSelect6, 1.0f);
    input.setInput(quor::tal2::io::PIAction, 1.0f);
    // Only the last flag is set here, and it releases the menu buttons up to item 6 while the
    // action button stays pressed.
    BoatControl::resetControls(&bot, false, false, true, done);
    EXPECT_EQ(input.getInput(quor::tal2::io::PIMenuSelect6), 0.0f) << "a boat's buttons reach menu item 6";
    EXPECT_EQ(input.getInput(quor::tal2::io::PIAction), 1.0f);
}

}  // namespace
}  // namespace tarvos::test::ai_boat_entries
