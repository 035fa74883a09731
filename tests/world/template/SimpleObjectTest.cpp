// Simple objects: what they take from their template, collision damage through the game, the armour's
// messages, the countdown after destruction with its fade, removal and reset, damage and healing, the
// listener rule and their sound.
#include "tests/world/template/BaseTemplateTest.h"
#include "tests/world/object/TestObjects.h"

#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeEffects.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/fakes/FakeWorldServices.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RefCount.h"
#include "tests/support/ScopedSlot.h"
#include "world/api/ICameraObject.h"
#include "world/api/IDecalEmitter.h"
#include "world/api/ILodObject.h"
#include "world/api/INetworkable.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/IPortalManager.h"

#include <cmath>
#include <limits>
#include <set>
#include <sstream>

namespace tarvos::test {
namespace {

using quor::tal2::SmartPtr;
namespace gw = quor::gw;

// The tests share one call log that the fakes write to, so a test clears it just before the step
// it checks and then compares what that step alone added. Settings are read when an object is
// made, so templates are set up first and objects made afterwards.
class SimpleObjectTest : public BaseTemplateTest {
protected:
    // The order matters: set() works on the active template, and making a template with
    // makeSimpleTemplate activates it. Since tank comes last it stays active, until a test makes
    // another template and set() goes to that one instead.
    SimpleObjectTest() : crateTemplate(makeTemplate("crate")), tank(makeSimpleTemplate("tank")) {}

    // Runs "ObjectTemplate." lines on the active template.
    void set(std::initializer_list<const char*> lines) {
        // A line that the console accepts returns an empty string, so a misspelt setting fails at
        // once, with the line in the message, and not later as a puzzling wrong value.
        for (const char* line : lines)
            EXPECT_EQ(run(std::string("ObjectTemplate.") + line), "") << line;
    }
    PlayerObject* crate() { return makeObject(crateTemplate); }
    // Updates until the game is asked to destroy the object: the number of updates, -1 when it is not.
    int updatesUntilRemoved(SimpleObject* object, float timeStep, int most = 40) {
        // Clearing the log before each update ties the request to the update that made it. The
        // request is only logged, so -1 means "not within `most` updates": with the default of 40,
        // a limit well above the 22 updates of the longest countdown tested.
        for (int n = 1; n <= most; ++n) {
            log.clear();
            object->handleUpdate(timeStep, 3);
            if (std::find(log.begin(), log.end(), "game.destroyObject " + logName(object)) != log.end())
                return n;
        }
        return -1;
    }

    // Members are initialised in the order they are declared, so crateTemplate has to stay above
    // tank for tank to end up active.
    IObjectTemplate* crateTemplate;
    SimpleObjectTemplate* tank;  // the active template
};

// Three objects come from the same template at different stages of its set-up: with the defaults,
// with a list of settings, and with armour added to that list. The settings pile up on the
// template, and an object already made keeps what it was given.
TEST_F(SimpleObjectTest, AnObjectTakesItsFlagsPartsAndStateFromItsTemplate) {
    FakeDecalManager decals;
    FakeDecalEmitter& emitter = decals.emitter;
    ScopedSlot decalSlot(decalManager, &decals);
    FakeGeometryLibrary geometries;
    geometries.names = {"hull"};
    ScopedSlot geometrySlot(geom::geometryTemplateManager, &geometries);

    SimpleObject* plain = makeSimpleObject(tank);
    EXPECT_EQ(plain->getFlags() & (OFHasCollision | OFHasDynamicShadow | OFHasUpdate | OFIsDynamic), 0u);
    EXPECT_FALSE(plain->getIsDestroyed());
    EXPECT_EQ(plain->getMaterial(), -1);
    EXPECT_EQ(plain->getTimeToLive(), 10.0f);
    EXPECT_EQ(plain->getGeometry(), nullptr);
    EXPECT_TRUE(materials.armors.empty());

    set({"hasCollisionPhysics 1", "hasDynamicShadow 1", "hasDecalEmitter 1", "geometry hull", "destroyed 1",
        "material 7", "physicsFrequency 2", "timeToLiveAfterDeath 4"});
    SimpleObject* full = makeSimpleObject(tank);
    EXPECT_EQ(full->getFlags() & (OFHasCollision | OFHasDynamicShadow | OFHasUpdate),
        OFHasCollision | OFHasDynamicShadow | OFHasUpdate);
    EXPECT_TRUE(full->getIsDestroyed());
    // Nothing sets this by itself: an object whose template says destroyed starts out critically
    // damaged too.
    EXPECT_TRUE(full->getIsCriticallyDamaged());
    EXPECT_EQ(full->getMaterial(), 7);
    EXPECT_EQ(full->getUpdateFrequency(), 2u);
    EXPECT_EQ(full->getTimeToLive(), 4.0f);
    EXPECT_TRUE(full->mHasDecalEmitter);
    EXPECT_EQ(full->queryComponent(IID_IDecalEmitter, IID_IDecalEmitter), &emitter);
    EXPECT_EQ(refCount(&emitter), 2);  // the test's and the object's: the creation reference was given back
    ASSERT_EQ(geometries.made.size(), 1u);
    EXPECT_EQ(full->getGeometry(), geometries.made[0].get());

    set({"hasArmor 1"});
    SimpleObject* armoured = makeSimpleObject(tank);
    EXPECT_EQ(armor().object, armoured);
    EXPECT_TRUE(armoured->getFlags() & OFHasUpdate);
    // Both full and armoured were made with hasDecalEmitter on, so the emitter's count returns to
    // 1, the test's own reference, only once both are gone. It also has to happen before the local
    // fakes go out of scope.
    manager().deleteAllRegisteredObjects();
    EXPECT_EQ(refCount(&emitter), 1);
}

// Each case makes a fresh object, collides it once and compares the whole log, so a call too many
// fails as surely as a missing one. Materials 37 and 99 on either side of the table's rules are
// decided before the armour hears of the collision.
TEST_F(SimpleObjectTest, CollisionsBecomeDamageThroughTheGame) {
    SmartPtr<SimpleObjectTemplate> shell(new TemplateOf<SimpleObject, CID_ProjectileTemplate>("shell"));
    SmartPtr<SimpleObjectTemplate> armouredShell(new TemplateOf<SimpleObject, CID_ProjectileTemplate>("aShell"));
    // The projectile template is not the active one, so set() would not reach it and its settings
    // are written directly.
    armouredShell->settings().hasArmor = true;
    struct Case {
        const char* name;
        const char* object;  // "tank" (armoured), "bare" (no armour), "shell", "aShell"
        const char* other;   // "crate", "shell", "ground"
        int material, otherMaterial;
        bool server, inColList, armourDestroyed;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> none;
    // The two game calls order their arguments differently. For own material 3 and other material
    // 5, handleCollision gets the other object first, then "5 3", while
    // handleCollisionForProjectile gets the projectile first, then "3 5". An object already in the
    // armour's collision list is not passed to the game or added again, but the hit material and
    // height are still updated.
    const Case cases[] = {
        {"armour", "tank", "crate", 3, 5, true, false, false,
         {"armor.collision", "armor.setLastHitMaterialIndex 5", "game.handleCollision crate tank 5 3",
          "armor.addColObject crate", "armor.setLastCollisionHeight 7"}},
        {"ground", "tank", "ground", 3, 5, true, false, false,
         {"armor.collision", "armor.setLastHitMaterialIndex 5", "game.handleCollision null tank 5 3",
          "armor.addColObject null", "armor.setLastCollisionHeight 7"}},
        {"already colliding", "tank", "crate", 3, 5, true, true, false,
         {"armor.collision", "armor.setLastHitMaterialIndex 5", "armor.setLastCollisionHeight 7"}},
        {"armoured projectile", "aShell", "crate", 3, 5, true, false, false,
         {"armor.collision", "armor.setLastHitMaterialIndex 5", "game.handleCollisionForProjectile aShell crate 3 5",
          "armor.addColObject crate", "armor.setLastCollisionHeight 7"}},
        {"projectile without armour", "shell", "crate", 3, 5, true, false, false,
         {"game.handleCollisionForProjectile shell crate 3 5"}},
        {"without armour", "bare", "crate", 3, 5, true, false, false, none},
        {"own material 37", "tank", "crate", 37, 5, true, false, false, none},
        {"other material 37", "tank", "crate", 3, 37, true, false, false, none},
        {"hit by a projectile", "tank", "shell", 3, 5, true, false, false, none},
        {"material 99 on the server", "tank", "crate", 3, 99, true, false, false,
         {"game.giveDamage tank 1e+10 -1 -1 -1 0/0/0 -1 0 1"}},
        {"material 99 on a client", "tank", "crate", 3, 99, false, false, false, none},
        {"destroyed armour", "tank", "crate", 3, 5, true, true, true,
         {"armor.collision", "armor.setLastHitMaterialIndex 5", "armor.setLastCollisionHeight 7"}},
    };
    SimpleObjectTemplate* bare = makeSimpleTemplate("bare");
    makeSimpleTemplate("tank2");
    set({"hasArmor 1"});
    IObjectTemplate* armoured = templates().getTemplate("tank2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string kind = c.object;
        IObjectTemplate* objectTemplate = kind == "tank" ? armoured : kind == "bare" ? static_cast<IObjectTemplate*>(bare)
                                          : kind == "shell"                         ? shell.get()
                                                                                    : armouredShell.get();
        auto* object = makeSimpleObject(objectTemplate);
        // The height of 7 is what the expected "armor.setLastCollisionHeight 7" lines refer to: it
        // is the object's own y, not that of the collision point, which is 2.
        object->setAbsolutePosition(Pos3(1, 7, 2));
        IObject* other = std::string(c.other) == "crate"   ? static_cast<IObject*>(crate())
                         : std::string(c.other) == "shell" ? makeSimpleObject(shell.get())
                                                           : nullptr;
        setServer(c.server);
        // Cases without armour leave the list empty, and back() on an empty vector is undefined.
        // When it is not empty, the last armour is the tested object's, because neither the crate
        // nor the plain shell has one.
        if (!materials.armors.empty()) {
            materials.armors.back()->destroyed = c.armourDestroyed;
            if (c.inColList)
                materials.armors.back()->colList.insert(other);
        }
        log.clear();
        // The result is true even when the collision leads to nothing, as with material 37. The
        // only false answers in these tests are for a vehicle held by its spawner.
        EXPECT_TRUE(object->handleCollision(other, Vec3(0, -3, 0), Vec3(), Vec3(1, 2, 3), c.material, c.otherMaterial));
        std::vector<std::string> expected = c.expected;
        for (std::string& line : expected)  // the armoured template has its own name
            if (kind == "tank" && line.find(" tank") != std::string::npos)
                line.replace(line.find(" tank"), 5, " tank2");
        EXPECT_EQ(log, expected);
        // Colliding with armour that is already destroyed starts the death timer; none of the
        // other cases does.
        EXPECT_EQ(object->getDeathTimerStarted(), c.armourDestroyed);
        object->immediateDestroy();
        // Without this the next case could find an old armour in the list, and a case without
        // armour would change that one.
        materials.armors.clear();
    }
}

// The turret's template is made after hasArmor was set on tank, so the turret has no armour and
// its collision and damage must climb to the hull.
TEST_F(SimpleObjectTest, AChildsCollisionReachesTheArmourOfItsNearestArmouredAncestor) {
    set({"hasArmor 1"});
    SimpleObject* hull = makeSimpleObject(tank);
    SimpleObject* turret = makeSimpleObject(makeSimpleTemplate("turret"));
    DebugCapture quiet;
    hull->addChild(turret);
    log.clear();
    turret->handleCollision(crate(), Vec3(), Vec3(), Vec3(), 1, 2);
    EXPECT_EQ(log.front(), "armor.collision");
    log.clear();
    turret->handleDamage(4);
    // The sign picks the call: a positive amount is damage, while zero and below is healing by the
    // amount without its sign, so -5 becomes "armor.heal 5" and 0 becomes "armor.heal 0".
    hull->handleDamage(0);
    hull->handleDamage(-5);
    EXPECT_EQ(log, (CallLog{"armor.damage 4", "armor.heal 0", "armor.heal 5"}));
    log.clear();
    makeSimpleObject(templates().getTemplate("turret"))->handleDamage(3);  // no armour anywhere
    EXPECT_TRUE(log.empty());
}

// Only a speed component that is NaN is reported; infinite ones pass without a message. All three
// collisions still reach the armour. The "mat" in the message is the other side's material, 5, not
// the object's own 4, and a null other object is written as terrain.
TEST_F(SimpleObjectTest, ASpeedThatIsNotANumberIsReportedAndTheCollisionHandledAllTheSame) {
    set({"hasArmor 1"});
    SimpleObject* object = makeSimpleObject(tank);
    DebugCapture debug;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    object->handleCollision(crate(), Vec3(nan, 0, 0), Vec3(), Vec3(1, 2, 3), 4, 5);
    object->handleCollision(nullptr, Vec3(0, 0, nan), Vec3(), Vec3(1, 2, 3), 4, 5);
    object->handleCollision(nullptr, Vec3(inf, 0, -inf), Vec3(), Vec3(), 4, 5);
    EXPECT_EQ(debug.errors(), (std::vector<std::string>{"speed:nan/0/0 other:crate me:tank relPos:1/2/3 mat:5",
                                  "speed:0/0/nan other: terrain me:tank relPos:1/2/3 mat:5"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "armor.collision"), 3);
}

// The exemption needs everything at once: the vehicle is holding, the spawner it names by id holds
// that same vehicle, and the other object is the spawner or part of its tree. The later checks
// undo one condition at a time, and the collision counts again.
TEST_F(SimpleObjectTest, AVehicleHeldByItsSpawnerTakesNothingFromTheSpawnersObjects) {
    SmartPtr<SimpleObjectTemplate> vehicleTemplate(new TemplateOf<Vehicle, CID_SimpleObjectTemplate>("jeep"));
    SmartPtr<SimpleObjectTemplate> spawnerTemplate(new TemplateOf<Spawner, CID_SimpleObjectTemplate>("spawner"));
    vehicleTemplate->settings().hasArmor = true;
    auto* jeep = makeSimpleObject<Vehicle>(vehicleTemplate.get());
    auto* spawner = makeSimpleObject<Spawner>(spawnerTemplate.get());
    SimpleObject* pad = makeSimpleObject(tank);  // part of the spawner's tree
    DebugCapture quiet;
    spawner->addChild(pad);
    // The vehicle knows its spawner only by id, so the spawner is registered with the manager and
    // the two ids are set to point at each other.
    manager().addObjectSpawner(spawner);
    jeep->spawnerId = static_cast<int>(spawner->mId);
    spawner->holds = static_cast<int>(jeep->mId);

    jeep->holding = true;
    log.clear();
    EXPECT_FALSE(jeep->handleCollision(pad, Vec3(), Vec3(), Vec3(), 1, 2));
    EXPECT_FALSE(jeep->handleCollision(spawner, Vec3(), Vec3(), Vec3(), 1, 2));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(jeep->handleCollision(crate(), Vec3(), Vec3(), Vec3(), 1, 2));  // anything else collides
    spawner->holds = -1;  // the spawner let it go
    EXPECT_TRUE(jeep->handleCollision(pad, Vec3(), Vec3(), Vec3(), 1, 2));
    spawner->holds = static_cast<int>(jeep->mId);
    jeep->holding = false;
    EXPECT_TRUE(jeep->handleCollision(pad, Vec3(), Vec3(), Vec3(), 1, 2));
}

// The damage state and the collision flag change only while the armour's sending flag is set.
// Dropping the AI object and the sound depends on the message alone: 21 does both without the
// flag, except that a soldier keeps the sound.
TEST_F(SimpleObjectTest, TheArmoursMessagesChangeTheDamageState) {
    SmartPtr<SimpleObjectTemplate> soldier(new TemplateOf<SimpleObject, CID_GWSoldierTemplate>("soldier"));
    soldier->settings().hasArmor = true;
    soldier->settings().hasCollisionPhysics = true;
    struct Case {
        int message;
        bool sending, noCollision, soldier;
        // What is expected after the message. An object starts whole, colliding and with sound, so
        // a row of false, false, true, true means that nothing changed.
        bool destroyed, critical, collides, soundKept;
    };
    const Case cases[] = {
        {20, true, false, false, false, true, true, true},
        {20, false, false, false, false, false, true, true},
        {19, true, false, false, false, false, true, true},
        {21, true, false, false, true, false, true, false},
        {21, true, true, false, true, false, false, false},
        {21, false, true, false, false, false, true, false},  // the sound goes all the same
        {21, true, false, true, true, false, true, true},     // soldiers keep their voices
        {7, true, true, false, false, false, true, true},
    };
    sound.scripts = {"engine.ssc"};
    set({"hasArmor 1", "hasCollisionPhysics 1", "noCollisionAsDestroyed 1", "loadSoundScript engine.ssc"});
    soldier->getSoundTemplate().loadSoundScript("engine.ssc");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.message << (c.sending ? " sending" : "") << (c.soldier ? " soldier" : ""));
        // All cases share the tank template, so the setting is written anew before each object is
        // made and does not leak from the previous row.
        tank->settings().noCollisionAsDestroyed = c.noCollision;
        SimpleObject* object = makeSimpleObject(c.soldier ? soldier.get() : static_cast<IObjectTemplate*>(tank));
        FakeAIObject ai;
        object->setComponent(gw::ai::IID_IAIObject, &ai);
        ASSERT_EQ(object->getSoundObject() != nullptr, !kServerBuild);  // the server's objects have no sound
        // Armours pile up over the cases, since the list is not cleared here; the last one belongs
        // to the object just made.
        materials.armors.back()->sending = c.sending;
        object->handleMessage(TemplateMessage(c.message), nullptr);
        EXPECT_EQ(object->getIsDestroyed(), c.destroyed);
        EXPECT_EQ(object->getIsCriticallyDamaged(), c.critical);
        EXPECT_EQ((object->getFlags() & OFHasCollision) != 0, c.collides);
        EXPECT_EQ(object->getSoundObject() != nullptr, c.soundKept && !kServerBuild);
        // The AI object goes with message 21 whether or not the armour is sending, and for
        // soldiers too.
        EXPECT_EQ(object->mAIObject == nullptr, c.message == 21);
        // The fake AI object lives only as long as this pass of the loop, so the object must let
        // go of it first. The count of 1 shows that its reference was given back, once, by the
        // message or by the destruction.
        object->immediateDestroy();
        EXPECT_EQ(refCount(&ai), 1);
    }
}

// The first update only starts the timer, the next ones run the time down to zero, and one more
// asks for the removal. With the default 10 s and steps of 1 s that is 1 + 10 + 1 = 12 updates;
// with steps of 0.5 s it is 1 + 20 + 1 = 22. A negative life still needs the starting update,
// hence 2.
TEST_F(SimpleObjectTest, ADestroyedObjectCountsDownAndIsRemoved) {
    struct Case {
        const char* name;
        std::vector<const char*> lines;
        float timeStep;
        int updates;  // until the game is asked to remove it; -1: never
    };
    const Case cases[] = {
        {"defaults", {"destroyed 1", "hasArmor 1"}, 1.0f, 12},
        {"half steps", {"destroyed 1", "hasArmor 1"}, 0.5f, 22},
        {"without armour", {"destroyed 1"}, 1.0f, 12},
        {"short life", {"destroyed 1", "timeToLiveAfterDeath 2"}, 1.0f, 4},
        {"negative life", {"destroyed 1", "timeToLiveAfterDeath -1"}, 1.0f, 2},
        {"stays", {"destroyed 1", "hasArmor 1", "stayAsDestroyed 1"}, 1.0f, -1},
        {"whole", {"hasArmor 1"}, 1.0f, -1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new template for each case starts from the defaults and becomes the active one, so the
        // lines of one case do not carry over to the next.
        makeSimpleTemplate("d" + std::to_string(n++));
        for (const char* line : c.lines)
            run(std::string("ObjectTemplate.") + line);
        SimpleObject* object = makeSimpleObject(templates().getActiveObjectTemplate());
        EXPECT_EQ(updatesUntilRemoved(object, c.timeStep), c.updates);
    }
}

// A client leaves a replicated object alone, however long it counts, but removes one without a
// networkable itself.
TEST_F(SimpleObjectTest, OnlyTheServerOrTheOwnerOfAnUnreplicatedObjectRemovesIt) {
    set({"destroyed 1"});
    StaticNetworkable networkable;
    SimpleObject* replicated = makeSimpleObject(tank);
    replicated->setComponent(IID_INetworkable, &networkable);
    SimpleObject* local = makeSimpleObject(tank);
    EXPECT_EQ(updatesUntilRemoved(replicated, 1.0f), 12);  // the server
    setServer(false);
    // The first replicated object has already run through its countdown, so the client's check
    // needs a new one. The local object was made earlier but not updated, so its countdown is
    // still whole.
    replicated = makeSimpleObject(tank);
    replicated->setComponent(IID_INetworkable, &networkable);
    EXPECT_EQ(updatesUntilRemoved(replicated, 1.0f), -1);
    EXPECT_EQ(updatesUntilRemoved(local, 1.0f), 12);
    // The networkable is a local of this test, and the objects holding it would otherwise outlive
    // it until the fixture is torn down.
    manager().deleteAllRegisteredObjects();
}

// The hull has no armour. Its destroyed part without armour does not count down, while the same
// part with armour does, in the usual 12 updates.
TEST_F(SimpleObjectTest, AChildCountsDownOnlyWithArmourOfItsOwnAndPassFourIsSkipped) {
    DebugCapture quiet;
    SimpleObject* hull = makeSimpleObject(makeSimpleTemplate("hull"));
    makeSimpleTemplate("wreck");
    set({"destroyed 1"});
    SimpleObject* part = makeSimpleObject(templates().getTemplate("wreck"));
    hull->addChild(part);
    EXPECT_EQ(updatesUntilRemoved(part, 1.0f), -1);
    makeSimpleTemplate("armouredWreck");
    set({"destroyed 1", "hasArmor 1"});
    SimpleObject* armoured = makeSimpleObject(templates().getTemplate("armouredWreck"));
    hull->addChild(armoured);
    EXPECT_EQ(updatesUntilRemoved(armoured, 1.0f), 12);

    SimpleObject* root = makeSimpleObject(templates().getTemplate("armouredWreck"));
    // Twenty updates would be more than enough for the 12 of a full countdown. With bit 4 in the
    // pass mask neither the timer starts nor is the armour updated.
    for (int i = 0; i < 20; ++i)
        root->handleUpdate(1.0f, 4 | 3);
    EXPECT_FALSE(root->getDeathTimerStarted());
    EXPECT_TRUE(armor(materials.armors.size() - 1).updates.empty());
    // The armour is updated before the countdown, and a false result ends the object's update
    // there, so the timer makes no progress.
    armor(materials.armors.size() - 1).updateResult = false;  // the armour stops the update
    EXPECT_EQ(updatesUntilRemoved(root, 1.0f), -1);
}

// The alpha is the share of the fading time still left, times 255 and cut to a whole number: 1.5 /
// 2 * 255 = 191.25 gives 191, and 0.5 s left gives 63. Nothing is set at 2 s, where the mesh is
// still whole, or at zero, so 63 remains the last value.
TEST_F(SimpleObjectTest, ADestroyedObjectFadesOutOverTheEndOfItsLife) {
    set({"destroyed 1", "hasArmor 1"});
    SimpleObject* object = makeSimpleObject(tank);
    FakeGeometry geometry;
    FakeStandardMesh mesh;
    geometry.extraInterfaces[geom::IID_IStandardMesh] = &mesh;
    object->setComponent(geom::IID_IGeometry, geometry.asBase());
    EXPECT_EQ(updatesUntilRemoved(object, 0.5f), 22);
    EXPECT_EQ(mesh.alphas, (std::vector<int>{191, 127, 63}));  // 1.5, 1 and 0.5 s of the last 2 s left
    EXPECT_EQ(object->getFadeAlpha(), 63);
    EXPECT_EQ(DistCompareLodSelector2::m_comparisonLodSelectorValue, 0);

    // Without the fade, or for a child without a level-of-detail object, nothing is faded.
    mesh.alphas.clear();
    tank->settings().fadeAtTimeToLiveAfterDeath = false;
    SimpleObject* unfaded = makeSimpleObject(tank);
    unfaded->setComponent(geom::IID_IGeometry, geometry.asBase());
    updatesUntilRemoved(unfaded, 0.5f);
    EXPECT_TRUE(mesh.alphas.empty());
    // Both objects were given the same local geometry and live longer than it does, so it is taken
    // from them before the test returns.
    object->setComponent(geom::IID_IGeometry, nullptr);
    unfaded->setComponent(geom::IID_IGeometry, nullptr);
}

// The geometry sits two steps down, on the first child of the level-of-detail child, and the
// object itself has none, so an alpha on this mesh shows that the fade went down the tree.
TEST_F(SimpleObjectTest, TheLevelOfDetailObjectsFirstLevelIsFaded) {
    DebugCapture quiet;
    SmartPtr<IObjectTemplate> lodTemplate(new TestTemplate<PlayerObject, CID_LodObjectTemplate>());
    set({"destroyed 1", "timeToLiveAfterDeath 1", "timeToStartFadeAfterDeath 0"});
    SimpleObject* object = makeSimpleObject(tank);
    auto* lod = new PlayerObject(lodTemplate.get());
    auto* level = new PlayerObject(nullptr);
    object->addChild(lod);
    lod->addChild(level);
    FakeGeometry geometry;
    FakeStandardMesh mesh;
    geometry.extraInterfaces[geom::IID_IStandardMesh] = &mesh;
    level->setComponent(geom::IID_IGeometry, geometry.asBase());
    // This update only starts the timer. The next leaves 0.5 s of a life of 1 s that fades from
    // its beginning: 0.5 * 255 = 127.5, cut to 127.
    object->handleUpdate(0.5f, 3);
    object->handleUpdate(0.5f, 3);
    EXPECT_EQ(mesh.alphas, (std::vector<int>{127}));
    level->setComponent(geom::IID_IGeometry, nullptr);
}

TEST_F(SimpleObjectTest, AnObjectResetWhenRemovedComesBackWholeAndCountsDownAfresh) {
    set({"destroyed 1", "hasArmor 1", "resetWhenRemoved 1", "maxHitPoints 40"});
    SimpleObject* object = makeSimpleObject(tank);
    FakeGeometry geometry;
    FakeStandardMesh mesh;
    geometry.extraInterfaces[geom::IID_IStandardMesh] = &mesh;
    object->setComponent(geom::IID_IGeometry, geometry.asBase());
    // Eleven updates start the timer and bring the 10 s to zero; the twelfth, after the log is
    // cleared, is the one that would remove the object and resets it instead.
    for (int i = 0; i < 11; ++i)
        object->handleUpdate(1.0f, 3);
    log.clear();
    object->handleUpdate(1.0f, 3);
    // The whole log is compared, so this also shows that the game was not asked to destroy the
    // object. The 40 is the template's maxHitPoints.
    EXPECT_EQ(log, (CallLog{"armor.setHitPoints 40"}));
    EXPECT_FALSE(object->getIsDestroyed());
    EXPECT_FALSE(object->getIsCriticallyDamaged());
    EXPECT_FALSE(object->getDeathTimerStarted());
    EXPECT_EQ(object->getTimeToLive(), 10.0f);
    EXPECT_EQ(mesh.alphas, (std::vector<int>{127, 255}));  // faded at 1 s left, shown whole again

    // The armour must be sending, or the message would not mark the object destroyed and no second
    // countdown would begin.
    armor().sending = true;
    object->handleMessage(TemplateMessage(kArmorMessageDestroyed), nullptr);
    EXPECT_EQ(updatesUntilRemoved(object, 1.0f), -1);  // a fresh countdown ends in another reset
    // The armour got the 12 updates up to the first reset and all 40 of the helper's, so it is
    // updated during the countdown and also while the object is whole again.
    EXPECT_EQ(std::count(armor().updates.begin(), armor().updates.end(), 1.0f), 12 + 40);
    object->setComponent(geom::IID_IGeometry, nullptr);
}

// It takes the template's setting, a local player with a camera in an inside view, and an object
// that is that player's vehicle or part of its tree. The checks take these away one by one.
TEST_F(SimpleObjectTest, TheSoundFollowsTheListenerOnlyFromInsideTheLocalPlayersVehicle) {
    SmartPtr<SimpleObjectTemplate> vehicleTemplate(new TemplateOf<Vehicle, CID_SimpleObjectTemplate>("jeep"));
    vehicleTemplate->getSoundTemplate().setAttachToListener(true);
    auto* jeep = makeSimpleObject<Vehicle>(vehicleTemplate.get());
    tank->getSoundTemplate().setAttachToListener(true);
    auto* engine = makeSimpleObject(tank);
    auto* otherJeep = makeSimpleObject<Vehicle>(vehicleTemplate.get());
    DebugCapture quiet;
    jeep->addChild(engine);
    FakePlayerManager players;
    FakePlayer me("me");
    FakeCamera camera;
    me.camera = &camera;
    me.vehicle = jeep;
    ScopedSlot playerSlot(playerManager, &players);
    EXPECT_FALSE(engine->attachToListener());  // no local player
    players.localHuman = &me;
    struct Case {
        CameraViewMode mode;
        bool attached;
    };
    // A view mode of 0 counts as inside as well. Both the vehicle and its child engine are asked,
    // since either can carry the sound.
    for (const Case& c : {Case{CVMInside, true}, Case{CameraViewMode(0), true}, Case{CVMChase, false},
             Case{CVMFlyBy, false}}) {
        camera.mode = c.mode;
        EXPECT_EQ(engine->attachToListener(), c.attached) << c.mode;
        EXPECT_EQ(jeep->attachToListener(), c.attached) << c.mode;
    }
    camera.mode = CVMInside;
    EXPECT_FALSE(otherJeep->attachToListener());
    me.camera = nullptr;
    EXPECT_FALSE(engine->attachToListener());
    me.camera = &camera;
    // The engine was made while the setting was on, so the changed answer shows that it is read
    // from the template at each call and not kept in the object.
    tank->getSoundTemplate().setAttachToListener(false);
    EXPECT_FALSE(engine->attachToListener());
}

// The fake parses only the scripts listed in sound.scripts. One that fails is left out and the
// rest keep the order in which the template loaded them.
TEST_F(SimpleObjectTest, TheSoundObjectIsBuiltFromTheScriptsThatParsed) {
    TARVOS_SKIP_IN_SERVER_BUILD("sound");
    FakeGwMenu menu;
    sound.scripts = {"engine.ssc", "horn.ssc"};
    set({"loadSoundScript engine.ssc", "loadSoundScript broken.ssc", "loadSoundScript horn.ssc"});
    log.clear();
    SimpleObject* object = makeSimpleObject(tank);
    EXPECT_EQ(log, (CallLog{"sound.add engine.ssc", "sound.add horn.ssc", "sound.setObject", "sound.play"}));
    EXPECT_EQ(static_cast<FakeSoundObject*>(object->getSoundObject())->object, object);

    log.clear();
    sound.scripts.insert("broken.ssc");
    // Reloading parses the template's scripts again, so broken.ssc, now listed, takes its place
    // between the other two. The old sound is deleted before the new one is built, and the new one
    // ends up stopped.
    object->reloadSoundScript();
    EXPECT_EQ(log, (CallLog{"sound.delete", "sound.add engine.ssc", "sound.add broken.ssc", "sound.add horn.ssc",
                        "sound.setObject", "sound.play", "sound.stop"}));
    EXPECT_FALSE(SimpleObject::getReloadSoundScript());

    // Soldiers' voices come from the folder of their team skin.
    {
        ScopedSlot menuSlot(quor::gw::gwMenu, &menu);
        SmartPtr<SimpleObjectTemplate> soldier(new TemplateOf<SimpleObject, CID_GWSoldierTemplate>("sniper"));
        log.clear();
        makeSimpleObject(soldier.get());
        EXPECT_EQ(log, (CallLog{"parser.addRunTimeDirectory Language voices/sniper"}));  // and no script
    }

    log.clear();
    SimpleObject::setDisableSoundScript(true);
    EXPECT_EQ(makeSimpleObject(tank)->getSoundObject(), nullptr);
    EXPECT_TRUE(log.empty());
    // The switch is static and would silence the objects of later tests. EXPECT does not leave the
    // test on failure, so this line is still reached when a check above fails.
    SimpleObject::setDisableSoundScript(false);
    makeSimpleTemplate("mute");
    set({"loadSoundScript broken2.ssc"});
    // With no script that parses, no sound object is made at all, rather than an empty one.
    EXPECT_EQ(makeSimpleObject(templates().getTemplate("mute"))->getSoundObject(), nullptr);
    object->immediateDestroy();
    EXPECT_EQ(log.back(), "sound.delete");
}

TEST_F(SimpleObjectTest, TheServersObjectsHaveNoSoundAndAskNoMenuForVoices) {
    if (!tarvos::test::kServerBuild)
        GTEST_SKIP() << "the game's objects have sound";
    FakeGwMenu menu;
    ScopedSlot menuSlot(quor::gw::gwMenu, &menu);
    sound.scripts = {"engine.ssc"};
    set({"loadSoundScript engine.ssc"});
    SmartPtr<SimpleObjectTemplate> soldier(new TemplateOf<SimpleObject, CID_GWSoldierTemplate>("sniper"));
    log.clear();
    EXPECT_EQ(makeSimpleObject(tank)->getSoundObject(), nullptr);
    EXPECT_EQ(makeSimpleObject(soldier.get())->getSoundObject(), nullptr);
    EXPECT_TRUE(log.empty());
    // The scripts are not even parsed on the server, so a listed script makes no difference.
    EXPECT_TRUE(sound.parsed.empty());
}

// The AI object needs an AI level, a running AI and a template name together; the first two
// objects each lack one or more of these and get nothing.
TEST_F(SimpleObjectTest, OnAnAiLevelObjectsGetTheBotsPartsAndRegisterWithThePortals) {
    FakeAITemplates aiTemplates;
    FakeWeaponTemplates weaponTemplates;
    FakeAIMain aiMain;
    FakePortalManager portals(log);
    ScopedSlot aiTemplateSlot(gw::ai::aiTemplateManager, &aiTemplates);
    ScopedSlot weaponTemplateSlot(gw::ai::weaponTemplateManager, &weaponTemplates);
    ScopedSlot portalSlot(portalManager, &portals);
    ScopedSlot aiSlot(gw::ai::aiMain, nullptr);
    set({"aiTemplate tankAI"});

    // Not an AI level: nothing.
    SimpleObject* object = makeSimpleObject(tank);
    EXPECT_EQ(object->mAIObject, nullptr);
    game.aiLevel = true;
    // No AI running: nothing either.
    object = makeSimpleObject(tank);
    EXPECT_EQ(object->mAIObject, nullptr);

    aiSlot.set(&aiMain);
    set({"isPortalPassing 1", "portalPassingPosition 0/1/0"});
    log.clear();
    object = makeSimpleObject(tank);
    EXPECT_EQ(object->mAIObject, aiTemplates.made.get());
    EXPECT_EQ(refCount(aiTemplates.made.get()), 2);  // the object's and the templates' own
    EXPECT_EQ(aiTemplates.made->inits, 1);
    EXPECT_EQ(log, (CallLog{"portals.registerPortalPassingObject tank 0/1/0"}));

    makeSimpleTemplate("gun");
    set({"aiTemplate rifle"});
    FakeGeometry geometry;
    FakePortalMesh mesh;
    mesh.portals = 2;
    geometry.portalMesh = &mesh;
    // Creating and initialising are done apart so that the geometry is in place when init looks
    // for portals. A mesh with 2 portals makes the gun a sector, while its template has no portal
    // passing and so registers none.
    SimpleObject* gun = static_cast<SimpleObject*>(templates().getTemplate("gun")->createObject());
    gun->setComponent(geom::IID_IGeometry, geometry.asBase());
    log.clear();
    gun->init();
    EXPECT_EQ(gun->queryComponent(gw::ai::IID_IWeapon, gw::ai::IID_IWeapon), weaponTemplates.made.get());
    EXPECT_EQ(weaponTemplates.made->inits, 1);
    EXPECT_EQ(log, (CallLog{"portals.registerSectorObject gun"}));

    // Destroyed, the object leaves the portals it has parts for.
    BotsPart<gw::ai::IAIObject, IID_IPortalPassing> passing;
    BotsPart<gw::ai::IAIObject, IID_ISector> sector;
    gun->setComponent(IID_IPortalPassing, &passing);
    gun->setComponent(IID_ISector, &sector);
    gun->setComponent(geom::IID_IGeometry, nullptr);
    log.clear();
    // Leaving the portals follows the parts the object holds, not what it registered: the gun
    // never registered as portal passing, yet it is unregistered as such because it was given that
    // part.
    gun->immediateDestroy();
    EXPECT_EQ(log, (CallLog{"portals.unRegisterPortalPassingObject gun", "portals.unRegisterSectorObject gun"}));
    EXPECT_EQ(refCount(weaponTemplates.made.get()), 1);  // the templates' own only
    object->immediateDestroy();
    EXPECT_EQ(refCount(aiTemplates.made.get()), 1);
}

}  // namespace
}  // namespace tarvos::test
