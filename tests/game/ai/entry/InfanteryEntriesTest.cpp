// The soldier entries that steer through the input record: the moves to a point and to an object (walking,
// turning on the spot, the pose asked for, arrival, failures), the reset of inputs and the pose statement.
#include "game/ai/entry/EntryInfanteryMoveTo.h"
#include "game/ai/entry/EntryInfanteryMoveToObject.h"
#include "game/ai/entry/EntryInfanteryResetControls.h"
#include "game/ai/entry/EntryMakers.h"
#include "game/ai/entry/EntrySoldierPose.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPASoldierPose.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "tests/game/ai/entry/SoldierWorld.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace tarvos::test::ai_infantery_entries {
namespace {

using namespace quor::gw::ai;
using namespace tarvos::test::soldier_entries;
namespace io = quor::tal2::io;

// Read by the conditions the tests give.
const bool kHolds = true, kFails = false;

// A pose statement for crouching, lying under fire from 1000 on or where the area value is below -1; its run
// and break conditions hold (1), fail (0) or are missing (-1).
std::unique_ptr<BAPASoldierPose> poseStatement(int run = -1, int stop = -1) {
    // The conditions keep the address of the flag, which is why the flags are constants of the
    // namespace and not locals of this helper. A negative number gives no condition at all, which
    // the pose entry treats differently from one that fails.
    auto condition = [](int holds) -> BAPCondition* {
        return holds < 0 ? nullptr : new FlagCondition(holds ? &kHolds : &kFails);
    };
    return std::make_unique<BAPASoldierPose>(SPCrouching, SPLying, 1000, SPLying, -1.0f, condition(run),
        condition(stop), 0);
}

class InfanteryEntries : public SoldierWorld {
protected:
    struct Tick {
        bool ok, finished, result;
        bool operator==(const Tick&) const = default;
    };
    Tick run(BAPEntry& entry, BAPStatement& statement) {
        Tick tick{false, false, false};
        // The returned value is kept beside the two flags because the pose entry can return false,
        // which the moves here do not.
        tick.result = entry.execute(&statement, &bot, tick.ok, tick.finished);
        return tick;
    }
    // A soldier of side 1 with no mobile part, or a handle that no longer resolves.
    unsigned int soldierWithoutMobileView() {
        // No plug-in is added, so the handle resolves to an object but not to one that can be
        // moved.
        AIObject* other = aiObject(make<FakeAITemplate>(), worldObject(), 1);
        other->init();
        return other->getInformation(1);
    }
    unsigned int goneHandle() {
        AIObject* other = aiObject(make<FakeAITemplate>(), worldObject(), 1);
        const unsigned int handle = other->getInformation(1);
        // Destroyed after the handle was taken, so the number is a real one whose object is gone,
        // a different case from handle 0.
        destroy(other);
        return handle;
    }
    EntryInfanteryMoveTo moveEntry;
    EntryInfanteryMoveToObject objectEntry;
};

TEST_F(InfanteryEntries, MoveToWalksTowardsItsPointOrTurnsOnTheSpot) {
    struct Case {
        Pos2 point;
        bool turning;
    };
    soldier->pose = 1;  // crouching
    // (1, 10) lies about 6 degrees off the view and is walked to; (10, 1) is about 84 degrees off
    // and (0, -10) is behind, so for those the soldier stops and turns. The status tells the two
    // apart, 1 for turning and 0 for walking.
    for (const Case& c :
        {Case{Pos2(1.0f, 10.0f), false}, Case{Pos2(10.0f, 1.0f), true}, Case{Pos2(0.0f, -10.0f), true}}) {
        node.setSleepiness(0);
        looks().clear();
        // The looks and the requested poses pile up over the runs, so they are emptied to count
        // what one tick adds. The soldier already crouches here and the move still asks for the
        // crouch, which the pose statement would not do.
        bot.requestedPoses.clear();
        auto move = pointMove();
        move->point = c.point;
        move->setNormalPose(SPCrouching);
        EXPECT_TRUE(run(moveEntry, *move) == (Tick{true, false, true})) << c.point.x;
        EXPECT_EQ(move->updates, 1);
        EXPECT_FALSE(node.isSleeping()) << "the soldier's physics runs";
        EXPECT_FLOAT_EQ(input.getInput(io::PIThrottle), c.turning ? 0.0f : 1.0f) << "speed 4 over sensitivity 2";
        EXPECT_EQ(move->getStatus(), c.turning ? 1 : 0);
        ASSERT_EQ(looks().size(), 1u);
        // A point's second coordinate is the world's z. For (10, 1) the expected look is about
        // (0.995, 0, 0.0995): level and of unit length.
        const Vec2 to = Vec2(c.point.x, c.point.y) * (1.0f / c.point.getMagnitude());
        EXPECT_NEAR(looks()[0].x, to.x, 1e-6f);
        EXPECT_EQ(looks()[0].y, 0.0f);
        EXPECT_NEAR(looks()[0].z, to.y, 1e-6f);
        EXPECT_EQ(bot.requestedPoses, std::vector<SoldierPose>{SPCrouching}) << "the move's pose";
    }
}

TEST_F(InfanteryEntries, AtItsPointTheMoveEndsWithThePathWhileTheObjectMoveKeepsFollowing) {
    const unsigned int target = soldierWithoutMobileView();
    for (bool atEnd : {false, true}) {
        bot.atEnd = atEnd;
        auto move = pointMove();
        auto follow = objectMove(target);
        // About 0.71 from the soldier, which counts as having arrived. The point move then
        // finishes if the bot says the path is at its end, and otherwise goes on; the object move
        // does not finish in either case, since its target may move away again.
        move->point = Pos2(0.5f, 0.5f);
        follow->point = Pos2(0.5f, 0.5f);
        input.setInput(io::PIThrottle, 1.0f);
        // The button is pressed beforehand to show that arriving releases movement alone, so a
        // soldier can keep firing as he stops.
        input.setInput(io::PIFire, 1.0f);
        EXPECT_TRUE(run(moveEntry, *move) == (Tick{true, atEnd, true})) << atEnd;
        EXPECT_EQ(input.getInput(io::PIThrottle), 0.0f) << "movement released";
        EXPECT_EQ(input.getInput(io::PIFire), 1.0f) << "buttons kept";
        EXPECT_TRUE(run(objectEntry, *follow) == (Tick{true, false, true})) << atEnd;
        EXPECT_TRUE(looks().empty()) << "no turning at the point";
    }
    // Distance 0 with removal distance 0 must still be an arrival; a strict comparison would leave
    // the soldier with a direction of no length.
    auto onPoint = pointMove();
    onPoint->point = Pos2(0.0f, 0.0f);
    onPoint->removal = 0.0f;
    bot.atEnd = true;
    EXPECT_TRUE(run(moveEntry, *onPoint) == (Tick{true, true, true})) << "on the point itself, removal 0";
}

TEST_F(InfanteryEntries, MovesFailWithoutSoldierPointOrTargetAndStopAtTheirBreakCondition) {
    bool stop = false;
    auto invalid = pointMove();
    invalid->valid = false;
    struct Case {
        const char* what;
        unsigned int equipment;
        bool stop;
        bool valid;
        Tick tick;
    };
    // Saved because the loop overwrites the bot's equipment, and the object move needs a target
    // that still resolves while the soldier is the one missing.
    const unsigned int own = bot.equipment;
    // The break condition comes first: it ends the move with ok true even when there is no
    // soldier, where the same tick without it would fail. The failing cases finish too, so the
    // plan is not held up by a move that cannot go on.
    for (const Case& c : {Case{"no soldier", 0, false, true, {false, true, true}},
             Case{"stale handle", goneHandle(), false, true, {false, true, true}},
             Case{"no mobile view", soldierWithoutMobileView(), false, true, {false, true, true}},
             Case{"break condition", own, true, true, {true, true, true}},
             Case{"break condition without soldier", 0, true, true, {true, true, true}},
             Case{"no valid point", own, false, false, {false, true, true}}}) {
        bot.equipment = c.equipment;
        stop = c.stop;
        auto move = pointMove(&stop);
        move->valid = c.valid;
        EXPECT_TRUE(run(moveEntry, *move) == c.tick) << c.what;
        auto follow = objectMove(own, &stop);
        follow->valid = c.valid;
        EXPECT_TRUE(run(objectEntry, *follow) == c.tick) << c.what << " (object)";
    }
    // The soldier is put back so that the target is the one thing missing. The count of 0 shows
    // that the entry gives up before it updates the move.
    bot.equipment = own;
    stop = false;
    auto lost = objectMove(goneHandle());
    EXPECT_TRUE(run(objectEntry, *lost) == (Tick{false, true, true})) << "the object is gone";
    EXPECT_EQ(lost->updates, 0);

    bot.input = nullptr;
    EXPECT_TRUE(run(moveEntry, *pointMove()) == (Tick{false, true, true})) << "no input record to write";
}

TEST_F(InfanteryEntries, EntriesFailStatementsOfAnotherClassWithoutReadingThem) {
    addVehicleEntryMakers();
    struct Case {
        const char* className;
        int type;
    };
    for (const Case& c :
        {Case{"EntryInfanteryMoveTo", BAPSTMoveTo}, Case{"EntryInfanteryMoveToObject", BAPSTMoveToObject},
            Case{"EntryInfanteryResetControls", BAPSTResetControls}, Case{"EntrySoldierPose", BAPSTSoldierPose}}) {
        // The makers' table must have been filled before this lookup. Each entry is made by name
        // and then given a wait statement, which it must refuse by its class before using it as
        // its own kind.
        std::unique_ptr<BAPEntry> entry(bapEntryMakers().at(c.className)());
        EXPECT_EQ(entry->getTargetId(), c.type) << c.className;
        BAPFlowCWait wait(new BAPConTrue(), 0);
        EXPECT_TRUE(run(*entry, wait) == (Tick{false, true, true})) << c.className;
    }
    // The refusal also holds between the two kinds of move: the object entry does not take a point
    // move, although both walk the soldier.
    auto move = pointMove();
    EXPECT_TRUE(run(objectEntry, *move) == (Tick{false, true, true})) << "a move to a point is no object move";
}

TEST_F(InfanteryEntries, ResetReleasesTheGroupsOrTheOneInputAndIsDone) {
    EntryInfanteryResetControls entry;
    BAPAResetControls groups(false, true, false, 0);
    // One input of the chosen group and one outside it are set, so the test sees both the release
    // and the limit of it.
    input.setInput(io::PIMouseLookX, 1.0f);
    input.setInput(io::PIThrottle, 1.0f);
    EXPECT_TRUE(run(entry, groups) == (Tick{true, true, true}));
    EXPECT_EQ(input.getInput(io::PIMouseLookX), 0.0f);
    EXPECT_EQ(input.getInput(io::PIThrottle), 1.0f);

    BAPAResetControls one(io::PIThrottle, 0);
    input.setInput(io::PIFire, 1.0f);
    input.setInput(io::PIMouseLookX, 1.0f);
    EXPECT_TRUE(run(entry, one) == (Tick{true, true, true}));
    EXPECT_EQ(input.getInput(io::PIThrottle), 0.0f);
    EXPECT_EQ(input.getInput(io::PIFire), 1.0f) << "only the one input";
    EXPECT_EQ(input.getInput(io::PIMouseLookX), 1.0f);

    // An input number past the record's range is reported by the record, yet the statement still
    // counts as done; the entry does not turn the report into a failure.
    BAPAResetControls outside(60, 0);
    DebugCapture capture;
    EXPECT_TRUE(run(entry, outside) == (Tick{true, true, true}));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"1 setInput out of range: 60. Max is: 55"});
}

TEST_F(InfanteryEntries, PoseStatementAsksForThePoseUntilTheSoldierStandsSo) {
    struct Case {
        const char* what;
        int worldPose;  // the soldier's own numbering: 1 is crouching
        int run, stop;  // -1: no condition, else whether it holds
        Tick tick;
        bool requested;
    };
    // Once the pose is reached, the statement finishes if the break condition is missing or holds.
    // Before that it goes on even when the break condition holds. The two missing conditions work
    // in opposite ways: no break condition lets it finish at once, while no run condition means
    // the pose is not asked for at all.
    for (const Case& c : {Case{"crouching already, no break condition", 1, -1, -1, {true, true, true}, false},
             Case{"crouching, break condition false", 1, 1, 0, {true, false, true}, false},
             Case{"crouching, break condition true", 1, 1, 1, {true, true, true}, false},
             Case{"standing, run condition holds", 0, 1, 1, {true, false, true}, true},
             Case{"standing, run condition fails", 0, 0, 1, {true, false, true}, false},
             Case{"standing, no run condition", 0, -1, -1, {true, false, true}, false}}) {
        soldier->pose = c.worldPose;
        bot.requestedPoses.clear();
        auto statement = poseStatement(c.run, c.stop);
        EntrySoldierPose entry;
        EXPECT_TRUE(run(entry, *statement) == c.tick) << c.what;
        EXPECT_EQ(bot.requestedPoses, c.requested ? std::vector<SoldierPose>{SPCrouching} : std::vector<SoldierPose>{})
            << c.what;
    }
}

TEST_F(InfanteryEntries, PoseStatementWeighsTheSecurityOfTheArea) {
    EntrySoldierPose entry;
    soldier->pose = 1;
    // The limit given to the statement is -1 and it is compared with security, not control.
    // Security -5 is below it, so lying is wanted, the crouching soldier is not there yet and a
    // request goes out. Control -5 with security 1 leaves crouching wanted, which he already does,
    // so the statement finishes.
    for (const auto& [control, security, wanted] :
        {std::tuple{-5.0f, 1.0f, SPCrouching}, std::tuple{1.0f, -5.0f, SPLying}}) {
        ground.control = control;
        ground.security = security;
        bot.requestedPoses.clear();
        const Tick tick = run(entry, *poseStatement(1));
        EXPECT_EQ(tick.finished, wanted == SPCrouching) << security;
        EXPECT_EQ(bot.requestedPoses.size(), wanted == SPCrouching ? 0u : 1u) << security;
    }
}

TEST_F(InfanteryEntries, PoseStatementWithoutSoldierCannotActThisTick) {
    EntrySoldierPose entry;
    auto statement = poseStatement();
    bot.equipment = 0;
    // Neither ok nor finished, and execute() returns false: the statement stays open and can be
    // tried again once there is a soldier, unlike the moves, which finish when they find none.
    EXPECT_TRUE(run(entry, *statement) == (Tick{false, false, false}));
    // This handle does resolve, so the tick succeeds, but the pose never matches and the statement
    // goes on without finishing.
    bot.equipment = soldierWithoutMobileView();
    EXPECT_TRUE(run(entry, *statement) == (Tick{true, false, true})) << "no soldier: pose 0 is never the wanted one";
}

}  // namespace
}  // namespace tarvos::test::ai_infantery_entries
