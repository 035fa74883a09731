// The move towards an object: the goal it chooses near a far target (its own position, its last valid
// position, a traced point) or away from a near one (a trace behind the bot, the best strategic candidate),
// the path set-up that follows, failures without a vehicle class or free ground, and replanning on the
// replan condition's rising edge and, while it holds, at the end of each path.
#include "game/ai/plan/BAPAMoveToObjectFinding.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/Information.h"
#include "tests/fakes/FakeAIViews.h"
#include "tests/fakes/FakeBotMoves.h"
#include "tests/game/ai/plan/PlanTest.h"
#include "tests/game/ai/world/AIWorldTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test::plan {
namespace {

using quor::tal2::Pos2;
using quor::tal2::Pos3;

// Each test gets a fresh ground and bot. Tests that run several cases assign a new FakeMovingBot
// for each one, so the recorded requests start from zero, but the ground keeps its settings until
// a test changes them.
class MoveToObject : public AIWorldTest {
protected:
    // A fixed seed makes any draw from the shared generator repeat from run to run.
    MoveToObject() { quor::tal2::Rand.setSeed(5); }
    // A record of side 1 at the position; with a vehicle class its mobile part's template names it.
    unsigned int thing(const Pos3& at, int vehicleClass = -2) {
        AIObject* ai = aiObject(make<FakeAITemplate>(), worldObject(at), 1);
        // The default of -2 stands for "no mobile part", so such a record offers neither a vehicle
        // class nor a last valid position.
        if (vehicleClass != -2) {
            FakeMobileTemplate& mobile = make<FakeMobileTemplate>();
            mobile.vehicle = vehicleClass;
            ai->addPlugIn(new quor::gw::ai::AIObjectMobile(ai, &mobile));
        }
        // The mobile part is attached before init(), and the handle is read only afterwards.
        ai->init();
        return ai->getInformation(1);
    }
    // Constructing the move already plans: the tests find its path request in the bot before any
    // update(). So equipment, ground and traces must be set before this call. The approach
    // distance is the "a" and the minimum the "n" of the case texts. The default cacheFlag shows
    // up as cache 2 in the request, false as cache 3.
    std::unique_ptr<BAPAMoveToObjectFinding> move(unsigned int target, float approach, float minimum,
        BAPCondition* replan = nullptr, bool cacheFlag = true) {
        return std::make_unique<BAPAMoveToObjectFinding>(&bot, target, approach, 1.0f, 1.0f, new BAPConFalse(), 0, 4,
            cacheFlag, replan, minimum);
    }
    FakeGroundPathfinding ground;
    FakeMovingBot bot;
};

TEST_F(MoveToObject, AFarTargetOnValidGroundIsTheGoalWithItsHeight) {
    bot.equipment = thing(Pos3(0.0f, 0.0f, 0.0f), 2);
    // The second point expected below, (1, 1), has this cell's x and z, not those of the goal.
    bot.cell = MapPos(1, 0, 1);
    auto moving = move(thing(Pos3(30.0f, 7.0f, 40.0f)), 5.0f, 2.0f);
    ASSERT_EQ(bot.requests.size(), 1u);
    EXPECT_EQ(Vec3(bot.requests[0].goal), Vec3(30.0f, 7.0f, 40.0f));
    EXPECT_EQ(bot.requests[0].cache, 2);
    EXPECT_FLOAT_EQ(bot.requests[0].goalRadius, 5.0f) << "no physical view: the approach distance";
    EXPECT_EQ(Vec3(moving->getGoal()), Vec3(30.0f, 7.0f, 40.0f));
    bool valid = false;
    EXPECT_EQ(*moving->getSecondPoint(valid), Pos2(1.0f, 1.0f));
    EXPECT_TRUE(valid);
    EXPECT_EQ(moving->getId(), BAPSTMoveToObject);
    EXPECT_EQ(ground.vehicles.front(), 2) << "the bot's vehicle class";
    // The boxes start away from the origin, so a first box of (0, 0) shows that the call wrote it.
    Pos2 boxA(3, 3), boxB(4, 4);
    EXPECT_EQ(*moving->getFirstPointAndBox(boxA, boxB, &bot), Pos2(0.0f, 0.0f));
    EXPECT_EQ(boxA, Pos2(0.0f, 0.0f));
}

// With a physical view the goal radius is the smaller of 1.1 times the target's radius and a: 4
// gives 4.4, while 20 would give 22 and is cut to 10. Without one it is a itself.
TEST_F(MoveToObject, TheTargetsSizeCapsTheGoalRadiusAndItsLastValidPositionIsAGoal) {
    struct Case {
        const char* what;
        float radius;  // of the target's physical view; 0: it has none
        bool onValidGround;
        bool hasValidPosition;
        Pos3 validPosition;
        float approach;
        bool expectedValid;
        Pos3 goal;
        float goalRadius;
    };
    const Pos3 at(30.0f, 7.0f, 40.0f);
    // In the last three rows the target's own position is invalid, so its last valid position is
    // tried. At 3 m it is within a = 5, at 6 m it is not. The final row is only 1.5 m off, so it
    // is the ground and not the distance that rejects it.
    const Case cases[] = {
        {"a tank of radius 4, a = 10", 4.0f, true, false, {}, 10.0f, true, at, 4.4f},
        {"a big object, a = 10", 20.0f, true, false, {}, 10.0f, true, at, 10.0f},
        {"last valid position 3 m off, a = 5", 0.0f, false, true, Pos3(33.0f, 2.0f, 40.0f), 5.0f, true,
            Pos3(33.0f, 2.0f, 40.0f), 5.0f},
        {"last valid position 6 m off, a = 5", 0.0f, false, true, Pos3(36.0f, 2.0f, 40.0f), 5.0f, false, {}, 0.0f},
        {"last valid position on bad ground", 0.0f, false, true, Pos3(31.5f, 2.0f, 40.0f), 5.0f, false, {}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bot = FakeMovingBot();
        bot.equipment = thing(Pos3(0.0f, 0.0f, 0.0f), 2);
        // The ground outlives the loop round, so the previous row's invalid places have to be
        // cleared by hand.
        ground.invalid.clear();
        if (!c.onValidGround)
            ground.invalid = {Pos2(at.x, at.z), Pos2(31.0f, 40.0f)};
        auto* target = new quor::gw::ai::InformationDummy(at, 2, 0);
        if (c.radius > 0.0f)
            target->addPlugIn(new FakePhysicalView(target, c.radius));
        // Each row gets the mobile view, even when it reports no valid position; the rows differ
        // in its answer, not in its presence.
        auto* mobile = new FakeMobileView(target);
        mobile->hasValidPosition = c.hasValidPosition;
        mobile->validPosition = c.validPosition;
        target->addPlugIn(mobile);
        auto moving = move(records().insert(target), c.approach, 2.0f);
        // Starting from the opposite of the expected answer makes the check fail if
        // getSecondPoint() leaves the flag untouched.
        bool valid = !c.expectedValid;
        moving->getSecondPoint(valid);
        EXPECT_EQ(valid, c.expectedValid);
        if (!c.expectedValid) {
            EXPECT_TRUE(bot.requests.empty());
            continue;
        }
        ASSERT_EQ(bot.requests.size(), 1u);
        EXPECT_EQ(Vec3(bot.requests[0].goal), Vec3(c.goal)) << "with its height";
        EXPECT_FLOAT_EQ(bot.requests[0].goalRadius, c.goalRadius);
    }
}

TEST_F(MoveToObject, ATargetOnInvalidGroundIsApproachedByATracedPoint) {
    struct Case {
        const char* what;
        bool traced;
        Pos2 end;
        bool expectedValid;
    };
    const Case cases[] = {
        {"traced 3 m off, within a = 5", true, Pos2(33.0f, 40.0f), true},
        {"traced 6 m off, beyond a", true, Pos2(36.0f, 40.0f), false},
        {"no trace", false, Pos2(0.0f, 0.0f), false},
    };
    for (const Case& c : cases) {
        bot = FakeMovingBot();
        bot.equipment = thing(Pos3(0.0f, 0.0f, 0.0f), 2);
        // The target made by thing() has no mobile part and thus no last valid position to fall
        // back on, which leaves the trace as the way to a goal.
        ground.invalid = {Pos2(30.0f, 40.0f)};
        ground.validTraceEnds = c.traced;
        ground.validTraceEnd = c.end;
        auto moving = move(thing(Pos3(30.0f, 7.0f, 40.0f)), 5.0f, 2.0f);
        bool valid = !c.expectedValid;
        moving->getSecondPoint(valid);
        EXPECT_EQ(valid, c.expectedValid) << c.what;
        if (c.expectedValid) {
            ASSERT_EQ(bot.requests.size(), 1u);
            // The trace ends in a Pos2 without a height, so the goal gets y = 0 and not the
            // target's 7.
            EXPECT_EQ(Vec3(bot.requests[0].goal), Vec3(c.end.x, 0.0f, c.end.y)) << c.what << ": at height 0";
        } else {
            EXPECT_TRUE(bot.requests.empty()) << c.what;
        }
    }
}

TEST_F(MoveToObject, ANearTargetSendsTheBotAway) {
    bot.equipment = thing(Pos3(10.0f, 0.0f, 10.0f), 1);
    // The target is 1 m from the bot over the ground, inside n = 3, although the 3 m of height
    // would make it about 3.16 m in space.
    const unsigned int target = thing(Pos3(11.0f, 3.0f, 10.0f));
    ground.traceEnds = true;
    // The bot stands at z = 10 and faces +z, so a = 6 behind it is z = 4. That point is about 6.1
    // m from the target, well outside n.
    ground.traceEnd = Pos2(10.0f, 4.0f);
    auto moving = move(target, 6.0f, 3.0f);
    ASSERT_EQ(bot.requests.size(), 1u);
    EXPECT_EQ(Vec3(bot.requests[0].goal), Vec3(10.0f, 0.0f, 4.0f)) << "the trace behind the bot, at height 0";
    ASSERT_FALSE(ground.traced.empty());
    EXPECT_EQ(ground.traced[0].to, Pos2(10.0f, 4.0f)) << "a = 6 behind a bot facing +z";

    bot = FakeMovingBot();
    bot.equipment = thing(Pos3(10.0f, 0.0f, 10.0f), 1);
    ground.traceEnd = Pos2(12.0f, 10.0f);  // within n of the target
    // With the trace rejected, the candidates decide. (13, 10) and (11, 11) are 2 m and 1 m from
    // the target, inside n = 3. (10, 16) is slightly farther from the target than (5, 10), about
    // 6.08 m against 6, yet (5, 10) wins because it lies exactly opposite the target as seen from
    // the bot. Distance alone would pick the wrong one.
    ground.strategic = {MapPos(13, 0, 10), MapPos(5, 0, 10), MapPos(10, 0, 16), MapPos(11, 0, 11)};
    auto away = move(target, 6.0f, 3.0f);
    ASSERT_EQ(bot.requests.size(), 1u);
    EXPECT_EQ(Vec3(bot.requests[0].goal), Vec3(5.0f, 0.0f, 10.0f)) << "the candidate straight away from the target";
}

TEST_F(MoveToObject, FailuresLeaveThePointInvalid) {
    const unsigned int target = thing(Pos3(10.0f, 0.0f, 10.0f));
    struct Case {
        const char* what;
        unsigned int equipment;
        unsigned int target;
    };
    // Each row breaks one precondition: free ground to retreat to, a vehicle class, a resolvable
    // vehicle, a resolvable target. The outcome is the same for all of them.
    const Case cases[] = {
        {"a bot on the target with no ground behind", thing(Pos3(10.0f, 0.0f, 10.0f), 1), target},
        {"equipment without a mobile part", thing(Pos3(0.0f, 0.0f, 0.0f)), target},
        {"equipment that does not resolve", 0u, target},
        {"a target that does not resolve", thing(Pos3(0.0f, 0.0f, 0.0f), 1), 0u},
    };
    for (const Case& c : cases) {
        bot = FakeMovingBot();
        bot.equipment = c.equipment;
        auto moving = move(c.target, 6.0f, 3.0f);
        bool valid = true;
        moving->getSecondPoint(valid);
        EXPECT_FALSE(valid) << c.what;
        EXPECT_TRUE(bot.requests.empty()) << c.what;
        // A move without a valid point reports failure from update() and leaves the bot's path
        // alone, so a caller can't mistake an old path for this move's.
        EXPECT_FALSE(moving->update(&bot, 0)) << c.what;
        EXPECT_EQ(bot.pathUpdates, 0) << c.what << ": the path is not touched";
    }
    // The near distance is the smaller of the minimum and a: 9 with a = 6 becomes 6, while 2 stays
    // 2.
    EXPECT_FLOAT_EQ(move(target, 6.0f, 9.0f)->getNearDistance(), 6.0f) << "a minimum above a is reduced";
    EXPECT_FLOAT_EQ(move(target, 6.0f, 2.0f)->getNearDistance(), 2.0f);
}

TEST_F(MoveToObject, ReplansOnTheRisingEdgeAndWhileTrueAtTheEndOfEachPath) {
    bot.equipment = thing(Pos3(0.0f, 0.0f, 0.0f), 2);
    auto* replan = new SwitchCondition(true);
    auto moving = move(thing(Pos3(30.0f, 0.0f, 40.0f)), 5.0f, 2.0f, replan, false);
    // The move is cast to BAPStatement before void*, because a base part may have another address
    // than the whole object and the comparison is by address.
    EXPECT_EQ(replan->getParent(), static_cast<void*>(static_cast<BAPStatement*>(moving.get())));
    // The condition is already true here, yet only the initial plan has been requested.
    ASSERT_EQ(bot.requests.size(), 1u);
    EXPECT_EQ(bot.requests[0].cache, 3);
    struct Step {
        bool condition, atEnd;
        size_t requests;
    };
    // The request counts are cumulative and the rows depend on their order. The third row reaches
    // the end of a path with the condition false, so nothing is planned; it also resets the edge,
    // which lets the fourth row replan in the middle of a path. The fifth keeps the condition true
    // and must wait for the end again.
    const Step steps[] = {
        {true, false, 1},  // true from the start: armed, waits for the end of the path
        {true, true, 2},   // at the end
        {false, true, 2},  // disarmed
        {true, false, 3},  // rising edge
        {true, false, 3},
        {true, true, 4},
    };
    for (const Step& s : steps) {
        replan->value = s.condition;
        bot.atEnd = s.atEnd;
        EXPECT_TRUE(moving->update(&bot, 0));
        EXPECT_EQ(bot.requests.size(), s.requests);
    }
}

}  // namespace
}  // namespace tarvos::test::plan
