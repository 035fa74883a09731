// Entry points and spawn points: their templates and commands, the entry point's link to its vehicle,
// spawning within the prevention delay, and the spawn-point manager.
#include "tests/world/template/BaseTemplateTest.h"
#include "tests/world/object/TestObjects.h"

#include "tests/support/DebugCapture.h"

#include "world/template/EntryPoint.h"
#include "world/object/ObjectTransform.h"
#include "world/template/SpawnPoint.h"

namespace tarvos::test {
namespace {

using quor::tal2::SmartPtr;

// Takes entry points and spawn points from template to live object. Templates are made by class id
// or by console command, their settings are filled in by commands or directly, and the objects
// built from them are then driven by hand. One update pass links an entry point to its vehicle,
// while a spawn point gets its times as arguments, so no clock is involved. The last test files
// spawn points in the manager by id and takes them out again. The counter is shared by the calls
// of one test and keeps its spawn template names apart.
class EntryAndSpawnPointTest : public BaseTemplateTest {
protected:
    // Delay and id are settings of the template, so each point gets a template of its own, filled
    // in before the object is built.
    SpawnPoint* makeSpawnPoint(float delay, unsigned int id = 0) {
        auto* point = makeTemplateOf<SpawnPointTemplate>(CID_SpawnPointTemplate, "spawn" + std::to_string(mCount++));
        point->spawnSettings().spawnPreventionDelay = delay;
        point->spawnSettings().spawnId = id;
        return makeSimpleObject<SpawnPoint>(point);
    }

    int mCount = 0;
};

TEST_F(EntryAndSpawnPointTest, TheTemplatesAreMadeByClassAndAnswerForTheirClassAndTheSimpleObjects) {
    for (auto [classId, name] : {std::pair{CID_EntryPointTemplate, "EntryPoint"}, {CID_SpawnPointTemplate, "SpawnPoint"}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(run(std::string("ObjectTemplate.create ") + name + " t" + name), std::string("t") + name);
        IObjectTemplate* made = templates().getTemplate(std::string("t") + name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getClassID(), classId);
        for (unsigned int id : {classId, CID_SimpleObjectTemplate, CID_ObjectTemplate})
            EXPECT_EQ(made->queryImplementation(id), made);
        // The sum less the class at hand leaves the other class id, so each template must deny
        // being the other kind.
        EXPECT_EQ(made->queryImplementation(CID_SpawnPointTemplate + CID_EntryPointTemplate - classId), nullptr);
        EXPECT_EQ(made->queryInterface(IID_IObjectTemplate), made);
        EXPECT_NE(made->queryInterface(IID_IConsoleSaveable), nullptr);
        // ISpawnPoint belongs to the object made from the template, not to the template itself.
        EXPECT_EQ(made->queryInterface(IID_ISpawnPoint), nullptr);
        PlayerObject outer(nullptr);
        EXPECT_EQ(classManager->createInstance(classId, IID_IObjectTemplate, static_cast<IObject*>(&outer)), nullptr);
    }
}

TEST_F(EntryAndSpawnPointTest, CommandsSetTheirTemplatesFieldsWhichAreWrittenAfterTheSimpleObjectLines) {
    makeTemplateOf<EntryPointTemplate>(CID_EntryPointTemplate, "door");
    // Commands go to the template made last: setSpawnId is unknown while door is the latest, and
    // setEntryRadius is unknown once start has been made.
    EXPECT_EQ(run("ObjectTemplate.setSpawnId 3"), "Unknown object or method!");
    EXPECT_EQ(run("ObjectTemplate.hasArmor 1"), "");
    EXPECT_EQ(run("ObjectTemplate.setEntryRadius 2.5"), "");
    makeTemplateOf<SpawnPointTemplate>(CID_SpawnPointTemplate, "start");
    EXPECT_EQ(run("ObjectTemplate.setEntryRadius 2"), "Unknown object or method!");
    for (const char* line : {"ObjectTemplate.setSpawnRotation 90/0/0", "ObjectTemplate.setSpawnPositionOffset 0/1/0",
             "ObjectTemplate.setSpawnPreventionDelay 5", "ObjectTemplate.setSpawnId 3"})
        EXPECT_EQ(run(line), "") << line;
    // The failed call must leave the field alone; the script below still shows the 3 set before
    // it.
    EXPECT_EQ(run("ObjectTemplate.setSpawnId"), "Too few arguments, the min no of arguments is 1!");
    makeTemplateOf<SpawnPointTemplate>(CID_SpawnPointTemplate, "zero");
    // The critical damage line was not set by any command here: it comes with hasArmor 1, and the
    // two spawn points without armour lack both lines. The untouched template zero shows that the
    // four spawn lines are written even when their values are zero.
    EXPECT_EQ(scriptOfAll(),
        "ObjectTemplate.create EntryPoint door\n"
        "ObjectTemplate.hasArmor 1\n"
        "ObjectTemplate.hpLostWhileCriticalDamage 1\n"
        "ObjectTemplate.setEntryRadius 2.5\n"
        "ObjectTemplate.create SpawnPoint start\n"
        "ObjectTemplate.setSpawnRotation 90/0/0\n"
        "ObjectTemplate.setSpawnPositionOffset 0/1/0\n"
        "ObjectTemplate.setSpawnPreventionDelay 5\n"
        "ObjectTemplate.setSpawnId 3\n"
        "ObjectTemplate.create SpawnPoint zero\n"
        "ObjectTemplate.setSpawnRotation 0/0/0\n"
        "ObjectTemplate.setSpawnPositionOffset 0/0/0\n"
        "ObjectTemplate.setSpawnPreventionDelay 0\n"
        "ObjectTemplate.setSpawnId 0\n");
    // A stream that takes too little fails the template.
    ScriptBuffer small(40);
    // The create line of start is already 39 characters with its newline, so the whole text cannot
    // fit in 40.
    EXPECT_FALSE(templates().getTemplate("start")->makeScript(small.stream()));
}

TEST_F(EntryAndSpawnPointTest, AnEntryPointLinksToItsVehicleOnceAndLetsPlayersInWhileItIsFree) {
    SmartPtr<SimpleObjectTemplate> jeepTemplate(new TemplateOf<Vehicle, CID_SimpleObjectTemplate>("jeep"));
    auto* jeep = makeSimpleObject<Vehicle>(jeepTemplate.get());
    auto* seat = makeSimpleObject(makeSimpleTemplate("seat"));
    auto* door = makeSimpleObject<EntryPoint>(makeTemplateOf<EntryPointTemplate>(CID_EntryPointTemplate, "door"));
    auto* loose = makeSimpleObject<EntryPoint>(templates().getTemplate("door"));
    DebugCapture quiet;  // plain trees have no physics nodes to link
    EXPECT_TRUE(door->getFlags() & OFHasUpdate);
    // The seat is no player control object, so the search for the vehicle has to climb past it to
    // the jeep.
    jeep->addChild(seat);
    seat->addChild(door);
    EXPECT_EQ(door->queryInterface(IID_IEntryPointObject), static_cast<IEntryPointObject*>(door));
    EXPECT_EQ(door->queryInterface(IID_IObject), static_cast<IObject*>(door));
    EXPECT_EQ(door->getLinkedPlayerControlObject(), nullptr);

    int inputId = 4;
    jeep->occupied = true;
    EXPECT_TRUE(door->enter(nullptr, inputId));  // not linked yet
    // The link is made in the update pass, after the tree is complete. The update flag then drops,
    // and from here on the jeep's state decides who gets in.
    manager().updateObjects(0.1f, UpdateFreqencyType(0), 3);
    EXPECT_EQ(door->getLinkedPlayerControlObject(), static_cast<IPlayerControlObject*>(jeep));
    EXPECT_FALSE(door->getFlags() & OFHasUpdate);
    EXPECT_FALSE(door->enter(nullptr, inputId));
    EXPECT_EQ(inputId, 4);
    jeep->occupied = false;
    EXPECT_TRUE(door->enter(nullptr, inputId));
    EXPECT_TRUE(door->exit(nullptr));
    EXPECT_EQ(door->getPlayer(), nullptr);

    // With no vehicle above it, loose gives up its update flag in the same pass. It stays
    // unlinked, and an unlinked entry point turns nobody away.
    EXPECT_EQ(loose->getLinkedPlayerControlObject(), nullptr);
    EXPECT_FALSE(loose->getFlags() & OFHasUpdate);
    EXPECT_TRUE(loose->enter(nullptr, inputId));
}

TEST_F(EntryAndSpawnPointTest, ASpawnPointRefusesSpawnsWithinItsPreventionDelay) {
    struct Step {
        float time;
        bool occupied, spawned;
    };
    struct Case {
        float delay;
        std::vector<Step> steps;
    };
    // A point is occupied while the time since its last spawn is below the delay; equality frees
    // it. With delay 5 and a spawn at 0, 4.9 is refused and 5 - 0 = 5 passes. Refused tries do not
    // move the last spawn, or the one at 3 would block 5. With delay 0, time -1 after a spawn at 0
    // gives -1, which is below 0 and refused.
    const Case cases[] = {
        {5, {{0, false, true}, {4.9f, true, false}, {3, true, false}, {5, false, true}, {10, false, true}}},
        {0, {{0, false, true}, {0, false, true}, {-1, true, false}, {2, false, true}}},
        {0.5f, {{-0.25f, true, false}, {0, false, true}}},  // fresh: the last spawn was at minus the delay
    };
    PlayerObject* soldier = makeObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        SpawnPoint* point = makeSpawnPoint(c.delay);
        for (const Step& step : c.steps) {
            // This has to be asked before the spawn, because a successful spawn starts the delay
            // at this same time.
            EXPECT_EQ(point->isOccupied(step.time), step.occupied) << step.time;
            EXPECT_EQ(point->spawn(soldier, step.time), step.spawned) << step.time;
        }
        // The last spawns were at 10, 2 and 0, so at 100 each delay has run out and the null
        // object is the sole ground for refusal.
        EXPECT_FALSE(point->spawn(nullptr, 100));
        EXPECT_FALSE(point->isOccupied(100 + c.delay));
    }
}

TEST_F(EntryAndSpawnPointTest, ASpawnedObjectStandsAtThePointTurnedToItsRotation) {
    auto* pointTemplate = makeTemplateOf<SpawnPointTemplate>(CID_SpawnPointTemplate, "start");
    pointTemplate->spawnSettings().spawnRotation = Vec3(90, 0, 0);
    pointTemplate->spawnSettings().spawnPositionOffset = Pos3(0, 5, 0);  // for the game; not applied here
    auto* point = makeSimpleObject<SpawnPoint>(pointTemplate);
    point->setAbsolutePosition(Pos3(10, 2, -4));
    setRotation(point, Vec3(45, 0, 0));  // the point's own turn does not count
    PlayerObject* soldier = makeObject();
    // This leftover turn tells replacing from adding: if the spawn added its rotation, y and z
    // would not end at zero.
    setRotation(soldier, Vec3(0, 30, 10));
    ASSERT_TRUE(point->spawn(soldier, 0));
    EXPECT_EQ(soldier->getAbsolutePosition(), Pos3(10, 2, -4));
    const Vec3 rotation = getRotation(soldier);
    EXPECT_NEAR(rotation.x, 90, 1e-3);
    EXPECT_NEAR(rotation.y, 0, 1e-3);
    EXPECT_NEAR(rotation.z, 0, 1e-3);
}

TEST_F(EntryAndSpawnPointTest, TheManagerFilesOnePointPerSpawnId) {
    SmartPtr<ISpawnPointManager> registry(
        static_cast<ISpawnPointManager*>(classManager->createInstance(CID_SpawnPointManager, IID_ISpawnPointManager, nullptr)));
    ASSERT_NE(registry.get(), nullptr);
    EXPECT_EQ(registry->queryInterface(IID_IBase), registry.get());
    EXPECT_EQ(registry->queryInterface(IID_ISpawnPoint), nullptr);
    SpawnPoint* first = makeSpawnPoint(0, 7);
    SpawnPoint* second = makeSpawnPoint(0, 7);
    SpawnPoint* other = makeSpawnPoint(0, 8);
    // A spawn point that is not an object as well. Its id 9 is used by no other point, so its
    // refusal cannot come from a clash of ids.
    struct NotAnObject : RefCounted<ISpawnPoint> {
        unsigned int getSpawnId() override { return 9; }
        bool spawn(IObject*, float) override { return false; }
        bool isOccupied(float) override { return false; }
    } stranger;
    EXPECT_FALSE(registry->add(nullptr));
    EXPECT_FALSE(registry->add(&stranger));
    EXPECT_TRUE(registry->add(first));
    EXPECT_TRUE(registry->add(second));  // replaces the first
    // Removal goes by the point, not just by its id: first shares id 7 with second, which now
    // holds the place and must stay.
    EXPECT_EQ(registry->remove(first), nullptr);
    EXPECT_EQ(registry->remove(other), nullptr);
    EXPECT_EQ(registry->remove(nullptr), nullptr);
    EXPECT_EQ(registry->remove(second), second);
    EXPECT_EQ(registry->remove(second), nullptr);
    EXPECT_TRUE(registry->add(first));
    EXPECT_TRUE(registry->add(other));
    registry->removeAll();
    EXPECT_EQ(registry->remove(first), nullptr);
    EXPECT_EQ(registry->remove(other), nullptr);
}

}  // namespace
}  // namespace tarvos::test
