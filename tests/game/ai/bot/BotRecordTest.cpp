/*
 * Checks what a bot keeps about itself: orders, waypoints, plan, queued behaviours and the inputs
 * it hands to its player. Several tests fill this state and then reset the bot or a group of
 * controls, to pin down what is cleared and what must remain. Ownership is followed with small
 * objects that count their own destruction. The inputs are first set to 1, so that any one zeroed
 * by mistake shows up.
 */
#include "game/ai/api/BotOrders.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/world/FireObject.h"
#include "tests/game/ai/bot/BotWorld.h"

#include <gtest/gtest.h>

namespace tarvos::test {

using namespace quor::gw::ai;
using namespace quor::tal2::io;

namespace bot_record {

// Adds one to the caller's counter when destroyed, so the counter has to outlive the plan and the
// bot that holds it.
struct CountedPlan : BotScript {
    explicit CountedPlan(int& gone) : gone(gone) {}
    ~CountedPlan() override { ++gone; }
    // Sets both flags and returns true, a plan that succeeds and ends in its first run.
    bool execute(Bot*, bool& ok, bool& finished) override { return ok = finished = true; }
    int& gone;
};

struct CountedWaypoints : WaypointList {
    explicit CountedWaypoints(int& gone) : gone(gone) {}
    ~CountedWaypoints() override { ++gone; }
    int getId() override { return WPKEmpty; }
    int& gone;
};

// Every mapped input at 1.
void press(PlayerInput& input) {
    for (int id = 0; id < PlayerInput::kCount; ++id)
        input.setInput(id, 1.0f);
}

}  // namespace bot_record

class BotRecordTest : public BotWorld {};

TEST_F(BotRecordTest, ABotWithoutAdminAndOrderStaysNeutralAndTakesNoOrder) {
    BotMain& made = makeBot();
    // 255 is the mode of a bot without an admin; one with an admin has a mode of its own, 0 in the
    // reset test below.
    EXPECT_EQ(made.getMode(), 255);
    EXPECT_FALSE(made.isTakingOrders());
    for (int i = 0; i < kBehaviours; ++i) {
        EXPECT_EQ(made.getCurrentOrders()[i], 1.0f) << i;
        EXPECT_EQ(made.getCurrentBehaviourMods()[i], 1.0f) << i;
    }
    float weights[4] = {2.0f, 2.0f, 2.0f, 2.0f};
    // The weights of 2.0 differ from the neutral 1.0, so a refused order that was partly taken
    // over would be seen in the next check.
    EXPECT_FALSE(made.recieveOrder(new BotOrder{weights, 1}));
    EXPECT_EQ(made.getCurrentOrders()[0], 1.0f) << "the refused order leaves the neutral orders";
    EXPECT_FALSE(made.isOrderedBehaviour(1));
    EXPECT_EQ(made.getMemory()->activeBehaviour, -1);
    EXPECT_EQ(made.getMemory()->activeSince, 0.0);
    EXPECT_FALSE(made.hasPlan());
    EXPECT_EQ(made.getBotType(), 0);
    EXPECT_EQ(made.getCurrentEquipment(), 0xFFFFFFFFu);
}

TEST_F(BotRecordTest, TheOrderListIsTheOrderedBehavioursOnlyAndEmptyAfterReset) {
    OrderTakingMoral moral;
    BotMain& made = makeBot(&moral.admin);
    float weights[4] = {1.0f, 3.0f, 1.0f, 1.0f};
    std::list<unsigned int> objects = {5, 6};
    ASSERT_TRUE(made.recieveOrder(new BotOrder{weights, 2}, objects));
    EXPECT_EQ(made.getOrderList(2), (std::list<unsigned int>{5, 6}));
    EXPECT_TRUE(made.getOrderList(1).empty());
    // Behaviours without an order share one empty list, handed out by reference. It is emptied
    // again on the next request, so a caller must not keep anything in it.
    made.getOrderList(1).push_back(9);
    EXPECT_TRUE(made.getOrderList(3).empty()) << "what a caller left in the empty list is gone";

    made.reset();
    for (int id : {0, 1, 2, 3, 255})
        EXPECT_TRUE(made.getOrderList(static_cast<unsigned char>(id)).empty()) << id;
    // Compares addresses and not values: the bot uses the caller's array itself, which therefore
    // has to live as long as the bot reads its orders.
    EXPECT_EQ(made.getCurrentOrders(), weights) << "reset keeps the order's weights";
}

TEST_F(BotRecordTest, ResetAllControlsResetsOnlyTheChosenGroupsAndKeepsWhatTheBodyNeeds) {
    struct Case {
        const char* name;
        unsigned int types;  // of the equipment; ~0u: none
        bool alive;
        bool steering, looking, actions;
        std::vector<int> zeroed;
    };
    const std::vector<int> steering = {PIYaw, PIPitch, PIRoll, PIThrottle};
    const std::vector<int> buttons = {PIFire, PIAltFire, PIMenuSelect1, PIMenuSelect2, PIMenuSelect3, PIMenuSelect4,
        PIMenuSelect5, PIMenuSelect6, PIUse, PIReload};
    // Crouch and lie are listed apart from the buttons because a living soldier must hold its pose
    // when the actions are reset.
    std::vector<int> buttonsAndPose = buttons;
    buttonsAndPose.insert(buttonsAndPose.end(), {PICrouch, PILie});
    // The equipment decides what is spared: an aircraft keeps its throttle while yaw, pitch and
    // roll go to 0; a living soldier keeps crouch and lie, but a dead one or a vehicle loses them.
    const Case cases[] = {
        {"aircraft keeps its throttle", 1u << ITAir, true, true, false, false, {PIYaw, PIPitch, PIRoll}},
        {"ground vehicle", 1u << ITGround, true, true, false, false, steering},
        {"no equipment", ~0u, true, true, false, false, steering},
        {"looking", 1u << ITGround, true, false, true, false, {PIMouseLookX, PIMouseLookY}},
        {"living soldier keeps its pose", 1u << ITSoldier, true, false, false, true, buttons},
        {"dead soldier", 1u << ITSoldier, false, false, false, true, buttonsAndPose},
        {"vehicle", 1u << ITGround, true, false, false, true, buttonsAndPose},
    };
    for (const Case& c : cases) {
        BotMain& made = makeBot();
        gamePlayer.alive = c.alive;
        if (c.types != ~0u)
            made.setCurrentEquipment(equipment(c.types));
        PlayerInput& input = *made.getPlayerInput();
        bot_record::press(input);
        made.resetAllControls(c.steering, c.looking, c.actions);
        // Goes over all mapped inputs and not just the expected ones, so a reset that reaches into
        // another group fails too.
        for (int id = 0; id < PlayerInput::kCount; ++id) {
            if (!input.isMapped(id))
                continue;
            const bool zeroed = std::find(c.zeroed.begin(), c.zeroed.end(), id) != c.zeroed.end();
            EXPECT_EQ(input.getInput(id), zeroed ? 0.0f : 1.0f) << c.name << ", input " << id;
        }
    }
}

TEST_F(BotRecordTest, TheBotDrivesItsInputsAndNeverWritesAnUnmappedOne) {
    BotMain& made = makeBot();
    PlayerInput& input = *made.getPlayerInput();
    std::vector<int> mapped;
    for (int id = 0; id < PlayerInput::kCount; ++id)
        if (input.isMapped(id))
            mapped.push_back(id);
    // The ids have gaps, such as 6, 7 and 9, so code that walks them must ask isMapped first.
    EXPECT_EQ(mapped, (std::vector<int>{0, 1, 2, 3, 4, 5, 8, 10, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 28, 29}));

    input.setInput(PIUse, 1.0f);
    // The input is unmapped only during the reset and mapped again for the reading, so the value
    // of 1 shows that the reset skipped it.
    input.setInputIsMapped(PIUse, false);
    made.resetAllControls(true, true, true);
    input.setInputIsMapped(PIUse, true);
    EXPECT_EQ(input.getInput(PIUse), 1.0f);
}

TEST_F(BotRecordTest, UpdatePlayerActionLetsGoOfTheTriggersOnlyWhenAskedAndHandsTheInputsOn) {
    BotMain& made = makeBot();
    PlayerInput& input = *made.getPlayerInput();
    bot_record::press(input);
    made.updatePlayerAction(false);
    made.updatePlayerAction(true);
    ASSERT_EQ(gamePlayer.queued.size(), 2u);
    // The first entry still has fire pressed after the second call let go of it, so the player is
    // given a snapshot and not the live inputs.
    EXPECT_EQ(gamePlayer.queued[0].getInput(PIFire), 1.0f);
    for (int id = 0; id < PlayerInput::kCount; ++id) {
        if (!input.isMapped(id))
            continue;
        // Lie is let go together with the fire and reload keys; crouch and the remaining inputs
        // stay pressed.
        const bool trigger = id == PILie || id == PIFire || id == PIAltFire || id == PIReload;
        EXPECT_EQ(gamePlayer.queued[1].getInput(id), trigger ? 0.0f : 1.0f) << id;
    }
}

TEST_F(BotRecordTest, AddBehaviourQueuesAnIdOnceAtItsLevelAndKeepsAStaleIdQueued) {
    BotMain& made = makeBot();
    BotTestBehaviour& first = behaviour(1, 2);
    behaviour(3, 0);
    // Behaviour 1 was already added at level 2, so this second add must not queue it again.
    made.addBehaviour(&first, 1);
    ASSERT_EQ(made.getDecisionQueue().size(), 3u);
    EXPECT_EQ(made.getDecisionQueue()[0], (std::list<unsigned short>{3}));
    // The queue has one list for each level up to the highest used, so the unused level 1 is there
    // but empty.
    EXPECT_TRUE(made.getDecisionQueue()[1].empty());
    EXPECT_EQ(made.getDecisionQueue()[2], (std::list<unsigned short>{1})) << "the second add of id 1 queues nothing";
    EXPECT_EQ(generators[3], &*made.getBehaviourUrgencyGenerators()[3]);

    // Adding null takes the generator of id 1 away but leaves the id in the queue, so whoever
    // walks the queue must expect ids without a generator.
    made.addBehaviour(nullptr, 1);
    EXPECT_EQ(made.getBehaviourUrgencyGenerators()[1], nullptr);
    EXPECT_EQ(generators[1], nullptr);
    EXPECT_EQ(made.getDecisionQueue()[2], (std::list<unsigned short>{1}));
}

TEST_F(BotRecordTest, ResetDropsPlanOrderAndIncomingFireAndSwitchesTheGeneratorsOff) {
    OrderTakingMoral moral;
    BotMain& made = makeBot(&moral.admin);
    behaviour(0, 0, 1.0f);
    behaviour(2, 0, 0.5f);
    // Behaviour 2, given 0.5, is chosen over behaviour 0, given 1.0.
    ASSERT_EQ(made.decisionMaking(10.0), 2);
    ASSERT_TRUE(made.hasPlan());
    const float strengths[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    made.event_projectile(new FireObject(quor::tal2::Pos3(0.0f, 0.0f, 0.0f), quor::tal2::Pos3(1.0f, 0.0f, 0.0f),
                              strengths, false, 0.0f, 1.0f),
        0);
    float weights[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    std::list<unsigned int> objects = {4};
    ASSERT_TRUE(made.recieveOrder(new BotOrder{weights, 0}, objects));
    made.scoutInterrupt();

    made.reset();
    EXPECT_EQ(made.getPlan(), nullptr);
    EXPECT_FALSE(made.hasPlan());
    EXPECT_FALSE(made.isOrderedBehaviour(0));
    EXPECT_TRUE(made.getIncommingFire()->empty());
    EXPECT_FALSE(made.getIsScouting());
    // Behaviour 0 was not the chosen one, yet its generator is switched off too: reset goes
    // through the generators, not just the one behind the plan.
    EXPECT_EQ(generatorOf(0).unInits, 1);
    EXPECT_EQ(generatorOf(2).unInits, 1);
    EXPECT_EQ(made.getMode(), 0) << "the moral stays";
}

TEST_F(BotRecordTest, SetWaypointsDestroysTheListHeldBefore) {
    int gone = 0;
    {
        BotMain& made = makeBot();
        made.setWaypoints(new bot_record::CountedWaypoints(gone));
        // The bot owns its list, so a new one destroys the old at once and a pointer to the old
        // list must not be kept.
        made.setWaypoints(new bot_record::CountedWaypoints(gone));
        EXPECT_EQ(gone, 1);
        // The reference to the bot is dead after this.
        dropBot();
    }
    EXPECT_EQ(gone, 2) << "the bot destroys its list";
}

TEST_F(BotRecordTest, ABotThatGoesTakesItsPlanWithIt) {
    int gone = 0;
    makeBot().setPlan(new bot_record::CountedPlan(gone));
    // This resets the fixture's pointer and so destroys the bot. The bot's own reset, called
    // through the arrow, would only clear its state.
    bot.reset();
    EXPECT_EQ(gone, 1) << "a bot that leaves the game (or the game ends) leaves no plan behind";
}

}  // namespace tarvos::test
