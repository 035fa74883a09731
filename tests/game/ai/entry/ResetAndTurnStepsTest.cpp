// The reset and turn steps the reset-controls and turn entries run: a single input or the chosen groups,
// the boat's reset unfinished while it brakes, and the tank's turn on the spot, which within its accuracy
// only releases the movement inputs and never finishes by itself.
#include "game/ai/entry/BoatEntries.h"
#include "game/ai/entry/CarEntries.h"
#include "game/ai/entry/ResetAndTurnSteps.h"
#include "game/ai/entry/TankEntries.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPATurn.h"
#include "tests/game/ai/entry/EntryTest.h"
#include "tests/game/ai/entry/VehicleWorld.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

namespace tarvos::test::ai_reset_and_turn {
namespace {

using namespace quor::gw::ai;
using namespace quor::tal2::io;

// Calls the reset and tank-turn steps directly with hand-made requests, then through the entries
// that build such requests from plan statements. The vehicle's inputs start at a value other than
// zero, a test sets the speed with drive where it matters, and one call is judged by its flags and
// by which inputs changed. Inputs are not restored between calls of a test, so later checks depend
// on what earlier ones cleared.
class ResetAndTurn : public VehicleWorld {
protected:
    ResetAndTurn() {
        vehicle();
        // Half-pressed inputs make a cleared one (0) differ from an untouched one (0.5), with
        // movement, look and fire all represented.
        for (int id : {PIYaw, PIThrottle, PIMouseLookX, PIFire, PIReload})
            input.setInput(id, 0.5f);
    }
    struct Tick {
        bool ok, finished;
        bool operator==(const Tick&) const = default;
    };
    // The request is filled by position: whether a single input is meant, its number, then the
    // group flags, of which the first is movement and the second is look.
    Tick reset(const ResetRequest& request, bool boat = false) {
        Tick tick{false, false};
        EXPECT_TRUE(boat ? runBoatReset(&bot, request, tick.ok, tick.finished)
                         : runDrivingReset(&bot, request, tick.ok, tick.finished));
        return tick;
    }
    Tick turn(const Vec3& direction, bool valid = true, float accuracy = 0.1f, bool stop = false) {
        TurnRequest request;
        request.breakHolds = stop;
        // The comma expression first reports whether the direction is valid and then returns it.
        // Captures are copies, so the callback does not depend on the arguments of turn.
        request.direction = [direction, valid](bool& ok) { return ok = valid, direction; };
        request.accuracy = accuracy;
        // Both records go to fixture members, so a test can read them after the request is gone.
        request.recordedSpeed = &speed;
        request.recordedForward = &forward;
        Tick tick{false, false};
        EXPECT_TRUE(runTankTurn(&bot, request, tick.ok, tick.finished));
        return tick;
    }
    // Start values that a recorded speed or a unit forward axis could not equal, so a missing
    // record would show.
    float speed = -1.0f;
    Vec3 forward{0.0f, 0.0f, 0.0f};
};

TEST_F(ResetAndTurn, AResetClearsItsOneInputOrItsGroupsAndFinishesEvenWithNothingToClear) {
    EXPECT_TRUE(reset({}) == (Tick{true, true})) << "all flags false";
    EXPECT_EQ(input.getInput(PIThrottle), 0.5f);
    EXPECT_TRUE(reset({true, PIReload}) == (Tick{true, true}));
    EXPECT_EQ(input.getInput(PIReload), 0.0f);
    EXPECT_EQ(input.getInput(PIFire), 0.5f) << "only that one";
    // The look group clears the mouse look but leaves the yaw, which belongs to movement.
    reset({false, 0, false, true, false});
    EXPECT_EQ(input.getInput(PIMouseLookX), 0.0f);
    EXPECT_EQ(input.getInput(PIYaw), 0.5f);

    DebugCapture capture;
    // The input record refuses number 60 and logs it, yet the reset still reports success and
    // finishes.
    EXPECT_TRUE(reset({true, 60}) == (Tick{true, true}));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"1 setInput out of range: 60. Max is: 55"});
}

TEST_F(ResetAndTurn, ABoatsResetStaysUnfinishedWhileItBrakes) {
    drive(Vec3(0.0f, 0.0f, 6.0f));
    EXPECT_TRUE(reset({false, 0, true, false, false}, true) == (Tick{true, false}));
    // While the boat moves at 6 m/s the throttle is driven into reverse instead of being set to 0;
    // at 0.5 m/s the same request finishes.
    EXPECT_LT(input.getInput(PIThrottle), -1.0f);
    drive(Vec3(0.0f, 0.0f, 0.5f));
    EXPECT_TRUE(reset({false, 0, true, false, false}, true) == (Tick{true, true}));
    EXPECT_TRUE(reset({true, PIFire}, true) == (Tick{true, true})) << "one input: done at once";
}

TEST_F(ResetAndTurn, ATankTurnsOnTheSpotUntilWithinItsAccuracyAndThenOnlyReleasesItsMovement) {
    drive(Vec3(0.0f, 0.0f, 0.05f));
    // The direction's height of 3 does not matter; its ground part points along -z, half a turn
    // from the forward axis.
    EXPECT_TRUE(turn(Vec3(0.0f, 3.0f, -2.0f)) == (Tick{true, false})) << "straight behind";
    EXPECT_EQ(input.getInput(PIYaw), -1.0f);
    EXPECT_EQ(input.getInput(PIThrottle), 1.0f);
    EXPECT_FLOAT_EQ(speed, 0.05f) << "the speed is recorded";
    EXPECT_EQ(forward, Vec3(0.0f, 0.0f, 1.0f)) << "and the forward axis";

    // About 0.05 rad off the forward axis, inside the accuracy of 0.1.
    EXPECT_TRUE(turn(Vec3(0.05f, 0.0f, 1.0f)) == (Tick{true, false})) << "within 0.1 rad: still running";
    EXPECT_EQ(input.getInput(PIYaw), 0.0f);
    EXPECT_EQ(input.getInput(PIThrottle), 0.0f);
    EXPECT_EQ(input.getInput(PIMouseLookX), 0.5f) << "only the movement inputs";

    EXPECT_TRUE(turn(Vec3(1.0f, 0.0f, 0.0f), false) == (Tick{false, true})) << "no direction";
    // The direction is a quarter turn away, so the break condition alone ends this turn, and does
    // so as a success.
    EXPECT_TRUE(turn(Vec3(1.0f, 0.0f, 0.0f), true, 0.1f, true) == (Tick{true, true})) << "its break condition";
    bot.equipment = 0;
    EXPECT_TRUE(turn(Vec3(1.0f, 0.0f, 0.0f)) == (Tick{false, true})) << "no tank";
}

TEST_F(ResetAndTurn, TheEntriesReadTheResetAndTurnStatementsAndFailAnyOtherClass) {
    EntryCarResetControls car;
    EntryTankResetControls tank;
    EntryBoatResetControls boat;
    EntryTankTurnTo turnTo;
    bool ok = false, finished = false;
    // The first flag is the movement group, so the yaw is cleared while the fire input keeps its
    // 0.5.
    BAPAResetControls movement(true, false, false, 0);
    EXPECT_TRUE(car.execute(&movement, &bot, ok, finished));
    EXPECT_TRUE(ok && finished);
    EXPECT_EQ(input.getInput(PIYaw), 0.0f);
    EXPECT_EQ(input.getInput(PIFire), 0.5f);
    BAPAResetControls fire(PIFire, 0);
    tank.execute(&fire, &bot, ok, finished);
    EXPECT_EQ(input.getInput(PIFire), 0.0f);
    drive(Vec3(0.0f, 0.0f, 6.0f));
    boat.execute(&movement, &bot, ok, finished);
    EXPECT_TRUE(ok && !finished) << "still braking";

    drive(Vec3(0.0f, 0.0f, 0.05f));
    // Straight behind, so the entry must turn; it writes the speed and forward axis into the
    // statement itself.
    BAPATurnTowardsDirection behind(Vec3(0.0f, 0.0f, -1.0f), 0.1f, new BAPConFalse(), 0, 0);
    EXPECT_TRUE(turnTo.execute(&behind, &bot, ok, finished));
    EXPECT_TRUE(ok && !finished);
    EXPECT_EQ(input.getInput(PIYaw), -1.0f);
    EXPECT_FLOAT_EQ(behind.lastSpeed, 0.05f);
    EXPECT_EQ(behind.lastForward, Vec3(0.0f, 0.0f, 1.0f));

    DebugCapture capture;
    bool stop = false;
    ScriptedMove move(0, stop, Pos2(0.0f, 0.0f));
    for (BAPEntry* entry : std::initializer_list<BAPEntry*>{&car, &tank, &boat, &turnTo}) {
        // Preset to the opposite of what is expected, so each entry has to write both flags to
        // pass.
        ok = true, finished = false;
        entry->execute(&move, &bot, ok, finished);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(finished);
    }
    // One error from each of the four entries; the capture starts after the valid statements have
    // run.
    EXPECT_EQ(capture.errors().size(), 4u);
}

}  // namespace
}  // namespace tarvos::test::ai_reset_and_turn
