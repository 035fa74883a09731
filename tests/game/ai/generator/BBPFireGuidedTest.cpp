// The guided fire generator: the mode of every situation with the target blocked where a launcher cannot
// reach it, the plan kept or rebuilt, the drive to the first valid point before a target on ground the
// vehicle cannot take, and requests that end without a plan.
#include "game/ai/generator/BBPFireGuided.h"
#include "game/ai/plan/BAPALook.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPAMoveToObjectFinding.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/world/IPIControlInfo.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/generator/FireWorld.h"

#include <gtest/gtest.h>

namespace tarvos::test::guided_fire {
namespace {

using namespace quor::gw::ai;

class GuidedFire : public FireWorld {
protected:
    // A launcher: the fire world's equipment with a control-info view.
    FireArmament& launcher(std::initializer_list<GunSetup> guns, bool mobile = true) {
        // Equipping comes first because it gives the bot a new equipment record without a
        // control-info view; the view is then added to that record.
        FireArmament& armament = equip(guns, mobile);
        Information* own = record(bot.equipment);
        own->addPlugIn(new IPIControlInfo(own));
        return armament;
    }
    BAPIWFire* request() { return FireWorld::request(generator); }
    BAPIWFire* adopt() { return FireWorld::adopt(generator); }

    BBPFireGuided generator{6};
};

TEST_F(GuidedFire, TheModeOfEverySituation) {
    struct Case {
        const char* what;
        float distance;
        bool mobile, spotted;
        int mode;  // -1: no plan, the target blocked
    };
    // The rows lie on both sides of 0.95 * 100 = 95. The limit itself still engages; at 95.5 a
    // mobile launcher approaches, while one that cannot move gets no plan and has its target
    // blocked.
    const Case cases[] = {
        {"well within range", 50.0f, true, true, BBPFireGuided::Engage},
        {"at exactly 0.95 of the range", 95.0f, true, true, BBPFireGuided::Engage},
        {"a launcher that cannot move at 0.95 of the range", 95.0f, false, true, BBPFireGuided::Engage},
        {"just beyond 0.95 of the range", 95.5f, true, true, BBPFireGuided::Approach},
        {"a launcher that cannot move, beyond", 95.5f, false, true, -1},
        {"a launcher that cannot move, target not yet in memory", 150.0f, false, false, -1},
    };
    for (const Case& c : cases) {
        launcher({GunSetup{}}, c.mobile);
        const unsigned int t = target(Pos3(c.distance, 0, 0), c.spotted);
        // Counting starts after the target is set up, so the number below is that of the request
        // alone.
        bot.spottings = 0;
        generator.init(&bot, t, 0, false, false);
        BAPIWFire* root = request();
        if (c.mode < 0) {
            EXPECT_EQ(root, nullptr) << c.what;
            expectBlocked(t, c.what);
            EXPECT_EQ(bot.spottings, c.spotted ? 0 : 1) << c.what << ": a missing record is added first";
        } else {
            expectWrapper(root, generator, t, c.mode, c.what);
            EXPECT_FALSE(bot.spotted[t].blocked) << c.what;
        }
        // The root was never adopted, so it is deleted here; for a blocked target it is null,
        // which delete accepts.
        delete root;
        // The memory is emptied so that a blocked mark from one row cannot reach the next.
        bot.spotted.clear();
    }
    EXPECT_EQ(generator.getImplementationType(), 6);
}

TEST_F(GuidedFire, TheSamePlanIsKeptUntilTheModeChanges) {
    FireArmament& armament = launcher({GunSetup{}});
    const unsigned int t = target(Pos3(50, 0, 0));
    generator.init(&bot, t, 0, false, false);
    BAPIWFire* first = adopt();
    ASSERT_NE(first, nullptr);
    // The aircraft generator rebuilds when this flag changes; here target and mode decide. The new
    // value is stored all the same and turns up in the next plan that is built.
    generator.init(&bot, t, 0, true, false);
    EXPECT_EQ(adopt(), first) << "the wrapper flag alone keeps the plan";
    EXPECT_EQ(bot.controlResets, 200) << "movement and buttons on each request, never look";
    // The weapon is activated on both requests, also on the one that keeps the plan.
    EXPECT_EQ(armament.activated.size(), 2u);

    // From 50 to 150 the target passes the limit of 95, so the mode turns from Engage to Approach.
    // No init() is needed, since the request works out the mode from the current position.
    static_cast<InformationDummy*>(record(t))->setPosition(Pos3(150, 0, 0));
    BAPIWFire* driving = adopt();
    ASSERT_NE(driving, nullptr);
    EXPECT_NE(driving, first);
    EXPECT_EQ(driving->getState(), BBPFireGuided::Approach) << "the target moved out of range";
    EXPECT_TRUE(driving->getFirstFlag());
    EXPECT_EQ(bot.debugger.clears, 2) << "only the two new plans clear the plan state";
}

TEST_F(GuidedFire, TheApproachDrivesLookingAtTheTargetOrToTheValidPointBeforeIt) {
    launcher({GunSetup{.minRange = 10.0f, .maxRange = 100.0f}});
    const unsigned int t = target(Pos3(200, 0, 0));
    generator.init(&bot, t, 0, false, false);
    BAPIWFire* toObject = request();
    ASSERT_NE(toObject, nullptr);
    // Drive and look are children of a parallel, so the launcher keeps its eyes on the target
    // while it moves.
    auto* parallel = dynamic_cast<BAPCombinerParallel*>(toObject->getWrappedStatement());
    ASSERT_TRUE(parallel && parallel->getStatements().size() == 2u);
    EXPECT_NE(dynamic_cast<BAPAMoveToObjectFinding*>(parallel->getStatements()[0]), nullptr);
    EXPECT_NE(dynamic_cast<BAPALookAtObject*>(parallel->getStatements()[1]), nullptr);
    delete toObject;

    // The ground at the target is now closed to the vehicle and 120 is the valid point on the way.
    // The drive changes from following the object to a fixed point, whose second map coordinate
    // becomes the goal's z.
    paths.valid = false;
    paths.point = quor::tal2::Pos2(120, 0);
    BAPIWFire* toPoint = request();
    ASSERT_NE(toPoint, nullptr);
    parallel = dynamic_cast<BAPCombinerParallel*>(toPoint->getWrappedStatement());
    ASSERT_NE(parallel, nullptr);
    auto* drive = dynamic_cast<BAPAMoveToFinding*>(parallel->getStatements()[0]);
    ASSERT_NE(drive, nullptr);
    EXPECT_FLOAT_EQ(drive->getGoal().x, 120.0f);
    EXPECT_FLOAT_EQ(drive->getGoal().z, 0.0f);
    delete toPoint;

    // No valid point at all on the line: the target is out of reach as for a launcher that cannot move.
    paths.hasPoint = false;
    // A missing point ends like a launcher that is out of range and cannot move: no plan, and the
    // target marked as blocked.
    EXPECT_EQ(request(), nullptr);
    expectBlocked(t, "no valid point on the line");
}

TEST_F(GuidedFire, RequestsThatEndWithoutAPlan) {
    launcher({GunSetup{}});
    const unsigned int t = target(Pos3(50, 0, 0));
    EXPECT_EQ(request(), nullptr) << "not initiated";
    bot.givePlan(new BAPCombinerSerial(6));
    EXPECT_EQ(request(), nullptr);
    EXPECT_EQ(bot.plan, nullptr) << "a bot that is not initiated loses its plan";

    generator.init(&bot, t, 0, false, false);
    // Replaces the launcher by plain equipment after init(), so the bot is initiated and has a
    // usable weapon, and the missing view is the one thing that ends the request.
    equip({GunSetup{}});
    EXPECT_EQ(request(), nullptr) << "a unit without control-info view";
    launcher({GunSetup{.strength = 0}});
    bot.givePlan(new BAPCombinerSerial(6));
    // The two failures differ: without initiation the bot loses its plan, without a weapon it
    // keeps the one it holds. A missing weapon says nothing about reaching the target, so the
    // target is not blocked either.
    BotScript* held = bot.plan;
    EXPECT_EQ(request(), nullptr) << "no weapon for the target";
    EXPECT_EQ(bot.plan, held) << "the plan is left alone";
    EXPECT_FALSE(bot.spotted[t].blocked);
}

}  // namespace
}  // namespace tarvos::test::guided_fire
