// The objective manager's settings, its spawner registrations and how it finds each team's root
// objective and all objectives.
#include "tests/world/game/objective/ObjectiveTest.h"

namespace tarvos::test {
namespace {

using ObjectiveManagerTest = ObjectiveTest;

TEST_F(ObjectiveManagerTest, AFreshManagerHasTheDefaultSettings) {
    ObjectiveManager fresh;
    EXPECT_EQ(fresh.getDefender(), 0);
    EXPECT_FALSE(fresh.getDefenderLoseTicketsOnDeath());
    EXPECT_TRUE(fresh.getAttackerLoseTicketsOnDeath());
    EXPECT_FALSE(fresh.is_client_side_manager());
    beClient();
    // The same manager now answers differently, so the side is read when asked and not kept from
    // construction.
    EXPECT_TRUE(fresh.is_client_side_manager());
}

// Registering a spawner and naming it as a team's root are separate steps, and both are needed.
// Their order is free: C is named first and registered last.
TEST_F(ObjectiveManagerTest, RootObjectivesComeFromRegisteredRootSpawners) {
    TimerObjectiveTemplate* t = timerTemplate("clock", 10.0f);
    Objective* a = spawn(t, "A");
    spawn(t, "B");
    Objective* c = spawn(t, "C");
    objectives->registerObjectSpawner("A");
    objectives->registerObjectSpawner("B");
    objectives->setRootObjectSpawner(1, "A");
    objectives->setRootObjectSpawner(1, "B");  // team 1 keeps A
    objectives->setRootObjectSpawner(2, "C");  // never registered
    EXPECT_EQ(objectives->getRootObjective(1), a);
    // C has a spawner and an objective by now; what it lacks is the registration.
    EXPECT_EQ(objectives->getRootObjective(2), nullptr);
    EXPECT_EQ(objectives->getRootObjective(3), nullptr);
    objectives->registerObjectSpawner("C");
    EXPECT_EQ(objectives->getRootObjective(2), c);
}

TEST_F(ObjectiveManagerTest, ARootSpawnerFoundLaterOrSpawningLaterGivesItsObjective) {
    objectives->registerObjectSpawner("late");
    objectives->setRootObjectSpawner(1, "late");
    EXPECT_EQ(objectives->getRootObjective(1), nullptr);  // no such object yet
    FakeObjectSpawner* late = spawner("late");
    EXPECT_EQ(objectives->getRootObjective(1), nullptr);  // nothing spawned yet
    // Made directly and not through spawn(), so that the call on the next line is the single step
    // that changes the answer.
    auto* objective = makeSimpleObject<Objective>(timerTemplate("clock", 1.0f));
    late->spawned(objective);
    EXPECT_EQ(objectives->getRootObjective(1), objective);

    // What a spawner made last must be an objective.
    late->spawned(makeSimpleObject(makeSimpleTemplate("crate")));
    // The crate takes the objective's place as the latest object, and the manager does not fall
    // back to the older one.
    EXPECT_EQ(objectives->getRootObjective(1), nullptr);
}

TEST_F(ObjectiveManagerTest, ARemovedSpawnerGivesNoObjective) {
    spawn(timerTemplate("clock", 1.0f), "S");
    objectives->registerObjectSpawner("S");
    objectives->setRootObjectSpawner(2, "S");
    // A successful lookup comes first on purpose: a manager that held on to the spawner found here
    // would be left with a dangling pointer after the removal.
    ASSERT_NE(objectives->getRootObjective(2), nullptr);
    spawner("S")->immediateDestroy();
    EXPECT_EQ(objectives->getRootObjective(2), nullptr);
    // A new spawner of the name is found again.
    Objective* again = spawn(templates().getTemplate("clock"), "S");
    EXPECT_EQ(objectives->getRootObjective(2), again);
}

TEST_F(ObjectiveManagerTest, AllObjectivesSkipNamesThatAreNoSpawnersAndResetKeepsRegistrations) {
    TimerObjectiveTemplate* t = timerTemplate("clock", 1.0f);
    Objective* b = spawn(t, "b");
    Objective* d = spawn(t, "d");
    makeSimpleObject(makeSimpleTemplate("crate"))->setName("c");
    // Registered out of order, with two bad names between: "c" is an object but no spawner, and
    // "missing" is no object at all.
    for (const char* name : {"d", "c", "missing", "b"})
        objectives->registerObjectSpawner(name);
    objectives->setRootObjectSpawner(1, "b");
    // The null entry shows that the list is emptied before it is filled.
    std::vector<Objective*> all{nullptr};
    objectives->getAllObjectives(all);
    EXPECT_EQ(all, (std::vector<Objective*>{b, d}));  // name order

    objectives->reset();
    objectives->getAllObjectives(all);
    EXPECT_EQ(all, (std::vector<Objective*>{b, d}));
    EXPECT_EQ(objectives->getRootObjective(1), b);
}

TEST_F(ObjectiveManagerTest, TheGameObjectModuleMakesTheManagers) {
    ASSERT_NE(objectiveManagerFactory, nullptr);
    // The factory hands out a raw pointer and the caller owns it, hence the unique_ptr.
    std::unique_ptr<IObjectiveManager> made(objectiveManagerFactory->createObjectiveManager());
    EXPECT_NE(dynamic_cast<ObjectiveManager*>(made.get()), nullptr);
}

}  // namespace
}  // namespace tarvos::test
