// The game's spawn-point template: its class answers, the reports when it makes points, and its script
// lines read back.
#include "tests/game/rules/spawn/SpawnTest.h"

#include "tests/support/DebugCapture.h"
#include "tests/support/ScriptReadBack.h"
#include "world/api/IObjectTemplateManager.h"

namespace tarvos::test {
namespace {

using namespace quor::tal2::world;

// Adds a read-back helper to the shared fixture. It is built on the engine's disk, which exists by
// then because base class members are initialised first.
class SpawnPointTemplateTest : public SpawnTest {
public:
    ScriptReadBack scripts{engine.disk()};
};

TEST_F(SpawnPointTemplateTest, SpawnPointScriptsMakeTheGamesTemplateWhichAnswersForItsOwnClassesOnly) {
    GWSpawnPointTemplate* made = makeTemplate("sp", 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getClassID(), quor::gw::CID_GWSpawnPointTemplate);
    // Each of these ids must give back the very same pointer, so a caller may treat the answer as
    // the template itself.
    for (unsigned int id : {quor::gw::CID_GWSpawnPointTemplate, CID_SimpleObjectTemplate, CID_ObjectTemplate})
        EXPECT_EQ(made->queryImplementation(id), made) << id;
    EXPECT_EQ(made->queryImplementation(38026), nullptr) << "the engine's spawn-point template";
    EXPECT_EQ(made->queryInterface(IID_ISpawnPoint), nullptr);
    // This point is created but never initialised, so the test destroys it directly instead of
    // looking for it in a group.
    IObject* point = made->createObject();
    EXPECT_NE(point->queryInterface(IID_ISpawnPoint), nullptr);
    point->immediateDestroy();
}

TEST_F(SpawnPointTemplateTest, ATemplateReportsAMissingOrTooLargeGroupAndMakesItsPointAllTheSame) {
    struct Case {
        const char* name;
        int group;
        std::vector<std::string> errors;
    };
    // The highest group accepted without a report is 127; 128 and -1 both count as out of range.
    // The whole list is compared, so number and order matter: -1 must first report that no group
    // is set and then that it is out of range.
    const Case cases[] = {
        {"last", 127, {}},
        {"big", 128, {"Spawngroup to big big", "group nr out of range!"}},
        {"none", -1, {"No SpawnGroup set", "group nr out of range!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        GWSpawnPointTemplate* pointTemplate = makeTemplate(c.name, c.group);
        // Capturing starts after the template is made, so the errors compared come from making the
        // point and not from setGroup.
        DebugCapture capture;
        GWSpawnPoint* point = makePoint(pointTemplate, Pos3(1, 0, 1));
        EXPECT_EQ(capture.errors(), c.errors);
        // The group is looked up under the same number that was reported, even 128 or -1, and the
        // new point must be the last one in it.
        GWSpawnGroup* group = manager().getSpawnGroup(c.group);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->spawnPoints.back(), point);
    }
}

TEST_F(SpawnPointTemplateTest, ADefaultTemplateWritesItsEightLinesAfterTheSimpleObjectLines) {
    EXPECT_EQ(engine.run("ObjectTemplate.create SpawnPoint plain"), "plain");
    // The text is compared whole, so the order of the lines counts too. A template nobody has
    // changed has group -1, the value reported as missing when a point is made.
    EXPECT_EQ(ScriptReadBack::scriptOf(objectTemplateManager->getTemplate("plain")),
        "ObjectTemplate.create SpawnPoint plain\n"
        "ObjectTemplate.setSpawnRotation 0/0/0\n"
        "ObjectTemplate.setSpawnPositionOffset 0/0/0\n"
        "ObjectTemplate.setSpawnPreventionDelay 0\n"
        "ObjectTemplate.setSpawnId 0\n"
        "ObjectTemplate.setGroup -1\n"
        "ObjectTemplate.setEnterOnSpawn 0\n"
        "ObjectTemplate.setAIEnterOnSpawn 0\n"
        "ObjectTemplate.setSpawnAsParaTroper 0\n");
}

TEST_F(SpawnPointTemplateTest, WrittenLinesReadBackToEverySettingButTheMinimumHeight) {
    // The values are picked to strain writing and reading: a name with a space needs quotes, 0.1
    // and 0.3 have no exact binary form, and 4000000000 is above 2147483647, so the spawn id must
    // be kept unsigned.
    const std::string text = "ObjectTemplate.create SpawnPoint \"north base\"\n"
                             "ObjectTemplate.hasArmor 1\n"
                             "ObjectTemplate.hpLostWhileCriticalDamage 1\n"
                             "ObjectTemplate.setSpawnRotation 90/-12.5/0.1\n"
                             "ObjectTemplate.setSpawnPositionOffset 0.3/1/-2\n"
                             "ObjectTemplate.setSpawnPreventionDelay 2.5\n"
                             "ObjectTemplate.setSpawnId 4000000000\n"
                             "ObjectTemplate.setGroup 12\n"
                             "ObjectTemplate.setEnterOnSpawn 1\n"
                             "ObjectTemplate.setAIEnterOnSpawn 1\n"
                             "ObjectTemplate.setSpawnAsParaTroper 1\n";
    scripts.expectScriptReadsBack("north base", text);
    // The getters name no template; they answer for the one that is active after the script has
    // been read.
    EXPECT_EQ(engine.run("ObjectTemplate.getSpawnId"), "4000000000");
    EXPECT_EQ(engine.run("ObjectTemplate.getGroup"), "12");

    EXPECT_EQ(engine.run("ObjectTemplate.setMinSpawnHeight 3"), "");
    auto* read = static_cast<GWSpawnPointTemplate*>(objectTemplateManager->getTemplate("north base"));
    const std::string saved = ScriptReadBack::scriptOf(read);
    EXPECT_EQ(saved, text) << "the minimum height is not written";
    // Deleting the templates makes the earlier pointer useless, so the template is looked up again
    // once the saved text has run.
    objectTemplateManager->deleteAll();
    EXPECT_EQ(scripts.runScript("objects/north.con", saved), "");
    read = static_cast<GWSpawnPointTemplate*>(objectTemplateManager->getTemplate("north base"));
    ASSERT_NE(read, nullptr);
    // The height was set to 3 before saving, so -1 is the default of the new template. The flag
    // checked next comes from the last line of the text, which shows that the script ran to its
    // end.
    EXPECT_EQ(read->spawnSettings().minSpawnHeight, -1.0f);
    EXPECT_TRUE(read->spawnSettings().spawnAsParaTroper);
}

}  // namespace
}  // namespace tarvos::test
