// The aircraft statements: their own execute only stands by, the moves start from the aircraft's axes (or a
// fixed set without an aircraft), a course taken from the aircraft is taken once, the move towards an object
// follows where it is believed to be, and the roll keeps the aircraft's start.
#include "game/ai/plan/BAPAMoveTo3d.h"
#include "game/ai/plan/BAPAMoveTo3dDirection.h"
#include "game/ai/plan/BAPAMoveTo3dObject.h"
#include "game/ai/plan/BAPARoll3d.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/plan/AircraftWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tarvos::test::aircraft_moves {
namespace {

using namespace quor::gw::ai;

// The aircraft statements are built and executed against a small world of placed aircraft, and the
// tests read back what they took from it. Some values are captured in the constructor, such as the
// axes and the roll's start. A derived course is instead filled in by the first execute that finds
// an aircraft, and the object move works out its point when asked. The bot's equipment handle
// decides which aircraft is read, with 0 meaning none.
class AircraftMoves : public AircraftWorld {
protected:
    // This constructor gets a distance and a height instead of a position and a direction, which
    // leaves the course pending until execute can read the aircraft.
    std::unique_ptr<BAPAMoveTo3dDirection> derived(float distance, float height) {
        return std::make_unique<BAPAMoveTo3dDirection>(distance, 1.0f, 2.0f, new BAPConFalse(), 0x9u, height, 4);
    }
};

TEST_F(AircraftMoves, TheirOwnExecuteOnlyStandsBy) {
    aircraft(placed(Pos3(0, 50, 0)));
    const Pos3 p(1, 2, 3);
    const Vec3 d(1, 0, 0);
    struct Case {
        const char* what;
        // The statements are made inside the loop, one at a time, and a unique_ptr there takes
        // ownership. The lambdas hold p, d and the bot by reference, all of which outlive the
        // table.
        std::function<BAPStatement*()> make;
        BAPStatementType type;
    };
    const Case cases[] = {
        {"to a point", [&] { return new BAPAMoveTo3d(&bot, p, p, 1, 2, new BAPConFalse(), 0x9u, 30, 4); }, BAPSTMoveTo},
        {"along a fixed course", [&] { return new BAPAMoveTo3dDirection(p, 1, 2, d, new BAPConFalse(), 0x9u, 30, 4); },
            BAPSTMoveToDirection},
        {"along a taken course", [&] { return new BAPAMoveTo3dDirection(50, 1, 2, new BAPConFalse(), 0x9u, 30, 4); },
            BAPSTMoveToDirection},
        {"to an object",
            [&] { return new BAPAMoveTo3dObject(bot.equipment, 10, 2, 30, 40, new BAPConFalse(), 0x9u, 4); },
            BAPSTMoveToObject},
        {"the roll", [&] { return new BAPARoll3d(&bot, 1, 1, 2, new BAPConFalse(), 0x9u, 5, 4); }, BAPSTRoll3d},
    };
    for (const Case& c : cases) {
        std::unique_ptr<BAPStatement> statement(c.make());
        ASSERT_NE(statement, nullptr) << c.what;
        // The flags start with the opposite of the expected values to show that execute writes
        // both.
        bool ok = true, finished = false;
        EXPECT_FALSE(statement->execute(&bot, ok, finished)) << c.what;
        EXPECT_FALSE(ok) << c.what;
        EXPECT_TRUE(finished) << c.what;
        EXPECT_EQ(statement->getId(), c.type) << c.what;
        EXPECT_FALSE(statement->hasDefault()) << c.what;
        EXPECT_EQ(statement->getControls(), 0x9u) << c.what;
        EXPECT_EQ(statement->getBehaviourId(), 4) << c.what;
    }
}

TEST_F(AircraftMoves, TheMoveToAPointStartsFromTheAircraftsAxes) {
    aircraft(placed(Pos3(5, 50, 6), Vec3(1, 0, 0)));
    BAPAMoveTo3d flying(&bot, Pos3(100, 20, 300), Pos3(9, 9, 9), 1, 2, new BAPConFalse(), 0, 30, 4);
    EXPECT_EQ(Vec3(flying.getFirstPoint()), Vec3(100, 20, 300));
    EXPECT_EQ(flying.getPreviousAxes().forward, Vec3(1, 0, 0));
    EXPECT_EQ(flying.getPreviousAxes().up, Vec3(0, 1, 0));
    // Right is up cross forward: (0, 1, 0) x (1, 0, 0) = (0, 0, -1).
    EXPECT_EQ(flying.getPreviousAxes().right, Vec3(0, 0, -1));
    // The previous height starts at zero and is not taken from the aircraft, which is at 50.
    EXPECT_FLOAT_EQ(flying.getPreviousHeight(), 0.0f);
    EXPECT_FLOAT_EQ(flying.getHeightMargin(), 30.0f);

    // The fixed set has the same forward and up as the aircraft above but the opposite right, so
    // the right axis is what tells the two sources apart.
    bot.equipment = 0;
    BAPAMoveTo3d grounded(&bot, Pos3(100, 20, 300), Pos3(9, 9, 9), 1, 2, new BAPConFalse(), 0, 30, 4);
    EXPECT_EQ(grounded.getPreviousAxes().forward, Vec3(1, 0, 0)) << "no aircraft: the fixed set";
    EXPECT_EQ(grounded.getPreviousAxes().up, Vec3(0, 1, 0));
    EXPECT_EQ(grounded.getPreviousAxes().right, Vec3(0, 0, 1));
}

TEST_F(AircraftMoves, ACourseTakenFromTheAircraftIsTakenOnce) {
    aircraft(placed(Pos3(10, 50, 20), Vec3(0.6f, 0, 0.8f)));
    auto course = derived(100, 300);
    EXPECT_TRUE(course->isCoursePending());
    bool ok, finished;
    course->execute(&bot, ok, finished);
    EXPECT_FALSE(course->isCoursePending());
    // From (10, 50, 20) the heading (0.6, 0, 0.8) times 100 adds 60 to x and 80 to z. The height
    // of 300 replaces the aircraft's 50 and is not added to it.
    EXPECT_EQ(Vec3(course->getPosition()), Vec3(70, 300, 100)) << "100 ahead, at the absolute height";
    EXPECT_EQ(course->getDirection(), Vec3(0.6f, 0, 0.8f));

    // The aircraft is moved and turned round, so taking the course a second time would give
    // another position and direction.
    objectOf(0)->setAbsoluteTransformation(placed(Pos3(-40, 80, 0), Vec3(-1, 0, 0)));
    course->execute(&bot, ok, finished);
    EXPECT_EQ(Vec3(course->getPosition()), Vec3(70, 300, 100)) << "kept although the aircraft turned";
    EXPECT_EQ(course->getDirection(), Vec3(0.6f, 0, 0.8f));

    auto fixed =
        std::make_unique<BAPAMoveTo3dDirection>(Pos3(1, 2, 3), 1, 2, Vec3(0, 0, -1), new BAPConFalse(), 0, 300, 4);
    fixed->execute(&bot, ok, finished);
    // The height of 300 passed to this constructor does not touch the given position either: y
    // stays 2.
    EXPECT_EQ(Vec3(fixed->getPosition()), Vec3(1, 2, 3)) << "a fixed course is never taken from the aircraft";
    EXPECT_EQ(fixed->getDirection(), Vec3(0, 0, -1));
}

// The forward axis is flattened to the ground plane and brought back to length one: (0.6, 0.8, 0)
// becomes (0.6, 0, 0) and then (1, 0, 0). Straight up or down nothing is left to scale, and the
// direction is zero instead of NaN, so users of it must allow for a zero vector.
TEST_F(AircraftMoves, TheTakenDirectionIsTheHorizontalHeading) {
    struct Case {
        const char* what;
        Vec3 forward, up, direction;
    };
    const Case cases[] = {
        {"straight up", Vec3(0, 1, 0), Vec3(0, 0, -1), Vec3(0, 0, 0)},
        {"straight down", Vec3(0, -1, 0), Vec3(0, 0, 1), Vec3(0, 0, 0)},
        {"climbing", Vec3(0.6f, 0.8f, 0), Vec3(-0.8f, 0.6f, 0), Vec3(1, 0, 0)},
    };
    for (const Case& c : cases) {
        // The bot is switched to a new aircraft for each case, while those of earlier cases stay
        // in the world.
        bot.equipment = aircraft(placed(Pos3(10, 50, 20), c.forward, c.up));
        auto course = derived(100, 300);
        bool ok, finished;
        course->execute(&bot, ok, finished);
        EXPECT_NEAR(course->getDirection().x, c.direction.x, 1e-6f) << c.what;
        EXPECT_EQ(course->getDirection().y, 0.0f) << c.what;
        EXPECT_NEAR(course->getDirection().z, c.direction.z, 1e-6f) << c.what;
    }
}

TEST_F(AircraftMoves, WithoutAnAircraftTheCourseStaysPending) {
    auto course = derived(100, 300);
    bool ok, finished;
    // Executing without an aircraft does not use up the course. It stays pending with position and
    // direction at zero, so a later execute can still take it.
    course->execute(&bot, ok, finished);
    EXPECT_TRUE(course->isCoursePending());
    EXPECT_EQ(course->getDirection(), Vec3(0, 0, 0));
    EXPECT_EQ(Vec3(course->getPosition()), Vec3(0, 0, 0));
    EXPECT_EQ(course->getPreviousAxes().forward, Vec3(1, 0, 0));
    EXPECT_EQ(course->getPreviousAxes().right, Vec3(0, 0, 1));

    aircraft(placed(Pos3(0, 50, 0), Vec3(0, 0, 1)));
    course->execute(&bot, ok, finished);
    EXPECT_FALSE(course->isCoursePending()) << "taken once the bot flies something";
    // The new aircraft faces +z from the origin, so 100 ahead is z = 100, again at the absolute
    // height of 300.
    EXPECT_EQ(Vec3(course->getPosition()), Vec3(0, 300, 100));
}

TEST_F(AircraftMoves, TheObjectMoveFollowsWhereItsTargetIsBelievedToBe) {
    aircraft(placed(Pos3(0, 50, 0)));
    // Another side's record of a moving aircraft, refreshed at 10 and perceived at 12: at 12 it is believed
    // 2 s further on.
    const unsigned int moving = aircraft(placed(Pos3(100, 50, 0)), Vec3(10, 0, 0));
    const unsigned int seen = record(moving)->getObject()->getInformation(2);
    record(seen)->setTime(10.0f);
    record(seen)->setTime(12.0f);
    // The clock is set to the time of perception, so that the estimate covers just the two seconds
    // since the refresh: 100 + 10 x 2 = 120.
    timer.gameTime = 12.0f;
    BAPAMoveTo3dObject chasing(seen, 10, 2, 30, 40, new BAPConFalse(), 0, 4);
    EXPECT_TRUE(chasing.isTargetMobile());
    EXPECT_EQ(Vec3(chasing.getFirstPoint()), Vec3(120, 50, 0)) << "position + speed x 2 s x security 1";
    EXPECT_EQ(Vec3(record(seen)->getPosition()), Vec3(100, 50, 0)) << "the estimate leads the record";

    // Without a mobile view it follows the record's position.
    const unsigned int still = aircraft(placed(Pos3(-30, 60, 5)), Vec3(), Vec3(), 1u << ITAir, false);
    BAPAMoveTo3dObject towards(still, 10, 2, 30, 40, new BAPConFalse(), 0, 4);
    EXPECT_FALSE(towards.isTargetMobile());
    EXPECT_EQ(Vec3(towards.getFirstPoint()), Vec3(-30, 60, 5));
    // Index 2 is the third aircraft made in this test. The statement is not rebuilt after the
    // move, so getFirstPoint has to look the position up again.
    objectOf(2)->setAbsolutePosition(Pos3(-20, 60, 5));
    EXPECT_EQ(Vec3(towards.getFirstPoint()), Vec3(-20, 60, 5));

    // A target gone keeps the last point; one never resolved starts at the origin.
    destroy(record(still)->getObject());
    EXPECT_EQ(Vec3(towards.getFirstPoint()), Vec3(-20, 60, 5));
    BAPAMoveTo3dObject nowhere(0, 10, 2, 30, 40, new BAPConFalse(), 0, 4);
    EXPECT_EQ(Vec3(nowhere.getFirstPoint()), Vec3(0, 0, 0));
    EXPECT_FALSE(nowhere.isTargetMobile());
}

// The start facing is the flattened heading, so (0, 0.6, 0.8) gives (0, 0, 1), whereas the start
// up is kept with its tilt. The clearance takes the vertical speed into account: 50 m up with -20
// m/s leaves 30.
TEST_F(AircraftMoves, TheRollKeepsTheAircraftsStart) {
    struct Case {
        const char* what;
        bool flying, mobile;
        Vec3 facing, up;
        float clearance;
    };
    const Case cases[] = {
        {"climbing and sinking 20 m along its speed", true, true, Vec3(0, 0, 1), Vec3(0, 0.8f, -0.6f), 30.0f},
        {"without a mobile view", true, false, Vec3(0, 0, 1), Vec3(0, 0.8f, -0.6f), 0.0f},
        {"without an aircraft", false, false, Vec3(1, 0, 0), Vec3(0, 1, 0), 0.0f},
    };
    for (const Case& c : cases) {
        // The fourth argument of aircraft() is the speed's carrier only when c.mobile is set; with
        // equipment 0 the roll falls back to facing +x with up along +y.
        bot.equipment = c.flying ? aircraft(placed(Pos3(0, 50, 0), Vec3(0, 0.6f, 0.8f), Vec3(0, 0.8f, -0.6f)),
                                       Vec3(0, -20, 0), Vec3(), 1u << ITAir, c.mobile)
                                 : 0;
        BAPARoll3d roll(&bot, 2, 1, 2, new BAPConFalse(), 0, 7, 4);
        EXPECT_NEAR(roll.getStartFacing().x, c.facing.x, 1e-6f) << c.what;
        EXPECT_EQ(roll.getStartFacing().y, 0.0f) << c.what;
        EXPECT_NEAR(roll.getStartFacing().z, c.facing.z, 1e-6f) << c.what;
        EXPECT_EQ(roll.getStartUp(), c.up) << c.what;
        EXPECT_FLOAT_EQ(roll.getStartClearance(), c.clearance) << c.what;
        EXPECT_EQ(roll.getRollMode(), 2) << c.what;
        EXPECT_FLOAT_EQ(roll.getFirstValue(), 1.0f) << c.what;
        EXPECT_FLOAT_EQ(roll.getSecondValue(), 2.0f) << c.what;
    }
}

}  // namespace
}  // namespace tarvos::test::aircraft_moves
