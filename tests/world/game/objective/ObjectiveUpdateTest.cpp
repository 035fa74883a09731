// The objective's tick on the server and on clients, its awards, and what it tells the bots and the
// objective manager as it comes and goes (with and without a manager).
#include "tests/support/DebugCapture.h"
#include "tests/world/game/objective/ObjectiveTest.h"

#include <gmock/gmock.h>

namespace tarvos::test {
namespace {

using ObjectiveUpdateTest = ObjectiveTest;

TEST_F(ObjectiveUpdateTest, NothingIsEvaluatedOrDelayedOutsideThePlayingStatus) {
    auto* objective = spawn<TimerObjective>(timerTemplate("clock", 0.0f, 0.0f), "s");
    // The time limit is zero, so a single evaluated tick would complete the objective; 90 ticks in
    // each status must leave even the elapsed time at zero.
    for (int status : {2, 3, 4}) {
        game.status = status;
        tick(objective, 90);
        EXPECT_EQ(objective->getElapsedTime(), 0.0f) << status;
        EXPECT_FALSE(objective->isCompleted());
    }
    // A delay already running does not run on either.
    game.status = 1;
    auto* delayed = spawn<TimerObjective>(timerTemplate("late", 0.0f, 1.0f), "t");
    // This tick meets the condition and starts the delay of one second, about 30 ticks.
    tick(delayed);
    game.status = 3;
    // Three times the delay passes in status 3. If it counted, the objective would be complete
    // well before the 29 ticks that follow.
    tick(delayed, 90);
    game.status = 1;
    tick(delayed, 29);
    EXPECT_FALSE(delayed->isCompleted());
    // The remaining ticks bring the playing time just past one second, so the delay went on from
    // where it stopped and did not start again.
    tick(delayed, 2);
    EXPECT_TRUE(delayed->isCompleted());
    EXPECT_TRUE(announcements().size() >= 1);
}

TEST_F(ObjectiveUpdateTest, TheImmediateAwardComesOnceAndTheAwardAboutTheDelayLater) {
    TimerObjectiveTemplate* t = timerTemplate("clock", 0.0f, 2.0f);
    t->objectiveSettings().team = 2;
    auto* objective = spawn<TimerObjective>(t, "s");
    int awardTick = -1;
    // Stops at the first tick that ends the game, so awardTick holds that moment; it stays -1 and
    // fails the range check if none does.
    for (int i = 1; i <= 200 && awardTick < 0; ++i) {
        tick(objective);
        if (game.status == 2)
            awardTick = i;
    }
    EXPECT_EQ(announcements(), CallLog{"hud.objectiveCompleted clock"});
    // Two seconds are 60 ticks and the first tick only meets the condition, so 61 is the earliest;
    // two more allow for rounding.
    EXPECT_GE(awardTick, 61);
    EXPECT_LE(awardTick, 63);
    EXPECT_EQ(score.winner, 2);
    EXPECT_EQ(score.victoryType, 3);
    EXPECT_TRUE(objective->isCompleted());
    // Later ticks give nothing more.
    game.status = 1;
    score.winner = 0;
    tick(objective, 200);
    EXPECT_EQ(game.status, 1);
    EXPECT_EQ(score.winner, 0);
    EXPECT_EQ(announcements().size(), 1u);
}

TEST_F(ObjectiveUpdateTest, ANegativeDelayAwardsTheTickAfterTheConditionLikeNoDelay) {
    struct Case {
        float delay;
        int ticksAfter;  // from the tick that meets the condition to the award
    } cases[] = {{-5.0f, 1}, {-0.01f, 1}, {0.0f, 1}, {0.5f, 16}};
    // The award comes one tick after the condition plus the delay: 0.5 seconds are 15 ticks, so
    // 16. A negative delay must neither award in the same tick nor put the award off.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        game.status = 1;
        // The delay goes into the name to give each case a template of its own.
        TimerObjectiveTemplate* t = timerTemplate("clock" + std::to_string(c.delay), 1.0f, c.delay);
        t->objectiveSettings().team = 2;
        auto* objective = spawn<TimerObjective>(t, "s");
        int metAt = -1, awardAt = -1;
        for (int i = 1; i <= 90 && awardAt < 0; ++i) {
            tick(objective);
            // The completion reaches 1 when the condition is met, before the delay has run, so it
            // marks the start of the count.
            if (metAt < 0 && objective->getCompletion() >= 1.0f)
                metAt = i;
            if (game.status == 2)
                awardAt = i;
        }
        EXPECT_GE(metAt, 30);
        EXPECT_LE(metAt, 31);
        EXPECT_EQ(awardAt - metAt, c.ticksAfter);
        EXPECT_TRUE(objective->isCompleted());
        objective->immediateDestroy();
    }
}

TEST_F(ObjectiveUpdateTest, AClientAnnouncesAReplicatedCompletionOnceAndEndsNothing) {
    beClient();
    auto* objective = spawn<TimerObjective>(timerTemplate("clock", 100.0f), "s");
    tick(objective, 30);
    EXPECT_EQ(objective->getElapsedTime(), 0.0f);  // clients do not evaluate
    // Just below the threshold: a client acts on the stored value once it reaches 1, not when it
    // comes near.
    objective->setStoredCompletion(0.99f);
    tick(objective);
    EXPECT_TRUE(announcements().empty());
    objective->setStoredCompletion(1.0f);
    // Several ticks with the value still at 1, so an announcement repeated per tick would show up.
    tick(objective, 5);
    EXPECT_EQ(announcements(), CallLog{"hud.objectiveCompleted clock"});
    EXPECT_TRUE(objective->isCompleted());
    EXPECT_EQ(game.status, 1);
    EXPECT_EQ(score.winner, 0);
}

TEST_F(ObjectiveUpdateTest, APlayerAwardScoresOnlyRegisteredPlayersOnTheServer) {
    TeamPlayer first("a", 1, 1), second("b", 2, 2);
    players.add(first);
    players.add(second);
    PlayerAward award;
    // No player has the id 7. The award therefore scores twice, for 1 and 2, and the penalty,
    // given the last two ids, once, for 2.
    const int ids[] = {1, 7, 2};
    award.give(ids, 3, nullptr);
    award.givePenalty(ids + 1, 2, nullptr);
    EXPECT_EQ(score.events, (std::vector<int>{SMObjective, SMObjective, SMObjectiveTK}));

    beClient();
    award.give(ids, 3, nullptr);
    // Here the id stands for a team. The playing status checked below shows that a client does not
    // end the game by itself.
    TeamWinsAward().give(ids, 1, nullptr);
    EXPECT_EQ(score.events.size(), 3u);
    EXPECT_EQ(game.status, 1);
}

TEST_F(ObjectiveUpdateTest, TheAnnouncementNeedsAGameThatIsBeingPlayed) {
    auto* objective = spawn<TimerObjective>(timerTemplate("clock", 1.0f), "s");
    TeamWinsAward award;
    const int team = 1;
    game.status = 3;
    // Called straight on the award and not through a tick, so the check of the status has to be in
    // the award itself.
    award.giveVocal(&team, 1, objective);
    EXPECT_TRUE(announcements().empty());
    game.status = 1;
    award.giveVocal(&team, 1, objective);
    EXPECT_EQ(announcements(), CallLog{"hud.objectiveCompleted clock"});
}

TEST_F(ObjectiveUpdateTest, ObjectivesComeAndGoWithoutAManager) {
    // Covers the fixture's slot for this test. The objectives are also destroyed inside the loop,
    // so that both their coming and their going meet the null manager.
    ScopedSlot<IObjectiveManager*> none(objectiveManager, nullptr);
    for (bool client : {false, true}) {
        game.status = 1;
        game.isClient = client;
        setServer(!client);
        auto* objective = spawn<TimerObjective>(timerTemplate(client ? "c" : "s", 0.0f), "spawner");
        // The server completes by its zero time limit, while the client does not evaluate and
        // needs the stored value to get there.
        objective->setStoredCompletion(client ? 1.0f : 0.0f);
        tick(objective, 2);
        EXPECT_TRUE(objective->isCompleted()) << client;
        objective->immediateDestroy();
    }
}

TEST_F(ObjectiveUpdateTest, ClientObjectivesJoinTheManagersListAndLeaveIt) {
    beClient();
    // No spawner is registered with the manager, so the objective can be in the list only because
    // it joined by itself. It must leave when destroyed, or the list would keep a dangling
    // pointer.
    auto* objective = spawn<TimerObjective>(timerTemplate("clock", 1.0f), "s");
    std::vector<Objective*> all;
    objectives->getAllObjectives(all);
    EXPECT_EQ(all, std::vector<Objective*>{objective});
    objective->immediateDestroy();
    objectives->getAllObjectives(all);
    EXPECT_TRUE(all.empty());
}

TEST_F(ObjectiveUpdateTest, TheBotsHearOfObjectivesOnAiLevelsOnly) {
    auto* plain = spawn<TimerObjective>(timerTemplate("plain", 0.0f), "a");
    plain->immediateDestroy();
    EXPECT_TRUE(announcements().empty());

    game.aiLevel = true;
    auto* done = spawn<TimerObjective>(timerTemplate("done", 0.0f), "b");
    auto* open = spawn<TimerObjective>(timerTemplate("open", 100.0f), "c");
    tick(done, 3);
    // Removes the lines about the activations and the completion, leaving what the two removals
    // say.
    log.clear();
    done->immediateDestroy();  // completed: told already
    open->immediateDestroy();
    EXPECT_EQ(announcements(), CallLog{"bots.objectiveDeactivated open"});
    log.clear();
    spawn<TimerObjective>(templates().getTemplate("done"), "d");
    EXPECT_EQ(announcements(), CallLog{"bots.objectiveActivated done"});
}

TEST_F(ObjectiveUpdateTest, AFailedNetworkableIsReportedAndTheObjectiveStillWorks) {
    TimerObjectiveTemplate* t = timerTemplate("clock", 0.0f);
    t->setNetworkableInfo("objectiveInfo");
    // Set up before the objective is made, so an error raised as early as that is caught too.
    DebugCapture capture;
    auto* objective = spawn<TimerObjective>(t, "s");
    objective->initNetworkableComp();
    EXPECT_THAT(capture.errors(), testing::Contains("Failed to create ObjectiveNetworkable"));
    // The missing networkable must not stop the evaluation: the first tick meets the zero time
    // limit and the second completes the objective.
    tick(objective, 2);
    EXPECT_TRUE(objective->isCompleted());
}

}  // namespace
}  // namespace tarvos::test
