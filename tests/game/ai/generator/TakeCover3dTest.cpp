// The aircraft's take-cover generator: the evasive target two turn radii beside the aircraft on the side of
// one draw per plan, the arrival within a quarter of the top speed, the plan kept without a new draw, and a
// stale or partial aircraft.
#include "core/Random.h"
#include "game/ai/generator/BBPTakeCover3d.h"
#include "game/ai/plan/BAPAMoveTo3d.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPARoll3d.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPConPosition.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/generator/HidingWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test::take_cover_3d {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Rand;

// Places aircraft with a chosen attitude and picks seeds by the side they will draw, so that the
// evasive target can be worked out by hand.
class TakeCover3d : public HidingWorld {
protected:
    // An aircraft at the place facing along the direction (its up axis the one given).
    unsigned int aircraft(const Pos3& at, const Vec3& facing, const Vec3& up) {
        VehicleSetup plane;
        plane.at = at;
        // The 80 is the top speed and the 50 the turn radius that the expected values below are
        // worked out from.
        plane.mobileKind = mobileKind(5, 80.0f, 50.0f);
        const unsigned int handle = vehicle(plane);
        // The record only gives out a constant object, but the test has to set its placement.
        auto* object = const_cast<quor::tal2::world::IObject*>(record(handle)->getObject()->getObject());
        quor::tal2::Mat4 placed = quor::tal2::Mat4::getIdentity();
        Vec3 side;
        // The side axis is derived from the other two, so up and facing must be perpendicular unit
        // vectors for the matrix to be a pure rotation and shift.
        side.cross(up, facing);
        placed.at(0) = side;
        placed.at(1) = up;
        placed.at(2) = facing;
        placed.at(3) = at;
        object->setAbsoluteTransformation(placed);
        return handle;
    }
    // A seed whose first draw is above one half, or not.
    static unsigned int seedDrawing(bool above) {
        // Tries seeds from 1 upwards with a generator of its own, so the shared Rand is not
        // disturbed. A draw of exactly one half counts as not above.
        for (unsigned int seed = 1;; ++seed) {
            quor::tal2::Random probe;
            probe.setSeed(seed);
            if ((probe.getUniform() > 0.5f) == above)
                return seed;
        }
    }
    // Gives null for a plan that is not a serial or is too short. The callers' casts pass null on,
    // and their assertions then report it.
    static BAPStatement* step(BotScript* plan, std::size_t index) {
        auto* serial = dynamic_cast<BAPCombinerSerial*>(plan);
        return serial && index < serial->getStatements().size() ? serial->getStatements()[index] : nullptr;
    }
    BBPTakeCover3d generator{6};
};

// With a turn radius of 50 the target lies 100 to one side. The aircraft faces along x at z 50, so
// that is z -50 for a low draw and z 150 for a high one, with x and height unchanged.
TEST_F(TakeCover3d, TheTargetLiesTwoTurnRadiiOutOnTheDrawnSideAndIsKeptWithoutANewDraw) {
    bot.equipment = aircraft(Pos3(100.0f, 300.0f, 50.0f), Vec3(1, 0, 0), Vec3(0, 1, 0));
    struct Case {
        bool drawAbove;
        int roll;
        float z;
    };
    for (const Case& c : {Case{false, 0, -50.0f}, Case{true, 1, 150.0f}}) {
        // The seed is set just before init and createPlan, so that the draw for the side is the
        // first one taken.
        Rand.setSeed(seedDrawing(c.drawAbove));
        generator.init(&bot);
        BotScript* plan = generator.createPlan(&bot);
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->getParent(), static_cast<void*>(&generator));
        auto* release = dynamic_cast<BAPAResetControls*>(step(plan, 0));
        ASSERT_NE(release, nullptr);
        EXPECT_FALSE(release->getResetMovement()) << "the flight controls stay";
        auto* roll = dynamic_cast<BAPARoll3d*>(step(plan, 1));
        ASSERT_NE(roll, nullptr);
        EXPECT_EQ(roll->getRollMode(), c.roll);
        EXPECT_FLOAT_EQ(roll->getFirstValue(), 4.712389f);
        EXPECT_EQ(roll->getSecondValue(), 80.0f);
        auto* flight = dynamic_cast<BAPAMoveTo3d*>(step(plan, 2));
        ASSERT_NE(flight, nullptr);
        EXPECT_EQ(flight->getFirstPoint(), Pos3(100.0f, 300.0f, c.z)) << "roll " << c.roll;
        EXPECT_EQ(flight->getHeightMargin(), 100.0f);
        auto* there = dynamic_cast<BAPConPosition*>(flight->getBreakCondition());
        ASSERT_NE(there, nullptr);
        // A quarter of the top speed of 80 is 20, and the condition stores the square, 400.
        EXPECT_FLOAT_EQ(there->getRadiusSquared(), 400.0f) << "within 20 of the target";
        EXPECT_TRUE(there->isThreeDimensional());

        bot.givePlan(plan);
        const int state = Rand.getState();
        EXPECT_EQ(generator.createPlan(&bot), plan);
        EXPECT_EQ(Rand.getState(), state) << "a kept plan draws nothing";
        // Without this the second row would get the first row's plan back as a kept one, with the
        // wrong side.
        delete bot.plan;
        bot.plan = nullptr;
    }
}

// An aircraft facing straight down has no horizontal heading to measure a side from. Rand is not
// seeded here, so the result must hold whichever side is drawn.
TEST_F(TakeCover3d, AVerticalDiveKeepsItsOwnPositionAsTarget) {
    bot.equipment = aircraft(Pos3(10.0f, 200.0f, -30.0f), Vec3(0, -1, 0), Vec3(0, 0, 1));
    generator.init(&bot);
    std::unique_ptr<BotScript> plan(generator.createPlan(&bot));
    auto* flight = dynamic_cast<BAPAMoveTo3d*>(step(plan.get(), 2));
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->getFirstPoint(), Pos3(10.0f, 200.0f, -30.0f));
}

TEST_F(TakeCover3d, AnotherBehavioursPlanIsReplacedAndAStaleOrPartialAircraftGetsNone) {
    bot.equipment = aircraft(Pos3(0, 100, 0), Vec3(1, 0, 0), Vec3(0, 1, 0));
    generator.init(&bot);
    // The id 2 differs from the generator's 6, which is enough for the plan to be replaced.
    bot.givePlan(new BAPCombinerSerial(2));
    std::unique_ptr<BotScript> plan(generator.createPlan(&bot));
    EXPECT_NE(plan, nullptr);
    EXPECT_EQ(bot.getPlan(), nullptr) << "the other plan dropped";

    VehicleSetup noMobile, noControls;
    noMobile.mobile = false;
    noControls.controlInfo = false;
    // The generator is still initiated for the bot in this loop, so the null answers come from the
    // aircraft: first a stale handle, then one missing part at a time.
    for (unsigned int equipment : {0x7FFF0001u, vehicle(noMobile), vehicle(noControls)}) {
        bot.equipment = equipment;
        EXPECT_EQ(generator.createPlan(&bot), nullptr) << equipment;
    }
    generator.unInit(&bot);
    // Even a plan with the generator's own id 6 is removed once the bot is no longer initiated.
    bot.givePlan(new BAPCombinerSerial(6));
    EXPECT_EQ(generator.createPlan(&bot), nullptr);
    EXPECT_EQ(bot.getPlan(), nullptr);
}

}  // namespace
}  // namespace tarvos::test::take_cover_3d
