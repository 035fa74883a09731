/*
 * Runs whole frames of the bot manager and checks how action() divides its time budget and which
 * bots get a turn. Tests set bot flags, quotients, thresholds or the fake timer, call action(),
 * and then read the shared log, the fake world and the manager's counters. Plans, decisions, path
 * searches, hearing and sensing have separate budgets, and waiting time carries over between
 * frames to decide who goes next. Because the log accumulates, tests that look at a later frame
 * alone clear it first. The hearing tests add a noisy player on top of the same setup.
 */
#include "tests/fakes/FakePlayers.h"
#include "tests/game/ai/manager/ManagerFixture.h"

#include <gmock/gmock.h>

namespace tarvos::test {
namespace {

using ::testing::ElementsAre;
using quor::tal2::Pos3;

class BotFrame : public ManagerFixture {
protected:
    // Each frame adds half a second to the waiting times, the unit behind the threshold and rearm
    // numbers below.
    BotFrame() { timer.timeIncrease = 0.5f; }
    // The log lines of one call, in order.
    std::vector<std::string> calls(const std::string& call) {
        std::vector<std::string> found;
        for (const std::string& line : log)
            if (line.find(call) != std::string::npos)
                found.push_back(line);
        return found;
    }
    // A bot seated in a mobile vehicle whose equipment record is mobile too.
    FakeManagedBot& mobileBot(int playerId) {
        FakeManagedBot& made = addedBot(playerId);
        world.records[made.equipment].mobile = true;
        // The seat at the back is the one addedBot() has just made, so this must run before
        // another bot is added.
        world.mobile.insert(seats.back().get());
        return made;
    }
};

TEST_F(BotFrame, TheBudgetIsSharedBetweenThePhasesByTheDefaults) {
    FakeManagedBot& made = mobileBot(1);
    made.pathStarts = true;
    made.pathRuns = true;
    manager->action(0.010);
    const BotManager::PhaseBudgets& budgets = manager->getLastPhaseBudgets();
    // Plans take 40% of the 0.010 s. The remaining 0.006 is divided 0.2, 0.4 and 0.4 among
    // decisions, paths and the senses: 0.0012, 0.0024 and 0.0024. Hearing takes a tenth of the
    // last share, 0.00024, which leaves 0.00216 for sensing.
    EXPECT_NEAR(budgets.plans, 0.004, 1e-12);
    EXPECT_NEAR(budgets.decisions, 0.0012, 1e-12);
    EXPECT_NEAR(budgets.paths, 0.0024, 1e-12);
    EXPECT_NEAR(budgets.hearing, 0.00024, 1e-12);
    EXPECT_NEAR(budgets.sensing, 0.00216, 1e-12);
    // One Full bot takes each phase's whole budget.
    EXPECT_THAT(calls("decisionMaking"), ElementsAre("0 decisionMaking 0.001200"));
    // Starting a search is a separate call with no time of its own; the continuation in the same
    // frame receives the phase's budget.
    EXPECT_THAT(calls("updatePathfinding"),
        ElementsAre("0 updatePathfinding 0.000000 first", "0 updatePathfinding 0.002400 continue"));
    // Sensing and memory split 0.00216 evenly, as their default quotient is 0.5.
    EXPECT_THAT(calls("sense"), ElementsAre("0 sense 0.001080"));
    EXPECT_THAT(calls("updateMemory"), ElementsAre("0 updateMemory 0.001080"));

    // Each phase's turn is counted; a statistics reset leaves the path search's state.
    EXPECT_EQ(manager->getPlanExecutionUpdateCount(0), 1);
    EXPECT_EQ(manager->getDecisionMakingUpdateCount(0), 1);
    EXPECT_EQ(manager->getDecisionMakingBehaviourUpdateCount(0), made.evaluated);
    EXPECT_EQ(manager->getSensingUpdateCount(0), 1);
    manager->resetStatistics(0);
    EXPECT_EQ(manager->getBotCounters(0).decisionUpdates, 0);
    EXPECT_EQ(manager->getSensingUpdateCount(0), 0);
    EXPECT_TRUE(manager->isPathfinding(0));
}

TEST_F(BotFrame, SystemAndSensingQuotientsShareTheirSumsAndIgnoreZero) {
    // All-zero arguments have no sum to divide by, so the call leaves the defaults of 0.2 and 0.5
    // in place.
    manager->setSystemQuotient(0, 0, 0);
    manager->setSensingQuotient(0, 0);
    EXPECT_DOUBLE_EQ(manager->getSystemDecisionMakingQuotient(), 0.2);
    EXPECT_DOUBLE_EQ(manager->getSensingQuotient(), 0.5);
    // The arguments are relative weights: 3 and 1 add up to 4, so memory gets 1 / 4 = 0.25.
    manager->setSensingQuotient(3, 1);
    EXPECT_DOUBLE_EQ(manager->getMemoryUpdateQuotient(), 0.25);
    // Zeros are accepted beside a positive weight. Decisions then own the whole 0.006 left after
    // plans, and the other phases get exactly nothing.
    manager->setSystemQuotient(1, 0, 0);
    EXPECT_DOUBLE_EQ(manager->getSystemSensingQuotient(), 0.0);
    manager->action(0.010);
    const BotManager::PhaseBudgets& budgets = manager->getLastPhaseBudgets();
    EXPECT_NEAR(budgets.decisions, 0.006, 1e-12);
    EXPECT_EQ(budgets.paths, 0.0);
    EXPECT_EQ(budgets.hearing, 0.0);
    EXPECT_EQ(budgets.sensing, 0.0);
}

TEST_F(BotFrame, ABotExactlyAtItsThresholdIsNotDue) {
    // The -0.5 is stored as 0.5, which equals one frame's waiting time. The comparison is strict:
    // the bot is passed over at 0.5 and decides at 1.0 in the second frame.
    manager->setUnplannedDecisionMakingThreshold(-0.5, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(manager->getUnplannedDecisionMakingThresholdFull(), 0.5);
    addedBot(1);
    manager->action(0.010);
    EXPECT_TRUE(calls("decisionMaking").empty());
    manager->action(0.010);
    EXPECT_EQ(calls("decisionMaking").size(), 1u);
}

TEST_F(BotFrame, UnusedPlannedTurnsGoToUnplannedBotsInIndexOrder) {
    // The table normally holds four bots, and this test needs six.
    settings.maxNBots = 8;
    for (int id = 1; id <= 5; ++id)
        addedBot(id);
    manager->action(0.010);
    // Four bots decide in a frame, each with 0.0012 / 4 = 0.0003. With no planned bot present,
    // unplanned ones fill all four turns and bot 4 is left waiting.
    EXPECT_THAT(calls("decisionMaking"), ElementsAre("0 decisionMaking 0.000300", "1 decisionMaking 0.000300",
                                             "2 decisionMaking 0.000300", "3 decisionMaking 0.000300"));

    log.clear();
    // Lowered below one frame's 0.5 s, so that the planned bot added next is due in its first
    // frame.
    manager->setPlannedDecisionMakingThreshold(0.1, 0.1, 0.1);
    addedBot(6).planned = true;
    manager->action(0.010);
    // Bot 4 waited longest; then equal priorities in index order; the planned bot takes its own turn.
    EXPECT_THAT(calls("decisionMaking"), ElementsAre("4 decisionMaking 0.000300", "0 decisionMaking 0.000300",
                                             "1 decisionMaking 0.000300", "5 decisionMaking 0.000300"));
}

TEST_F(BotFrame, ZeroTicksStopDecisionsAndFullTicksZeroStopsSensing) {
    addedBot(1).lod = quor::gw::ai::BLLMedium;
    addedBot(2);
    manager->setLodLevelTicks(0, 0, 0);
    manager->action(0.010);
    EXPECT_TRUE(calls("decisionMaking").empty());
    EXPECT_TRUE(calls("sense").empty());
    // The Full bot still has zero ticks, so the single decision belongs to the Medium bot. Sensing
    // stays off although Medium and Light have ticks again.
    manager->setLodLevelTicks(0, 2, 1);
    manager->action(0.010);
    EXPECT_EQ(calls("decisionMaking").size(), 1u);
    EXPECT_TRUE(calls("sense").empty());
}

TEST_F(BotFrame, AFullAndALightBotSenseForEqualTimes) {
    addedBot(1);
    addedBot(2).lod = quor::gw::ai::BLLLight;
    manager->action(0.010);
    // Level of detail does not weight sensing time: both bots get 0.00108 / 2 = 0.00054.
    EXPECT_THAT(calls("sense"), ElementsAre("0 sense 0.000540", "1 sense 0.000540"));
}

// At most two bots sense a frame, sharing the budget; the one left out waited longest and is first in the next.
TEST_F(BotFrame, TwoOfThreeBotsSenseAFrameAndTheThirdLeadsTheNext) {
    addedBot(1);
    addedBot(2);
    addedBot(3);
    manager->action(0.010);
    const std::vector<std::string> first = calls("sense");
    ASSERT_EQ(first.size(), 2u) << ::testing::PrintToString(first);
    EXPECT_EQ(first[0].substr(first[0].find(' ')), " sense 0.000540");
    EXPECT_EQ(first[1].substr(first[1].find(' ')), " sense 0.000540");
    log.clear();
    manager->action(0.010);
    const std::vector<std::string> second = calls("sense");
    ASSERT_EQ(second.size(), 2u) << ::testing::PrintToString(second);
    const std::string third = second[0].substr(0, second[0].find(' '));
    // The rfind from position 0 is a prefix test. The test does not fix which two bots sense
    // first, just that the next frame's leader was not among them.
    EXPECT_TRUE(first[0].rfind(third + " ", 0) != 0 && first[1].rfind(third + " ", 0) != 0)
        << ::testing::PrintToString(first) << " then " << ::testing::PrintToString(second);
}

TEST_F(BotFrame, BotsThatMissedThePlanBudgetRunFirstNextFrame) {
    for (int id = 1; id <= 3; ++id)
        addedBot(id);
    // Makes the fake clock advance, so that the plan budget of 0.4 * 0.005 = 0.002 s runs out
    // after one bot.
    timer.step = 0.001;
    manager->action(0.005);
    EXPECT_THAT(calls("planExecution"), ElementsAre("0 planExecution"));
    EXPECT_THAT(calls("updatePlayerAction"),
        ElementsAre("0 updatePlayerAction 0", "1 updatePlayerAction 1", "2 updatePlayerAction 1"));
    // The bot that ran moves behind those that did not, so the list order itself carries the
    // priority into the next frame. The flag 1 in the log marks the bots that missed their turn.
    EXPECT_THAT(list(manager->getAliveBots()), ElementsAre(1u, 2u, 0u));
    log.clear();
    manager->action(0.005);
    EXPECT_THAT(calls("planExecution"), ElementsAre("1 planExecution"));
}

TEST_F(BotFrame, PlanExecutionRearmsAndRetiresDeadBots) {
    FakeManagedBot& living = addedBot(1);
    FakeManagedBot& dying = addedBot(2);
    players[1]->spawnGroup = 4;
    dying.dead = true;
    manager->action(0.010);
    ASSERT_EQ(world.rearms.size(), 1u);
    EXPECT_EQ(world.rearms[0].first, living.equipment);
    // The trailing 0.5 is the frame's time increase, so the amount grows with frame length: 0.175
    // * 0.5 = 0.0875.
    EXPECT_FLOAT_EQ(world.rearms[0].second, (0.1f * 0.75f + 0.1f) * 0.5f);
    EXPECT_THAT(calls("reset"), ElementsAre("1 reset"));
    // Retiring a bot clears its equipment to the all-ones id and its player's spawn group to 0,
    // besides moving it to the dead list.
    EXPECT_EQ(dying.equipment, 0xFFFFFFFFu);
    EXPECT_EQ(players[1]->spawnGroup, 0);
    EXPECT_THAT(list(manager->getDeadBots()), ElementsAre(1u));

    // Revived, it waits alive for its vehicle: without equipment it does not run.
    dying.dead = false;
    log.clear();
    manager->action(0.010);
    EXPECT_THAT(list(manager->getAliveBots()), ElementsAre(1u, 0u));
    EXPECT_THAT(calls("planExecution"), ElementsAre("0 planExecution"));
}

TEST_F(BotFrame, DamageBetweenBotsReachesTheWorldOnceInTheNextFrame) {
    FakeManagedBot& target = addedBot(1);
    addedBot(2);
    manager->registerDamageOnBot(2.0f, 0, 1);
    manager->registerDamageOnBot(0.5f, 0, 1);
    manager->action(0.010);
    manager->action(0.010);
    // Both hits are summed to 2.5 and sent as one entry under the attacker's id. The sum is
    // cleared on sending, so the second frame adds nothing.
    EXPECT_THAT(world.damages, ElementsAre(std::to_string(target.equipment) + " by 1 2.500000"));
    // Damage registered on a bot that is dead by the next frame is not passed on.
    target.dead = true;
    manager->registerDamageOnBot(1.0f, 0, 1);
    manager->action(0.010);
    EXPECT_EQ(world.damages.size(), 1u);
}

TEST_F(BotFrame, PathSearchesStallStartAndFinishOverFrames) {
    FakeManagedBot& searcher = mobileBot(1);
    // A stall is recorded but does not count as a running search, so the next frame may try to
    // start again.
    searcher.pathStalls = true;
    manager->action(0.010);
    EXPECT_TRUE(manager->getPathfindingStall(0));
    EXPECT_FALSE(manager->isPathfinding(0));

    searcher.pathStalls = false;
    searcher.pathStarts = true;
    searcher.pathRuns = true;
    manager->action(0.010);
    EXPECT_TRUE(manager->isPathfinding(0));
    log.clear();
    searcher.pathRuns = false;
    searcher.pathOk = false;
    manager->action(0.010);
    // A running search is not started again; its failure ends it.
    EXPECT_THAT(calls("updatePathfinding"), ElementsAre("0 updatePathfinding 0.002400 continue"));
    EXPECT_FALSE(manager->isPathfinding(0));
    EXPECT_FALSE(manager->getLastPathfindingSucceeded(0));
}

class BotHearing : public BotFrame {
protected:
    BotHearing() {
        // Added before any bot, so players.front() in heard() is this noisy player.
        players.emplace_back(std::make_unique<FakeBotGamePlayer>("noisy", 50, 1));
        playerList.add(*players.back());
        source->base = 1000;
        noise.source = source.get();
        noise.side = 1;
        noise.hasMobile = noise.hasArmament = true;
        noise.mobileRadius = 10.0f;
        noise.weaponRadius = 50.0f;
        noise.weaponFired = true;
        timer.gameTime = 100.0f;
    }
    // Sets the noisy player's reading, runs one frame and returns that frame's hearing lines
    // alone.
    std::vector<std::string> heard(const quor::gw::ai::NoiseReading& reading) {
        world.noises[players.front().get()] = reading;
        log.clear();
        manager->action(0.010);
        return calls("hears");
    }

    FakePlayerManager playerList;
    quor::tal2::SmartPtr<FakeManagedSeat> source{new FakeManagedSeat()};
    quor::gw::ai::NoiseReading noise;

private:
    // Declared after playerList, so it is destroyed first and the slot lets go of the list while
    // the list still exists.
    ScopedSlot<quor::tal2::world::IPlayerManager*> mPlayers{quor::tal2::world::playerManager, &playerList};
};

TEST_F(BotHearing, AShotIsHeardWithinTheWeaponsSphereForUnderThreeSeconds) {
    addedBot(1, 2, Pos3(30.0f, 0.0f, 0.0f));
    addedBot(2, 2, Pos3(10.0f, 0.0f, 0.0f));
    struct Case {
        float firedAgo;
        std::vector<std::string> hearers;
    };
    // Bot 0 at 30 m lies outside the mobile radius of 10 and inside the weapon radius of 50, so it
    // depends on the shot, which counts at 2.9 s and no longer at 3.0 s. Bot 1 stands exactly at
    // 10 m, hears the vehicle either way, and is logged once even when both spheres reach it.
    for (const Case& c : {Case{2.9f, {"0 hears 1002", "1 hears 1002"}}, Case{3.0f, {"1 hears 1002"}}}) {
        noise.timeOfFiring = timer.gameTime - c.firedAgo;
        EXPECT_EQ(heard(noise), c.hearers) << c.firedAgo;
    }
}

TEST_F(BotHearing, NeitherTheSourcesOwnSideNorSideZeroSourcesAreHeard) {
    addedBot(1, 1, Pos3(1.0f, 0.0f, 0.0f));
    noise.timeOfFiring = timer.gameTime;
    EXPECT_TRUE(heard(noise).empty());
    // An enemy within 1 m of the source, so the two silent results that follow come from the
    // reading and not from side or distance.
    addedBot(2, 2, Pos3(1.0f, 0.0f, 0.0f));
    noise.side = 0;
    EXPECT_TRUE(heard(noise).empty());
    noise.side = 1;
    // The shot is still marked as fired just now, but a reading with neither a mobile part nor an
    // armament makes no noise.
    noise.hasMobile = noise.hasArmament = false;
    EXPECT_TRUE(heard(noise).empty());
}

}  // namespace
}  // namespace tarvos::test
