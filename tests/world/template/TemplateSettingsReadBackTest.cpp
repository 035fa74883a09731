// Every setting of the base template classes survives a save and a reload: one row per setting, each
// with an awkward value (a default-on switch turned off, a float six digits cannot carry, a name with a
// blank, a string emptied), set on a fresh template, saved, reloaded and read back through the console.
#include "tests/world/template/BaseTemplateTest.h"

#include "world/template/SpawnPoint.h"

namespace tarvos::test {
namespace {

// Sends the console one setting at a time and compares what the matching read command answers with
// the expected text. A row holds the lines that set, the command that reads and the expected
// answer; each test hands expectSettingsReadBack the create line of a template class together with
// its rows. The answers carry six significant digits, so 1234.5678 comes back as 1234.57, while a
// saved script carries more, which the last test checks on the script text itself. Rows may name
// console constants, so the fixture registers these before a test body runs.
class TemplateSettingsReadBackTest : public BaseTemplateTest {
protected:
    TemplateSettingsReadBackTest() {
        // A grip row gives c_PGFNoGrip by name and expects 0; the turret's input rows do the same
        // with c_PIMouseLookX (4) and c_PIFire (8). Without the constants those names would stand
        // for no number.
        addGripConstants();
        addInputConstants();
    }
};

// A setting read and written by the property of the same name.
ScriptSetting row(const std::string& name, const std::string& value, const std::string& expected) {
    // The value goes into the line as it stands, so one with a blank must bring its own quotes, as
    // "tank ai" does. For mass and 1234.5678 the result sets with "ObjectTemplate.mass 1234.5678",
    // reads with "ObjectTemplate.mass" and expects 1234.57.
    return {"ObjectTemplate." + name + " " + value, "ObjectTemplate." + name, expected};
}
// A switch proves its save only when moved off its default: left there, it would read back right
// even if the save dropped it. Choose between this helper and switchedOff by the default.
ScriptSetting switchedOn(const std::string& name) { return row(name, "1", "1"); }
ScriptSetting switchedOff(const std::string& name) { return row(name, "0", "0"); }

TEST_F(TemplateSettingsReadBackTest, EveryTemplate) {
    // The first row sets nothing: the name from the create line, blank included, has to survive by
    // itself. The last networkableInfo row fills the string before emptying it, so it is the
    // emptying that has to last.
    scripts.expectSettingsReadBack("ObjectTemplate.create SimpleObject \"my tank\"",
        {
            {"", "ObjectTemplate.name", "my tank"},
            {"ObjectTemplate.setNetworkableInfo \"tank info\"", "ObjectTemplate.networkableInfo", "tank info"},
            {"ObjectTemplate.networkableInfo tankInfo\nObjectTemplate.networkableInfo \"\"",
                "ObjectTemplate.networkableInfo", ""},
            row("cullRadiusScale", "1234.5678", "1234.57"),
            switchedOn("saveInSeparateFile"),
            switchedOn("createNotInGrid"),
            switchedOn("createInvisible"),
            switchedOn("createVisibleInEditor"),
            switchedOn("isNotSaveable"),
            switchedOn("preCacheObject"),
            switchedOn("removeAtRestart"),
        });
}

TEST_F(TemplateSettingsReadBackTest, SimpleObject) {
    // The mesh row sets through one property and reads through another: geometry answers with the
    // MRMMesh: prefix added. A grip given by constant reads back as its number. maxHitPoints takes
    // 4000000000, beyond a signed 32-bit integer, and answers 4e+09 because six digits cannot
    // spell it out.
    scripts.expectSettingsReadBack("ObjectTemplate.create SimpleObject \"my tank\"",
        {
            {"ObjectTemplate.mesh \"tank hull\"", "ObjectTemplate.geometry", "MRMMesh:tank hull"},
            {"ObjectTemplate.geometry hull\nObjectTemplate.geometry \"\"", "ObjectTemplate.geometry", ""},
            switchedOn("hasMobilePhysics"),
            switchedOn("hasCollisionPhysics"),
            switchedOn("hasPointPhysics"),
            switchedOn("hasResponsePhysics"),
            row("physicsFrequency", "-7", "-7"),
            switchedOff("isBundable"),
            row("drag", "1234.5678", "1234.57"),
            row("dragOffset", "0.1/1234.5678/-3e-05", "0.1/1234.57/-3e-05"),
            row("mass", "1234.5678", "1234.57"),
            row("centerOfMassOffset", "0/0.33333334/0", "0/0.333333/0"),
            row("inertiaModifier", "1/1/1234.5678", "1/1/1234.57"),
            switchedOn("hasDynamicShadow"),
            switchedOn("hasDecalEmitter"),
            row("grip", "c_PGFNoGrip", "0"),
            row("grip", "6", "6"),
            row("grip", "128", "128"),
            row("aiTemplate", "\"tank ai\"", "tank ai"),
            switchedOn("hasArmor"),
            row("material", "7", "7"),
            row("hitPoints", "25", "25"),
            row("maxHitPoints", "4000000000", "4e+09"),
            row("damageMod", "1234.5678", "1234.57"),
            row("speedMod", "0", "0"),
            row("angleMod", "0.33333334", "0.333333"),
            row("timeToLiveAfterDeath", "0.1", "0.1"),
            switchedOff("fadeAtTimeToLiveAfterDeath"),
            row("timeToStartFadeAfterDeath", "5.5", "5.5"),
            switchedOn("resetWhenRemoved"),
            switchedOn("damageFromWater"),
            row("waterDamageDelay", "2.25", "2.25"),
            row("criticalDamage", "12.5", "12.5"),
            row("explosionRadius", "0", "0"),
            row("explosionDamage", "1234.5678", "1234.57"),
            row("explosionMaterial", "-1", "-1"),
            row("explosionForce", "0.001", "0.001"),
            row("explosionForceMod", "3", "3"),
            row("explosionForceMax", "1e+06", "1e+06"),
            row("sinkInToLandAfterDeathSpeed", "0.5", "0.5"),
            row("hpLostWhileCriticalDamage", "0", "0"),
            row("hpLostWhileUpSideDown", "2.5", "2.5"),
            row("hpLostWhileDamageFromWater", "0.75", "0.75"),
            switchedOn("destroyed"),
            switchedOn("noCollisionAsDestroyed"),
            switchedOn("canBeRepairedAndDestroyed"),
            switchedOn("stayAsDestroyed"),
            switchedOn("damageFromDeepWater"),
            row("deepWaterDamageDelay", "0", "0"),
            row("deepWaterLevel", "-1.5", "-1.5"),
            row("hpLostWhileDamageFromDeepWater", "1234.5678", "1234.57"),
            switchedOn("isPortalPassing"),
            row("portalPassingPosition", "1234.5678/0/-2", "1234.57/0/-2"),
            switchedOn("attachToListener"),
        });
}

TEST_F(TemplateSettingsReadBackTest, Bundle) {
    // A member's rotation reads back as getRotation gives it; the rows expect the same reading again.
    auto member = [](const std::string& lines, const char* read) {
        // addTemplate comes first because the position and rotation lines apply to the member
        // added last. With no expected text, the row does not pin the digits of the answer.
        return ScriptSetting{"ObjectTemplate.addTemplate part\n" + lines, read, std::nullopt};
    };
    // The middle angles 80 and -85 lie close to 90, where the other two angles of a rotation
    // become hard to tell apart; 0.01 and 179.9 try a tiny turn and one just short of a half turn.
    // The mass row adds no member and so sets the bundle's own mass.
    scripts.expectSettingsReadBack("ObjectTemplate.create Bundle \"my bundle\"",
        {
            {"ObjectTemplate.addTemplate \"gun barrel\"", "ObjectTemplate.getTemplate", "gun barrel"},
            member("ObjectTemplate.setPosition 1234.5678/0/0.00005", "ObjectTemplate.getPosition"),
            member("ObjectTemplate.setRotation 30/80/20", "ObjectTemplate.getRotation"),
            member("ObjectTemplate.setRotation -120/-85/-60", "ObjectTemplate.getRotation"),
            member("ObjectTemplate.setRotation 10/0/0.01", "ObjectTemplate.getRotation"),
            member("ObjectTemplate.setRotation 12.3456/-45/179.9", "ObjectTemplate.getRotation"),
            row("mass", "0.33333334", "0.333333"),
        });
}

TEST_F(TemplateSettingsReadBackTest, RotationalBundle) {
    // Vectors such as 0.00005/0/0 have a single tiny component: a save that rounded it to zero
    // would answer 0/0/0 instead of 5e-05/0/0. Inputs read back as numbers, whether given by
    // constant or, like 60, directly.
    scripts.expectSettingsReadBack("ObjectTemplate.create RotationalBundle \"my turret\"",
        {
            row("minRotation", "-30/-15/0.00005", "-30/-15/5e-05"),
            row("maxRotation", "0.00005/0/0", "5e-05/0/0"),
            row("PivotPosition", "0/1234.5678/0", "0/1234.57/0"),
            row("maxSpeed", "1/1/0.5", "1/1/0.5"),
            row("acceleration", "0.1/0.1/1234.5678", "0.1/0.1/1234.57"),
            row("continousRotationSpeed", "0/0.00005/0", "0/5e-05/0"),
            row("inputToYaw", "c_PIMouseLookX", "4"),
            row("inputToPitch", "60", "60"),
            row("inputToRoll", "c_PIFire", "8"),
            switchedOn("automaticReset"),
            switchedOn("rememberExcessInput"),
            row("lesserYawAtSpeed", "1234.5678", "1234.57"),
            switchedOn("automaticYawStabilization"),
            switchedOn("automaticPitchStabilization"),
            {"ObjectTemplate.addTemplate \"gun barrel\"", "ObjectTemplate.getTemplate", "gun barrel"},
        });
}

TEST_F(TemplateSettingsReadBackTest, Camera) {
    // Each view switch has its own row, so a failure points to one switch. outsideHudOffset puts a
    // tiny and a large number into one vector, and each component is shortened by itself.
    // minRotation, also a row of the rotational bundle, has to be saved for a camera too.
    scripts.expectSettingsReadBack("ObjectTemplate.create Camera \"my camera\"",
        {
            row("pcoId", "7", "7"),
            row("cameraId", "3", "3"),
            switchedOff("CVMInside"),
            switchedOff("CVMChase"),
            switchedOff("CVMFrontChase"),
            switchedOff("CVMFlyBy"),
            switchedOn("CVMTrace"),
            switchedOn("CVMExternTrace"),
            switchedOn("toggleMouseLook"),
            row("outsideHudOffset", "0.00005/0/1234.5678", "5e-05/0/1234.57"),
            row("minRotation", "0.00005/0/0", "5e-05/0/0"),
        });
}

TEST_F(TemplateSettingsReadBackTest, FreeCameraEntryPointAndSpawnPoint) {
    // Their own settings have no read commands: they are compared below through the templates.
    for (const char* className : {"FreeCamera", "EntryPoint", "SpawnPoint"}) {
        // The three classes share the rows below, so the trace tells which of them a failure
        // belongs to.
        SCOPED_TRACE(className);
        scripts.expectSettingsReadBack(std::string("ObjectTemplate.create ") + className + " \"my point\"",
            {
                {"", "ObjectTemplate.name", "my point"},
                row("mass", "1234.5678", "1234.57"),
                switchedOff("isBundable"),
            });
    }
    // The second text is the script expected back, not a console answer: the float nearest to
    // 1234.5678 is about 1234.56775, which eight digits write as 1234.5677.
    scripts.expectScriptReadsBack("door",
        "ObjectTemplate.create EntryPoint door\n"
        "ObjectTemplate.setEntryRadius 1234.5678\n",
        "ObjectTemplate.create EntryPoint door\nObjectTemplate.setEntryRadius 1234.5677\n");
    // The spawn id is the largest 32-bit unsigned number; passing through a float it would become
    // 4294967296, and through a signed integer it would turn negative.
    scripts.expectScriptReadsBack("start",
        "ObjectTemplate.create SpawnPoint start\n"
        "ObjectTemplate.setSpawnRotation 0.33333334/-90/1234.5678\n"
        "ObjectTemplate.setSpawnPositionOffset 0/0.00005/0\n"
        "ObjectTemplate.setSpawnPreventionDelay 0.1\n"
        "ObjectTemplate.setSpawnId 4294967295\n",
        "ObjectTemplate.create SpawnPoint start\n"
        "ObjectTemplate.setSpawnRotation 0.33333334/-90/1234.5677\n"
        "ObjectTemplate.setSpawnPositionOffset 0/5e-05/0\n"
        "ObjectTemplate.setSpawnPreventionDelay 0.1\n"
        "ObjectTemplate.setSpawnId 4294967295\n");
    const auto* start = static_cast<SpawnPointTemplate*>(templates().getTemplate("start"));
    ASSERT_NE(start, nullptr);
    // The comparison can be exact because eight digits are enough here: 0.33333334 parses to the
    // same float as 1/3, and 1234.5677 to the same float as 1234.5678.
    EXPECT_EQ(start->spawnSettings().spawnRotation, Vec3(1.0f / 3.0f, -90, 1234.5678f));
    EXPECT_EQ(start->spawnSettings().spawnPositionOffset.y, 0.00005f);
    EXPECT_EQ(start->spawnSettings().spawnId, 4294967295u);
}

}  // namespace
}  // namespace tarvos::test
