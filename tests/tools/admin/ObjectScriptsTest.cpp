// The level's objects saved as scripts and loaded again through the object administration: which objects
// a save writes (and into which of the spawners' files), the near-duplicates it removes first, and what a
// load deletes.
#include "tests/tools/admin/AdministrationScriptsTest.h"

#include "tests/fakes/FakeGameRules.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/DebugCapture.h"
#include "world/api/IObjectManager.h"

namespace tarvos::test {
namespace {

// The names of the "rem *** name ***" lines, each followed by a blank.
std::string markedNames(const std::string& script) {
    std::string names;
    const std::string start = "rem *** ", end = " ***";
    for (std::size_t at = script.find(start); at != std::string::npos; at = script.find(start, at + 1)) {
        const std::size_t from = at + start.size();
        names += script.substr(from, script.find(end, from) - from) + " ";
    }
    return names;
}

// Templates of every kind a save tells apart, in a game whose level lies in "levels/harbour/".
class ObjectScriptsTest : public AdministrationScriptsTest {
protected:
    ObjectScriptsTest() {
        mGame.levelPath = "levels/harbour/";
        runLines({
            "GeometryTemplate.create FakeMesh crateMesh",
            "ObjectTemplate.create SimpleObject crate",
            "ObjectTemplate.geometry crateMesh",
            "ObjectTemplate.hasCollisionPhysics 1",
            "ObjectTemplate.create SimpleObject barrel",
            "ObjectTemplate.hasCollisionPhysics 1",
            "ObjectTemplate.create SimpleObject \"my decal\"",
            "ObjectTemplate.create Bundle pile",
            "ObjectTemplate.hasCollisionPhysics 1",
            "ObjectTemplate.addTemplate barrel",
            "ObjectTemplate.create SpawnPoint spawn",
            "ObjectTemplate.create ControlPoint flag",
            "ObjectTemplate.create SpawningControlPoint base",
            "ObjectTemplate.create ObjectSpawner depot",
            "ObjectTemplate.create Vehicle jeep",
            "ObjectTemplate.hasCollisionPhysics 1",
        });
    }
    // Object.create at the place; name it when a name is given.
    void place(const std::string& templateName, const std::string& where, const std::string& name = "") {
        EXPECT_NE(run("Object.create " + templateName + " " + where), "NoObject") << templateName;
        if (!name.empty())
            runLines({"Object.name " + name});
    }

    CallLog mLog;
    FakeGame mGame{mLog};
    ScopedSlot<quor::gw::IGame*> mGameSlot{quor::gw::game, &mGame};
};

TEST_F(ObjectScriptsTest, SavedObjectsLoadBackToTheSameScript) {
    place("crate", "1234.5678/0/-2 30/80/20", "\"box one\"");
    place("\"my decal\"", "5/0/5", "d1");
    place("crate", "10/0/10");
    place("pile", "20/0/20", "pile1");  // its barrel is a child: the pile makes it again
    place("jeep", "30/0/30", "jeep1");   // a vehicle, written only while vehicles are saved
    place("spawn", "40/0/40", "spawn1");
    place("flag", "50/0/50", "flag1");
    // Not made by the administrator: not saved.
    quor::tal2::world::IObject* loose = templateNamed<quor::tal2::world::IObjectTemplate>("crate").createObject();
    loose->init();

    mEditor.calls.clear();
    EXPECT_EQ(run("Object.saveAll"), kServerBuild ? "0" : "1");
    const std::string saved = "levels/harbour/level/Objects.con";
    if (kServerBuild) {
        EXPECT_FALSE(has(saved));
        return;
    }
    const std::string expected =
        "rem\nrem *** d1 ***\nrem\n"
        "Object.create \"my decal\" \nObject.name d1\nObject.absolutePosition 5/0/5\n"
        "rem\nrem *** box one ***\nrem\n"
        "Object.create crate \nObject.name \"box one\"\nObject.absolutePosition 1234.5677/0/-2\n"
        "Object.rotation 30/80/20\n"
        "rem\nrem ***  ***\nrem\n"
        "Object.create crate \nObject.absolutePosition 10/0/10\n"
        "rem\nrem *** pile1 ***\nrem\n"
        "Object.create pile \nObject.name pile1\nObject.absolutePosition 20/0/20\n";
    EXPECT_EQ(file(saved), expected);
    EXPECT_EQ(mEditor.calls, std::vector<std::string>{"deactivateAllObjects"});  // its selection goes

    // Deleted and loaded again from where the save wrote them, the objects save the same.
    EXPECT_EQ(run("Object.deleteAll"), "");
    EXPECT_EQ(run("Object.loadAll"), "1");
    EXPECT_EQ(run("Object.active"), "NoObject");
    EXPECT_EQ(run("Object.saveAll"), "1");
    EXPECT_EQ(file(saved), expected);

    // With vehicles saved, the jeep is written too.
    place("jeep", "30/0/30", "jeep1");
    adm().setSaveVehicles(true);
    EXPECT_TRUE(adm().saveAllObjects(path("all.con"), false, false, false));
    EXPECT_EQ(markedNames(file("levels/harbour/all.con")), "d1 box one  pile1 jeep1 ");
}

TEST_F(ObjectScriptsTest, OfTwoObjectsOfOneTemplateNearerThanThreeTenthsTheLaterIsDestroyedAndReported) {
    if (kServerBuild)
        GTEST_SKIP() << "the server saves no objects";
    place("crate", "0/0/0", "first");
    place("crate", "0.2/0/0", "near");       // 0.2 from first: destroyed
    place("crate", "0/0/0.3", "apart");      // 0.3 from first, 0.36 from near: kept
    place("barrel", "0/0.1/0", "other");     // another template: kept
    place("crate", "0.3/0/0.1", "nearNear"); // 0.14 from near, which goes first: kept
    DebugCapture debug;
    EXPECT_TRUE(adm().saveAllObjects(path("Objects.con"), false, false, false));
    EXPECT_EQ(markedNames(file("levels/harbour/Objects.con")), "first apart other nearNear ");
    EXPECT_EQ(objectNames(), "first apart other nearNear ");
    std::vector<std::string> warnings;
    for (const DebugCapture::Record& record : debug.records())
        if (record.type == quor::tal2::DebugType::Warning)
            warnings.push_back(record.text);
    EXPECT_EQ(warnings,
        std::vector<std::string>{"Saving objects: destroyed near of template crate, 0.2 from first (nearer than 0.3)"});
}

// The players' objects may stand that close (soldiers at a spawn point, vehicles): they are not the level's,
// and a save that destroyed one would leave its player holding a freed object. Nor are objects the game made
// without the administration.
TEST_F(ObjectScriptsTest, ThePlayersObjectsAndLooseOnesAreNoDuplicates) {
    if (kServerBuild)
        GTEST_SKIP() << "the server saves no objects";
    place("jeep", "0/0/0", "jeep1");
    place("jeep", "0.1/0/0", "jeep2");
    for (const char* name : {"loose1", "loose2"}) {
        quor::tal2::world::IObject* loose = templateNamed<quor::tal2::world::IObjectTemplate>("crate").createObject();
        loose->init();
        loose->setName(name);
    }
    DebugCapture debug;
    EXPECT_TRUE(adm().saveAllObjects(path("Objects.con"), false, false, false));
    EXPECT_EQ(objectNames(), "jeep1 jeep2 loose1 loose2 ");
    EXPECT_TRUE(debug.records().empty()) << debug.records().front().text;
}

TEST_F(ObjectScriptsTest, TheSpawnersFilesTakeOnlyTheirOwnKind) {
    place("crate", "1/0/1", "box");
    place("spawn", "2/0/2", "spawn1");
    place("flag", "3/0/3", "flag1");
    place("base", "4/0/4", "base1");  // a control point that is a spawn point too: in neither file
    place("depot", "5/0/5", "depot1");
    EXPECT_TRUE(adm().saveAllSpawners());
    const std::string folder = "levels/harbour/temp/";
    struct Case {
        const char* file;
        const char* names;  // of the game's build
    };
    const Case cases[] = {
        {"SoldierSpawns.con", "spawn1 "},
        {"ObjectSpawns.con", "depot1 "},
        {"ControlPoints.con", "flag1 "},
        {"SoldierSpawnTemplates.con", "spawn "},
        {"ObjectSpawnTemplates.con", "depot "},
        {"ControlPointTemplates.con", "flag base "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const bool objects = std::string(c.file).find("Templates") == std::string::npos;
        // The server writes neither objects nor template lines; the template files are made empty.
        EXPECT_EQ(has(folder + c.file), !(kServerBuild && objects));
        EXPECT_EQ(markedNames(file(folder + c.file)), kServerBuild ? "" : c.names);
    }
    // The spawners' own save writes only the kinds asked for.
    mEngine.disk().deleteFile(folder + "SoldierSpawns.con");
    mEngine.disk().deleteFile(folder + "ControlPoints.con");
    adm().saveSpawners(false, false, true);
    EXPECT_FALSE(has(folder + "SoldierSpawns.con"));
    EXPECT_EQ(has(folder + "ControlPoints.con"), !kServerBuild);
}

TEST_F(ObjectScriptsTest, ALoadRunsTheLevelsScriptFromAnywhereAndAMissingOneDeletesNothing) {
    place("crate", "1/0/1", "box");
    DebugCapture debug;
    EXPECT_EQ(run("Object.loadAll missing.con"), "0");
    EXPECT_EQ(debug.errors(), std::vector<std::string>{"No script levels/harbour/level/missing.con to load"});
    EXPECT_EQ(objectNames(), "box ");

    // A script in another folder that loads the level's objects, run with paths relative to it.
    mEngine.disk().add("levels/harbour/level/more.con",
        "Object.create barrel\nObject.name b1\nObject.absolutePosition 7/0/7\n");
    mEngine.disk().add("scripts/editing/load.con", "Object.loadAll more\n");
    mEngine.console().setUseRelativePaths(true);
    EXPECT_TRUE(mEngine.console().run("scripts/editing/load.con", "", "", "", "", "", "", "", "",
        quor::tal2::io::Console::ignoredString_));
    mEngine.console().setUseRelativePaths(false);
    // The server deletes no objects, so the box stays there.
    EXPECT_EQ(objectNames(), kServerBuild ? "box b1 " : "b1 ");
    EXPECT_EQ(run("Object.active"), "NoObject");
    EXPECT_EQ(run("Object.loadAll ../../x.con"), "Wrong argument 1: \"../../x.con\" does not read as GamePath!");
}

}  // namespace
}  // namespace tarvos::test
