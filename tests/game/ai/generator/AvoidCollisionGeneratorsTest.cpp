// The avoid-collision generators over moving vehicles: what an uninitiated bot and a missing obstacle leave,
// a fresh plan on every call, the ground vehicle's ray off its heading into the free box, the aircraft's
// evasion point with its goal height, the soldier's moves by where the evasion point and the backing point
// lie, and a pool at its limit.
#include "game/ai/generator/BBPAvoidCollision2d.h"
#include "game/ai/generator/BBPAvoidCollision3d.h"
#include "game/ai/generator/BBPAvoidCollisionInfantery.h"
#include "game/ai/plan/BAPAMoveTo3d.h"
#include "game/ai/plan/BAPAMoveToDirect.h"
#include "game/ai/plan/BAPASoldierPose.h"
#include "game/ai/plan/BAPBoleanOp.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPConObjectState.h"
#include "game/ai/plan/BAPConPosition.h"
#include "game/ai/plan/BAPConTime.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/game/ai/behaviour/MoverWorld.h"
#include "tests/game/ai/generator/PlanDescription.h"
#include "tests/game/ai/generator/FullPool.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tarvos::test::avoid_generators {
namespace {

using namespace quor::gw::ai;
using quor::gw::ai::MemoryPool;
using quor::tal2::Pos2;
using quor::tal2::Pos3;
using quor::tal2::Vec2;
using quor::tal2::Vec3;

// Unscoped on purpose of use: the value converts to a number, so failure messages print 0, 1 or 2
// for the kind.
enum Kind { Ground, Air, Foot };

// The id 6 given to each generator is the one that a finished plan must carry at its root.
std::unique_ptr<BBPAvoidCollision> generatorOf(Kind kind) {
    if (kind == Ground)
        return std::make_unique<BBPAvoidCollision2d>(6);
    if (kind == Air)
        return std::make_unique<BBPAvoidCollision3d>(6);
    return std::make_unique<BBPAvoidCollisionInfantery>(6);
}

class AvoidGenerators : public MoverWorld {
protected:
    // The bot's vehicle at the position, moving along v; the obstacle where the test puts it.
    void ownAt(const Pos3& at, const Vec3& v, const Vec2& facing = Vec2(0.0f, 1.0f)) {
        Setup own;
        own.at = at;
        own.velocity = v;
        own.facing = facing;
        // The qualified name is needed because the local variable own hides the method of the same
        // name.
        MoverWorld::own(own);
    }
    unsigned int obstacle(const Pos3& at, const Vec3& v = Vec3(0.0f, 0.0f, 0.0f), bool mobile = true) {
        Setup other;
        other.at = at;
        other.velocity = v;
        // Without AIOFMobile the obstacle still has a place in the world but no mobile view for a
        // generator to read its motion from.
        other.parts = mobile ? std::vector<int>{AIOFPhysical, AIOFMobile} : std::vector<int>{AIOFPhysical};
        return mover(other);
    }
    // The plan for the obstacle with the time of contact, as text; the plan is deleted.
    std::string planFor(BBPAvoidCollision& generator, unsigned int handle, float time = 2.0f) {
        // Both vectors are zero whatever the obstacle does, so differences between the expected
        // plans come from the positions and velocities in the world, found through the handle.
        generator.init(&bot, Vec3(0.0f, 0.0f, 0.0f), handle, Vec3(0.0f, 0.0f, 0.0f), time);
        BotScript* root = generator.createPlan(&bot);
        const std::string text = describePlan(root);
        // createPlan does not hand the plan to the bot, so it has to be deleted here.
        delete root;
        return text;
    }
};

TEST_F(AvoidGenerators, AnUninitiatedBotGetsNoPlanAndLosesItsOwnAndItsPlanState) {
    for (Kind kind : {Ground, Air, Foot}) {
        auto generator = generatorOf(kind);
        // The plan and the variable are put there so that the checks below can see them go.
        // Neither ownAt nor init is called, which leaves the bot uninitiated.
        bot.givePlan(new BAPCombinerSerial(6));
        bot.context.createVariable<int>(3);
        // The bot is shared by the three kinds, so the count is compared with its value before the
        // call.
        const int clears = bot.debugger.clears;
        EXPECT_EQ(generator->createPlan(&bot), nullptr) << kind;
        EXPECT_EQ(bot.getPlan(), nullptr) << kind;
        EXPECT_TRUE(bot.context.getVariables().empty()) << kind;
        EXPECT_EQ(bot.debugger.clears, clears + 1) << kind;
    }
}

TEST_F(AvoidGenerators, AnInitiatedBotGetsAFreshPlanOnEveryCallAndTheOldOneGoesFirst) {
    ownAt(Pos3(0.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 10.0f));
    const unsigned int other = obstacle(Pos3(20.0f, 0.0f, 20.0f));
    for (Kind kind : {Ground, Air, Foot}) {
        auto generator = generatorOf(kind);
        generator->init(&bot, Vec3(1.0f, 0.0f, 1.0f), other, Vec3(0.0f, 0.0f, -10.0f), 2.0f);
        EXPECT_EQ(generator->getObstacle(&bot), other);
        EXPECT_FLOAT_EQ(generator->getTimeOfContact(&bot), 2.0f);
        BotScript* first = generator->createPlan(&bot);
        ASSERT_NE(first, nullptr) << kind;
        // The root's parent is the generator itself, which ties the plan to the generator that
        // made it.
        EXPECT_EQ(first->getParent(), static_cast<void*>(generator.get())) << kind;
        EXPECT_EQ(BBPPattern::rootBehaviourId(first), 6) << kind;
        // The bot now owns the first plan. The next createPlan has to delete it, so the test must
        // not touch the pointer again.
        bot.givePlan(first);
        const int destroyed = BAPStatement::destroys;
        BotScript* second = generator->createPlan(&bot);
        EXPECT_NE(second, nullptr) << kind;
        EXPECT_GE(BAPStatement::destroys - destroyed, 1) << kind << ": the first plan is deleted";
        // The new plan is handed to the caller, not to the bot, which is why the test deletes it
        // below.
        EXPECT_EQ(bot.getPlan(), nullptr) << kind;
        EXPECT_TRUE(generator->isInitiated(&bot)) << kind << ": createPlan leaves the flag";
        EXPECT_EQ(bot.controlResets, 0) << kind;
        delete second;
    }
}

TEST_F(AvoidGenerators, WhatCannotBePlannedGivesNoPlanAndTheOldPlanIsGone) {
    struct Case {
        const char* what;
        Kind kind;
        // Runs after the usual set-up and spoils one thing, then returns the obstacle's handle.
        std::function<unsigned int()> arrange;
    };
    const Case cases[] = {
        {"an obstacle gone", Foot,
            [this] {
                const unsigned int gone = obstacle(Pos3(20.0f, 0.0f, 20.0f));
                // The handle is taken first and outlives the object, so the generator is given one
                // that no longer leads anywhere.
                destroy(aiOf(gone));
                return gone;
            }},
        {"a ground obstacle without a mobile view", Ground,
            [this] { return obstacle(Pos3(20.0f, 0.0f, 20.0f), Vec3(0.0f, 0.0f, 0.0f), false); }},
        {"a ground vehicle off its path map", Ground,
            [this] {
                pathfinding.answers = false;
                return obstacle(Pos3(20.0f, 0.0f, 20.0f));
            }},
        {"a ray that leaves no box", Ground,
            [this] {
                // The vehicle at the origin heads along x = 0, while this box starts at x = 10, so
                // the ray does not meet it.
                pathfinding.low = Pos2(10.0f, 10.0f);
                pathfinding.high = Pos2(20.0f, 20.0f);
                return obstacle(Pos3(20.0f, 0.0f, 20.0f));
            }},
        {"an own aircraft without control info", Air,
            [this] {
                Setup plain;
                // Replaces the vehicle that ownAt made with one that can move but has no
                // AIOFControlInfo.
                plain.parts = {AIOFPhysical, AIOFMobile};
                own(plain);
                return obstacle(Pos3(20.0f, 0.0f, 20.0f));
            }},
        {"an own soldier without a mobile view", Foot,
            [this] {
                Setup plain;
                // The opposite gap: control info is there, but AIOFMobile is not.
                plain.parts = {AIOFPhysical, AIOFControlInfo};
                own(plain);
                return obstacle(Pos3(20.0f, 0.0f, 20.0f));
            }},
    };
    for (const Case& c : cases) {
        // A case may replace the vehicle, close the path map or shrink the box, so all of these
        // are set again before each arrange.
        ownAt(Pos3(0.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 10.0f));
        pathfinding.answers = true;
        pathfinding.low = Pos2(-50.0f, -50.0f);
        pathfinding.high = Pos2(50.0f, 50.0f);
        const unsigned int handle = c.arrange();
        auto generator = generatorOf(c.kind);
        generator->init(&bot, Vec3(0.0f, 0.0f, 0.0f), handle, Vec3(0.0f, 0.0f, 0.0f), 2.0f);
        // An old plan is handed over so that a refusal can be seen to remove it as well, not just
        // to return null.
        bot.givePlan(new BAPCombinerSerial(6));
        EXPECT_EQ(generator->createPlan(&bot), nullptr) << c.what;
        EXPECT_EQ(bot.getPlan(), nullptr) << c.what;
    }
}

// Heading +z at 10 in the box [-50, 50]: straight on the ray leaves at (0, 50), turned by -30 degrees at
// (28.8675, 50). The move ends after 1.5 t or within 1 of the exit in the ground plane.
TEST_F(AvoidGenerators, TheGroundVehicleCastsItsRayUpToThirtyDegreesOffItsHeading) {
    struct Case {
        const char* what;
        Vec3 ownVelocity;
        Vec2 facing;
        Pos3 obstacleAt;
        Vec3 obstacleVelocity;
        const char* plan;
    };
    const char* straight = "direct to (0 50) at 10 10 emergency until or(after 3, within 1 of (0 0 50) xz)";
    // The side follows the obstacle's motion: one crossing toward +x turns the ray to +x, one
    // crossing toward -x turns it to -x, and a head-on one turns it to +x. The exit is 50 * tan(30
    // degrees) = 28.8675 off the middle. At rest the facing stands in for the heading, so facing
    // +x leaves the box at (50, 0). With a contact time of 2 the limit is 1.5 * 2 = 3.
    const Case cases[] = {
        {"a stationary obstacle", {0, 0, 10}, {0, 1}, {5, 0, 20}, {0, 0, 0}, straight},
        {"an obstacle heading the same way", {0, 0, 10}, {0, 1}, {0, 0, 20}, {0, 0, 5}, straight},
        {"an obstacle heading straight at it", {0, 0, 10}, {0, 1}, {0, 0, 20}, {0, 0, -5},
            "direct to (28.8675 50) at 10 10 emergency until or(after 3, within 1 of (28.8675 0 50) xz)"},
        {"an obstacle crossing toward +x", {0, 0, 10}, {0, 1}, {-20, 0, 20}, {5, 0, 0},
            "direct to (28.8675 50) at 10 10 emergency until or(after 3, within 1 of (28.8675 0 50) xz)"},
        {"an obstacle crossing toward -x", {0, 0, 10}, {0, 1}, {20, 0, 20}, {-5, 0, 0},
            "direct to (-28.8675 50) at 10 10 emergency until or(after 3, within 1 of (-28.8675 0 50) xz)"},
        {"a vehicle at rest facing +x", {0, 0, 0}, {1, 0}, {20, 0, 5}, {0, 0, 0},
            "direct to (50 0) at 10 10 emergency until or(after 3, within 1 of (50 0 0) xz)"},
    };
    // One generator serves all the cases, so each init has to replace everything the last one set.
    BBPAvoidCollision2d generator(6);
    for (const Case& c : cases) {
        ownAt(Pos3(0.0f, 0.0f, 0.0f), c.ownVelocity, c.facing);
        EXPECT_EQ(planFor(generator, obstacle(c.obstacleAt, c.obstacleVelocity)), c.plan) << c.what;
    }
    EXPECT_EQ(pathfinding.vehicles.back(), 2) << "the box of the own vehicle class";
}

TEST_F(AvoidGenerators, TheMovesSteerWithTheDriveInputsWidenedWithTheirSign) {
    struct Case {
        int throttle, turn;
        std::uint64_t controls;
    };
    BBPAvoidCollision2d generator(6);
    // Each input sets the bit of its number: 3 and 0 give 8 + 1 = 9, while 55 adds nothing. Bit 31
    // makes the 32-bit value negative, so widening it to 64 bits fills the upper half with ones:
    // 0x80000001 becomes 0xFFFFFFFF80000001.
    for (const Case& c : {Case{3, 0, 0x9u}, Case{55, 55, 0u}, Case{31, 0, 0xFFFFFFFF80000001u}}) {
        controlKind->setDriveThrottleControl(static_cast<quor::gw::ai::PlayerInputMap>(c.throttle));
        controlKind->setDriveTurnControl(static_cast<quor::gw::ai::PlayerInputMap>(c.turn));
        ownAt(Pos3(0.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 10.0f));
        generator.init(&bot, Vec3(0.0f, 0.0f, 0.0f), obstacle(Pos3(5.0f, 0.0f, 20.0f)), Vec3(0.0f, 0.0f, 0.0f), 1.0f);
        BotScript* root = generator.createPlan(&bot);
        // For a ground vehicle the root is the move itself, without a serial around it.
        auto* move = dynamic_cast<BAPAMoveToDirect*>(root);
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(move->getControls(), c.controls) << c.throttle;
        delete root;
    }
}

// The aircraft flies 100 above ground at 400 with the world height 500, heading +z at 10; T is 45 degrees
// off to the side away from the obstacle (7.071 each way), or to the +45 side when the obstacle crosses.
TEST_F(AvoidGenerators, TheAircraftEvadesAboveOrBelowItsOwnHeightAndAtFullSpeedOnlyFromBehind) {
    FakeTerrain terrain;
    terrain.height = [](float, float) { return 400.0f; };
    // Declared after the terrain, so the slot is gone before the object it points at.
    ScopedSlot<quor::tal2::geom::ITerrain*> terrainSlot{quor::tal2::geom::terrainBase, &terrain};
    struct Case {
        const char* what;
        Pos3 obstacleAt;
        Vec3 obstacleVelocity;
        const char* plan;
    };
    // Positive angles turn toward -x here, so the +45 side of the crossing case is (-7.071,
    // 7.071), even though that obstacle stands on the left. The offset is 10 * sin(45 degrees) =
    // 7.071 each way. A lower obstacle sends the aircraft 4 up to 504, a higher one 4 down to 496,
    // and the speed is 3 unless the obstacle is behind, where it is 10.
    const Case cases[] = {
        {"a lower obstacle on the right", {20, 450, 20}, {0, 0, 0},
            "flight to (-7.071 504 7.071) at 3 3 margin 30 until or(after 2.2, within 5 of (-7.071 504 7.071))"},
        {"a higher obstacle on the left", {-20, 550, 20}, {0, 0, 0},
            "flight to (7.071 496 7.071) at 3 3 margin 30 until or(after 2.2, within 5 of (7.071 496 7.071))"},
        {"an obstacle straight behind", {0, 450, -30}, {0, 0, 0},
            "flight to (7.071 504 7.071) at 10 10 margin 30 until or(after 2.2, within 5 of (7.071 504 7.071))"},
        {"an obstacle crossing from the left", {-20, 450, 20}, {5, 0, 0},
            "flight to (-7.071 504 7.071) at 3 3 margin 30 until or(after 2.2, within 5 of (-7.071 504 7.071))"},
    };
    BBPAvoidCollision3d generator(6);
    for (const Case& c : cases) {
        ownAt(Pos3(0.0f, 500.0f, 0.0f), Vec3(0.0f, 0.0f, 10.0f));
        EXPECT_EQ(planFor(generator, obstacle(c.obstacleAt, c.obstacleVelocity)), c.plan) << c.what;
    }
}

// Every soldier's plan stands up first. The soldier's radius is 2 (so R = 4), its maximum speed 10, the time
// of contact 2, the search level 1 (a shift of 6 times n).
TEST_F(AvoidGenerators, TheSoldierStandsUpThenMovesByWhereTheEvasionAndBackingPointsLie) {
    struct Case {
        const char* what;
        Vec3 velocity;
        Vec2 facing;
        Pos3 obstacleAt;
        Vec3 obstacleVelocity;
        // The corners of the free box that pathfinding reports; they decide which of the candidate
        // points can be used.
        Pos2 low, high;
        bool goal;
        const char* move;
    };
    const Vec3 fast(0, 0, 10), slow(0, 0, 1);
    // A box this far off contains neither the evasion point nor the shifted one, which leaves the
    // soldier with the goal or, without one, its own position.
    const Pos2 far(100, 100), farther(110, 110);
    // The backing point lies 2 behind the facing: (-2, 0) when facing +x and (0, -2) when facing
    // +z. A box ending at x = -1 contains (-2, 0) and one ending at x = -3 does not, which is all
    // that separates the two shifted cases with a goal. Without a goal the soldier backs up even
    // if that point is outside the box, as in the last case, where the box begins at x = 40.
    const Case cases[] = {
        {"evasion point in the box", fast, {0, 1}, {20, 0, 20}, {}, {-50, -50}, {50, 50}, true,
            "direct to (-7.071 7.071) at 3 3 until or(after 2.2, within 5 of (-7.071 0 7.071))"},
        {"from behind, in the box", fast, {0, 1}, {0, 0, -30}, {}, {-50, -50}, {50, 50}, true,
            "direct to (7.071 7.071) at 10 10 until or(after 2.2, within 5 of (7.071 0 7.071))"},
        {"both points out of the box, a goal", fast, {0, 1}, {20, 0, 20}, {}, far, farther, true,
            "direct to (30 40) at 0 0 until or(after 2.2, within 4 of (30 0 40))"},
        {"both points out of the box, from behind", fast, {0, 1}, {0, 0, -30}, {}, far, farther, true,
            "direct to (30 40) at 10 10 until or(after 2.2, within 4 of (30 0 40))"},
        {"both points out of the box, no goal", fast, {0, 1}, {20, 0, 20}, {}, far, farther, false,
            "direct to (0 0) at 0 0 until after 2.2"},
        {"shifted point and backing point in the box, a goal", slow, {1, 0}, {20, 0, 20}, {}, {-10, -5}, {-1, 5}, true,
            "serial[direct to (30 40) at 0 0 until not(object OWN slower than 0.1); "
            "direct to (-2 0) at 5 5 until within 4 of (-2 0 0)]"},
        {"shifted point in the box, backing point out, a goal", slow, {1, 0}, {20, 0, 20}, {}, {-10, -5}, {-3, 5}, true,
            "direct to (30 40) at 0 0 until within 4 of (30 0 40)"},
        {"shifted point in the box, no goal", slow, {1, 0}, {20, 0, 20}, {}, {-10, -5}, {-1, 5}, false,
            "direct to (-2 0) at 5 5 until within 4 of (-2 0 0)"},
        {"a crossing obstacle shifts by the side it is on", fast, {0, 1}, {-20, 0, 20}, {5, 0, 0}, {40, 0}, {60, 10},
            false, "direct to (0 -2) at 5 5 until within 4 of (0 0 -2)"},
    };
    pathfinding.level = 1;
    BBPAvoidCollisionInfantery generator(6);
    for (const Case& c : cases) {
        ownAt(Pos3(0.0f, 0.0f, 0.0f), c.velocity, c.facing);
        pathfinding.low = c.low;
        pathfinding.high = c.high;
        // Written in each round, because the bot keeps the goal of the case before.
        bot.goal.has = c.goal;
        bot.goal.at = Pos3(30.0f, 0.0f, 40.0f);
        std::string move = c.move;
        // The handle of the soldier is known only once ownAt has run, so the text carries a
        // placeholder that is replaced here. Just the first occurrence is replaced, and cases
        // without one stay as they are.
        if (const std::size_t at = move.find("OWN"); at != std::string::npos)
            move.replace(at, 3, std::to_string(bot.equipment));
        EXPECT_EQ(planFor(generator, obstacle(c.obstacleAt, c.obstacleVelocity)),
            "serial[pose 1 when true until none; " + move + "]")
            << c.what;
    }
}

TEST_F(AvoidGenerators, ANodeThePoolCannotGiveIsReportedAndNothingOfThePlanIsLeft) {
    ScopedSlot<bool> fromHeap(MemoryPool::s_fromHeap, true);
    struct Case {
        const char* name;
        Kind kind;
        MemoryPool* pool;
    };
    // Each entry names one node type that the plan of its kind needs; filling that one pool makes
    // the plan fail at a different point while it is being built.
    const Case cases[] = {{"ground move", Ground, &BAPAMoveToDirect::s_pool}, {"ground or", Ground, &BAPConOr::s_pool},
        {"ground time", Ground, &BAPConTime::s_pool}, {"flight", Air, &BAPAMoveTo3d::s_pool},
        {"flight position", Air, &BAPConPosition::s_pool}, {"pose", Foot, &BAPASoldierPose::s_pool},
        {"stand-up condition", Foot, &BAPConTrue::s_pool}, {"serial", Foot, &BAPCombinerSerial::s_pool},
        {"not", Foot, &BAPConNot::s_pool}, {"speed", Foot, &BAPConObjectSpeed::s_pool}};
    // The soldier's serial pair needs the shifted and the backing point in the box, and a goal.
    pathfinding.level = 1;
    bot.goal.has = true;
    bot.goal.at = Pos3(30.0f, 0.0f, 40.0f);
    for (const Case& c : cases) {
        // For a soldier this repeats the slow case with a goal from the test above, the one whose
        // plan contains the inner serial, the negation and the speed condition. With another
        // set-up some of these pools would not be asked for a node.
        ownAt(Pos3(0.0f, 0.0f, 0.0f), c.kind == Foot ? Vec3(0.0f, 0.0f, 1.0f) : Vec3(0.0f, 0.0f, 10.0f),
            c.kind == Foot ? Vec2(1.0f, 0.0f) : Vec2(0.0f, 1.0f));
        pathfinding.low = c.kind == Foot ? Pos2(-10.0f, -5.0f) : Pos2(-50.0f, -50.0f);
        pathfinding.high = c.kind == Foot ? Pos2(-1.0f, 5.0f) : Pos2(50.0f, 50.0f);
        auto generator = generatorOf(c.kind);
        generator->init(&bot, Vec3(0.0f, 0.0f, 0.0f), obstacle(Pos3(20.0f, 0.0f, 20.0f)), Vec3(0.0f, 0.0f, 0.0f), 2.0f);
        // Read after init and right before createPlan, so the difference covers just the nodes of
        // this one plan.
        const int made = BAPStatement::news, destroyed = BAPStatement::destroys;
        DebugCapture capture;
        {
            // The inner scope ends the hold on the pool before the checks and before the next
            // case.
            FullPool full(*c.pool);
            EXPECT_EQ(generator->createPlan(&bot), nullptr) << c.name;
        }
        // At least one report is required and each must have the same text; how many there are is
        // left open.
        EXPECT_FALSE(capture.errors().empty()) << c.name;
        for (const std::string& error : capture.errors())
            EXPECT_EQ(error, "AI::Allocation failed") << c.name;
        // As many nodes destroyed as made means that the parts built before the failure were
        // deleted too, whichever node was refused.
        EXPECT_EQ(BAPStatement::news - made, BAPStatement::destroys - destroyed) << c.name << ": the rest deleted";
    }
}

}  // namespace
}  // namespace tarvos::test::avoid_generators
