// The game-object module: its template classes reach the class registry once their kinds exist, their
// words the template manager, and the game's named constants every console.
#include "io/api/Console.h"
#include "tests/world/object/WorldTest.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/WorldModules.h"
#include "world/game/GameTemplateClasses.h"
#include "world/template/SimpleObject.h"
#include "world/template/TemplateKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

// A kind for the soldier's row, which no soldier template fills yet.
class SpareRowTemplate : public TemplateKind<SpareRowTemplate, SimpleObject, CID_GWSoldierTemplate> {};

using ObjTemplGWModuleTest = WorldTest;

// The rows are changed in a vector of this function's own, so the table that other tests get from
// gameTemplateClasses() keeps its factories. The two edits give one row a factory known to this
// test and leave another with a word and id but nothing to make.
std::vector<GameTemplateClass> classesWithSpareRowFilled() {
    std::vector<GameTemplateClass> classes = gameTemplateClasses();
    for (GameTemplateClass& entry : classes)
        if (entry.templateClassId == CID_GWSoldierTemplate)
            entry.factory = &SpareRowTemplate::create;
        else if (entry.templateClassId == CID_KitTemplate)
            entry.factory = nullptr;  // a row without its kind
    return classes;
}

TEST_F(ObjTemplGWModuleTest, AKindInItsRowIsMadeByItsWordAndByItsRegistryNameAsTheSameClass) {
    // The list handed in here takes the place of the module's own, which the tests below get by
    // calling newObjTemplGWModule() without arguments.
    SmartPtr<IModule> module(newObjTemplGWModule(nullptr, classesWithSpareRowFilled()));
    std::vector<ClassRegInfo> listed;
    module->getClassList(listed);
    // The rows whose kinds exist, in class-list order.
    std::vector<unsigned int> listedIds;
    for (const ClassRegInfo& info : listed)
        listedIds.push_back(info.classId);
    // Of the 23 rows, the kit's has lost its factory, so 22 ids remain. Comparing whole vectors
    // checks their order as well as their presence.
    EXPECT_EQ(listedIds,
        (std::vector<unsigned int>{CID_ItemTemplate, CID_AnimatedBundleTemplate, CID_GWSoldierTemplate,
            CID_FireArmsTemplate, CID_HandFireArmsTemplate, CID_ProjectileTemplate, CID_FireArmsBundleTemplate,
            CID_FlagTemplate, CID_FlagBaseTemplate, CID_ObjectSpawnerTemplate, CID_PlayerControlObjectTemplate,
            CID_SeatObjectTemplate, CID_KitPartTemplate, CID_ActiveKitPartTemplate, CID_SupplyDepotTemplate,
            CID_ControlPointTemplate, CID_SonarObjectTemplate, CID_ObstacleTemplate, CID_AreaObjectTemplate,
            CID_DestroyTargetObjectiveTemplate, CID_ANDCompositeObjectiveTemplate, CID_TimerObjectiveTemplate}));
    // The lookup by registry name further down goes through classManager, so the module has to be
    // registered there before anything is made.
    classManager->registerServer(module);
    ASSERT_TRUE(module->init());

    IObjectTemplate* byWord = templates().createTemplate("GWSoldier", "rifleman");
    ASSERT_NE(byWord, nullptr);
    // The class id alone would not show which factory ran, since another kind could carry the
    // soldier's id. The cast succeeds only for an object that the factory put into the row has
    // made.
    EXPECT_NE(dynamic_cast<SpareRowTemplate*>(byWord), nullptr);
    EXPECT_EQ(byWord->getClassID(), CID_GWSoldierTemplate);
    // The object comes back as a plain IBase. The static cast below to IObjectTemplate is right
    // only because IID_IObjectTemplate was the interface asked for here.
    SmartPtr<IBase> byName(
        classManager->createInstance("quor.tal2.world.ObjectTemplate.GWSoldier", IID_IObjectTemplate, nullptr));
    ASSERT_NE(byName, nullptr);
    EXPECT_NE(dynamic_cast<SpareRowTemplate*>(static_cast<IObjectTemplate*>(byName.get())), nullptr);

    // A row whose kind does not exist yet: its word is known, but names nothing that can be made.
    EXPECT_EQ(templates().getClassIDFromTemplateClassName("Kit"), CID_KitTemplate);
    // Knowing the word is not enough: the id is found, yet without a factory the result is null,
    // so callers must check what createTemplate returns.
    EXPECT_EQ(templates().createTemplate("Kit", "medkit"), nullptr);
    EXPECT_TRUE(module->close());
}

TEST_F(ObjTemplGWModuleTest, EveryRowsWordNamesItsClassAfterInit) {
    SmartPtr<IModule> module(newObjTemplGWModule());
    std::vector<ClassRegInfo> listed;
    module->getClassList(listed);
    // Every kind of the game's objects.
    EXPECT_EQ(listed.size(), 23u);
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [](const ClassRegInfo& info) {
        return info.classId == CID_GWSoldierTemplate && info.name == "quor.tal2.world.ObjectTemplate.GWSoldier";
    }));
    // Unlike the list in the test above, the module's own has a factory in each listed row. The
    // name is printed on failure to tell which row lost it.
    for (const ClassRegInfo& info : listed)
        EXPECT_TRUE(info.factory) << info.name;
    // The words are looked up only after init, and this test does not register the module with
    // classManager itself.
    ASSERT_TRUE(module->init());
    const std::vector<GameTemplateClass>& classes = gameTemplateClasses();
    ASSERT_EQ(classes.size(), 23u);
    // A set drops repeats, so 23 ids from 23 rows means that no two rows share an id. Had two rows
    // the same one, the size would be 22.
    std::set<unsigned int> ids;
    for (const GameTemplateClass& entry : classes) {
        ids.insert(entry.templateClassId);
        EXPECT_EQ(templates().getClassIDFromTemplateClassName(entry.word), entry.templateClassId) << entry.word;
    }
    EXPECT_EQ(ids.size(), 23u);
    // The words that differ from their registry names.
    auto row = [&](unsigned int id) {
        // The id must be one from the table, because the iterator is dereferenced without
        // comparing it to end(). The lambda returns a copy of the row.
        return *std::find_if(classes.begin(), classes.end(),
            [id](const GameTemplateClass& entry) { return entry.templateClassId == id; });
    };
    // For the soldier the word is the last part of the registry name, "GWSoldier" in both. Here
    // the word keeps the ending "Template" and the registry name says "TimerCompositeObjective",
    // so neither can be derived from the other.
    EXPECT_STREQ(row(CID_TimerObjectiveTemplate).word, "TimerObjectiveTemplate");
    EXPECT_STREQ(row(CID_TimerObjectiveTemplate).registryName,
        "quor.tal2.world.ObjectTemplate.TimerCompositeObjective");
    EXPECT_STREQ(row(CID_DestroyTargetObjectiveTemplate).word, "DestroyTargetObjectiveTemplate");
    EXPECT_STREQ(row(CID_DestroyTargetObjectiveTemplate).registryName,
        "quor.tal2.world.ObjectTemplate.DestroyTargetObjective");
}

// Name and value of every constant of the main console.
std::map<std::string, std::string> mainConstants() {
    std::map<std::string, std::string> constants;
    // The listing is read as blank-separated pairs of name and value, so an entry "c_SstWalk 2"
    // becomes constants["c_SstWalk"] = "2". A value containing a blank would shift all pairs after
    // it.
    std::istringstream listing(io::mainConsole->listConstants("c_"));
    std::string name, value;
    // The loop ends at the first pair that cannot be read whole, so an empty listing gives an
    // empty map. A name listed twice keeps its later value.
    while (listing >> name >> value)
        constants[name] = value;
    return constants;
}

// clang-format off
const std::map<std::string, std::string> kGameConstants = {
    {"c_True", "1"}, {"c_False", "0"},
    {"c_GwSoldierStanding", "0"}, {"c_GwSoldierCrouching", "1"}, {"c_GwSoldierLying", "2"},
    {"c_SstStand", "1"}, {"c_SstWalk", "2"}, {"c_SstRun", "3"}, {"c_SstJump", "4"}, {"c_SstToCrouch", "6"},
    {"c_SstFromCrouch", "7"}, {"c_SstCrouchMove", "8"}, {"c_SstToCrawl", "9"}, {"c_SstStandUp", "10"},
    {"c_SstCrawlMove", "11"}, {"c_SstToSwim", "12"}, {"c_SstSwim", "13"}, {"c_SstSwimStand", "14"},
    {"c_SstFromSwim", "15"}, {"c_SstHitDamage", "19"}, {"c_SstKilled", "21"}, {"c_SstHealedByMedic", "22"},
    {"c_SstClimbLadder", "23"}, {"c_SstOpenParachute", "16"}, {"c_SstFallingHigh", "17"},
    {"c_SstParachuteLand", "18"},
    {"c_AsmHideWeapon", "2"}, {"c_AsmLockFreeLook", "4"}, {"c_AsmIsSwimming", "8"}, {"c_AsmIsClimbing", "16"},
    {"c_AsmIsCrouching", "32"}, {"c_AsmIsLying", "64"},
    {"c_AsmLooping", "1"}, {"c_AsmPlayLooping", "1"}, {"c_AsmPlayOnce", "0"},
    {"c_AsmFaceState", "0"}, {"c_AsmWeaponState", "1"},
    {"c_SeatShowHalfBodySoldier", "1"}, {"c_SeatShowFullBodySoldier", "2"}, {"c_SeatShowHeadOfSoldier", "4"},
    {"c_SeatShowStandingSoldier", "16"}, {"c_SeatIsOutside", "8"},
    {"c_CGLandscape", "1"}, {"c_CGStaticObjects", "2"}, {"c_CGLadders", "4"}, {"c_CGProjectiles", "8"},
};
// clang-format on

TEST_F(ObjTemplGWModuleTest, InitGivesEveryConsoleTheGamesNamedConstants) {
    // A map silently drops a repeated key, so this count catches a name entered twice in the table
    // above as well as a row left out.
    ASSERT_EQ(kGameConstants.size(), 46u);
    SmartPtr<IModule> module(newObjTemplGWModule());
    ASSERT_TRUE(module->init());
    const std::map<std::string, std::string> constants = mainConstants();
    // Only the expected names are looked up, so further constants on the console do not fail the
    // test.
    for (const auto& [name, value] : kGameConstants) {
        auto it = constants.find(name);
        // This has to be an ASSERT, since the next line dereferences the iterator.
        ASSERT_NE(it, constants.end()) << name;
        EXPECT_EQ(it->second, value) << name;
    }
    // A script line sees the numbers.
    std::string result;
    // The two constants become 23 and 8, and echo puts no blank between them, hence "238".
    io::mainConsole->executeLine("echo c_SstClimbLadder c_CGProjectiles\n", result, false, false, false, false, true);
    EXPECT_EQ(result, "238");
    // The remote console is checked by one name only: a listing that is not empty shows that the
    // constant arrived there too.
    EXPECT_NE(io::remoteConsole->listConstants("c_SstClimbLadder"), "");
}

}  // namespace
}  // namespace tarvos::test
