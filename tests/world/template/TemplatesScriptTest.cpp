// A level's template script with simple objects, entry points and spawn points: written back it gives
// the canonical text, and running that text gives the same templates again.
#include "tests/world/template/BaseTemplateTest.h"

#include "world/template/SpawnPoint.h"

namespace tarvos::test {
namespace {

// Runs a hand-written level script, compares the text the templates write with a fixed one, then
// deletes them and runs the written text in their place. The second pass must give that same text
// again, and a few values are then checked on the rebuilt templates themselves. The script is
// untidy on purpose of the comparison: its settings stand in another order than the written ones,
// and jeep_hull names jeep_smoke before that template is created.
const char* const kTemplatesCon = R"(rem the jeep, its door and the team's start
ObjectTemplate.create SimpleObject jeep_hull
ObjectTemplate.mesh jeep_hull
ObjectTemplate.loadSoundScript jeep_engine.ssc
ObjectTemplate.attachToListener 1
ObjectTemplate.setNetworkableInfo vehicleInfo
ObjectTemplate.hasMobilePhysics 1
ObjectTemplate.hasCollisionPhysics 1
ObjectTemplate.mass 900
ObjectTemplate.drag 0.2
ObjectTemplate.inertiaModifier 1/0.5/1
ObjectTemplate.grip c_PGFEngineGrip
ObjectTemplate.addToCollisionGroup 2
ObjectTemplate.hasArmor 1
ObjectTemplate.maxHitPoints 60
ObjectTemplate.hitPoints 59.5
ObjectTemplate.criticalDamage 15
ObjectTemplate.addArmorEffect 15 jeep_smoke 0/1/0
ObjectTemplate.addArmorEffect 0 none 0/0/0
ObjectTemplate.timeToLiveAfterDeath 20
ObjectTemplate.resetWhenRemoved 1
ObjectTemplate.explosionDamage 40

ObjectTemplate.create SimpleObject jeep_smoke
ObjectTemplate.createNotInGrid 1
ObjectTemplate.geometry smoke_puff
ObjectTemplate.isBundable 0

ObjectTemplate.create EntryPoint jeep_door
ObjectTemplate.setEntryRadius 2.5
ObjectTemplate.hasCollisionPhysics 0

ObjectTemplate.create SpawnPoint team1_start
ObjectTemplate.setSpawnId 1
ObjectTemplate.setSpawnPreventionDelay 3.5
ObjectTemplate.setSpawnRotation 180/0/0
ObjectTemplate.setSpawnPositionOffset 0/0.5/0
ObjectTemplate.isNotSaveable 1
)";

// Settings come out in a fixed order, without remarks and blank lines. The mesh line turns into a
// geometry line with its prefix, hitPoints 59.5 into 60, and the door's hasCollisionPhysics 0 is
// left out. Two lines the script never gave appear as well: hpLostWhileCriticalDamage 1 and
// canBeRepairedAndDestroyed 1.
const char* const kCanonical = R"(ObjectTemplate.create SimpleObject jeep_hull
ObjectTemplate.setNetworkableInfo vehicleInfo
ObjectTemplate.setAttachToListener 1
ObjectTemplate.loadSoundScript jeep_engine.ssc
ObjectTemplate.geometry MRMMesh:jeep_hull
ObjectTemplate.hasMobilePhysics 1
ObjectTemplate.drag 0.2
ObjectTemplate.mass 900
ObjectTemplate.inertiaModifier 1/0.5/1
ObjectTemplate.hasCollisionPhysics 1
ObjectTemplate.hasArmor 1
ObjectTemplate.hitpoints 60
ObjectTemplate.maxHitPoints 60
ObjectTemplate.criticalDamage 15
ObjectTemplate.hpLostWhileCriticalDamage 1
ObjectTemplate.addArmorEffect 15 jeep_smoke 0/1/0
ObjectTemplate.addArmorEffect 0 none 0/0/0
ObjectTemplate.grip c_PGFEngineGrip
ObjectTemplate.explosionDamage 40
ObjectTemplate.addToCollisionGroup 2
ObjectTemplate.timeToLiveAfterDeath 20
ObjectTemplate.resetWhenRemoved 1
ObjectTemplate.canBeRepairedAndDestroyed 1
ObjectTemplate.create SimpleObject jeep_smoke
ObjectTemplate.createNotInGrid 1
ObjectTemplate.geometry smoke_puff
ObjectTemplate.isBundable 0
ObjectTemplate.create EntryPoint jeep_door
ObjectTemplate.setEntryRadius 2.5
ObjectTemplate.create SpawnPoint team1_start
ObjectTemplate.isNotSaveable 1
ObjectTemplate.setSpawnRotation 180/0/0
ObjectTemplate.setSpawnPositionOffset 0/0.5/0
ObjectTemplate.setSpawnPreventionDelay 3.5
ObjectTemplate.setSpawnId 1
)";

class TemplatesScriptTest : public BaseTemplateTest {
protected:
    TemplatesScriptTest() {
        // Both the script and the written text give the grip by this name, so each of the two runs
        // needs it.
        io::mainConsole->addConstant("c_PGFEngineGrip", "4");
        // The script names the sound without a folder; it is looked up beside templates.con, so
        // this folder must match the path given to runScript.
        sound.scripts = {"levels/jeep/jeep_engine.ssc"};
    }
};

TEST_F(TemplatesScriptTest, TheTemplatesAreWrittenInTheirCanonicalFormAndReadBackTheSame) {
    EXPECT_EQ(runScript("levels/jeep/templates.con", kTemplatesCon), "");
    const std::string written = scriptOfAll();
    // A server build records no sound scripts, so the canonical text is first fitted to the build.
    EXPECT_EQ(written, asWrittenByThisBuild(kCanonical));

    // With the old templates gone, what is checked below can only come from the written text.
    templates().deleteAll();
    EXPECT_EQ(runScript("levels/jeep/templates.con", written), "");
    EXPECT_EQ(scriptOfAll(), asWrittenByThisBuild(kCanonical));
    auto* start = static_cast<SpawnPointTemplate*>(templates().getTemplate("team1_start"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->spawnSettings().spawnId, 1u);
    // The flags are compared whole, so a stray one fails too.
    EXPECT_EQ(templates().getTemplate("jeep_hull")->getFlags(), 0u);
    EXPECT_EQ(templates().getTemplate("team1_start")->getFlags(), TFIsNotSaveable);
}

}  // namespace
}  // namespace tarvos::test
