// The materialManager console commands as scripts run them, and the dumped tables read back.
#include "game/rules/MaterialManager.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScriptReadBack.h"
#include "world/api/IObjectTemplate.h"

#include <gtest/gtest.h>

namespace tarvos::test {

namespace {

using namespace quor::tal2::world;

// The console also gives this answer for a command that exists but cannot be used at the moment,
// such as materialDamage before a material is chosen.
constexpr const char* kUnknownCommand = "Unknown object or method!";

// A new engine for each test means empty tables and no chosen material or groups at the start.
class MaterialCommandsTest : public ::testing::Test {
protected:
    RunningEngine engine;
};

TEST_F(MaterialCommandsTest, TheCommandsFillAndReadTheTables) {
    // Each pair is a command and its expected reply, run in order on the same manager, so later
    // steps depend on the material and groups chosen earlier. Material 5 defends in group 4,
    // material 3 attacks in group 2 and cell (2, 4) is 0.5, so getDamageMod 3 5 gives 0.5. The
    // reverse pair has no such cell and gives 0. setCell takes the defender group as its argument
    // and does not choose it, which is why damageMod stays unavailable until defGroup 7.
    engine.expectSteps({
        {"MaterialManager.materialDamage 40", kUnknownCommand},
        {"MaterialManager.material 5", ""},
        {"MaterialManager.materialFriction", "1"},
        {"materialManager.materialDefGroup 4", ""},
        {"MaterialManager.material 3", ""},
        {"MaterialManager.materialAttGroup 2", ""},
        {"MaterialManager.material", "3"},
        {"MaterialManager.attGroup 2", ""},
        {"MaterialManager.setCell 4 0.5", ""},
        {"MaterialManager.getDamageMod 3 5", "0.5"},
        {"MaterialManager.getDamageMod 5 3", "0"},
        {"MaterialManager.damageMod", kUnknownCommand},
        {"MaterialManager.setEffectTemplate spark", kUnknownCommand},
        {"MaterialManager.defGroup 7", ""},
        {"MaterialManager.defGroup", "7"},
    });
    // getCell looks up without creating, so null shows that choosing the groups 2 and 7 did not
    // make the cell.
    EXPECT_EQ(materialManager->getCell(2, 7), nullptr);
    engine.expectSteps({{"MaterialManager.damageMod", "1"}});
    EXPECT_NE(materialManager->getCell(2, 7), nullptr) << "checking the command made the cell";
}

TEST_F(MaterialCommandsTest, EffectTemplatesTakeTheKeyOneWhenItIsLeftOut) {
    // setCell with a group but no modifier is refused before it changes anything. With a third
    // argument it stores that template under the key 1, as setEffectTemplate does when its key is
    // left out.
    engine.expectSteps({
        {"ObjectTemplate.create SimpleObject spark", "spark"},
        {"ObjectTemplate.create SimpleObject smoke", "smoke"},
        {"MaterialManager.attGroup 2", ""},
        {"MaterialManager.defGroup 4", ""},
        {"MaterialManager.setEffectTemplate spark", ""},
        {"MaterialManager.setEffectTemplate smoke 0.25", ""},
        {"MaterialManager.setCell 4", "Too few arguments, the min no of arguments is 2!"},
        {"MaterialManager.setCell 6 0.75 smoke", ""},
    });
    MMCell* cell = materialManager->getCell(2, 4);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->getEffectTemplates().size(), 2u);
    // at() throws when a key is absent, so a wrong key fails the test. 0.25 and 1 are exact as
    // floats, which makes the lookup by equality reliable.
    EXPECT_EQ(cell->getEffectTemplates().at(1.0f)->getName(), "spark");
    EXPECT_EQ(cell->getEffectTemplates().at(0.25f)->getName(), "smoke");
    MMCell* other = materialManager->getCell(2, 6);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->mDamageMod, 0.75f);
    EXPECT_EQ(other->getEffectTemplates().at(1.0f)->getName(), "smoke");
}

TEST_F(MaterialCommandsTest, TheDumpedTablesReadBackOnAFreshManager) {
    // The templates belong to the template manager, not to the material manager, so creating them
    // once is enough for the dumped effects to find them by name on each new manager.
    engine.run("ObjectTemplate.create SimpleObject \"my spark\"");
    engine.run("ObjectTemplate.create SimpleObject smoke");
    ScriptReadBack scripts(engine.disk());
    // The three callbacks start a fresh manager, save it by dumping, and load the saved text.
    const ScriptReadBack::Keeper freshManager{[] { setMaterialManager(CID_MaterialManager); },
        [&] {
            EXPECT_EQ(engine.run("MaterialManager.dumpMaterialList"), "");
            return engine.disk().written("Logs/materialList.con");
        },
        [&](const std::string& saved) {
            // Replaces the manager before the script runs; otherwise values left in the old one
            // could pass for values read back.
            setMaterialManager(CID_MaterialManager);
            EXPECT_EQ(scripts.runScript("Logs/reloaded.con", saved), "");
        }};
    // The cell's groups come from material 3 itself, so that its modifier reads back through getDamageMod.
    const std::string groups = "MaterialManager.materialAttGroup 2\nMaterialManager.materialDefGroup 4\n";
    // Each row holds the commands that set a value, the query and the expected reply. The console
    // prints six significant digits, so 1234.5678 reads as 1234.57. In getDamageMod 3 3 material 3
    // attacks with group 2 and defends with group 4, which leads to cell (2, 4). The last row sets
    // no modifier and so gets a new cell's 1.
    scripts.expectSettingsReadBack("MaterialManager.material 3",
        {
            {"MaterialManager.materialFriction 1234.5678", "MaterialManager.materialFriction", "1234.57"},
            {"MaterialManager.materialDamage 1e-07", "MaterialManager.materialDamage", "1e-07"},
            {"MaterialManager.materialElasticity 0.1", "MaterialManager.materialElasticity", "0.1"},
            {"MaterialManager.materialResistance 0", "MaterialManager.materialResistance", "0"},
            {"MaterialManager.materialDefGroup 4", "MaterialManager.materialDefGroup", "4"},
            {"MaterialManager.materialAttGroup 2", "MaterialManager.materialAttGroup", "2"},
            {groups + "MaterialManager.attGroup 2\nMaterialManager.setCell 4 0.33333334",
                "MaterialManager.getDamageMod 3 3", "0.333333"},
            {groups + "MaterialManager.attGroup 2\nMaterialManager.defGroup 4\n"
                      "MaterialManager.setEffectTemplate \"my spark\" 0.125\nMaterialManager.setEffectTemplate smoke",
                "MaterialManager.getDamageMod 3 3", "1"},
        },
        freshManager);
    // Fetched through the global at this point because the keeper replaces the manager; a cell
    // taken earlier would belong to an old one.
    MMCell* cell = materialManager->getCell(2, 4);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->getEffectTemplates().size(), 2u) << "the effects came back too";
    EXPECT_EQ(cell->getEffectTemplates().at(0.125f)->getName(), "my spark");
    EXPECT_EQ(cell->getEffectTemplates().at(1.0f)->getName(), "smoke");
}

}  // namespace

}  // namespace tarvos::test
