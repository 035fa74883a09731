// AND composite objectives over the objectives of named spawners, and destroy-target objectives over the
// object a named spawner made last.
#include "tests/world/game/objective/ObjectiveTest.h"

namespace tarvos::test {
namespace {

class CompositeAndTargetTest : public ObjectiveTest {
protected:
    // Parts are spawner names, not objectives, and go in as listed, repeats included. They need
    // not exist yet when the template is made.
    ANDCompositeObjectiveTemplate* andTemplate(const std::string& name, std::initializer_list<const char*> parts,
        float delay = 0.0f) {
        auto* t = make<ANDCompositeObjectiveTemplate>(CID_ANDCompositeObjectiveTemplate, name);
        for (const char* part : parts)
            t->addObjectiveSpawnerToComposite(part);
        t->objectiveSettings().objectiveDelay = delay;
        return t;
    }
    // Ticks a part until it is completed; its own team win is taken back so the round goes on.
    void finish(Objective* part) {
        // The cap of 600 ticks, about 20 seconds of game time, turns a part that does not complete
        // into a failed check instead of an endless loop.
        for (int i = 0; i < 600 && !part->isCompleted(); ++i)
            tick(part);
        EXPECT_TRUE(part->isCompleted());
        // Objectives stand still outside status 1, so without this the composite and the other
        // parts would not run on after the first win.
        game.status = 1;
        score.winner = 0;
    }
    // A destroy-target objective of the team over the target spawner's object.
    DestroyTargetObjective* targetObjective(const std::string& targetSpawner, int team = 1) {
        // One template named "bridge" is shared by the calls of a test. Its target and team are
        // written anew each time, before the objective is made from it.
        auto* t = static_cast<DestroyTargetObjectiveTemplate*>(templates().getTemplate("bridge"));
        if (!t)
            t = make<DestroyTargetObjectiveTemplate>(CID_DestroyTargetObjectiveTemplate, "bridge");
        t->objectiveSettings().targetName = targetSpawner;
        t->objectiveSettings().team = team;
        return spawn<DestroyTargetObjective>(t, "objectiveSpawner");
    }
    // An armoured target (its armour: armor()) made by the named spawner.
    IObject* target(const std::string& spawnerName) {
        // The template is reused if it is there, and hasArmor is set before the object is made
        // from it. The maximum of 10 hit points is what the completion checks count against.
        auto* t = static_cast<SimpleObjectTemplate*>(templates().getTemplate("tank"));
        if (!t)
            t = makeSimpleTemplate("tank");
        t->settings().hasArmor = true;
        IObject* object = spawn<SimpleObject>(t, spawnerName);
        armor().setMaxHitPoints(10.0f);
        armor().setHitPoints(10.0f);
        return object;
    }
};

// A plain "are all parts done" test would hold for an empty list, so this pins the opposite: 60
// ticks, about two seconds, with no delay set, and still nothing.
TEST_F(CompositeAndTargetTest, AnEmptyCompositeNeverCompletes) {
    auto* objective = spawn<ANDCompositeObjective>(andTemplate("all", {}), "s");
    tick(objective, 60);
    EXPECT_FALSE(objective->isCompleted());
    EXPECT_EQ(objective->getCompletion(), 0.0f);
    EXPECT_EQ(objective->getClassID(), CID_ANDCompositeObjective);
}

TEST_F(CompositeAndTargetTest, ACompositeCompletesAfterItsLastPartInAnyOrderThenEndsTheGame) {
    auto* first = spawn<TimerObjective>(timerTemplate("long", 2.0f), "p1");
    auto* second = spawn<TimerObjective>(timerTemplate("short", 1.0f), "p2");
    // Listing p1 twice gives three entries. With p2 done and p1 not started, the mean is (0 + 1 +
    // 0) / 3, one third.
    ANDCompositeObjectiveTemplate* t = andTemplate("all", {"p1", "p2", "p1"}, 1.0f);
    t->objectiveSettings().team = 2;
    auto* all = spawn<ANDCompositeObjective>(t, "s");
    finish(second);  // the second one first
    // Ticks the composite alone. Its completion stays at one third afterwards, so it does not move
    // its parts on; they need ticks of their own.
    tick(all, 10);
    EXPECT_FALSE(all->isCompleted());
    EXPECT_NEAR(all->getCompletion(), 1.0f / 3.0f, 1e-6f);  // p1 counts twice
    finish(first);
    // Drops the announcement that the last part made for itself, leaving the composite's own to be
    // checked.
    log.clear();
    tick(all);
    EXPECT_EQ(announcements(), CallLog{"hud.objectiveCompleted all"});
    // With the tick above this makes 30, just short of the end of the delay. The three that follow
    // leave room for rounding in the summed steps.
    tick(all, 29);  // its own delay of 1 s
    EXPECT_EQ(game.status, 1);
    tick(all, 3);
    EXPECT_EQ(game.status, 2);
    EXPECT_EQ(score.winner, 2);
    EXPECT_EQ(all->getCompletion(), 1.0f);
}

TEST_F(CompositeAndTargetTest, TheCompletionIsTheMeanOfThePartsThatExist) {
    auto* done = spawn<TimerObjective>(timerTemplate("done", 1.0f), "a");
    auto* half = spawn<TimerObjective>(timerTemplate("half", 2.0f), "b");
    finish(done);
    // Half of a two second limit, so 0.5. The mean is (1 + 0.5) / 2 = 0.75; counting the missing
    // part as zero would give 0.5.
    tick(half, 30);
    auto* all = spawn<ANDCompositeObjective>(andTemplate("all", {"a", "missing", "b"}), "s");
    EXPECT_NEAR(all->getCompletion(), 0.75f, 1e-3f);
    // Resetting the composite resets its parts.
    all->reset();
    EXPECT_FALSE(done->isCompleted());
}

// Two cycles at once: "self" lists itself, and also "other", which lists "self" again. Completion,
// reset and tick each have to come back from both instead of running until the stack is used up.
TEST_F(CompositeAndTargetTest, ACompositeThatListsItselfDoesNotRecurse) {
    auto* loop = spawn<ANDCompositeObjective>(andTemplate("loop", {"self", "other"}), "self");
    spawn<ANDCompositeObjective>(andTemplate("back", {"self"}), "other");
    EXPECT_EQ(loop->getCompletion(), 0.0f);
    loop->reset();
    tick(loop, 3);
    EXPECT_FALSE(loop->isCompleted());
}

TEST_F(CompositeAndTargetTest, ADestroyedTargetScoresItsDestroyerByTeam) {
    TeamPlayer own("own", 4, 1), enemy("enemy", 5, 2);
    players.add(own);
    players.add(enemy);
    struct Case {
        int destroyer;
        std::vector<int> events;
        size_t announcements;
    };
    // The objective belongs to team 1. Player 4 of that team earns the objective score and player
    // 5 of team 2 the TK one, while -1 matches no player: nothing is scored or announced, yet the
    // objective completes.
    const Case cases[] = {{4, {SMObjective}, 1}, {5, {SMObjectiveTK}, 1}, {-1, {}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destroyer);
        IObject* tank = target("tankSpawner");
        DestroyTargetObjective* objective = targetObjective("tankSpawner");
        EXPECT_TRUE(objective->isShownOnMap());
        tick(objective, 3);
        EXPECT_FALSE(objective->isCompleted());
        armor().destroyed = true;
        armor().lastHitPlayer = c.destroyer;
        // Cleared after the destruction is set up but before the ticks, so just what the objective
        // does about it is counted.
        score.events.clear();
        log.clear();
        tick(objective, 3);
        EXPECT_TRUE(objective->isCompleted());  // delay 0: completed the tick after
        EXPECT_FALSE(objective->isShownOnMap());
        EXPECT_EQ(score.events, c.events);
        EXPECT_EQ(announcements().size(), c.announcements);
        EXPECT_EQ(objective->getCompletion(), 1.0f);
        // Tank, objective, spawner and armour all go, so that the next case starts with its own
        // and not with an armour already destroyed.
        tank->immediateDestroy();
        objective->immediateDestroy();
        spawner("tankSpawner")->immediateDestroy();
        materials.armors.clear();
    }
}

TEST_F(CompositeAndTargetTest, TheCompletionFollowsTheTargetsHitPointsAndIsZeroWithoutATarget) {
    DestroyTargetObjective* objective = targetObjective("tankSpawner");
    EXPECT_EQ(objective->getCompletion(), 0.0f);  // no spawner of that name
    spawner("tankSpawner");
    EXPECT_EQ(objective->getCompletion(), 0.0f);  // nothing spawned
    IObject* plain = spawn<SimpleObject>(makeSimpleTemplate("rock"), "tankSpawner");
    EXPECT_EQ(objective->getCompletion(), 0.0f);  // no armour
    tick(objective, 5);
    EXPECT_FALSE(objective->isCompleted());

    // The spawner now has a second object, and the objective turns from the rock to this one, its
    // latest. With 3 of 10 hit points left the completion is 1 - 0.3 = 0.7.
    IObject* tank = target("tankSpawner");
    armor().setHitPoints(3.0f);
    EXPECT_NEAR(objective->getCompletion(), 0.7f, 1e-6f);
    tank->setAbsolutePosition(Pos3(10.0f, 2.0f, -4.0f));
    // The objective has no place of its own here: it reports where its target stands, even after
    // the target has moved.
    EXPECT_EQ(objective->getAbsolutePosition(), tank->getAbsolutePosition());
    EXPECT_NE(plain, tank);

    // A client never announces a target that was never destroyed: the replicated value stays below 1.
    beClient();
    // The tank still has 3 of 10 hit points, so a client that worked the value out itself would
    // give 0.7. The zero below shows that it takes the stored one.
    objective->setStoredCompletion(0.0f);
    tick(objective, 5);
    EXPECT_TRUE(announcements().empty());
    EXPECT_EQ(objective->getCompletion(), 0.0f);
}

TEST_F(CompositeAndTargetTest, EachKindHasItsCompletionKeys) {
    auto* target = make<DestroyTargetObjectiveTemplate>(CID_DestroyTargetObjectiveTemplate, "t");
    auto* all = andTemplate("a", {});
    EXPECT_EQ(target->getObjectiveCompletetionString1(1), "AXIS_DESTROYED_OBJECTIVE1");
    EXPECT_EQ(target->getObjectiveCompletetionString1(2), "ALLIES_DESTROYED_OBJECTIVE1");
    EXPECT_EQ(all->getObjectiveCompletetionString1(1), "AXIS_OBJECTIVE_ACCOMPLISHED1");
    EXPECT_EQ(all->getObjectiveCompletetionString1(2), "ALLIES_OBJECTIVE_ACCOMPLISHED1");
    // Only teams 1 and 2 have keys; for the numbers on either side of them, 0 and 3, the answer is
    // an empty string.
    EXPECT_EQ(target->getObjectiveCompletetionString1(0), "");
    EXPECT_EQ(all->getObjectiveCompletetionString1(3), "");
}

}  // namespace
}  // namespace tarvos::test
