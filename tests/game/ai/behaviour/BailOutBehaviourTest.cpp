// The bail-out behaviour over real records of the bot's vehicle: its urgency by health, orders and factor,
// the light evaluation, its target flag, and what it does without equipment or generator.
#include "game/ai/behaviour/BBBailOut.h"
#include "game/ai/generator/BBPBailOut.h"
#include "tests/fakes/FakeBotPlans.h"
#include "tests/game/ai/behaviour/BehaviourWorld.h"

#include <gtest/gtest.h>

namespace tarvos::test::bail_out_behaviour {
namespace {

using namespace quor::gw::ai;

// Member order matters here: the BehaviourWorld constructor runs first and sets four bots, then
// the generator and the behaviour are built, and the constructor body makes the vehicle last.
class BailOutBehaviour : public BehaviourWorld {
protected:
    BailOutBehaviour() {
        own = vehicle({});
        bot.equipment = seenBy(own, 1);
    }
    AIObject* own = nullptr;
    FakePlanningBot bot;
    BBPBailOut generator{2};
    // Holds a bare pointer to the generator above it, which is therefore built before the
    // behaviour and destroyed after it.
    BBBailOut behaviour{2, 0, &generator, nullptr, nullptr};
};

TEST_F(BailOutBehaviour, UrgencyRisesWithDamageAndIsScaledByTheOrderAndTheFactor) {
    struct Case {
        float health;
        bool ordered;
        float orderFactor, factor, urgency;
    };
    // At health 0 the urgency is twice the factor, so 0.5 gives 1; health 1.25 gives 0 rather than
    // a negative value. An order factor of 0.5 gives 1.5, not half of 2, and the last case shows
    // that the order factor counts only under an order.
    for (const Case& c : {Case{1.0f, false, 1.0f, 1.0f, 0.0f}, Case{1.25f, false, 1.0f, 1.0f, 0.0f},
             Case{0.0f, false, 1.0f, 0.5f, 1.0f}, Case{0.0f, true, 0.5f, 1.0f, 1.5f},
             Case{0.0f, true, 0.0f, 1.0f, 0.0f}, Case{0.0f, false, 0.0f, 1.0f, 2.0f}}) {
        setHealth(own, c.health);
        bot.takingOrders = c.ordered;
        bot.orderedBehaviour = c.ordered ? 2 : -1;
        bot.memory.orderFactor = c.orderFactor;
        // Clears the flag left by the case before, so that the check below shows what this
        // evaluation did.
        generator.unInit(&bot);
        EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, true, c.factor), c.urgency)
            << "health " << c.health << ", order " << c.ordered;
        EXPECT_FLOAT_EQ(behaviour.getUrgency(&bot), c.urgency);
        EXPECT_TRUE(generator.isInitiated(&bot)) << "whatever the urgency";
    }
    EXPECT_EQ(bot.asked.front(), "isOrderedBehaviour 2") << "the order is asked before whether the bot takes orders";
}

TEST_F(BailOutBehaviour, TheLightEvaluationAnswersTheLastFullOneAndTheTargetFlagStaysSet) {
    setHealth(own, 0.0f);
    EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), 2.0f);
    setHealth(own, 1.0f);
    bot.equipment = 0;  // changed vehicles since
    generator.unInit(&bot);
    // Health, equipment and factor would all give another result now, so the 2 can only be the
    // stored one.
    EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, false, 0.3f), 2.0f);
    EXPECT_FALSE(generator.isInitiated(&bot)) << "the light evaluation initiates nothing";
    EXPECT_TRUE(behaviour.hasChangedTarget(&bot));
    behaviour.updateActiveUrgency(&bot);
    EXPECT_TRUE(behaviour.hasChangedTarget(&bot));
}

TEST_F(BailOutBehaviour, WithoutEquipmentOrGeneratorTheUrgencyIsZero) {
    setHealth(own, 0.0f);
    bot.equipment = 0;
    // Health 0 would give 2 with equipment, so the zero comes from the missing record alone.
    EXPECT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_FALSE(generator.isInitiated(&bot)) << "nothing to leave: nothing initiated";

    bot.equipment = seenBy(own, 1);
    BBBailOut alone(2, 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(alone.calculateUrgency(&bot, true, 1.0f), 0.0f);
    bot.givePlan(new BAPCombinerSerial(2));
    EXPECT_EQ(alone.generatePlan(&bot), nullptr);
}

}  // namespace
}  // namespace tarvos::test::bail_out_behaviour
