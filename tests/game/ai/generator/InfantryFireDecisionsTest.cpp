// The infantry fire generator's decisions, cycle by cycle with the shared generator seeded: what a cycle
// does without weapons, targets and candidates, when the decision memory is cleared, when throws become
// possible, the burst that always wins, the retreat from a target that is too close, the plan kept or rebuilt,
// the history's length and the burst lengths.
#include "core/Random.h"
#include "game/ai/generator/BBPFireInfantery.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/generator/InfantryWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tarvos::test::infantry_decisions {
namespace {

using namespace quor::gw::ai;
using D = BBPFireInfantery::Data;

// Steps the infantry fire generator through time: a test equips the soldier, places a target,
// calls init, then moves the clock with atTime and runs a cycle. The decision, its phase and the
// history are read from data(g), the resulting orders for moving, aiming and shooting from
// state(g). A decision usually ends only in a later cycle, once fired() or a move has met its
// condition, so many tests need two cycles. Draws come in order from the shared quor::tal2::Rand,
// so where the outcome hangs on them the seed is set after init, right before the cycle.
class InfantryDecisions : public InfantryWorld {};

TEST_F(InfantryDecisions, TheEdgesOfADecisionCycle) {
    // Each case is a function that gets a generator of its own, while the soldier, his weapons and
    // the spotted targets belong to the shared fixture and are tidied by the loop below.
    struct Case {
        const char* what;
        std::function<void(BBPFireInfantery&)> run;
    };
    const Case cases[] = {
        {"no primary and no thrown weapon: the plan back, the target blocked, nothing built",
            [&](BBPFireInfantery& g) {
                equip({Arms{.strength = 0}});
                const unsigned int t = target(Pos3(20, 0, 0));
                g.init(&bot, t, -1, false, false);
                bot.givePlan(new BAPCombinerSerial(6));
                BotScript* held = bot.plan;
                // With no usable weapon createPlan returns early and hands back the plan it found,
                // unlike the case without candidates below, where the plan is deleted.
                EXPECT_EQ(g.createPlan(&bot), held);
                EXPECT_EQ(bot.plan, held);
                EXPECT_EQ(bot.spotted[t].blockCount, -100);
                EXPECT_TRUE(bot.spotted[t].blocked);
                EXPECT_TRUE(bot.precisionStamps.empty()) << "no plan was built";
            }},
        {"a new target clears the history and the throw pause",
            [&](BBPFireInfantery& g) {
                equip({rifle, grenade});
                const unsigned int first = target(Pos3(20, 0, 0));
                g.init(&bot, first, -1, false, false);
                atTime(1.0f);
                cycle(g);
                // Reporting the whole burst as fired is what lets the next cycle end it and put it
                // into the history.
                fired(0, state(g).shotCount);
                atTime(2.0f);
                cycle(g);
                // This and the pause of 10 make sure there is something to clear before the target
                // changes.
                ASSERT_EQ(data(g).history.size(), 1u) << "the finished burst";
                EXPECT_FLOAT_EQ(data(g).throwPause, 10.0f);
                const unsigned int second = target(Pos3(0, 0, 20));
                g.init(&bot, second, -1, false, false);
                atTime(3.0f);
                // The checks follow a cycle with the new target. The burst that cycle may start
                // does not show in the history, which takes only finished decisions.
                cycle(g);
                EXPECT_TRUE(data(g).history.empty());
                EXPECT_FLOAT_EQ(data(g).throwPause, 0.0f);
                EXPECT_EQ(state(g).target, second);
            }},
        {"five seconds without a cycle clear them too",
            [&](BBPFireInfantery& g) {
                equip({rifle, grenade});
                const unsigned int t = target(Pos3(20, 0, 0));
                g.init(&bot, t, -1, false, false);
                atTime(1.0f);
                cycle(g);
                fired(0, state(g).shotCount);
                atTime(2.0f);
                cycle(g);
                ASSERT_EQ(data(g).history.size(), 1u);
                // The last cycle ran at 2.0, so the gap is 5.5 seconds, just past the limit, with
                // the target unchanged.
                atTime(7.5f);
                cycle(g);
                EXPECT_TRUE(data(g).history.empty());
                EXPECT_FLOAT_EQ(data(g).throwPause, 0.0f);
            }},
        {"a fresh bot throws only after the game time passes 10",
            [&](BBPFireInfantery& g) {
                equip({grenade});
                const unsigned int t = target(Pos3(20, 0, 0));
                g.init(&bot, t, -1, false, false);
                // The steps are at most 3 seconds, below the five that would clear the memory and
                // with it the throw pause, so only the game time can release the throw at 10.5.
                for (float time : {1.0f, 4.0f, 7.0f, 9.5f}) {
                    atTime(time);
                    EXPECT_EQ(cycle(g), nullptr) << time;
                    EXPECT_EQ(data(g).decision, D::FDNone) << time;
                }
                atTime(10.5f);
                EXPECT_NE(cycle(g), nullptr);
                EXPECT_EQ(data(g).decision, D::FDThrow);
                EXPECT_EQ(data(g).phase, D::Firing);
                EXPECT_EQ(state(g).shotCount, 1);
                EXPECT_EQ(state(g).weaponIndex, 0);
            }},
        {"no eligible candidate: no decision, the plan deleted, null",
            [&](BBPFireInfantery& g) {
                // Nothing is left to choose: the throw is still paused at 1.0, there is no rifle
                // for a burst, and the target is in sight, so the soldier does not close in
                // either.
                equip({grenade});
                const unsigned int t = target(Pos3(20, 0, 0));
                g.init(&bot, t, -1, false, false);
                bot.givePlan(new BAPCombinerSerial(6));
                atTime(1.0f);
                EXPECT_EQ(g.createPlan(&bot), nullptr);
                EXPECT_EQ(bot.plan, nullptr);
                EXPECT_EQ(data(g).decision, D::FDNone);
            }},
        {"a running throw in its firing phase is not displaced by a burst",
            [&](BBPFireInfantery& g) {
                equip({grenade, rifle});
                // The rifle is taken out for the first cycle because a burst would win over the
                // throw. It goes back once the throw is running, and since no shot is reported the
                // throw is still in its firing phase at 12.0.
                IWeapon* held = armament().weapons.back();
                armament().weapons.pop_back();
                const unsigned int t = target(Pos3(20, 0, 0));
                g.init(&bot, t, -1, false, false);
                atTime(11.0f);
                cycle(g);
                ASSERT_EQ(data(g).decision, D::FDThrow);
                armament().weapons.push_back(held);
                atTime(12.0f);
                cycle(g);
                EXPECT_EQ(data(g).decision, D::FDThrow) << "the burst's chance is 0 while the throw fires";
            }},
        {"an unchanged firing state keeps the plan; another behaviour's root is replaced",
            [&](BBPFireInfantery& g) {
                equip({rifle});
                const unsigned int t = target(Pos3(20, 0, 0));
                g.init(&bot, t, -1, false, false);
                atTime(1.0f);
                BotScript* first = cycle(g);
                ASSERT_NE(first, nullptr);
                EXPECT_EQ(data(g).decision, D::FDBurst);
                atTime(2.0f);
                // No shot was reported between the cycles, so the orders are the same and the very
                // same script comes back.
                EXPECT_EQ(cycle(g), first);
                // The generator's plan is deleted before its place is taken by a root of behaviour
                // 9, which the bot then holds as its current plan.
                delete bot.plan;
                bot.plan = new BAPCombinerSerial(9);
                BotScript* foreign = bot.plan;
                atTime(3.0f);
                BotScript* rebuilt = cycle(g);
                EXPECT_NE(rebuilt, foreign);
                ASSERT_NE(dynamic_cast<BAPIWFire*>(rebuilt), nullptr);
                EXPECT_EQ(dynamic_cast<BAPIWFire*>(rebuilt)->getBehaviourId(), 6);
            }},
        {"a retreat starts closer than 1 + the minimum range and ends once the target is farther",
            [&](BBPFireInfantery& g) {
                // The limit is 1 + 10 = 11. With the soldier at the origin, a target at 10.5 is
                // too close and one at 11.5 is far enough.
                equip({Arms{.minRange = 10.0f, .maxRange = 100.0f}});
                const unsigned int t = target(Pos3(10.5f, 0, 0));
                g.init(&bot, t, -1, false, false);
                atTime(1.0f);
                ASSERT_NE(cycle(g), nullptr);
                EXPECT_EQ(data(g).phase, D::Retreating);
                EXPECT_TRUE(state(g).movingAway);
                EXPECT_TRUE(state(g).aimAtPoint);
                EXPECT_EQ(state(g).aimPoint, Vec3(10.5f, 0, 0)) << "the retreat aims at the target";
                moveTarget(t, Pos3(11.5f, 0, 0));
                atTime(2.0f);
                // The cycle that ends the retreat returns null and leaves the phase at Start; it
                // does not go on to a burst at once.
                EXPECT_EQ(cycle(g), nullptr) << "the retreat ends";
                EXPECT_EQ(data(g).phase, D::Start);
            }},
        {"an always-targeted vehicle gives way to the soldier in it, whom the line tests then aim at past the "
         "vehicle; while the soldier is not spotted the vehicle stays the target",
            [&](BBPFireInfantery& g) {
                for (bool spotted : {true, false}) {
                    SCOPED_TRACE(spotted);
                    equip({rifle});
                    unsigned int occupant = 0;
                    const unsigned int vehicle = occupiedVehicle(Pos3(20, 0, 0), occupant, spotted);
                    BBPFireInfantery fresh(6);
                    fresh.init(&bot, vehicle, -1, false, false);
                    // Cleared after init, so that the first entry belongs to a line test of the
                    // cycle below.
                    lines.ignored.clear();
                    atTime(1.0f);
                    ASSERT_NE(cycle(fresh), nullptr);
                    EXPECT_EQ(state(fresh).target, spotted ? occupant : vehicle);
                    ASSERT_FALSE(lines.ignored.empty());
                    const auto& ignore = lines.ignored.front();
                    auto ignored = [&](unsigned int h) {
                        return std::find(ignore.begin(), ignore.end(), record(h)->getAIObject()) != ignore.end();
                    };
                    // The vehicle is ignored in both rounds, so it cannot block the line itself.
                    // The soldier in it is ignored only when he is the target.
                    EXPECT_TRUE(ignored(vehicle));
                    EXPECT_EQ(ignored(occupant), spotted);
                    // Both rounds run inside one case, so the plan of the first must go here; the
                    // outer loop tidies up only after the second.
                    delete bot.plan;
                    bot.plan = nullptr;
                }
            }},
        {"a target not in sight is not tested for a line of fire",
            [&](BBPFireInfantery& g) {
                equip({rifle});
                const unsigned int t = target(Pos3(20, 0, 0), true);
                g.init(&bot, t, -1, false, false);
                // Set to zero after init, so the count covers this cycle alone.
                lines.lineTests = 0;
                atTime(1.0f);
                cycle(g);
                EXPECT_EQ(lines.lineTests, 0);
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Seeding anew for each case keeps its draws independent of how many the cases before it
        // used.
        quor::tal2::Rand.setSeed(7);
        BBPFireInfantery generator(6);
        c.run(generator);
        delete bot.plan;
        bot.plan = nullptr;
        // Targets left from one case would otherwise still be known to the soldier in the next.
        bot.spotted.clear();
    }
}

TEST_F(InfantryDecisions, BurstsAlwaysWinAndTheHistoryKeepsTheLastEight) {
    equip({rifle});
    const unsigned int t = target(Pos3(20, 0, 0));
    BBPFireInfantery g(6);
    g.init(&bot, t, -1, false, false);
    float now = 1.0f;
    // Each round takes two cycles, one that fires a burst and one that finishes it. Twelve
    // finished bursts against a limit of eight show that the history stops growing.
    for (int burst = 0; burst < 12; ++burst) {
        // The clock moves one second per cycle, well below the five seconds without a cycle that
        // would empty the history.
        atTime(now += 1.0f);
        cycle(g);
        EXPECT_EQ(data(g).decision, D::FDBurst) << burst;
        EXPECT_EQ(data(g).phase, D::Firing) << burst;
        // The length is read from the state after the cycle because it is drawn anew for each
        // burst.
        fired(0, state(g).shotCount);
        atTime(now += 1.0f);
        cycle(g);
        EXPECT_LE(data(g).history.size(), BBPFireInfantery::kHistoryLength);
    }
    EXPECT_EQ(data(g).history.size(), 8u);
    for (D::FireDecision kept : data(g).history)
        EXPECT_EQ(kept, D::FDBurst);
}

TEST_F(InfantryDecisions, ClosingInEndsAtTheFirstCycleAndIsRemembered) {
    equip({grenade});
    // The target is hidden, which makes closing in possible; with a target in sight the same
    // weapon and time give no decision at all.
    const unsigned int t = target(Pos3(20, 0, 0), true);
    BBPFireInfantery g(6);
    g.init(&bot, t, -1, false, false);
    atTime(1.0f);
    EXPECT_NE(cycle(g), nullptr) << "throws are paused: the soldier closes in on the unseen target";
    EXPECT_EQ(data(g).decision, D::FDCloseIn);
    EXPECT_EQ(data(g).phase, D::Positioning);
    EXPECT_TRUE(state(g).mayCloseIn);
    EXPECT_TRUE(state(g).needsLineOfFire);
    EXPECT_FALSE(state(g).goToPosition);
    EXPECT_EQ(state(g).shotCount, 0);
    EXPECT_EQ(state(g).weaponIndex, 0) << "the thrown weapon, there being no other";
    // Nothing is fired and nobody moves in between: the next cycle alone ends the decision,
    // records it and chooses again.
    atTime(2.0f);
    cycle(g);
    ASSERT_EQ(data(g).history.size(), 1u);
    EXPECT_EQ(data(g).history.front(), D::FDCloseIn);
    EXPECT_EQ(data(g).decision, D::FDCloseIn) << "chosen again as the only candidate";
}

TEST_F(InfantryDecisions, AThrowAtTheLastSeenPlaceWalksIntoRangeFirst) {
    // A seed whose first draw passes over the plain throw (0.5) and whose second takes this one (0.5).
    unsigned int seed = 1;
    // A private generator with the same seed gives the same draws as the shared one, so the search
    // finds a fitting seed without using up shared draws. Each try starts from a fresh copy, so
    // skipping the second draw after a failed first does no harm.
    for (;; ++seed) {
        quor::tal2::Random copy;
        copy.setSeed(seed);
        const float first = copy.getUniform();
        if (first >= 0.5f && copy.getUniform() < 0.5f)
            break;
    }
    equip({grenade});
    lines.indirect = true;
    // The move position is no valid ground and no valid point lies towards the soldier: it stays as it is.
    paths.valid = false;
    paths.hasPoint = false;
    const unsigned int t = target(Pos3(50, 0, 0), true);
    BBPFireInfantery g(6);
    g.init(&bot, t, -1, false, false);
    // Set only after the target and init are done, so the two draws the search looked at are the
    // first ones the cycle makes.
    quor::tal2::Rand.setSeed(seed);
    atTime(11.0f);
    EXPECT_NE(cycle(g), nullptr);
    ASSERT_EQ(data(g).decision, D::FDThrowAtLastSeen);
    EXPECT_EQ(data(g).phase, D::Positioning);
    EXPECT_TRUE(state(g).goToPosition);
    // The target was last seen at x = 50, the aim point is 50 - 10 = 40, and the grenade reaches
    // 30, so the soldier must stand at 40 - (30 - 3) = 13.
    EXPECT_EQ(state(g).movePosition, Vec3(13, 0, 0)) << "the aim point 3 inside the maximum range";
    EXPECT_EQ(state(g).aimPoint, Vec3(40, 0, 0)) << "10 short of the last known position";
    EXPECT_EQ(state(g).shotCount, 0);

    // Standing on the move position completes the walk, so the next cycle goes from positioning to
    // firing with the aim point unchanged.
    moveSoldier(Vec3(13, 0, 0));
    atTime(12.0f);
    EXPECT_NE(cycle(g), nullptr);
    EXPECT_EQ(data(g).phase, D::Firing);
    EXPECT_EQ(state(g).shotCount, 1);
    EXPECT_TRUE(state(g).aimAtPoint);
    EXPECT_EQ(state(g).aimPoint, Vec3(40, 0, 0));
    // The time of the throw is that of the firing cycle, not of the cycle at 11.0 that chose the
    // decision and began the walk.
    EXPECT_FLOAT_EQ(data(g).throwTime, 12.0f);
    EXPECT_GE(data(g).throwPause, 5.0f);
    EXPECT_LE(data(g).throwPause, 10.0f);
}

// The cycle draws once for the burst's chance, then once for its length.
TEST_F(InfantryDecisions, BurstLengthsFollowTheSeededDraws) {
    struct Case {
        bool burst;
        int magazine;
        int first, last;  // the formula's range
    };
    // The ranges follow from a draw u of 0 up to but not including 1, cut to a whole number: 2 +
    // 3u gives 2 to 4, 1 + 5u for a magazine of 6 gives 1 to 5, and 1 + 9u gives 1 to 9.
    const Case cases[] = {{false, 0, 2, 4}, {true, 6, 1, 5}, {true, 0, 1, 9}, {true, 30, 1, 9}};
    for (const Case& c : cases) {
        for (unsigned int seed : {1u, 99u, 12345u, 7777777u}) {
            equip({Arms{.burst = c.burst, .magazine = c.magazine}});
            const unsigned int t = target(Pos3(20, 0, 0));
            BBPFireInfantery g(6);
            g.init(&bot, t, -1, false, false);
            quor::tal2::Random copy;
            copy.setSeed(seed);
            // This draw stands for the burst's chance and is thrown away; without it the copy
            // would be one draw behind the generator and the expected length wrong.
            copy.getUniform();
            const float u = copy.getUniform(0.0f, 1.0f);
            // Magazines of 1 to 9 count as they are, while 0 and 30 both count as 10, which is why
            // the last two cases share a range.
            const float m = c.magazine < 1 || c.magazine >= 10 ? 10.0f : static_cast<float>(c.magazine);
            // With u = 0.5, single fire gives 2 + 1.5 = 3.5, so 3 shots; a burst weapon with a
            // magazine of 6 gives 1 + 2.5 = 3.5, also 3, and one with 30 gives 1 + 4.5 = 5.5, so
            // 5.
            const int expected = c.burst ? static_cast<int>(1.0f + (m - 1.0f) * u) : static_cast<int>(2.0f + 3.0f * u);
            quor::tal2::Rand.setSeed(seed);
            atTime(1.0f);
            cycle(g);
            EXPECT_EQ(state(g).shotCount, expected) << seed;
            EXPECT_GE(state(g).shotCount, c.first);
            EXPECT_LE(state(g).shotCount, c.last);
            // The plan goes before the next seed, so that every length comes from a newly built
            // decision with no old plan on the bot.
            delete bot.plan;
            bot.plan = nullptr;
        }
    }
}

}  // namespace
}  // namespace tarvos::test::infantry_decisions
