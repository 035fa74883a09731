// The commands of projectile and object spawner templates and of the active spawner on the running
// engine's console: their rows, what they read and store, how they refuse, the lines the templates write,
// and that every setting survives a save and a reload.
#include "game/api/IGWSpawnPointManager.h"
#include "game/bindings/CommandSlots.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScriptReadBack.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/game/projectile/ProjectileTemplate.h"
#include "world/game/spawner/ObjectSpawner.h"
#include "world/game/spawner/ObjectSpawnerTemplate.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::world;

// Lists the command tables of projectiles, spawners and active objects directly, then exercises
// the same commands through a running engine. Replies are compared first and the fields of the
// template or spawner after them, so a command that answers well but stores wrongly still fails.
// Commands reach whichever template or object is active, which makes the create lines and the
// order of steps part of each test. The last tests use the read-back helper, which works on the
// engine's disk, to check the lines that templates write and what they hold after a reload.
class ProjectileSpawnerCommandsTest : public ::testing::Test {
protected:
    std::string run(const std::string& line) { return engine.run(line); }

    // Must come before the helper below, whose initializer already uses the engine's disk.
    RunningEngine engine;
    ScriptReadBack scripts{engine.disk()};
};

// Joins a command's name and the type of its first argument with one space. Further arguments do
// not show: setObjectTemplate needs two and still gives "setObjectTemplate int". A command without
// arguments keeps the space, as in "getOSId ".
std::vector<std::string> commandRows(const ConsoleTable& table) {
    std::vector<std::string> names;
    for (const ConsoleObject* row : table.objects())
        names.push_back(std::string(row->getFunctionName()) + " " + row->getArgType(0));
    return names;
}

// The two template tables are compared whole and in order, so a row that is added, removed, moved,
// renamed or given another type fails here and the list has to change with it.
TEST_F(ProjectileSpawnerCommandsTest, TheFamiliesRowsComeInRegistrationOrderWithTheirTypes) {
    using namespace quor::gw::bindings;
    // The types here decide what the console accepts. The radius row is an int, for example, which
    // is why 2.5 is refused in a later test although the template's setting compares as a float.
    const std::vector<std::string> projectileRows{"timeToLive RandomDistribution", "damageType int",
        "explodeNearEnemyDistance float", "gravityModifier float", "endEffectTemplate std::string",
        "startEffectTemplate std::string", "hasCollisionEffect bool", "hasOnTimeEffect bool",
        "invisibleAtEndEffect bool", "dieAfterColl bool", "dieAtObjectHit bool", "stopAtEndEffect bool",
        "invisible bool", "material2 int", "radius int", "minDamage float", "distToStartLoseDamage float",
        "distToMinDamage float", "isSticky bool", "damageOwner bool", "detonateOnWaterCollision bool",
        "forceOnExplosion float", "tracerScaler float", "fadeOnDist bool", "minDist float", "maxDist float",
        "minDistAlpha float", "maxDistAlpha float", "YModOnExplosion float", "useMMOnEndEffect bool",
        "noFFSound bool", "timeToRemoveTK float", "addToProjectileList bool", "projectileType int",
        "ProximityFusePrimer float"};
    EXPECT_EQ(commandRows(projectileTemplateCommands()), projectileRows);
    // Both setSpawnDelay and spawnDelay are rows of their own, and so are setObjectTemplate and
    // objectTemplate. The U32 of team is what makes -1 a wrong argument, while nrOfObjectToSpawn
    // is an int and can read -1.
    const std::vector<std::string> spawnerRows{"setObjectTemplate int", "setSpawnDelay float", "spawnDelay float",
        "spawnDelayAtStart bool", "timeToLive float", "distance float", "team U32", "objectTemplate std::string",
        "nrOfObjectToSpawn int", "maxNrOfObjectSpawned U32", "radius float", "maxSpawnDelay float",
        "minSpawnDelay float", "useButtonRadius float", "effectOnSpawn std::string", "spawnOffset Vec3",
        "damageWhenLost float", "holdObject bool", "teamOnVehicle bool"};
    EXPECT_EQ(commandRows(objectSpawnerTemplateCommands()), spawnerRows);
    std::vector<std::string> objectRows = commandRows(objectCommands());
    // Limits the check to the first six rows, so rows after them may change freely. A table with
    // fewer rows would be padded with empty strings and fail the comparison.
    objectRows.resize(6);
    EXPECT_EQ(objectRows, (std::vector<std::string>{"setTeam int", "team int", "setActive bool", "setOSId int",
                              "getOSId ", "spawnOffset Vec3"}));
}

TEST_F(ProjectileSpawnerCommandsTest, ProjectileCommandsReadAndStore) {
    ASSERT_TRUE(engine.started());
    // A create command answers with the name of the new template and makes it the active one for
    // the steps that follow.
    EXPECT_EQ(run("ObjectTemplate.create Projectile shell"), "shell");
    // The steps run in order on one template, so each reading depends on the writes before it:
    // radius goes from 10 to 7 to -3, and the refused 2.5 changes nothing. Negative values are
    // accepted as they stand. The spellings in other cases show that neither the object's name nor
    // the command's is case-sensitive.
    engine.expectSteps({
        {"ObjectTemplate.radius", "10"},
        {"ObjectTemplate.timeToLive", "CRD_UNIFORM/3/0/0"},
        {"ObjectTemplate.maxDistAlpha", "0.2"},
        {"ObjectTemplate.radius 7", ""},
        {"ObjectTemplate.radius", "7"},
        {"ObjectTemplate.radius -3", ""},
        {"ObjectTemplate.radius", "-3"},
        {"ObjectTemplate.radius 2.5", "Wrong argument 1: \"2.5\" does not read as int!"},
        // A distribution that stops early keeps a new distribution's other fields.
        {"ObjectTemplate.timeToLive CRD_NONE/5", ""},
        {"ObjectTemplate.timeToLive", "CRD_NONE/5/0/0"},
        {"objecttemplate.ymodonexplosion 2.5", ""},
        {"ObjectTemplate.YMODONEXPLOSION", "2.5"},
        {"ObjectTemplate.proximityfuseprimer 0.75", ""},
        {"ObjectTemplate.ProximityFusePrimer", "0.75"},
    });
    // The static_cast does not check the kind; it holds because shell was created as a Projectile
    // above.
    auto* t = static_cast<ProjectileTemplate*>(objectTemplateManager->getTemplate("shell"));
    // Still the last accepted value, so the refused 2.5 was neither stored nor rounded to 2 or 3.
    EXPECT_EQ(t->projectileSettings().radius, -3.0f);
    // CRD_NONE/5 gave two of the four parts: the type and the first parameter are taken from the
    // text, and the other two read as 0.
    EXPECT_EQ(t->projectileSettings().timeToLive.mType, CRD_NONE);
    EXPECT_EQ(t->projectileSettings().timeToLive.mParam1, 5.0f);
    // A template of another kind finds none of them.
    run("ObjectTemplate.create SimpleObject rock");
    // The rock is now the active template, so the same line that answered 0.2 for the shell is
    // unknown.
    EXPECT_EQ(run("ObjectTemplate.maxDistAlpha"), "Unknown object or method!");
}

TEST_F(ProjectileSpawnerCommandsTest, SpawnerCommandsReadStoreAndRefuse) {
    ASSERT_TRUE(engine.started());
    // This projectile is made first and then left inactive. It has a radius of its own, which the
    // last check uses to see that the spawner's command did not reach it.
    run("ObjectTemplate.create Projectile shell");
    EXPECT_EQ(run("ObjectTemplate.create ObjectSpawner pad"), "pad");
    // B is given for 2 before A is given for 1, yet the reading lists A and then B: the order
    // follows the number, not the time of the call. The later C for 1 does not show up in that
    // reading. Setting Z through objectTemplate puts it ahead of both. One spawnDelay 10 sets the
    // minimum and the maximum together, replacing 30 and 60. Here timeToLive is a plain number,
    // whereas a projectile's is a distribution.
    engine.expectSteps({
        {"ObjectTemplate.minSpawnDelay", "30"},
        {"ObjectTemplate.maxSpawnDelay", "60"},
        {"ObjectTemplate.nrOfObjectToSpawn", "-1"},
        {"ObjectTemplate.maxNrOfObjectSpawned", "1"},
        {"ObjectTemplate.objectTemplate", ""},
        {"ObjectTemplate.timeToLive", "30"},
        {"ObjectTemplate.timeToLive 12.5", ""},
        {"ObjectTemplate.timeToLive", "12.5"},
        {"ObjectTemplate.setObjectTemplate 2 B", ""},
        {"ObjectTemplate.setObjectTemplate 1 A", ""},
        {"ObjectTemplate.setObjectTemplate 1 C", ""},
        {"ObjectTemplate.objectTemplate", "A\nB\n"},
        {"ObjectTemplate.objectTemplate Z", ""},
        {"ObjectTemplate.objectTemplate", "Z\nA\nB\n"},
        {"ObjectTemplate.setObjectTemplate D", "Too few arguments, the min no of arguments is 2!"},
        {"ObjectTemplate.spawnDelay 10", ""},
        {"ObjectTemplate.minSpawnDelay", "10"},
        {"ObjectTemplate.maxSpawnDelay", "10"},
        {"ObjectTemplate.setSpawnDelay 20", ""},
        {"ObjectTemplate.maxSpawnDelay", "20"},
        {"ObjectTemplate.radius 3", ""},
        {"ObjectTemplate.radius", "3"},
        {"ObjectTemplate.team -1", "Wrong argument 1: \"-1\" does not read as U32!"},
    });
    // Both kinds answer to radius, so the 3 given to the pad must not show here: the shell keeps
    // its starting 10.
    auto* shell = static_cast<ProjectileTemplate*>(objectTemplateManager->getTemplate("shell"));
    EXPECT_EQ(shell->getRadius(), 10);
}

TEST_F(ProjectileSpawnerCommandsTest, ObjectCommandsActOnTheActiveSpawner) {
    ASSERT_TRUE(engine.started());
    run("ObjectTemplate.create ObjectSpawner pad");
    // Builds an object from the pad template and makes it the active one, which the object
    // commands below act on.
    run("Object.create pad");
    // Gives null if the active object is not a spawner, and the assertion then stops the test
    // before the pointer is used.
    auto* spawner = dynamic_cast<ObjectSpawner*>(objectManager->getActiveObject());
    ASSERT_TRUE(spawner);
    // May be null; the checks that need it are skipped in that case, further down.
    quor::gw::IGWSpawnPointManager* spawnPoints = quor::gw::getGWSpawnPointManager();
    // A new spawner reads team 0 and id -1. The offset uses slashes between its three parts, both
    // when set and when read.
    engine.expectSteps({
        {"object.team", "0"},
        {"object.team 2", ""},
        {"object.team", "2"},
        {"object.getOSId", "-1"},
        {"object.setOSId 0", ""},
        {"object.getOSId", "0"},
        {"object.spawnOffset 1/2/3", ""},
        {"object.spawnOffset", "1/2/3"},
        {"object.setActive 0", ""},
    });
    // The members are read directly, because the empty reply to setActive 0 does not tell whether
    // the flag changed.
    EXPECT_EQ(spawner->mTeam, 2);
    EXPECT_FALSE(spawner->mIsActive);
    if (spawnPoints) {
        // Id 0 is stored on the spawner, as the steps read it back, but does not enter it with the
        // spawn point manager. Id 4 does, and the spawner is then the first one listed under 4.
        EXPECT_EQ(spawnPoints->getObjectSpawner(0), nullptr);
        run("object.setOSId 4");
        // An assertion rather than an expectation, since the next line dereferences the result.
        ASSERT_NE(spawnPoints->getObjectSpawner(4), nullptr);
        EXPECT_EQ(spawnPoints->getObjectSpawner(4)->front(), spawner);
    }
}

TEST_F(ProjectileSpawnerCommandsTest, TheTemplatesWriteTheirLines) {
    // Serves as input and as part of the expected output, so these lines must stand in the order
    // in which the template writes them. Values of zero that were set, such as dieAfterColl 0 and
    // explodeNearEnemyDistance 0, must be written as well. The material line is set once but
    // expected twice: among the simple object's lines and again among the projectile's own.
    const std::string projectileLines =
        "ObjectTemplate.timeToLive CRD_UNIFORM/0.5/2/1\n"
        "ObjectTemplate.endEffectTemplate \"big bang\"\n"
        "ObjectTemplate.damageType 1\n"
        "ObjectTemplate.material 3\n"
        "ObjectTemplate.material2 12\n"
        "ObjectTemplate.radius 7\n"
        "ObjectTemplate.dieAfterColl 0\n"
        "ObjectTemplate.hasOnTimeEffect 1\n"
        "ObjectTemplate.explodeNearEnemyDistance 0\n"
        "ObjectTemplate.isSticky 1\n"
        "ObjectTemplate.tracerScaler 0.5\n";
    // The simple object's lines come first, with the settings every projectile template starts with.
    scripts.expectScriptReadsBack("shell", "ObjectTemplate.create Projectile shell\n" + projectileLines,
        "ObjectTemplate.create Projectile shell\n"
        "ObjectTemplate.createNotInGrid 1\n"
        "ObjectTemplate.preCacheObject 1\n"
        "ObjectTemplate.hasMobilePhysics 1\n"
        "ObjectTemplate.hasCollisionPhysics 1\n"
        "ObjectTemplate.hasResponsePhysics 1\n"
        "ObjectTemplate.material 3\n"
        "ObjectTemplate.hasPointPhysics 1\n"
        "ObjectTemplate.addToCollisionGroup 8\n" +
            projectileLines);
    // No separate output is given, so the script itself is what must come back. Names with a space
    // return in quotes, as "big tank" does, while jeep stays bare. The minimum delay is written
    // without a line for the maximum, which was not set.
    scripts.expectScriptReadsBack("pad",
        "ObjectTemplate.create ObjectSpawner pad\n"
        "ObjectTemplate.setObjectTemplate 1 jeep\n"
        "ObjectTemplate.setObjectTemplate 2 \"big tank\"\n"
        "ObjectTemplate.minSpawnDelay 10\n"
        "ObjectTemplate.spawnOffset 0/2.5/0\n"
        "ObjectTemplate.team 2\n"
        "ObjectTemplate.holdObject 1\n"
        "ObjectTemplate.damageWhenLost 3\n"
        "ObjectTemplate.effectOnSpawn smoke\n");
}

// Has one entry for each row of the projectile table above, in the same order, so a new command
// needs a line in both places.
TEST_F(ProjectileSpawnerCommandsTest, EveryProjectileSettingSurvivesASaveAndAReload) {
    // The reply may be shorter than the value set: 1234.5678 reads as 1234.57, six significant
    // digits, while 0.1234 fits and reads unchanged. A new entry should use a value other than the
    // starting one, since a setting lost on the way would otherwise still read as expected. The
    // template's own name has a space, so the create line has to survive quoting too.
    scripts.expectSettingsReadBack("ObjectTemplate.create Projectile \"big shell\"",
        {
            {"ObjectTemplate.timeToLive CRD_UNIFORM/1234.5678/2/1", "ObjectTemplate.timeToLive",
                "CRD_UNIFORM/1234.57/2/1"},
            {"ObjectTemplate.damageType 4", "ObjectTemplate.damageType", "4"},
            {"ObjectTemplate.explodeNearEnemyDistance -5", "ObjectTemplate.explodeNearEnemyDistance", "-5"},
            {"ObjectTemplate.gravityModifier 1234.5678", "ObjectTemplate.gravityModifier", "1234.57"},
            {"ObjectTemplate.endEffectTemplate \"big bang\"", "ObjectTemplate.endEffectTemplate", "big bang"},
            {"ObjectTemplate.startEffectTemplate \"smoke trail\"", "ObjectTemplate.startEffectTemplate", "smoke trail"},
            {"ObjectTemplate.hasCollisionEffect 1", "ObjectTemplate.hasCollisionEffect", "1"},
            {"ObjectTemplate.hasOnTimeEffect 1", "ObjectTemplate.hasOnTimeEffect", "1"},
            {"ObjectTemplate.invisibleAtEndEffect 1", "ObjectTemplate.invisibleAtEndEffect", "1"},
            {"ObjectTemplate.dieAfterColl 0", "ObjectTemplate.dieAfterColl", "0"},
            {"ObjectTemplate.dieAtObjectHit 1", "ObjectTemplate.dieAtObjectHit", "1"},
            {"ObjectTemplate.stopAtEndEffect 1", "ObjectTemplate.stopAtEndEffect", "1"},
            {"ObjectTemplate.invisible 1", "ObjectTemplate.invisible", "1"},
            {"ObjectTemplate.material2 -7", "ObjectTemplate.material2", "-7"},
            {"ObjectTemplate.radius 1234", "ObjectTemplate.radius", "1234"},
            {"ObjectTemplate.minDamage 0.1234", "ObjectTemplate.minDamage", "0.1234"},
            {"ObjectTemplate.distToStartLoseDamage 1234.5678", "ObjectTemplate.distToStartLoseDamage", "1234.57"},
            {"ObjectTemplate.distToMinDamage 1234.5678", "ObjectTemplate.distToMinDamage", "1234.57"},
            {"ObjectTemplate.isSticky 1", "ObjectTemplate.isSticky", "1"},
            {"ObjectTemplate.damageOwner 1", "ObjectTemplate.damageOwner", "1"},
            {"ObjectTemplate.detonateOnWaterCollision 0", "ObjectTemplate.detonateOnWaterCollision", "0"},
            {"ObjectTemplate.forceOnExplosion 1234.5678", "ObjectTemplate.forceOnExplosion", "1234.57"},
            {"ObjectTemplate.tracerScaler 1234.5678", "ObjectTemplate.tracerScaler", "1234.57"},
            {"ObjectTemplate.fadeOnDist 1", "ObjectTemplate.fadeOnDist", "1"},
            {"ObjectTemplate.minDist 1234.5678", "ObjectTemplate.minDist", "1234.57"},
            {"ObjectTemplate.maxDist 1234.5678", "ObjectTemplate.maxDist", "1234.57"},
            {"ObjectTemplate.minDistAlpha 1234.5678", "ObjectTemplate.minDistAlpha", "1234.57"},
            {"ObjectTemplate.maxDistAlpha 1234.5678", "ObjectTemplate.maxDistAlpha", "1234.57"},
            {"ObjectTemplate.YModOnExplosion 1234.5678", "ObjectTemplate.YModOnExplosion", "1234.57"},
            {"ObjectTemplate.useMMOnEndEffect 1", "ObjectTemplate.useMMOnEndEffect", "1"},
            {"ObjectTemplate.noFFSound 1", "ObjectTemplate.noFFSound", "1"},
            {"ObjectTemplate.timeToRemoveTK 1234.5678", "ObjectTemplate.timeToRemoveTK", "1234.57"},
            {"ObjectTemplate.addToProjectileList 1", "ObjectTemplate.addToProjectileList", "1"},
            {"ObjectTemplate.projectileType 3", "ObjectTemplate.projectileType", "3"},
            {"ObjectTemplate.ProximityFusePrimer 1234.5678", "ObjectTemplate.ProximityFusePrimer", "1234.57"},
        });
}

// Three spawner rows have no setting line of their own: objectTemplate serves as the reading
// command for setObjectTemplate, and spawnDelay and setSpawnDelay work on the two delays that are
// set one by one here.
TEST_F(ProjectileSpawnerCommandsTest, EverySpawnerSettingSurvivesASaveAndAReload) {
    // The reading of objectTemplate ends every name with a line break, hence "big tank\n". The
    // parts of an offset are shortened separately, so 1234.5678/0/-1 reads as 1234.57/0/-1. The
    // zeros for nrOfObjectToSpawn and maxNrOfObjectSpawned differ from the starting -1 and 1, so
    // they have to be written to survive.
    scripts.expectSettingsReadBack("ObjectTemplate.create ObjectSpawner \"tank park\"",
        {
            {"ObjectTemplate.setObjectTemplate 3 \"big tank\"", "ObjectTemplate.objectTemplate", "big tank\n"},
            {"ObjectTemplate.minSpawnDelay 1234.5678", "ObjectTemplate.minSpawnDelay", "1234.57"},
            {"ObjectTemplate.maxSpawnDelay 1234.5678", "ObjectTemplate.maxSpawnDelay", "1234.57"},
            {"ObjectTemplate.spawnDelayAtStart 1", "ObjectTemplate.spawnDelayAtStart", "1"},
            {"ObjectTemplate.timeToLive 1234.5678", "ObjectTemplate.timeToLive", "1234.57"},
            {"ObjectTemplate.distance 1234.5678", "ObjectTemplate.distance", "1234.57"},
            {"ObjectTemplate.team 4", "ObjectTemplate.team", "4"},
            {"ObjectTemplate.nrOfObjectToSpawn 0", "ObjectTemplate.nrOfObjectToSpawn", "0"},
            {"ObjectTemplate.maxNrOfObjectSpawned 0", "ObjectTemplate.maxNrOfObjectSpawned", "0"},
            {"ObjectTemplate.radius 1234.5678", "ObjectTemplate.radius", "1234.57"},
            {"ObjectTemplate.useButtonRadius 1234.5678", "ObjectTemplate.useButtonRadius", "1234.57"},
            {"ObjectTemplate.effectOnSpawn \"spawn smoke\"", "ObjectTemplate.effectOnSpawn", "spawn smoke"},
            {"ObjectTemplate.spawnOffset 1234.5678/0/-1", "ObjectTemplate.spawnOffset", "1234.57/0/-1"},
            {"ObjectTemplate.damageWhenLost 1234.5678", "ObjectTemplate.damageWhenLost", "1234.57"},
            {"ObjectTemplate.holdObject 1", "ObjectTemplate.holdObject", "1"},
            {"ObjectTemplate.teamOnVehicle 1", "ObjectTemplate.teamOnVehicle", "1"},
        });
}

}  // namespace
}  // namespace tarvos::test
