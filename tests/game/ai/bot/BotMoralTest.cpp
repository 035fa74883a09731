/*
 * Checks how a bot's moral picks a mode, how the mode draws a sub-mode, and how the resulting
 * weights combine with basic, personality and order weights. A moral update moves the value, finds
 * the range that holds it and draws only if the mode changes. The sub-mode also decides whether
 * orders are accepted. Sub-modes are drawn from the shared generator, so tests that need a certain
 * draw seed it just before the step that draws.
 */
#include "core/Random.h"
#include "game/ai/api/BotOrders.h"
#include "game/ai/bot/BotMoralModes.h"
#include "tests/game/ai/bot/BotWorld.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tarvos::test {

using namespace quor::gw::ai;

namespace bot_moral {

// The seed after which the shared generator's next state is `state` (its two steps multiply by 630360016
// modulo 2^31 - 1).
std::uint32_t seedBefore(std::uint64_t state) {
    // The modulus is prime, so raising the multiplier to p - 2 gives its inverse. Both factors
    // stay below 2^31, so the products fit into 64 bits.
    constexpr std::uint64_t p = 2147483647u;
    std::uint64_t inverse = 1, base = 630360016u;
    for (std::uint64_t e = p - 2; e; e >>= 1, base = base * base % p)
        if (e & 1)
            inverse = inverse * base % p;
    // Multiplying by the inverse undoes the generator's step: from this seed, the next state is
    // the one asked for.
    return static_cast<std::uint32_t>(state * inverse % p);
}

// Seeds the shared generator so that its next uniform draw is (top + 1) / 2^24 for an odd top.
void nextDrawIs(std::uint32_t top) { quor::tal2::Rand.setSeed(seedBefore(static_cast<std::uint64_t>(top >> 1) << 8)); }

// Three modes over [0, 1), [1, 2), [2, 3); mode k's single sub-mode weighs every behaviour k + 1 and takes
// orders unless the mode is 1.
struct ThreeModes {
    // The tables point into one another, so an instance must stay where it was built; a copy's
    // sets would still refer to the weights of the original.
    float probability[3][1] = {{1.0f}, {1.0f}, {1.0f}};
    float weights[3][4] = {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}};
    float* sets[3][1] = {{weights[0]}, {weights[1]}, {weights[2]}};
    bool takes[3][1] = {{true}, {false}, {true}};
    BotMoralMode modes[3] = {{1, probability[0], sets[0], takes[0]}, {1, probability[1], sets[1], takes[1]},
        {1, probability[2], sets[2], takes[2]}};
    BotMoral* morals[3] = {&modes[0], &modes[1], &modes[2]};
    // Four bounds for three modes: mode k runs from entry k up to, but not including, entry k + 1.
    float thresholds[4] = {0.0f, 1.0f, 2.0f, 3.0f};
    BotMoralModes admin{3, morals, thresholds};
};

}  // namespace bot_moral

class BotMoralTest : public BotWorld {
protected:
    // The basic weights are static and may point to an array local to a test, so they are cleared
    // before the next test.
    ~BotMoralTest() override { BotMain::setBasicWeights(nullptr); }
};

// A value on a bound belongs to the upper mode, so 1.0 selects mode 1. Below the lowest bound mode
// 0 is used and the moral stays at -0.5, but above the highest the moral is cut back, from 7.5 to
// 3.0.
TEST_F(BotMoralTest, TheMoralSelectsTheModeWhoseRangeHoldsIt) {
    struct Case {
        float moral;
        int mode;
        float after;
    };
    const Case cases[] = {{-0.5f, 0, -0.5f}, {0.0f, 0, 0.0f}, {0.99f, 0, 0.99f}, {1.0f, 1, 1.0f}, {2.0f, 2, 2.0f},
        {3.0f, 2, 3.0f}, {7.5f, 2, 3.0f}};
    bot_moral::ThreeModes moral;
    BotMain& made = makeBot(&moral.admin);
    for (const Case& c : cases) {
        // 255 is the mode of a bot that has not selected one, so each row chooses afresh and not
        // from the row before.
        made.setMode(255);
        made.setMoral(c.moral);
        made.moralUpdate(0.0f);
        EXPECT_EQ(made.getMode(), c.mode) << c.moral;
        EXPECT_EQ(made.getPresentMoral(), c.after) << c.moral;
        EXPECT_EQ(made.getCurrentBehaviourMods()[0], static_cast<float>(c.mode + 1)) << c.moral;
        EXPECT_EQ(made.isTakingOrders(), c.mode != 1) << c.moral;
    }
}

TEST_F(BotMoralTest, ASubModeIsDrawnOnlyWhenTheModeChanges) {
    float probabilities[2] = {0.5f, 0.5f};
    float first[4] = {1, 1, 1, 1}, second[4] = {2, 2, 2, 2};
    float* sets[2] = {first, second};
    bool takes[2] = {true, true};
    BotMoralMode halves(2, probabilities, sets, takes);
    bot_moral::ThreeModes moral;
    moral.morals[1] = &halves;
    quor::tal2::Rand.setSeed(12345);
    BotMain& made = makeBot(&moral.admin);
    const std::int32_t afterConstruction = quor::tal2::Rand.getState();
    EXPECT_NE(afterConstruction, 12345) << "the first mode draws";
    // The moral starts at 0.5. Two steps of 0.2 reach 0.9, still mode 0, so nothing is drawn. The
    // step of 0.5 reaches 1.4 and enters mode 1 with a draw, and 0.1 more stays there.
    made.moralUpdate(0.2f);
    made.moralUpdate(0.2f);
    EXPECT_EQ(made.getMode(), 0);
    EXPECT_EQ(quor::tal2::Rand.getState(), afterConstruction);
    made.moralUpdate(0.5f);
    EXPECT_EQ(made.getMode(), 1);
    EXPECT_NE(quor::tal2::Rand.getState(), afterConstruction);
    const std::int32_t inModeOne = quor::tal2::Rand.getState();
    made.moralUpdate(0.1f);
    EXPECT_EQ(quor::tal2::Rand.getState(), inModeOne);
}

TEST_F(BotMoralTest, TheDrawTakesTheFirstSubModeStrictlyBelowItsRunningTotalAndTheLastAtTheTop) {
    struct Case {
        const char* name;
        // For example, 4194303 gives 4194304 / 16777216 = 0.25. That is not strictly below the
        // first total of 0.25, so sub-mode 1 is taken. In the last row the draw is about 0.95 and
        // the totals end at 0.75, so the last sub-mode is used.
        std::uint32_t top;  // the draw is (top + 1) / 2^24
        std::vector<float> probabilities;
        unsigned short subMode;
    };
    const Case cases[] = {
        {"just below the first total", 4194301, {0.25f, 0.75f}, 0},
        {"exactly the first total", 4194303, {0.25f, 0.75f}, 1},
        {"a draw of 1.0", 16777215, {0.25f, 0.75f}, 1},
        {"a draw of 1.0 with one sub-mode", 16777215, {1.0f}, 0},
        {"chances adding up to less", 16000001, {0.25f, 0.5f}, 1},
    };
    for (const Case& c : cases) {
        std::vector<float> probabilities = c.probabilities;
        std::vector<float> weights(4, 1.0f);
        std::vector<float*> sets(probabilities.size(), weights.data());
        // The two answers differ, so isTakingOrders also shows which sub-mode is in force.
        bool takes[2] = {true, false};
        BotMoralMode mode(static_cast<unsigned short>(probabilities.size()), probabilities.data(), sets.data(), takes);
        // Seeded after the mode is constructed, with setMode following at once, so no other draw
        // can come between.
        bot_moral::nextDrawIs(c.top);
        mode.setMode();
        EXPECT_EQ(mode.getCurrent(), c.subMode) << c.name;
        EXPECT_EQ(mode.isTakingOrders(), c.subMode == 0) << c.name;
    }
}

TEST_F(BotMoralTest, TheConsolesDefaultAdminTakesItsOnlySubModeOnADrawOfOne) {
    float probability[1] = {1.0f};
    float weights[4] = {1, 1, 1, 1};
    float* sets[1] = {weights};
    bool takes[1] = {true};
    fillBotHooks();
    std::unique_ptr<BotMoral> mode(makeBotMoral(1, probability, sets, takes));
    BotMoral* modes[1] = {mode.get()};
    float thresholds[2] = {0.0f, 1.0f};
    std::unique_ptr<BotMoralAdmin> admin(makeBotMoralAdmin(1, modes, thresholds));
    releaseBotHooks();
    // Must precede makeBot, because the bot draws its first sub-mode while it is being built.
    bot_moral::nextDrawIs(16777215);
    BotMain& made = makeBot(admin.get());
    EXPECT_EQ(made.getMode(), 0);
    EXPECT_TRUE(made.isTakingOrders());
    EXPECT_EQ(made.getCurrentBehaviourMods()[3], 1.0f);
}

TEST_F(BotMoralTest, CalculateModsMultipliesInTheGivenOrderWithAndWithoutOrders) {
    float basic[4] = {0.3f, 1.7f, 0.1f, 2.9f};
    float personality[4] = {0.7f, 0.11f, 3.3f, 0.9f};
    float orders[4] = {1.3f, 0.1f, 7.7f, 0.37f};
    BotMain::setBasicWeights(basic);
    bot_moral::ThreeModes moral;
    float* moralWeights = moral.weights[0];
    const float moralMods[4] = {0.6f, 1.9f, 0.13f, 2.2f};
    // Filled in before the bot exists, since construction already calculates the weights.
    std::copy(moralMods, moralMods + 4, moralWeights);
    BotMain& made = makeBot(&moral.admin, new BotOrder{orders, 1}, personality);
    // The comparison is exact, so the grouping matters: another order of the same factors may
    // round differently. For entry 0 the result is about 0.3 * (0.6 * (0.7 * 1.3)) = 0.164, and
    // without orders it is 0.3 * (0.7 * 0.6) = 0.126.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(made.getCurrentBehaviourMods()[i], basic[i] * (moralMods[i] * (personality[i] * orders[i]))) << i;

    made.setTakingOrders(false);
    made.calculateMods();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(made.getCurrentBehaviourMods()[i], basic[i] * (personality[i] * moralMods[i])) << i;

    made.setPersonality(nullptr);
    made.setCurrentMoralMods(nullptr);
    made.calculateMods();
    EXPECT_EQ(made.getCurrentBehaviourMods()[2], basic[2]) << "a missing table weighs 1";
}

TEST_F(BotMoralTest, ARefusedOrderKeepsTheOneInForce) {
    bot_moral::ThreeModes moral;
    BotMain& made = makeBot(&moral.admin);
    float first[4] = {1, 5, 1, 1}, second[4] = {1, 1, 9, 1};
    std::list<unsigned int> objects = {5};
    ASSERT_TRUE(made.recieveOrder(new BotOrder{first, 1}, objects));
    BotTestBehaviour& ordered = behaviour(1, 0);
    BotTestBehaviour& other = behaviour(2, 0);
    EXPECT_TRUE(made.isOrderedObject(5, &ordered));
    EXPECT_FALSE(made.isOrderedObject(6, &ordered));
    EXPECT_FALSE(made.isOrderedObject(5, &other));

    // The moral goes from 0.5 to 1.5, into the mode that refuses orders. The old order stays
    // stored, but its objects are not reported while the bot refuses. The next step reaches 2.5,
    // where orders are accepted again.
    made.moralUpdate(1.0f);
    ASSERT_EQ(made.getMode(), 1);
    EXPECT_FALSE(made.recieveOrder(new BotOrder{second, 2}));
    EXPECT_EQ(made.getCurrentOrders(), first);
    EXPECT_TRUE(made.isOrderedBehaviour(1));
    EXPECT_FALSE(made.isOrderedObject(5, &ordered)) << "a bot that takes no orders has no ordered objects";

    made.moralUpdate(1.0f);
    ASSERT_TRUE(made.recieveOrder(new BotOrder{second, 2}));
    EXPECT_TRUE(made.getOrderList(2).empty());
    EXPECT_FALSE(made.isOrderedObject(5, &other)) << "an order without objects names none";
}

TEST_F(BotMoralTest, WithoutAdminAMoralUpdateOnlyMovesTheMoral) {
    BotMain& made = makeBot();
    made.moralUpdate(0.25f);
    // The update is added to the starting moral of 0.5. With no admin there is no range to search,
    // so the mode stays at 255 and the weights at 1.
    EXPECT_EQ(made.getPresentMoral(), 0.75f);
    EXPECT_EQ(made.getMode(), 255);
    EXPECT_FALSE(made.isTakingOrders());
    EXPECT_EQ(made.getCurrentBehaviourMods()[0], 1.0f);
}

}  // namespace tarvos::test
