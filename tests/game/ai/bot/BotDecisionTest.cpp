/*
 * Runs a bot's decision step against scripted behaviours and checks what it evaluated, what it
 * chose and which plan it holds. Tests register behaviours by id, queue level and urgency, then
 * call decisionMaking with a time budget. The fake timer decides when that budget is spent, and
 * the shared log records each evaluation as full or light. Choice, active urgency and queue order
 * carry over from one decision to the next, so table tests build a new bot for each row.
 */
#include "game/ai/api/IAIMain.h"
#include "game/ai/plan/BAPATrigger.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeStrategicAI.h"
#include "tests/game/ai/bot/BotWorld.h"

#include <gtest/gtest.h>

namespace tarvos::test {

using namespace quor::gw::ai;
using namespace quor::tal2::io;

namespace bot_decision {

// A bot whose vehicle check finds a change as often as the test says.
class ChangingBot : public BotMain {
public:
    using BotMain::BotMain;
    // The base check still runs, so noVehicle is filled as usual, but its result is replaced by
    // the script. The counter falls below zero once used up, so with changes = 1 the first call
    // reports a change and later calls report none.
    bool updateBotVehicle(bool* noVehicle) override {
        ++vehicleChecks;
        BotMain::updateBotVehicle(noVehicle);
        return changes-- > 0;
    }
    void updateBot() override { ++updates; }
    int changes = 0, vehicleChecks = 0, updates = 0;
};

struct ToldSAI : FakeStrategicSAI {
    void setBotHasChangedEquipment(unsigned int botId) override { told.push_back(botId); }
    std::vector<unsigned int> told;
};

struct SAIMain : FakeAIMain {
    // Only side 1 has a strategic AI here, so a notice reaches told only if the bot asks for that
    // side.
    ISAI* getSAI(int side) override { return side == 1 ? &sai : nullptr; }
    ToldSAI sai;
};

}  // namespace bot_decision

class BotDecisionTest : public BotWorld {
protected:
    const std::list<unsigned short>& level(std::size_t k) { return bot->getDecisionQueue().at(k); }
};

// The clock moves on at every read, so a budget of zero is spent once id 0 has been evaluated. Ids
// 2 and 3 then get a light evaluation and rise one level each, while id 1 has no level above it.
// Level 0 ends as 1 (left over), 2 (promoted), 0 (returned home last).
TEST_F(BotDecisionTest, ABudgetOfZeroEvaluatesTheFirstIdInFullThenTheHigherLevelsLightlyPromoted) {
    BotMain& made = makeBot();
    behaviour(0, 0, 1.0f);
    behaviour(1, 0, 0.5f);
    behaviour(2, 1, 0.5f);
    behaviour(3, 2, 0.5f);
    timer.step = 0.001;
    EXPECT_EQ(made.decisionMaking(0.0), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"full 0 1.000000", "light 2 1.000000", "light 3 1.000000"}))
        << "id 1, left in level 0, waits";
    EXPECT_EQ(level(0), (std::list<unsigned short>{1, 2, 0}));
    EXPECT_EQ(level(1), (std::list<unsigned short>{3}));
    EXPECT_TRUE(level(2).empty());
    EXPECT_EQ(made.getActiveBehaviour(), 0);
}

// Here time runs out inside level 1, so id 1, left in that same level, is promoted too. Id 2 moves
// into level 1 before id 0 returns there, which gives the order 2, 0.
TEST_F(BotDecisionTest, TimeRunningOutAboveLevelZeroPromotesFromThatLevel) {
    BotMain& made = makeBot();
    behaviour(0, 1, 1.0f);
    behaviour(1, 1, 0.5f);
    behaviour(2, 2, 0.5f);
    timer.step = 0.001;
    EXPECT_EQ(made.decisionMaking(0.0), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"full 0 1.000000", "light 1 1.000000", "light 2 1.000000"}));
    EXPECT_EQ(level(0), (std::list<unsigned short>{1}));
    EXPECT_EQ(level(1), (std::list<unsigned short>{2, 0}));
}

// Registering a null behaviour leaves id 0 queued with nothing behind it. Taking it still costs a
// clock read: start, stale id and live id make 3. With the live id at level 2, the empty levels 0
// and 1 cost nothing, so 2 reads remain.
TEST_F(BotDecisionTest, ADroppedStaleIdReadsTheClockAndAnEmptyLevelDoesNot) {
    struct Case {
        const char* name;
        bool stale;
        unsigned char liveLevel;
        int reads;  // the start and one per id taken
    };
    for (const Case& c : {Case{"stale and live id at level 0", true, 0, 3}, Case{"live id at level 2", false, 2, 2}}) {
        BotMain& made = makeBot();
        if (c.stale) {
            behaviour(0, 0, 1.0f);
            made.addBehaviour(nullptr, 0);
        }
        behaviour(1, c.liveLevel, 1.0f);
        timer.reads = 0;
        made.decisionMaking(1.0);
        EXPECT_EQ(timer.reads, c.reads) << c.name;
        EXPECT_EQ(made.getActiveBehaviour(), 1) << c.name;
        EXPECT_EQ(level(c.liveLevel), (std::list<unsigned short>{1})) << c.name << ": the stale id is gone";
    }
}

TEST_F(BotDecisionTest, HysteresisKeepsTheBehaviourInsideTheBandAndReChoosesOutsideIt) {
    struct Case {
        const char* name;
        float first;
        float second;
        bool targetChanged;
        int active;
        // Tells a kept choice from a renewed one that behaviour 0 wins again. A kept choice leaves
        // the active urgency at 1.0, while a new choice stores the current one, such as 1.1 when
        // only the target of behaviour 1 changed. In the second row behaviour 1 goes from 0.5 to
        // 1.5, a quotient of 3, which forces the new choice.
        float firstActiveUrgency;  // the first behaviour's, after the decision
    };
    // The band's edges (0.87 and 1.15 of the active urgency) still keep the choice; a half step beyond each
    // re-chooses.
    const Case cases[] = {
        {"inside the band", 1.1f, 0.55f, false, 0, 1.0f},
        {"a quotient outside the band", 1.1f, 1.5f, false, 1, 1.1f},
        {"a changed target", 1.1f, 0.55f, true, 0, 1.1f},
        {"at the upper edge", 1.15f, 0.5f, false, 0, 1.0f},
        {"beyond the upper edge", 1.155f, 0.5f, false, 0, 1.155f},
        {"at the lower edge", 0.87f, 0.5f, false, 0, 1.0f},
        {"beyond the lower edge", 0.865f, 0.5f, false, 0, 0.865f},
    };
    for (const Case& c : cases) {
        BotMain& made = makeBot();
        BotTestBehaviour& first = behaviour(0, 0, 1.0f);
        BotTestBehaviour& second = behaviour(1, 0, 0.5f);
        generatorOf(0).keep = true;
        made.decisionMaking(1.0);
        ASSERT_EQ(made.getActiveBehaviour(), 0);
        BotScript* plan = made.getPlan();

        first.urgency = c.first;
        second.urgency = c.second;
        second.targetChanged = c.targetChanged;
        timer.gameTime = 5.0f;
        made.decisionMaking(1.0);
        EXPECT_EQ(made.getActiveBehaviour(), c.active) << c.name;
        // The time moves to 5.0 in every row, even where the choice is kept.
        EXPECT_EQ(made.getMemory()->activeSince, 5.0) << c.name;
        EXPECT_EQ(first.getActiveUrgency(&made), c.firstActiveUrgency) << c.name;
        if (c.active == 0) {
            EXPECT_EQ(made.getPlan(), plan) << c.name << ": the kept plan runs on";
        }
        EXPECT_TRUE(made.hasPlan()) << c.name;
    }
}

// Behaviour 2 is registered first, so a tie settled by queue order would pick it; the index
// decides instead.
TEST_F(BotDecisionTest, EqualUrgenciesChooseTheLowerIndex) {
    BotMain& made = makeBot();
    behaviour(2, 0, 0.7f);
    behaviour(1, 0, 0.7f);
    made.decisionMaking(1.0);
    EXPECT_EQ(made.getActiveBehaviour(), 1);
    EXPECT_EQ(made.getPlan()->getParent(), &made);
    EXPECT_FALSE(made.hasDefaultPlan());
}

TEST_F(BotDecisionTest, NoUrgentBehaviourLeavesTheBotUnplannedWithItsControlsReset) {
    BotMain& made = makeBot();
    BotTestBehaviour& only = behaviour(0, 0, 1.0f);
    made.decisionMaking(1.0);
    ASSERT_TRUE(made.hasPlan());
    only.urgency = 0.0f;
    // The control is pressed before the decision so that its return to 0 shows the reset.
    made.getPlayerInput()->setInput(PIFire, 1.0f);
    made.decisionMaking(1.0);
    EXPECT_EQ(made.getActiveBehaviour(), -1);
    EXPECT_EQ(made.getPlan(), nullptr);
    EXPECT_FALSE(made.hasPlan());
    EXPECT_EQ(made.getPlayerInput()->getInput(PIFire), 0.0f);
}

// Behaviour 1 has the highest urgency but a personality weight of 0, so it is neither logged nor
// counted. Behaviour 2 wins with 0.1 * 2 = 0.2 against 0.1 for behaviour 0.
TEST_F(BotDecisionTest, TheResultCountsFullEvaluationsWithAPositiveModifier) {
    OrderTakingMoral moral;
    float personality[4] = {1.0f, 0.0f, 2.0f, 1.0f};
    BotMain& made = makeBot(&moral.admin, nullptr, personality);
    behaviour(0, 0, 0.1f);
    behaviour(1, 0, 1.0f);
    behaviour(2, 1, 0.1f);
    EXPECT_EQ(made.decisionMaking(1.0), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"full 0 1.000000", "full 2 2.000000"}));
    EXPECT_EQ(made.getActiveBehaviour(), 2);
    EXPECT_EQ(level(0), (std::list<unsigned short>{0, 1})) << "an id evaluated without effect still goes home";
}

TEST_F(BotDecisionTest, AVehicleChangeGivesTheMenuKeyPlanAndIsCompletedAtTheNextDecision) {
    auto& made = makeBot<bot_decision::ChangingBot>();
    behaviour(0, 0, 1.0f);
    // Declared before the slot and therefore destroyed after it, so the global pointer does not
    // outlive its object.
    quor::tal2::SmartPtr<bot_decision::SAIMain> ai(new bot_decision::SAIMain());
    ScopedSlot<IAIMain*> aiSlot(aiMain, ai.get());
    made.changes = 1;
    made.setCurrentEquipment(0xFFFFFFFFu);

    made.decisionMaking(1.0);
    EXPECT_EQ(made.vehicleChecks, 0) << "an unchanged vehicle is not examined";
    made.setUpdateCurrentEquipment();
    // The first check reports the change, so this decision evaluates nothing and only sets the
    // trigger plan. That plan belongs to no behaviour, and hasPlan stays false although getPlan
    // returns it.
    EXPECT_EQ(made.decisionMaking(1.0), 0);
    auto* trigger = dynamic_cast<BAPATrigger*>(made.getPlan());
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->getControls(), 1ull << 14);
    EXPECT_EQ(trigger->getBehaviourId(), -1);
    EXPECT_EQ(trigger->getParent(), &made);
    EXPECT_FALSE(made.hasPlan());
    EXPECT_EQ(made.getCurrentEquipment(), 0xFFFFFFFFu);

    // The second check finds no further change, which completes the first one: the bot is updated
    // once, the strategic AI is told and normal choosing resumes.
    made.decisionMaking(1.0);
    EXPECT_EQ(made.vehicleChecks, 2) << "the change stays noted until it is completed";
    EXPECT_EQ(made.updates, 1);
    EXPECT_EQ(ai->sai.told, (std::vector<unsigned int>{2}));
    EXPECT_EQ(made.getActiveBehaviour(), 0);
    made.decisionMaking(1.0);
    EXPECT_EQ(made.vehicleChecks, 2);
}

// The scripted check reports no change, so the noVehicle flag set by the base is what clears the
// equipment to 0xFFFFFFFF.
TEST_F(BotDecisionTest, APlayerWithoutVehicleLeavesTheBotWithoutEquipmentAndReplanning) {
    auto& made = makeBot<bot_decision::ChangingBot>();
    behaviour(0, 0, 1.0f);
    made.setCurrentEquipment(5);
    gamePlayer.setVehicle(nullptr);
    made.decisionMaking(1.0);
    EXPECT_EQ(made.vehicleChecks, 1);
    EXPECT_EQ(made.getCurrentEquipment(), 0xFFFFFFFFu);
    EXPECT_TRUE(made.hasPlan()) << "the replan it asked for ran in the same decision";
}

}  // namespace tarvos::test

namespace tarvos::test {

TEST_F(BotDecisionTest, TheMergerJoinsItsGeneratorsAnswersAndResetsEveryOne) {
    BotMain& made = makeBot();
    // A merger with only a null generator shows how the questions join answers. Those that need
    // every generator to agree come out true with none to ask, and hasChanged, which needs just
    // one, comes out false.
    UrgencyGenerator* none[1] = {nullptr};
    UrgencyMerger empty(1, nullptr, none);
    EXPECT_TRUE(empty.hasChangedTarget(&made));
    EXPECT_TRUE(empty.quotientChanged(&made, 0.87f, 1.15f));
    EXPECT_FALSE(empty.hasChanged(&made, 0.87f, 1.15f));
    EXPECT_EQ(empty.updateActiveUrgency(&made), 0.0f);
    EXPECT_EQ(empty.getUrgency(&made), 0.0f);

    BotTestBehaviour& first = behaviour(0, 0, 0.5f);
    BotTestBehaviour& second = behaviour(2, 0, 0.8f);
    first.targetChanged = true;
    // Both urgencies are calculated before updateActiveUrgency compares them; the merger then
    // takes the larger, 0.8, and remembers its generator.
    first.calculateUrgency(&made, true, 1.0f);
    second.calculateUrgency(&made, true, 1.0f);
    EXPECT_EQ(merger->updateActiveUrgency(&made), 0.8f);
    EXPECT_EQ(merger->getChosenGenerator(), &second);
    EXPECT_EQ(merger->getUrgency(&made), 0.8f);
    EXPECT_FALSE(merger->hasChangedTarget(&made)) << "one unchanged target is enough";
    EXPECT_FALSE(merger->quotientChanged(&made, 0.87f, 1.15f));
    EXPECT_TRUE(merger->hasChanged(&made, 0.87f, 1.15f)) << "one changed target is enough";

    merger->reset(&made);
    EXPECT_EQ(generatorOf(0).unInits, 1);
    EXPECT_EQ(generatorOf(2).unInits, 1);
}

}  // namespace tarvos::test
