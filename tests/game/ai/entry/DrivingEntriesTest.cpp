// The driving move entries of cars, tanks and boats over one vehicle in the bots' world: what each reports
// in each situation of the shared sequence (break, no equipment, a missing view, a vanished target, no next
// point, arrival, steering), and what the car's direction entry does.
#include "game/ai/entry/BoatEntries.h"
#include "game/ai/entry/CarEntries.h"
#include "game/ai/entry/ReducedDetailEntries.h"
#include "game/ai/entry/TankEntries.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/entry/EntryTest.h"
#include "tests/game/ai/entry/VehicleWorld.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace tarvos::test::ai_driving_entries {
namespace {

using namespace quor::gw::ai;

// Each value changes one thing in run(); Steering changes nothing and is the plain case of driving
// toward a far point.
enum Situation { Break, NoEquipment, NoControlInfo, NoMobile, TargetGone, NoPoint, AtPathEnd, MidPath, Steering };

// What an entry reports: ok is false when the statement has failed, finished is true when it needs
// no further tick.
struct Tick {
    bool ok, finished;
    bool operator==(const Tick&) const = default;
};

// In order ok and finished: TT has ended well, TF goes on next tick, FT has failed and ends.
constexpr Tick TT{true, true}, TF{true, false}, FT{false, true};

// The columns of expected are picked by the same index as entry() and the names in the test, so
// the order of all three must change together.
struct Row {
    const char* name;
    Situation situation;
    // Car, car after an object, tank, tank after an object, boat, boat after an object.
    Tick expected[6];
};

// One entry of the six in one situation, in a world of its own.
class DrivingEntries : public VehicleWorld, public ::testing::WithParamInterface<std::tuple<Row, int>> {
protected:
    // The entries are static and serve all rows run in one process. A row may therefore meet an
    // entry that others have already used, and its result must not depend on that.
    static BAPEntry& entry(int i) {
        static EntryCarMoveTo car;
        static EntryCarMoveToObject carObject;
        static EntryTankMoveTo tank;
        static EntryTankMoveToObject tankObject;
        static EntryBoatMoveTo boat;
        static EntryBoatMoveToObject boatObject;
        BAPEntry* entries[6] = {&car, &carObject, &tank, &tankObject, &boat, &boatObject};
        return *entries[i];
    }
    // The order matters. The vehicle comes first because bot.equipment is read after it, and the
    // target id is taken before NoEquipment sets the equipment to 0, so that row loses its
    // equipment but not its target.
    Tick run(BAPEntry& entry, Situation situation) {
        if (situation == NoMobile)
            vehicle(Pos3(10.0f, 0.0f, 10.0f), {AIOFPhysical, AIOFControlInfo});
        else if (situation == NoControlInfo)
            vehicle(Pos3(10.0f, 0.0f, 10.0f), {AIOFPhysical, AIOFMobile});
        else
            vehicle(Pos3(10.0f, 0.0f, 10.0f));
        const unsigned int target = situation == TargetGone ? 0xBADu : bot.equipment;
        const bool arrived = situation == AtPathEnd || situation == MidPath;
        // The vehicle stands at (10, 10): an arrived row has its point 1 m away, the others 50 m
        // ahead.
        ScriptedMove move(target, stop, arrived ? Pos2(11.0f, 10.0f) : Pos2(10.0f, 60.0f));
        move.pointValid = situation != NoPoint;
        // Set after the move was built, so Break works only because the move refers to this flag
        // and does not copy it.
        stop = situation == Break;
        bot.atEnd = situation == AtPathEnd;
        if (situation == NoEquipment)
            bot.equipment = 0;
        // A mark that is neither released nor a likely steering result: 0 afterwards means let go,
        // another value means driven.
        input.setInput(quor::tal2::io::PIThrottle, 0.5f);
        Tick tick{false, false};
        EXPECT_TRUE(entry.execute(&move, &bot, tick.ok, tick.finished));
        return tick;
    }
    bool stop = false;
};

// A vanished target does not matter to the moves to a point, which drive on. The car and the tank
// after an object fail on it, while the boat ends well. At the path's end the moves to a point
// finish, but those after an object go on.
const Row kRows[] = {
    {"break condition", Break, {TT, TT, TT, TT, TT, TT}},
    {"no equipment", NoEquipment, {FT, FT, FT, FT, FT, FT}},
    {"no control info: only the boat after an object drives on", NoControlInfo, {FT, FT, FT, FT, FT, TF}},
    {"no mobile view", NoMobile, {FT, FT, FT, FT, FT, FT}},
    {"target gone: a boat counts it as reached", TargetGone, {TF, FT, TF, FT, TF, TT}},
    {"no next point", NoPoint, {FT, FT, FT, FT, FT, FT}},
    {"arrived at the path's end: moves to a point finish", AtPathEnd, {TT, TF, TT, TF, TT, TF}},
    {"arrived on the way", MidPath, {TF, TF, TF, TF, TF, TF}},
    {"steering", Steering, {TF, TF, TF, TF, TF, TF}},
};

TEST_P(DrivingEntries, ReportEachSituationAsTheirClassDoes) {
    const auto& [row, i] = GetParam();
    const char* names[6] = {"car", "car after an object", "tank", "tank after an object", "boat",
        "boat after an object"};
    DebugCapture capture;
    EXPECT_TRUE(run(entry(i), row.situation) == row.expected[i]) << row.name << ": " << names[i];
    // Read only for steering and arrival; what the other situations leave in the throttle is not
    // checked.
    const float throttle = input.getInput(quor::tal2::io::PIThrottle);
    if (row.situation == Steering) {
        EXPECT_NE(throttle, 0.5f) << names[i] << " drives";
    } else if (row.situation == AtPathEnd || row.situation == MidPath) {
        EXPECT_EQ(throttle, 0.0f) << names[i] << " lets go on arrival";
    }
}

// Nine rows by six entries make 54 tests. The end of Range is exclusive, so i runs from 0 to 5.
INSTANTIATE_TEST_SUITE_P(Situations, DrivingEntries,
    ::testing::Combine(::testing::ValuesIn(kRows), ::testing::Range(0, 6)));

TEST_F(VehicleWorld, ACarCannotFollowADirectionSoItsDirectionEntryFailsTheStatement) {
    vehicle();
    bool stop = false;
    ScriptedMove move(bot.equipment, stop, Pos2(0.0f, 10.0f));
    EntryCarMoveToDirection entry;
    DebugCapture capture;
    // Preset to the opposite of the expected report, so both flags must be written. The entry
    // still answers for its statement type, and the failure is logged once.
    bool ok = true, finished = false;
    EXPECT_TRUE(entry.execute(&move, &bot, ok, finished));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(finished);
    EXPECT_EQ(capture.errors().size(), 1u);
    EXPECT_EQ(entry.getTargetId(), BAPSTMoveToDirection);
}

TEST_F(VehicleWorld, OnItsPointAMoveArrivesRatherThanDivideByNoDistanceAndWithoutAnInputRecordItFails) {
    vehicle(Pos3(4.0f, 0.0f, 4.0f));
    bool stop = false;
    ScriptedMove move(0, stop, Pos2(4.0f, 4.0f));
    // With the vehicle on its point the distance is 0, and a removal of 0 must still count as
    // arrived. Otherwise steering would normalise a vector of no length.
    move.removal = 0.0f;
    input.setInput(quor::tal2::io::PIThrottle, 0.5f);
    EntryCarMoveTo car;
    EntryMoveToMedium medium;
    bool ok = false, finished = true;
    car.execute(&move, &bot, ok, finished);
    // Arrived but not finished, because the bot is not marked as being at the path's end.
    EXPECT_TRUE(ok && !finished);
    EXPECT_EQ(input.getInput(quor::tal2::io::PIThrottle), 0.0f) << "released, not NaN";
    medium.execute(&move, &bot, ok, finished);
    EXPECT_TRUE(ok && !finished);
    EXPECT_EQ(Vec3(placed().at(3)), Vec3(4.0f, 0.0f, 4.0f)) << "not moved";

    // Taken away only after the two good calls, which need the record; the capture begins here
    // too, so it holds just the one error.
    bot.input = nullptr;
    DebugCapture capture;
    car.execute(&move, &bot, ok, finished);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(finished);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"EntryCarMoveTo: the bot has no input record"});
}

}  // namespace
}  // namespace tarvos::test::ai_driving_entries
