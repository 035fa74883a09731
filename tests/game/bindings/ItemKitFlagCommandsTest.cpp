// The commands of item, kit, flag and flag base templates on the running engine's console: which kinds
// each reaches, what they read and store, the lines the templates write, and that every setting survives
// a save and a reload.
#include "game/bindings/CommandSlots.h"
#include "tests/game/bindings/RowNames.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScriptReadBack.h"
#include "world/api/IObjectTemplateManager.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2;

// Checks the commands of items, kits, flags and flag bases by running console lines and whole
// scripts against one engine per test. Kits and flags take the item commands on top of their own,
// while a flag base stands apart with its own team and radius. Settings that have a read form are
// checked through the console. Names, icons and the flag's place can only be seen in the script a
// template writes, so those checks compare saved text.
class ItemKitFlagCommandsTest : public ::testing::Test {
protected:
    std::string run(const std::string& line) { return engine.run(line); }

    RunningEngine engine;
    // Uses the engine's disk, so it is declared after the engine and destroyed before it.
    ScriptReadBack scripts{engine.disk()};
};

TEST_F(ItemKitFlagCommandsTest, RowsOfTheFourFamilies) {
    using namespace quor::gw::bindings;
    // itemType belongs to this family but itemIndex does not: that one is a hand firearm row,
    // which is why the kinds below refuse it.
    EXPECT_EQ(rowNames(itemTemplateCommands()),
        (std::vector<std::string>{"itemType int", "yawSpeed float", "team int", "teamChange bool"}));
    // The spelling timeToLiveAftherDeath is the name scripts have to use, so correcting it would
    // break them. The last three rows show only the type of their first argument; each also takes
    // a text.
    EXPECT_EQ(rowNames(kitTemplateCommands()),
        (std::vector<std::string>{"timeToLiveAftherDeath float", "type gw::KitType", "kitTeam int",
            "healthBarIcon std::string", "healthBarFullIcon std::string", "addWeaponIcon std::string", "setKitIcon int",
            "setKitName int", "setKitActiveName int"}));
    EXPECT_EQ(rowNames(flagTemplateCommands()), (std::vector<std::string>{"radius float", "timeToReSpawn float"}));
    // radius and team repeat names from the flag and item lists but are rows of this family, with
    // their own storage and defaults: team starts at 0 here and at -1 on an item.
    EXPECT_EQ(rowNames(flagBaseTemplateCommands()),
        (std::vector<std::string>{"flagTemplate std::string", "radius float", "team int", "setFlagLocation Vec3"}));
}

TEST_F(ItemKitFlagCommandsTest, KitAndFlagTemplatesTakeTheItemCommandsButNotTheItemIndex) {
    ASSERT_TRUE(engine.started());
    for (const char* kind : {"Item", "Kit", "Flag"}) {
        // Adds the kind to a failure message, since the same steps run for all three.
        SCOPED_TRACE(kind);
        run(std::string("ObjectTemplate.create ") + kind + " thing");
        engine.expectSteps({
            {"ObjectTemplate.team", "-1"},
            {"ObjectTemplate.team 2", ""},
            {"ObjectTemplate.team", "2"},
            {"ObjectTemplate.teamChange", "0"},
            {"ObjectTemplate.itemType 4", ""},
            {"ObjectTemplate.itemType", "4"},
            {"ObjectTemplate.itemIndex", "Unknown object or method!"},
        });
        // Each round reuses the name, so the old template goes before the next kind is created
        // under it.
        run("ObjectTemplate.delete thing");
    }
    run("ObjectTemplate.create Kit medkit");
    // team and kitTeam are separate settings: putting 2 in the first leaves the second at 0.
    engine.expectSteps({
        {"ObjectTemplate.yawSpeed", "0"},
        {"ObjectTemplate.team 2", ""},
        {"ObjectTemplate.kitTeam", "0"},
    });
    run("ObjectTemplate.create Flag pennant");
    // A flag starts with a yawSpeed of 1 where a kit starts with 0, so the inherited setting has a
    // default per kind. The radius of 3 is looked up again at the end of the test.
    engine.expectSteps({
        {"ObjectTemplate.yawSpeed", "1"},
        {"ObjectTemplate.timeToReSpawn", "-1"},
        {"ObjectTemplate.radius 3", ""},
        {"ObjectTemplate.radius", "3"},
        {"ObjectTemplate.flagTemplate", "Unknown object or method!"},
    });
    run("ObjectTemplate.create FlagBase home");
    // The place of the flag takes two vectors, and a line with one is refused. The radius reads 0
    // although the pennant was just given 3.
    engine.expectSteps({
        {"ObjectTemplate.timeToReSpawn", "Unknown object or method!"},
        {"ObjectTemplate.team", "0"},
        {"ObjectTemplate.team -3", ""},
        {"ObjectTemplate.team", "-3"},
        {"ObjectTemplate.radius", "0"},
        {"ObjectTemplate.setFlagLocation 0/1/0 0/0/0", ""},
        {"ObjectTemplate.setFlagLocation 0/1/0", "Too few arguments, the min no of arguments is 2!"},
        {"ObjectTemplate.itemType", "Unknown object or method!"},
    });
    // Makes the earlier flag active again, to show that work on the flag base left its radius
    // alone.
    run("ObjectTemplate.active pennant");
    EXPECT_EQ(run("ObjectTemplate.radius"), "3");
}

TEST_F(ItemKitFlagCommandsTest, KitTypesReadAsWordsOrDigitsAndUnknownWordsStoreNoKit) {
    ASSERT_TRUE(engine.started());
    run("ObjectTemplate.create Kit medkit");
    // A kit without a type reads as empty text. Words are taken with or without the KT prefix and
    // numbers stand for the same types, so 3 and Medic both read as KTMedic. Case matters: "medic"
    // gets no error, but it wipes the KTMedic stored just before it.
    engine.expectSteps({
        {"ObjectTemplate.type", ""},
        {"ObjectTemplate.type Medic", ""},
        {"ObjectTemplate.type", "KTMedic"},
        {"ObjectTemplate.type 4", ""},
        {"ObjectTemplate.type", "KTEngineer"},
        {"ObjectTemplate.type KTAT", ""},
        {"ObjectTemplate.type", "KTAT"},
        {"ObjectTemplate.type 3", ""},
        {"ObjectTemplate.type", "KTMedic"},
        {"ObjectTemplate.type medic", ""},
        {"ObjectTemplate.type", ""},
        {"ObjectTemplate.setKitName 1 A", ""},
        {"ObjectTemplate.setKitName 1 B", ""},
        {"ObjectTemplate.setKitName 1", "Too few arguments, the min no of arguments is 2!"},
    });
    // setKitName has no read form, so the saved script is the only place to see which of the two
    // names was kept.
    const std::string saved = ScriptReadBack::scriptOf(world::objectTemplateManager->getTemplate("medkit"));
    // The first name given for a number stays. The second line is accepted without a message and
    // changes nothing.
    EXPECT_NE(saved.find("ObjectTemplate.setKitName 1 A\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("setKitName 1 B"), std::string::npos) << saved;
}

TEST_F(ItemKitFlagCommandsTest, TemplatesWriteTheirChangedSettings) {
    // With nothing changed, each kind writes its create line alone.
    for (const char* kind : {"Item", "Kit", "Flag", "FlagBase"})
        scripts.expectScriptReadsBack("x", std::string("ObjectTemplate.create ") + kind + " x\n");
    // yawSpeed 0 is a change for an item, because an untouched item writes no yawSpeed line; a kit
    // already starts at 0.
    scripts.expectScriptReadsBack("box",
        "ObjectTemplate.create Item box\n"
        "ObjectTemplate.itemType 3\n"
        "ObjectTemplate.yawSpeed 0\n"
        "ObjectTemplate.team 2\n"
        "ObjectTemplate.teamChange 1\n");
    // The inherited item lines come before the kit's own. Weapon icons form a list that keeps
    // duplicates, so knife is written twice, unlike the numbered names, where a repeat is dropped.
    // Quotes appear only around a text with a space.
    scripts.expectScriptReadsBack("medkit",
        "ObjectTemplate.create Kit medkit\n"
        "ObjectTemplate.yawSpeed 2\n"
        "ObjectTemplate.team 1\n"
        "ObjectTemplate.timeToLiveAftherDeath 12.5\n"
        "ObjectTemplate.type KTMedic\n"
        "ObjectTemplate.kitTeam 2\n"
        "ObjectTemplate.healthBarIcon hb\n"
        "ObjectTemplate.healthBarFullIcon hbf\n"
        "ObjectTemplate.addWeaponIcon knife\n"
        "ObjectTemplate.addWeaponIcon knife\n"
        "ObjectTemplate.setKitIcon 1 \"red cross\"\n"
        "ObjectTemplate.setKitIcon 2 cross\n"
        "ObjectTemplate.setKitName 1 Medic\n"
        "ObjectTemplate.setKitActiveName 2 Healing\n");
    scripts.expectScriptReadsBack("pennant",
        "ObjectTemplate.create Flag pennant\n"
        "ObjectTemplate.team 1\n"
        "ObjectTemplate.radius 2.5\n"
        "ObjectTemplate.timeToReSpawn 20\n");
    // Both vectors are written on one line, zero components included.
    scripts.expectScriptReadsBack("home",
        "ObjectTemplate.create FlagBase home\n"
        "ObjectTemplate.flagTemplate pennant\n"
        "ObjectTemplate.radius 6\n"
        "ObjectTemplate.team 1\n"
        "ObjectTemplate.setFlagLocation 0/1234.5677/0 90/0/-0.25\n");
}

// The per-team names, weapon icons and the flag's place have no read form: the written scripts above
// carry them.
TEST_F(ItemKitFlagCommandsTest, EverySettingSurvivesASaveAndAReload) {
    // Kept as one list because kits and flags have to pass the same checks as a plain item.
    const std::vector<ScriptSetting> itemSettings{
        {"ObjectTemplate.itemType 1234", "ObjectTemplate.itemType", "1234"},
        {"ObjectTemplate.yawSpeed 1234.5678", "ObjectTemplate.yawSpeed", "1234.57"},
        {"ObjectTemplate.team -2", "ObjectTemplate.team", "-2"},
        {"ObjectTemplate.teamChange 1", "ObjectTemplate.teamChange", "1"},
    };
    scripts.expectSettingsReadBack("ObjectTemplate.create Item \"ammo box\"", itemSettings);
    // A copy, so the kit entries added below do not reach the flag's list.
    std::vector<ScriptSetting> kitSettings = itemSettings;
    kitSettings.insert(kitSettings.end(),
        {
            {"ObjectTemplate.timeToLiveAftherDeath 1234.5678", "ObjectTemplate.timeToLiveAftherDeath", "1234.57"},
            {"ObjectTemplate.type RocketPack", "ObjectTemplate.type", "KTRocketPack"},
            {"ObjectTemplate.kitTeam 2", "ObjectTemplate.kitTeam", "2"},
            {"ObjectTemplate.healthBarIcon \"health bar\"", "ObjectTemplate.healthBarIcon", "health bar"},
            {"ObjectTemplate.healthBarFullIcon \"full bar\"", "ObjectTemplate.healthBarFullIcon", "full bar"},
        });
    scripts.expectSettingsReadBack("ObjectTemplate.create Kit \"medic kit\"", kitSettings);
    std::vector<ScriptSetting> flagSettings = itemSettings;
    // A timeToReSpawn of 0 differs from the default of -1, so it has to be written to survive.
    flagSettings.insert(flagSettings.end(), {
                                                {"ObjectTemplate.radius 1234.5678", "ObjectTemplate.radius", "1234.57"},
                                                {"ObjectTemplate.timeToReSpawn 0", "ObjectTemplate.timeToReSpawn", "0"},
                                            });
    scripts.expectSettingsReadBack("ObjectTemplate.create Flag \"red flag\"", flagSettings);
    // Does not start from the item list, since a flag base refuses itemType. The quotes only hold
    // the name together in the script: it reads back without them.
    scripts.expectSettingsReadBack("ObjectTemplate.create FlagBase \"red base\"",
        {
            {"ObjectTemplate.flagTemplate \"red flag\"", "ObjectTemplate.flagTemplate", "red flag"},
            {"ObjectTemplate.radius 1234.5678", "ObjectTemplate.radius", "1234.57"},
            {"ObjectTemplate.team 2", "ObjectTemplate.team", "2"},
        });
}

}  // namespace
}  // namespace tarvos::test
