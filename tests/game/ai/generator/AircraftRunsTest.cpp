// The aircraft fire generator over aircraft and targets of real AI objects: the loop of an attack on an
// occupied vehicle ends when it is left, and a bombing run near the map's edge turns on the edge.
#include "game/ai/api/InformationType.h"
#include "game/ai/generator/BBPFire3d.h"
#include "game/ai/plan/BAPAMoveTo3dDirection.h"
#include "game/ai/plan/BAPBoleanOp.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/templates/WeaponTemplateImpl.h"
#include "tests/fakes/FakeBotFire.h"
#include "tests/game/ai/behaviour/BehaviourWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tarvos::test::aircraft_runs {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Mat4;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

// Builds a bombing aircraft and its target, lets the generator create a plan and gives the tests
// the parts of it they inspect. The map spans x from 0 to 2048, so an aircraft at x = 50 flying
// west is close to the edge at x = 0.
class AircraftRuns : public BehaviourWorld {
protected:
    AircraftRuns() {
        settings.worldMapSizeX = 2048.0f;
        settings.worldMapSizeZ = 1024.0f;
        motion.turnRadius = 100.0f;
        motion.maxSpeed = 80.0f;
    }
    // A bombing aircraft at the ground position heading along the ground direction, and a ground target.
    BotScript* bombingPlan(const Pos3& at, const Vec3& heading, bool occupied = false) {
        // Each call makes a new aircraft and a new target and points the bot and the generator at
        // them. The caller owns the returned plan; the tests hold it in a unique_ptr.
        auto& kind = make<quor::tal2::SmartPtr<WeaponTemplateImpl>>(new WeaponTemplateImpl(6));
        kind->setMaxRange(200.0f);
        kind->setStrength(0, 10);
        kind->setIndirect(true);
        IWeapon* bombs = make<quor::tal2::SmartPtr<RangedGun>>(new RangedGun(kind.get(), 10)).get();
        AIObject* own = vehicle(
            {.side = 1, .at = at, .guns = {bombs}, .types = 1u << ITAir, .mobile = &motion, .control = controls.get()});
        Mat4 placed;
        // The first axis is the heading turned a quarter in the ground plane: heading (-1, 0, 0)
        // gives (0, 0, 1). The heading must be level and of length 1, or the matrix would scale or
        // skew the aircraft.
        placed.set(Vec3(heading.z, 0, -heading.x), Vec3(0, 1, 0), heading, at);
        worldOf(own)->setAbsoluteTransformation(placed);
        bot.equipment = seenBy(own, 1);
        target = vehicle({.side = 2, .at = Pos3(1000, 0, 500), .occupied = occupied, .types = 1u << ITGround});
        // The generator learns its target here, so init has to come before createPlan.
        generator.init(&bot, seenBy(target, 1), 0, false, false);
        return generator.createPlan(&bot);
    }
    // Walks down the plan's nesting: fire wrapper, serial, loop, zone check, run check, then the
    // branch taken when no run is due, whose second part begins with the move. The casts and
    // indices follow exactly this shape, so a change to the generator's nesting has to be repeated
    // here.
    static BAPAMoveTo3dDirection* extendOf(BotScript* root) {
        auto* body = dynamic_cast<BAPCombinerSerial*>(dynamic_cast<BAPIWFire*>(root)->getWrappedStatement());
        auto* loop = dynamic_cast<BAPFlowCWhile*>(body->getStatements()[0]);
        auto* zoned = dynamic_cast<BAPFlowCIf*>(loop->getLoopStatement());
        auto* run = dynamic_cast<BAPFlowCIf*>(zoned->getTrueStatement());
        auto* reposition = dynamic_cast<BAPCombinerParallel*>(run->getFalseStatement());
        auto* legs = dynamic_cast<BAPCombinerSerial*>(reposition->getStatements()[1]);
        return dynamic_cast<BAPAMoveTo3dDirection*>(legs->getStatements()[0]);
    }

    FakeMobileTemplate motion;
    quor::tal2::SmartPtr<AITemplateControlInfo> controls{new AITemplateControlInfo()};
    FiringBot bot;
    BBPFire3d generator{9};
    // The target of the latest bombingPlan call, null before the first one; a test uses it to
    // change the vehicle after the plan exists.
    AIObject* target = nullptr;
};

TEST_F(AircraftRuns, ABombingRunNearTheEdgeTurnsOnTheEdgeAlongTheAircraftsForwardAxis) {
    struct Case {
        const char* what;
        Vec3 heading;
        Pos3 point;
    };
    // Gives the slanted heading a length of 1, which the placement matrix and the check on the
    // direction both rely on.
    const float diagonal = std::sqrt(0.5f);
    for (const Case& c : {Case{"heading west", Vec3(-1, 0, 0), Pos3(0, 100, 500)},
             Case{"heading north-west", Vec3(-diagonal, 0, diagonal), Pos3(0, 100, 620)}}) {
        std::unique_ptr<BotScript> root(bombingPlan(Pos3(50, 300, 500), c.heading));
        ASSERT_NE(root, nullptr) << c.what;
        BAPAMoveTo3dDirection* extend = extendOf(root.get());
        ASSERT_NE(extend, nullptr) << c.what;
        // Near the edge the point is settled when the plan is created, so it can be read without
        // running the plan.
        EXPECT_FALSE(extend->isCoursePending()) << c.what << ": a fixed course";
        // Due west from (50, 500), the aircraft meets the edge at x = 0 with z still 500.
        EXPECT_NEAR(extend->getPosition().x, c.point.x, 1e-3f) << c.what;
        // The point lies at height 100, not at the 300 the aircraft flies at.
        EXPECT_NEAR(extend->getPosition().y, c.point.y, 1e-3f) << c.what;
        EXPECT_NEAR(extend->getPosition().z, c.point.z, 1e-2f) << c.what;
        // With both vectors of length 1, a product of 1 means that they point the same way.
        EXPECT_NEAR(extend->getDirection().dot(c.heading), 1.0f, 1e-5f) << c.what;
        EXPECT_EQ(extend->getHeight(), 100.0f) << c.what;
        EXPECT_EQ(extend->getFirstValue(), 80.0f) << c.what << ": at top speed";
    }
    // From x = 500 a run of 300 to the west ends at x = 200, still on the map. From x = 50 the
    // same run would end at -250, which is why the cases above stop at the edge.
    std::unique_ptr<BotScript> inside(bombingPlan(Pos3(500, 300, 500), Vec3(-1, 0, 0)));
    ASSERT_NE(inside, nullptr);
    EXPECT_TRUE(extendOf(inside.get())->isCoursePending()) << "well inside: straight on from where it is";
    EXPECT_EQ(extendOf(inside.get())->getDistanceAhead(), 300.0f);
}

TEST_F(AircraftRuns, TheAttackOnAnOccupiedVehicleEndsWhenItIsLeft) {
    // The target has to be occupied when the plan is created, for the loop's condition to include
    // the occupancy check counted below.
    std::unique_ptr<BotScript> root(bombingPlan(Pos3(500, 300, 500), Vec3(1, 0, 0), true));
    ASSERT_NE(root, nullptr);
    auto* body = dynamic_cast<BAPCombinerSerial*>(dynamic_cast<BAPIWFire*>(root.get())->getWrappedStatement());
    auto* loop = dynamic_cast<BAPFlowCWhile*>(body->getStatements()[0]);
    auto* going = dynamic_cast<BAPBoleanOp*>(loop->getCondition());
    ASSERT_NE(going, nullptr);
    EXPECT_EQ(going->getConditions().size(), 3u) << "exists, occupied, alive";
    // True first, with occupancy as the one thing changed before the second evaluation, so the
    // false result can be put down to the crew leaving.
    EXPECT_TRUE(going->evaluate(&bot));
    setOccupied(target, false);
    EXPECT_FALSE(going->evaluate(&bot)) << "left";
}

}  // namespace
}  // namespace tarvos::test::aircraft_runs
