// The ground fire generator: the fire mode of every situation, the plan kept or rebuilt, the target blocked
// where it cannot be served, the per-bot flags of init, the trigger's precision radius, and requests that
// end without a plan.
#include "game/ai/generator/BBPFire2d.h"
#include "game/ai/plan/BAPAChangeWeapon.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPAMoveToObjectFinding.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/generator/FireWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvos::test::ground_fire {
namespace {

using namespace quor::gw::ai;

// Tests the ground fire generator in the world that FireWorld sets up. A test equips the bot, adds
// a target, calls init with its handle and then asks for a plan. A root obtained through request
// stays with the test, which deletes it, while adopt stores it in the bot so that a later request
// can keep it. Sight, the indirect line of fire and the path finder's answers are set by hand
// between requests to steer the mode. The last two tests call the generator's static size and
// radius functions directly.
class GroundFire : public FireWorld {};

TEST_F(GroundFire, TheModeOfEverySituation) {
    struct Case {
        const char* what;
        float distance;
        bool mobile, spotted, hidden, indirect;
        int mode;  // -1: no plan
    };
    // Direct fire needs sight and a distance of at most 0.95 of the range, 95 for a range of 100.
    // Without it an indirect line of fire gives mode 2, and what remains is mode 0, the approach.
    // A fixed gun cannot approach, so it gets no plan and the target is blocked.
    const Case cases[] = {
        {"in sight within range", 50.0f, true, true, false, false, 1},
        {"in sight at exactly 0.95 of the range", 95.0f, true, true, false, false, 1},
        {"in sight just beyond 0.95 of the range", 95.5f, true, true, false, false, 0},
        {"hidden with an indirect line of fire", 50.0f, true, true, true, true, 2},
        {"never spotted with an indirect line of fire", 50.0f, true, false, false, true, 2},
        {"hidden without a line of fire", 50.0f, true, true, true, false, 0},
        {"a fixed gun in sight within range", 50.0f, false, true, false, false, 1},
        {"a fixed gun, target hidden, no line of fire", 50.0f, false, true, true, false, -1},
        {"a fixed gun, target beyond range", 120.0f, false, true, false, false, -1},
    };
    for (const Case& c : cases) {
        // A fresh generator for each row, so no initiated flag or target is carried over from the
        // row before.
        BBPFire2d generator(6);
        equip({GunSetup{}}, c.mobile);
        const unsigned int t = target(Pos3(c.distance, 0, 0), c.spotted, c.hidden);
        fire.indirect = c.indirect;
        generator.init(&bot, t, 0, false, false);
        BAPIWFire* root = request(generator);
        if (c.mode < 0) {
            EXPECT_EQ(root, nullptr) << c.what;
            expectBlocked(t, c.what);
        } else {
            expectWrapper(root, generator, t, c.mode, c.what);
        }
        // root is null for the rows without a plan, and deleting null does nothing.
        delete root;
        // Removes the sighting together with any block set on it, so the next row starts with its
        // own target alone.
        bot.spotted.clear();
    }
}

TEST_F(GroundFire, TheIndirectTestAimsAtTheSpottedPointOrAtTheTargetItself) {
    BBPFire2d generator(6);
    equip({GunSetup{}});
    fire.indirect = true;
    const unsigned int seen = target(Pos3(40, 0, 0), true, true);
    // The spotted point is relative to the target: (40, 0, 0) plus (0, 2, 0) gives the (40, 2, 0)
    // expected below. The second target has no sighting, so its own position is used.
    bot.spotted[seen].localPoint = quor::tal2::Vec3(0, 2, 0);
    generator.init(&bot, seen, 0, false, false);
    delete request(generator);
    const unsigned int unseen = target(Pos3(0, 0, 30), false);
    generator.init(&bot, unseen, 0, false, false);
    delete request(generator);
    ASSERT_EQ(fire.asked.size(), 2u);
    EXPECT_EQ(fire.asked[0], quor::tal2::Vec3(40, 2, 0));
    EXPECT_EQ(fire.asked[1], quor::tal2::Vec3(0, 0, 30));
}

TEST_F(GroundFire, AKeptPlanStillReleasesTheControlsAndActivatesTheWeapon) {
    BBPFire2d generator(6);
    FireArmament& armament = equip({GunSetup{}});
    const unsigned int t = target(Pos3(50, 0, 0));
    generator.init(&bot, t, 0, false, false);
    BAPIWFire* first = adopt(generator);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(adopt(generator), first);
    EXPECT_EQ(bot.controlResets, 200) << "movement and buttons on each request, never look";
    ASSERT_EQ(armament.activated.size(), 2u);
    // The second entry comes from the request that returned the kept plan, so the weapon is
    // activated even when nothing is rebuilt.
    EXPECT_EQ(armament.activated[1], std::make_pair(0, 1));

    generator.init(&bot, t, 0, false, false, true);
    EXPECT_EQ(adopt(generator), first) << "the known-target flag alone keeps the plan";
    // The target is still there but out of sight, so the mode moves from 1 to 2 and the held plan
    // no longer fits.
    bot.spotted[t].outOfSight = true;
    fire.indirect = true;
    BAPIWFire* indirect = adopt(generator);
    ASSERT_NE(indirect, nullptr);
    EXPECT_EQ(indirect->getState(), 2) << "sight lost: a new plan";
    // Four requests were made by now; the two that returned the kept plan left its state alone.
    EXPECT_EQ(bot.debugger.clears, 2) << "only the two new plans clear the plan state";
}

TEST_F(GroundFire, ABotsWrapperCarriesItsOwnFlagsAfterAnotherBotsInit) {
    BBPFire2d generator(6);
    equip({GunSetup{}});
    const unsigned int t = target(Pos3(50, 0, 0));
    FireBot other;
    other.id = 2;
    other.equipment = bot.equipment;
    other.spotted = bot.spotted;
    // The two bots get opposite flags. If the generator kept one set for all, the second init
    // would overwrite the first and the checks on bot would fail.
    generator.init(&bot, t, 0, true, false);
    generator.init(&other, t, 0, false, true);
    BAPIWFire* mine = request(generator);
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(mine->getFirstFlag());
    EXPECT_TRUE(generator.getWrapperFlag(&bot));
    EXPECT_FALSE(generator.getSecondFlag(&bot));
    EXPECT_TRUE(generator.getSecondFlag(&other));
    delete mine;
}

TEST_F(GroundFire, RequestsThatEndWithoutAPlan) {
    BBPFire2d generator(6);
    // Strength 0 lets the requests after init fail at the choice of a weapon.
    equip({GunSetup{.strength = 0}});
    const unsigned int t = target(Pos3(50, 0, 0));
    EXPECT_EQ(request(generator), nullptr) << "not initiated";
    bot.givePlan(new BAPCombinerSerial(6));
    EXPECT_EQ(request(generator), nullptr);
    EXPECT_EQ(bot.plan, nullptr) << "a bot that is not initiated loses its plan";

    generator.init(&bot, t, 0, false, false);
    bot.givePlan(new BAPCombinerSerial(6));
    // From here on the bot is initiated, and a request that fails leaves the held plan in place,
    // unlike the one above.
    BotScript* held = bot.plan;
    EXPECT_EQ(request(generator), nullptr) << "no weapon for the target";
    EXPECT_EQ(bot.plan, held) << "the plan is left alone";

    // The record is looked up by its handle, so it has to be deleted before remove takes that
    // handle out of the table. The bot's target handle then points at nothing.
    delete record(t);
    records().remove(t);
    EXPECT_EQ(request(generator), nullptr) << "a target that is gone";
    EXPECT_EQ(bot.plan, held);
}

TEST_F(GroundFire, TheApproachDrivesToTheTargetOrToTheValidPointBeforeIt) {
    BBPFire2d generator(6);
    equip({GunSetup{.minRange = 10.0f, .maxRange = 100.0f}});
    // 200 is beyond 95, so although the target is in sight the mode is the approach.
    const unsigned int t = target(Pos3(200, 0, 0));
    generator.init(&bot, t, 0, false, false);
    BAPIWFire* toObject = request(generator);
    ASSERT_NE(toObject, nullptr);
    auto* parallel = dynamic_cast<BAPCombinerParallel*>(toObject->getWrappedStatement());
    ASSERT_TRUE(parallel && parallel->getStatements().size() == 2u);
    auto* follow = dynamic_cast<BAPAMoveToObjectFinding*>(parallel->getStatements()[0]);
    ASSERT_NE(follow, nullptr);
    EXPECT_FLOAT_EQ(follow->getNearDistance(), 0.0f);
    delete toObject;

    // The target's own place is no longer usable for driving, so the plan falls back on the point
    // the path finder offers. The results were not adopted, so each request builds a new plan.
    paths.valid = false;
    paths.point = quor::tal2::Pos2(120, 0);
    BAPIWFire* toPoint = request(generator);
    ASSERT_NE(toPoint, nullptr);
    parallel = dynamic_cast<BAPCombinerParallel*>(toPoint->getWrappedStatement());
    ASSERT_NE(parallel, nullptr);
    EXPECT_NE(dynamic_cast<BAPAMoveToFinding*>(parallel->getStatements()[0]), nullptr);
    delete toPoint;

    // With neither the target nor a point before it to drive to, the approach fails and the target
    // is blocked, as for a fixed gun.
    paths.hasPoint = false;
    EXPECT_EQ(request(generator), nullptr) << "no ground to drive to";
    EXPECT_TRUE(bot.spotted[t].blocked);
    EXPECT_EQ(bot.spotted[t].blockCount, -100);
}

TEST_F(GroundFire, TheWeaponChangeComesOnlyWithAnActivationInput) {
    BBPFire2d generator(6);
    // With 55 the fire part starts without a weapon change; with 14 the change is its first
    // statement.
    for (int activate : {55, 14}) {
        equip({GunSetup{.activate = activate}});
        const unsigned int t = target(Pos3(50, 0, 0));
        generator.init(&bot, t, 0, false, false);
        BAPIWFire* root = request(generator);
        ASSERT_NE(root, nullptr);
        auto* body = dynamic_cast<BAPCombiner*>(root->getWrappedStatement());
        ASSERT_TRUE(body && body->getStatements().size() == 2u);
        auto* fireRoot = dynamic_cast<BAPCombinerSerial*>(body->getStatements()[1]);
        ASSERT_NE(fireRoot, nullptr);
        const bool changes = dynamic_cast<BAPAChangeWeapon*>(fireRoot->getStatements()[0]) != nullptr;
        EXPECT_EQ(changes, activate != 55) << activate;
        delete root;
    }
}

TEST(GroundFirePrecision, TheRadiusGrowsFromATenthToFiveTimesTheSize) {
    EXPECT_FLOAT_EQ(BBPFire2d::precisionRadius(10.0f, 10.0f, 110.0f, 4.0f), 0.4f);
    EXPECT_FLOAT_EQ(BBPFire2d::precisionRadius(110.0f, 10.0f, 110.0f, 4.0f), 20.0f);
    // 60 lies halfway between 10 and 110, so the factor is halfway between 0.1 and 5: 2.55 times
    // the size 4 gives 10.2.
    EXPECT_FLOAT_EQ(BBPFire2d::precisionRadius(60.0f, 10.0f, 110.0f, 4.0f), 10.2f);
    // With equal ranges the share of the way is 0 divided by 0, which would be NaN in floating
    // point and spread into the radius.
    const float equal = BBPFire2d::precisionRadius(50.0f, 50.0f, 50.0f, 4.0f);
    EXPECT_FALSE(std::isnan(equal));
    EXPECT_FLOAT_EQ(equal, 0.4f) << "equal ranges take the minimum's radius";
}

TEST_F(GroundFire, TheTargetSizeWidensForAKnownTargetButNotForAnAircraft) {
    const unsigned int ground = target(Pos3(0, 0, 0));
    EXPECT_FLOAT_EQ(BBPFire2d::targetSize(*record(ground), false), 6.0f) << "1.5 x the largest extent 4";
    EXPECT_FLOAT_EQ(BBPFire2d::targetSize(*record(ground), true), 10.0f);
    const unsigned int air = records().insert(new InformationDummy(Pos3(0, 0, 0), 2, 1u << ITAir));
    // The pointer is kept so that the box can be changed later; targetSize reads it anew on each
    // call.
    auto* view = new FireTargetView(record(air));
    record(air)->addPlugIn(view);
    EXPECT_FLOAT_EQ(BBPFire2d::targetSize(*record(air), false), 3.2f);
    EXPECT_FLOAT_EQ(BBPFire2d::targetSize(*record(air), true), 3.2f);
    view->box = quor::tal2::LocalBoundingBox{quor::tal2::Vec3(0, 0, 0), quor::tal2::Vec3(0.1f, 0.1f, 0.1f)};
    // The size does not shrink along with the box: an extent of 0.1 still gives 0.5, so a tiny
    // aircraft keeps a usable size.
    EXPECT_FLOAT_EQ(BBPFire2d::targetSize(*record(air), false), 0.5f);
}

}  // namespace
}  // namespace tarvos::test::ground_fire
