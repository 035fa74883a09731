/*
 * Sets up the world that the objective tests share. The constructor registers the tests' class
 * server beside the module's, then makes the one spawner template, which needs that server for its
 * class id. Spawners are made from this template under the names asked for, and teardown deletes
 * all objects before closing the module.
 */
#include "tests/world/game/objective/ObjectiveTest.h"

namespace tarvos::test {

namespace {

class ObjectiveTestKinds final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.emplace_back(CID_ObjectSpawnerTemplate, "tests.ObjectTemplate.Spawner",
            &FakeObjectSpawnerTemplate::create);
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
};

}  // namespace

ObjectiveTest::ObjectiveTest() : testKinds(new ObjectiveTestKinds()) {
    classManager->registerServer(testKinds);
    classManager->registerServer(gwModule);
    EXPECT_TRUE(gwModule->init());
    make<FakeObjectSpawnerTemplate>(CID_ObjectSpawnerTemplate, "spawnerKind");
}

ObjectiveTest::~ObjectiveTest() {
    // The objectives leave the manager's list while it is still there.
    manager().deleteAllRegisteredObjects();
    EXPECT_TRUE(gwModule->close());
}

TimerObjectiveTemplate* ObjectiveTest::timerTemplate(const std::string& name, float timeLimit, float delay) {
    auto* t = make<TimerObjectiveTemplate>(CID_TimerObjectiveTemplate, name);
    t->objectiveSettings().timeLimit = timeLimit;
    t->objectiveSettings().objectiveDelay = delay;
    return t;
}

// A spawner that exists is reused, so repeated spawns under one name go through one object; after
// its destruction a new one is made.
FakeObjectSpawner* ObjectiveTest::spawner(const std::string& name) {
    if (auto* existing = dynamic_cast<FakeObjectSpawner*>(manager().getObjectFromNameHash(name)))
        return existing;
    auto* object = makeSimpleObject<FakeObjectSpawner>(templates().getTemplate("spawnerKind"));
    object->setName(name);
    return object;
}

CallLog ObjectiveTest::announcements() const {
    CallLog lines;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    for (const std::string& line : log)
        if (line.rfind("hud.", 0) == 0 || line.rfind("bots.", 0) == 0)
            lines.push_back(line);
    return lines;
}

}  // namespace tarvos::test
