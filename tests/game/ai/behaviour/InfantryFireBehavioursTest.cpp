// The soldiers' fire behaviour, which scores like the ground fire behaviour and hands its choice to the
// infantry generator, and the unarmed fire behaviour, which never wins but inclines the bot to fire.
#include "game/ai/behaviour/BBFire.h"
#include "game/ai/behaviour/BBFireInfantery.h"
#include "game/ai/behaviour/BBFireUnarmed.h"
#include "game/ai/generator/BBPFireInfantery.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/behaviour/FireBehaviourWorld.h"

#include <gtest/gtest.h>

namespace tarvos::test::infantry_fire_behaviours {
namespace {

using namespace quor::gw::ai;
using Pos3 = quor::tal2::Pos3;

// Runs BBFire, BBFireInfantery and BBFireUnarmed on one bot and compares what each evaluation
// leaves behind: the score, the target, and the fields it writes on the bot. A test arms the bot
// and places enemies first, then calls calculateUrgency, where true asks for the full evaluation
// and false for the light one. The armed behaviours pass their choice on to a generator, while the
// unarmed one has none and is watched through the values it appends to bot.fireInclination.
class InfantryFireBehaviours : public FireBehaviourWorld {};

TEST_F(InfantryFireBehaviours, TheSoldiersBehaviourChoosesTheTargetTheGroundBehaviourChooses) {
    arm({gun(10), gun(30, 1)});
    const unsigned int near = enemyAt(Pos3(30, 0, 0));
    enemyAt(Pos3(0, 0, 120));
    enemyAt(Pos3(-60, 0, 10));
    FakeFireGenerator plain;
    BBFire ground(4, 0, &plain, {}, nullptr, nullptr);
    BBPFireInfantery infantry(4);
    BBFireInfantery soldier(4, 0, &infantry, {}, nullptr, nullptr);
    // Constructing the behaviour is enough to link the generator back to it, as no evaluation has
    // run yet.
    EXPECT_EQ(infantry.getUrgencyGenerator(), &soldier);

    const float groundUrgency = ground.calculateUrgency(&bot, true, 1.0f);
    const float soldierUrgency = soldier.calculateUrgency(&bot, true, 1.0f);
    EXPECT_GT(groundUrgency, 0.0f);
    EXPECT_FLOAT_EQ(soldierUrgency, groundUrgency);
    EXPECT_EQ(soldier.getTarget(&bot), ground.getTarget(&bot));
    EXPECT_EQ(soldier.getTarget(&bot), near);
    EXPECT_TRUE(infantry.isInitiated(&bot));
    EXPECT_EQ(infantry.getTarget(&bot), near);
    // Asserted rather than expected, because calls[0] is read next. The ground choice comes from
    // the fake's recorded call, the soldier's from the real generator's getters.
    ASSERT_EQ(plain.calls.size(), 1u);
    EXPECT_EQ(infantry.getProposedWeapon(&bot), plain.calls[0].weapon);
    EXPECT_EQ(bot.firingTarget, near);
}

TEST_F(InfantryFireBehaviours, WithoutItsGeneratorTheSoldiersBehaviourStillChoosesButNeverWins) {
    arm({gun(10)});
    const unsigned int t = enemyAt(Pos3(30, 0, 0));
    BBFireInfantery soldier(4, 0, nullptr, {}, nullptr, nullptr);
    EXPECT_EQ(soldier.calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_EQ(soldier.getUrgency(&bot), 0.0f);
    EXPECT_EQ(soldier.getTarget(&bot), t) << "the evaluation still ran";
    EXPECT_EQ(soldier.generatePlan(&bot), nullptr);
}

TEST_F(InfantryFireBehaviours, TheUnarmedBehaviourOnlyInclinesTheBotToFire) {
    arm({});
    const unsigned int t = enemyAt(Pos3(40, 0, 0));
    BBFireUnarmed unarmed(5, 1);
    EXPECT_EQ(unarmed.getGenerator(), nullptr);
    // A preset value, so that the check below can tell an untouched field from one that was reset
    // to 0xFFFFFFFF.
    bot.firingTarget = 77;
    EXPECT_EQ(unarmed.calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_EQ(unarmed.getUrgency(&bot), 0.0f);
    EXPECT_EQ(unarmed.getTarget(&bot), t);
    EXPECT_TRUE(unarmed.hasChangedTarget(&bot));
    EXPECT_EQ(bot.firingTarget, 77u) << "no firing target is set";
    ASSERT_EQ(bot.fireInclination.size(), 1u);
    EXPECT_GT(bot.fireInclination[0], 0.0f);
    EXPECT_EQ(unarmed.getInclination(&bot), bot.fireInclination[0]);

    EXPECT_EQ(unarmed.calculateUrgency(&bot, false, 1.0f), 0.0f);
    ASSERT_EQ(bot.fireInclination.size(), 2u);
    EXPECT_EQ(bot.fireInclination[1], bot.fireInclination[0]) << "the light evaluation repeats it";
    EXPECT_FALSE(unarmed.hasChangedTarget(&bot));

    // The pointer is taken before the removal, since remove() drops the record without deleting it
    // and the test has to free it after the last check.
    Information* gone = record(t);
    records().remove(t);
    EXPECT_EQ(unarmed.calculateUrgency(&bot, false, 1.0f), 0.0f);
    EXPECT_EQ(unarmed.getInclination(&bot), 0.0f);
    EXPECT_EQ(bot.firingTarget, 0xFFFFFFFFu);
    // Still two entries: an evaluation that finds its target gone resets the firing target but
    // appends nothing, not even a zero.
    EXPECT_EQ(bot.fireInclination.size(), 2u);
    delete gone;
}

TEST_F(InfantryFireBehaviours, TheUnarmedBehaviourWeighsEnemiesByDistanceUpTo250) {
    arm({});
    auto inclinationAt = [&](const Pos3& at) {
        // Each call measures one enemy alone, so the order is emptied and a new behaviour is made.
        bot.order.clear();
        enemyAt(at);
        BBFireUnarmed unarmed(5, 1);
        EXPECT_EQ(unarmed.calculateUrgency(&bot, true, 1.0f), 0.0f);
        return unarmed.getInclination(&bot);
    };
    EXPECT_EQ(inclinationAt(Pos3(251, 0, 0)), 0.0f) << "beyond 250";
    const float at249 = inclinationAt(Pos3(249, 0, 0));
    EXPECT_GT(at249, 0.0f);
    const float atHalf = inclinationAt(Pos3(0.5f, 0, 0));
    EXPECT_EQ(inclinationAt(Pos3(0.2f, 0, 0)), atHalf) << "distances are floored at 0.5, the divisor at 0.15";
    const float atOne = inclinationAt(Pos3(1, 0, 0));
    EXPECT_GT(atHalf, atOne);
    EXPECT_GT(atOne, at249);
}

}  // namespace
}  // namespace tarvos::test::infantry_fire_behaviours
