// The ground moves: what the direct and the path-finding kinds hand the move entries (the point to steer to,
// whether it is valid, how close counts as arrived), the path set-up their constructors start, the exact
// goal at the end of a path with goal radius 0, the boxes, and that their own execute cannot carry out a move.
#include "core/Random.h"
#include "game/ai/plan/BAPAMoveToDirect.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/world/AIObjectMobile.h"
#include "tests/fakes/FakeBotMoves.h"
#include "tests/game/ai/plan/PlanTest.h"
#include "tests/game/ai/world/AIWorldTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test::plan {
namespace {

using quor::tal2::Pos2;
using quor::tal2::Pos3;

// Notes its own deletion.
struct DyingCondition : BAPCondition {
    // The flag belongs to the test and must outlive the condition, since the destructor writes to
    // it.
    explicit DyingCondition(bool& gone) : gone(gone) {}
    ~DyingCondition() override { gone = true; }
    bool evaluate(Bot*) override { return false; }
    int getConditionType() const override { return 98; }
    bool& gone;
};

class GroundMoves : public AIWorldTest {
protected:
    // A move draws from this shared generator when it is built. The fixed seed makes those draws
    // repeatable, and the pose test at the end replays them with a generator of its own.
    GroundMoves() { quor::tal2::Rand.setSeed(99); }
    // Builds a path-finding move with fixed speeds, controls 0x30 and behaviour 12, so a test
    // varies just the goal, its radius and the cache flag. The move takes over the break condition
    // created here. Building it already sends a path request to the bot.
    std::unique_ptr<BAPAMoveToFinding> finding(const Pos3& goal, float goalRadius, bool cacheFlag = false) {
        return std::make_unique<BAPAMoveToFinding>(&bot, goal, 4.0f, 5.0f, new BAPConFalse(), 0x30u, 12, cacheFlag,
            goalRadius);
    }
    // A record of side 1 whose mobile part's template names the vehicle class.
    unsigned int vehicleOfClass(int vehicleClass) {
        // The template is kept by make because the mobile part holds a pointer to it.
        FakeMobileTemplate& mobile = make<FakeMobileTemplate>();
        mobile.vehicle = vehicleClass;
        AIObject* ai = aiObject(make<FakeAITemplate>(), worldObject(Pos3(3.0f, 0.0f, 4.0f)), 1);
        ai->addPlugIn(new quor::gw::ai::AIObjectMobile(ai, &mobile));
        // The mobile part is added before init, and the handle of side 1 is asked for afterwards.
        ai->init();
        return ai->getInformation(1);
    }
    FakeMovingBot bot;
};

TEST_F(GroundMoves, FindingSteersToTheCellAndToTheExactGoalOnlyForGoalRadiusZero) {
    struct Case {
        const char* what;
        float goalRadius;
        bool atEnd;
        Pos2 desiredGoal;
        Pos2 expected;
    };
    // The exact goal needs three things together: radius 0, the end of the path, and a desired
    // goal inside the current cell. Goal (10.7, 20.3) lies in cell (10, 20), so it replaces the
    // cell's point; (11.2, 20.3) lies in cell 11, so the point stays (10, 20).
    const Case cases[] = {
        {"radius 0 at the end, goal in the cell", 0.0f, true, Pos2(10.7f, 20.3f), Pos2(10.7f, 20.3f)},
        {"radius 0.5 at the end", 0.5f, true, Pos2(10.7f, 20.3f), Pos2(10.0f, 20.0f)},
        {"radius 0 before the end", 0.0f, false, Pos2(10.7f, 20.3f), Pos2(10.0f, 20.0f)},
        {"radius 0, goal in another cell", 0.0f, true, Pos2(11.2f, 20.3f), Pos2(10.0f, 20.0f)},
        {"negative radius: its magnitude counts", -0.5f, true, Pos2(10.7f, 20.3f), Pos2(10.0f, 20.0f)},
        {"negative zero is zero", -0.0f, true, Pos2(10.7f, 20.3f), Pos2(10.7f, 20.3f)},
    };
    for (const Case& c : cases) {
        // Assigning a new bot clears the requests of the pass before, so the count of 1 below
        // holds in each pass. The address stays the same, which matters because moves are built
        // with &bot.
        bot = FakeMovingBot();
        // Differs from the cell set before update, so the test can tell the point the constructor
        // took from the one update takes. The cell's first and third values become the point: (3,
        // 0, 4) gives (3, 4).
        bot.cell = MapPos(3, 0, 4);
        auto move = finding(Pos3(10.7f, 2.0f, 20.3f), c.goalRadius);
        ASSERT_EQ(bot.requests.size(), 1u) << c.what;
        // The sign is kept in the request, although the choice of the exact goal goes by the
        // magnitude: -0.5 acts like 0.5 there.
        EXPECT_FLOAT_EQ(bot.requests[0].goalRadius, c.goalRadius) << c.what << ": passed with its sign";
        bool valid = false;
        const Pos2* point = move->getSecondPoint(valid);
        EXPECT_TRUE(valid);
        EXPECT_EQ(*point, Pos2(3.0f, 4.0f)) << c.what << ": the first cell, from the constructor";

        bot.cell = MapPos(10, 0, 20);
        bot.atEnd = c.atEnd;
        bot.desiredGoal = c.desiredGoal;
        EXPECT_TRUE(move->update(&bot, 0));
        point = move->getSecondPoint(valid);
        EXPECT_TRUE(valid) << c.what;
        EXPECT_FLOAT_EQ(point->x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(point->y, c.expected.y) << c.what;
    }
}

TEST_F(GroundMoves, FindingSetsUpThePathAndFollowsIt) {
    auto move = finding(Pos3(1.0f, 2.0f, 3.0f), 2.0f, true);
    ASSERT_EQ(bot.requests.size(), 1u);
    EXPECT_EQ(Vec3(bot.requests[0].goal), Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(bot.requests[0].cache, 0) << "the cache flag picks cache 0";
    // This second move is a temporary, deleted at the end of the statement. Its request stays in
    // the bot's list as entry 1, which the next line reads.
    EXPECT_EQ(finding(Pos3(1.0f, 2.0f, 3.0f), 2.0f, false)->getId(), BAPSTMoveTo);
    EXPECT_EQ(bot.requests[1].cache, 1);
    EXPECT_FLOAT_EQ(move->getMaxPointRemovalDistance(), 1.5f) << "the bot's";
    EXPECT_TRUE(move->usesPathfinding());
    EXPECT_FALSE(move->getIsEmergencyMove());
    EXPECT_EQ(move->getControls(), 0x30u);
    EXPECT_EQ(move->getBehaviourId(), 12);
    EXPECT_FLOAT_EQ(move->getLastSpeed(), 0.0f);
    EXPECT_EQ(move->getLastHeading(), Pos2(1.0f, 0.0f));
    EXPECT_EQ(move->getStatus(), 0);

    const int updatesBefore = bot.pathUpdates;
    bot.updateAnswer = false;
    EXPECT_FALSE(move->update(&bot, 7)) << "the bot's updatePath answer";
    // Counted against the number before the call, so the check does not depend on how many updates
    // the constructor made.
    EXPECT_EQ(bot.pathUpdates, updatesBefore + 1);

    // updateAnswer is still false from above. The validity of the point thus follows whether the
    // path was lost, not what update returns.
    bot.pathLost = true;
    move->update(&bot, 0);
    // Starts as true so that the false must have been written by getSecondPoint. The later check
    // works the other way round, as valid is false by then.
    bool valid = true;
    move->getSecondPoint(valid);
    EXPECT_FALSE(valid) << "the path was lost";
    bot.pathLost = false;
    move->update(&bot, 0);
    move->getSecondPoint(valid);
    EXPECT_TRUE(valid) << "a found path makes the point usable again";
}

TEST_F(GroundMoves, FindingWhosePathCannotStartIsInvalid) {
    // Must be set before the move is built, because the constructor is what starts the path.
    bot.pathStarts = false;
    auto move = finding(Pos3(5.0f, 0.0f, 5.0f), 1.0f);
    bool valid = true;
    move->getSecondPoint(valid);
    EXPECT_FALSE(valid);
    EXPECT_EQ(bot.cellsAsked, 0) << "no cell is taken from a path that did not start";

    // Here the path starts but yields no cell, a different route to the same invalid point as
    // above.
    bot.pathStarts = true;
    bot.pathLost = true;
    auto lost = finding(Pos3(5.0f, 0.0f, 5.0f), 1.0f);
    lost->getSecondPoint(valid);
    EXPECT_FALSE(valid) << "a path without a first cell";
}

TEST_F(GroundMoves, FindingFirstPointAndBoxStayZero) {
    FakeBoxPathfinding paths;
    // The bot gets a real vehicle class, so the zero box below is not due to missing equipment. A
    // direct move with such equipment does ask for a box.
    bot.equipment = vehicleOfClass(2);
    auto move = finding(Pos3(50.0f, 0.0f, 60.0f), 1.0f);
    move->update(&bot, 0);
    // Preset to values other than zero, so the zeros expected below show that the call wrote them.
    Pos2 boxA(7.0f, 7.0f), boxB(8.0f, 8.0f);
    EXPECT_EQ(*move->getFirstPointAndBox(boxA, boxB, &bot), Pos2(0.0f, 0.0f));
    EXPECT_EQ(boxA, Pos2(0.0f, 0.0f));
    EXPECT_EQ(boxB, Pos2(0.0f, 0.0f));
    EXPECT_EQ(*move->getFirstPoint(), Pos2(0.0f, 0.0f));
    EXPECT_TRUE(paths.vehicles.empty());
}

TEST_F(GroundMoves, DirectGoesStraightToTheGoal) {
    // The height 9 is dropped: the goal (5, 9, -6) becomes the ground point (5, -6).
    auto move =
        std::make_unique<BAPAMoveToDirect>(&bot, Pos3(5.0f, 9.0f, -6.0f), 3.0f, 4.0f, new BAPConFalse(), 0x4u, 8, true);
    bool valid = false;
    EXPECT_EQ(*move->getSecondPoint(valid), Pos2(5.0f, -6.0f));
    EXPECT_TRUE(valid);
    EXPECT_EQ(*move->getFirstPoint(), Pos2(5.0f, -6.0f));
    EXPECT_FLOAT_EQ(move->getMaxPointRemovalDistance(), 0.1f);
    EXPECT_TRUE(move->getIsEmergencyMove());
    EXPECT_FALSE(move->usesPathfinding());
    // A direct move has no path to refresh, so update gives false even though its point is valid.
    // Callers can't read this answer as a lost goal.
    EXPECT_FALSE(move->update(&bot, 0));
    EXPECT_EQ(bot.requests.size(), 0u) << "no path finding";
    EXPECT_FLOAT_EQ(move->getSpeed1(), 3.0f);
    EXPECT_FLOAT_EQ(move->getSpeed2(), 4.0f);
    EXPECT_FALSE(BAPAMoveToDirect(&bot, Pos3(0, 0, 0), 1, 1, new BAPConFalse(), 0, 8, false).getIsEmergencyMove());
}

TEST_F(GroundMoves, DirectBoxIsThePathFindingBoxOfTheBotsVehicleClass) {
    FakeBoxPathfinding paths;
    BAPAMoveToDirect move(&bot, Pos3(5.0f, 9.0f, -6.0f), 3.0f, 4.0f, new BAPConFalse(), 0, 8, false);
    // The preset corners show whether the box was written. When no vehicle class can be found they
    // must keep these values, so a caller has to fill them before the call.
    Pos2 boxA(7.0f, 7.0f), boxB(8.0f, 8.0f);

    bot.equipment = 0;
    EXPECT_EQ(*move.getFirstPointAndBox(boxA, boxB, &bot), Pos2(5.0f, -6.0f));
    EXPECT_EQ(boxA, Pos2(7.0f, 7.0f)) << "no equipment: no vehicle class, the box is untouched";
    EXPECT_EQ(boxB, Pos2(8.0f, 8.0f));

    // This record resolves but has no mobile part, and so no template to name a class. The
    // assertion below makes sure the case is not just the missing-equipment one again.
    bot.equipment = aiObject(make<FakeAITemplate>(), worldObject(), 1)->getInformation(1);
    ASSERT_NE(record(bot.equipment), nullptr);
    move.getFirstPointAndBox(boxA, boxB, &bot);
    EXPECT_EQ(boxA, Pos2(7.0f, 7.0f)) << "equipment without a mobile part";
    EXPECT_TRUE(paths.vehicles.empty());

    bot.equipment = vehicleOfClass(3);
    move.getFirstPointAndBox(boxA, boxB, &bot);
    ASSERT_EQ(paths.vehicles.size(), 1u);
    EXPECT_EQ(paths.vehicles[0], 3);
    // The fake's box reaches 8 to each side of the first point (5, -6): 5 - 8 = -3 and -6 - 8 =
    // -14 for one corner, 5 + 8 = 13 and -6 + 8 = 2 for the other.
    EXPECT_EQ(boxA, Pos2(-3.0f, -14.0f));
    EXPECT_EQ(boxB, Pos2(13.0f, 2.0f));
}

TEST_F(GroundMoves, OwnExecuteCannotCarryOutAMoveAndTheBreakConditionIsOwned) {
    bool directGone = false, findingGone = false;
    auto* direct = new BAPAMoveToDirect(&bot, Pos3(0, 0, 0), 1, 1, new DyingCondition(directGone), 0, 3, false);
    auto* path = new BAPAMoveToFinding(&bot, Pos3(0, 0, 0), 1, 1, new DyingCondition(findingGone), 0, 3, false, 1);
    for (BAPAMoveTo* move : {static_cast<BAPAMoveTo*>(direct), static_cast<BAPAMoveTo*>(path)}) {
        // Both flags start at the opposite of what is expected, so execute must write them. It
        // ends at once with a failure instead of leaving the move running.
        bool ok = true, finished = false;
        EXPECT_FALSE(move->execute(&bot, ok, finished));
        EXPECT_FALSE(ok);
        EXPECT_TRUE(finished);
        EXPECT_EQ(move->getId(), BAPSTMoveTo);
        EXPECT_FALSE(move->hasDefault());
        // A move has more than one base class, and a pointer to it can change its address when
        // converted. Going through BAPStatement first compares the address the condition holds as
        // its parent.
        EXPECT_EQ(move->getBreakCondition()->getParent(), static_cast<void*>(static_cast<BAPStatement*>(move)));
    }
    // Deleting through the BotScript base checks that destruction from there reaches the move's
    // own part and its break condition.
    BotScript* roots[] = {direct, path};
    for (BotScript* root : roots)
        delete root;
    EXPECT_TRUE(directGone);
    EXPECT_TRUE(findingGone);
}

TEST_F(GroundMoves, ThePoseComponentIsThatOfAMove) {
    // A second generator with the fixture's seed gives the same numbers without using up draws of
    // the shared one. The order of the two draws matters, and nothing may draw from Rand before
    // the move below is built.
    quor::tal2::Random same;
    same.setSeed(99);
    const float base = 1.0f + 14.0f * same.getUniform();
    // For example, draws of 0.5 and 0.2 give a base of 1 + 14 * 0.5 = 8 and a threshold of 8 + 5 *
    // 8 * 0.2 = 16.
    const float scaled = base + 5.0f * base * same.getUniform();
    BAPAMoveToDirect move(&bot, Pos3(0, 0, 0), 1, 1, new BAPConFalse(), 0, 3, false);
    BAPAComponentSoldierPose& pose = move;
    EXPECT_FLOAT_EQ(pose.getFireObjectsThreshold(), scaled);
    EXPECT_EQ(pose.getNormalPose(), SPStanding);
    EXPECT_EQ(pose.getIncommingFirePose(), SPLying);
    EXPECT_EQ(pose.getDangerPose(), SPCrouching);
    EXPECT_FLOAT_EQ(pose.getControlThreshold(), 0.0f);
    EXPECT_FLOAT_EQ(pose.getTimeDuration(), 10.0f);
}

}  // namespace
}  // namespace tarvos::test::plan
