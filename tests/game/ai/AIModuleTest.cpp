// The AI module: its interfaces and class, the dummy object's template made by its class name, and the
// shut-down and restart of the AI through its slots (each filled one deleted once, the registries reset).
#include "tests/fakes/CountedFake.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeObjectives.h"
#include "tests/support/ScopedSlot.h"

#include "core/ClassManager.h"
#include "core/IModule.h"
#include "game/api/GameModules.h"
#include "game/ai/AILifetime.h"
#include "game/ai/DummyObject.h"
#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/AISingletons.h"
#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/BotMorals.h"
#include "game/ai/behaviour/BotBehaviourManager.h"
#include "game/ai/bot/BotMain.h"
#include "game/ai/console/AIConsole.h"
#include "game/ai/console/SmartFunctionContainer.h"
#include "game/ai/env/GWEnvironment.h"
#include "game/ai/main/AIMain.h"
#include "game/ai/manager/BotPlacementManager.h"
#include "game/ai/manager/BotSpawner.h"
#include "game/ai/orders/WaypointLists.h"
#include "game/ai/settings/AISettings.h"
#include "game/ai/templates/AITemplateRegistry.h"
#include "game/ai/templates/KitTemplateRegistry.h"
#include "game/ai/templates/WeaponTemplateRegistry.h"
#include "game/ai/world/InformationManager.h"
#include "game/api/IGame.h"
#include "tools/api/IRoadCellMap.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/template/ObjectTemplateManager.h"

#include <gtest/gtest.h>

namespace tarvos::test::ai_module {
namespace {

using namespace quor::gw::ai;
using quor::tal2::SmartPtr;

// Runs the AI module against fakes placed in the global slots through which the AI's parts find
// one another. The fixture holds the module and the two registries that a shutdown resets in
// place, while fillSlots puts heap-made fakes into the slots that killAI empties by deletion. One
// group of tests checks what the module registers and which function hooks init sets and close
// clears. The other drives killAI and resetAI, first with fakes, then with the module's own
// classes in a class registry. Since the slots are global, tests clean up in order: AI objects go
// before their class server is unregistered.
struct FakeConsoleFacade : CountedFake<IAIConsole> {};
struct FakeInformation : CountedFake<IInformationManager> {};
struct FakeBehaviours : CountedFake<IBotBehaviourManager> {
    void reset() override { ++resets; }
    int resets = 0;
};
// Not a CountedFake, because the fixture holds it by value: killAI may reset it but must not
// delete it. The counter shows one reset per kill.
struct FakeRegistry : IAILandingZoneManager {
    void reset() override { ++resets; }
    int resets = 0;
};

// A game whose AI-level flag the module clears.
struct AiLevelGame : quor::gw::IGame {
    quor::tal2::IBase* queryInterface(unsigned int) override { return nullptr; }
    // Constant counts mean that release never destroys the object, which the tests keep on the
    // stack.
    int addRef() override { return 1; }
    int release() override { return 1; }
    int getGameStatus() override { return 0; }
    bool getIsAiLevel() override { return aiLevel; }
    void setIsAiLevel(bool on) override { aiLevel = on; }
    int getGamePlayMode() override { return 0; }
    std::string getTeamSkin(int) override { return {}; }
    const std::map<unsigned int, std::string>& getKits() override { return kits; }
    void destroyObject(quor::tal2::world::IObject*) override {}
    void handleCollision(quor::tal2::world::IObject*, quor::tal2::world::IObject*, const quor::tal2::Vec3&,
        const quor::tal2::Vec3&, const quor::tal2::Vec3&, int, int) override {}
    void handleCollisionForProjectile(quor::tal2::world::IObject*, quor::tal2::world::IObject*, const quor::tal2::Vec3&,
        const quor::tal2::Vec3&, const quor::tal2::Vec3&, int, int) override {}
    std::string getGameLevelPath() override { return {}; }
    void handleExplosion(const quor::tal2::Pos3&, float, int, float, int, quor::tal2::world::IArmor*, int, int, float,
        quor::tal2::world::IObject*, float, bool, bool) override {}
    std::vector<unsigned int>& spawnMultipleObjects(const quor::tal2::world::IObjectTemplate*, int) override {
        return ids;
    }
    quor::gw::ScoutCameraList& getScoutCameraList() override { return cameras; }
    // Starts true, so that a false afterwards shows that the flag was really cleared.
    bool aiLevel = true;
    // These containers exist because the interface returns references, which need an object that
    // outlives the call.
    std::map<unsigned int, std::string> kits;
    std::vector<unsigned int> ids;
    quor::gw::ScoutCameraList cameras;
};

class AIModule : public ::testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so killAI still finds the
    // strategic and landing zone fakes in their slots. Objects local to a test are already gone by
    // then, which is why tests with their own class registry call killAI themselves.
    ~AIModule() override {
        // What a test left behind goes with its fixture; the smart queries outlive every kill.
        killAI();
        safeRelease(smartFunctionContainer);
    }
    // Each of the module's slots filled with a fake.
    void fillSlots() {
        // Made with plain new and given no owner here, since killAI deletes what these slots hold.
        // The fixture's destructor calls it too, so a test that stops early leaves nothing behind.
        informationManager = new FakeInformation();
        aiConsole = new FakeConsoleFacade();
        aiTemplateManager = new FakeAITemplates();
        aiTemplatePlugInManager = new FakeAITemplatePlugIns();
        weaponTemplateManager = new FakeWeaponTemplates();
        kitTemplateManager = new FakeKitTemplates();
        // The chained assignment keeps the concrete type beside the interface slot. The pointer is
        // good only until the next killAI, which deletes the object.
        botBehaviourManager = behaviours = new FakeBehaviours();
        aiSettings = new FakeAISettingsReader();
    }

    SmartPtr<quor::tal2::IModule> module{newAIModule()};
    // Must be declared before the strategic fake, which is constructed with it and writes its
    // calls there.
    CallLog log;
    FakeStrategicObjectManager strategic{log};
    // Declared after the fake it points to, so it is destroyed first. Keep this order for the
    // landing zones as well.
    ScopedSlot<IAIStrategicObjectManager*> strategicSlot{aiStrategicObjectManager, &strategic};
    FakeRegistry landingZones;
    ScopedSlot<IAILandingZoneManager*> landingSlot{aiLandingZoneManager, &landingZones};
    FakeBehaviours* behaviours = nullptr;
};

TEST_F(AIModule, ItIsAClassServerOfTheDummyObjectsTemplateAndTheSettings) {
    // The class server interface must come back as the module's own IModule pointer, not merely as
    // something non-null.
    EXPECT_EQ(module->queryInterface(quor::tal2::IID_IClassServer), static_cast<quor::tal2::IModule*>(module.get()));
    EXPECT_EQ(module->queryInterface(quor::tal2::world::IID_IObject), nullptr);
    std::vector<quor::tal2::ClassRegInfo> classes;
    module->getClassList(classes);
    // The template's class comes first and the singletons follow in their own order, so one list
    // serves both checks below.
    const std::vector<unsigned int> classIds{CID_DummyObjectTemplate, CID_AITemplateManager,
        CID_AITemplatePlugInManager, CID_WeaponTemplateManager, CID_KitTemplateManager, CID_AISettings, CID_AIConsole,
        CID_SmartFunctionContainer, CID_BotBehaviourManager, CID_InformationManager};
    // An assertion that stops the test, because the loop indexes both lists by the same number.
    ASSERT_EQ(classes.size(), classIds.size());
    for (std::size_t i = 0; i < classIds.size(); ++i)
        EXPECT_EQ(classes[i].classId, classIds[i]) << i;
    EXPECT_EQ(classes[0].name, "quor.gw.ai.DummyObject");
    std::vector<quor::tal2::SingletonRegInfo> singletons;
    module->getSingletonList(singletons);
    // In the order a reset makes them: the template registries before the settings, the records last.
    ASSERT_EQ(singletons.size(), 9u);
    // The shift by one skips the template's class, which is no singleton: singleton 4, aiSettings,
    // is compared with classIds[5], CID_AISettings.
    for (std::size_t i = 0; i < singletons.size(); ++i)
        EXPECT_EQ(singletons[i].classId, classIds[i + 1]) << i;
    EXPECT_EQ(singletons[0].name, "aiTemplateManager");
    EXPECT_EQ(singletons[4].name, "aiSettings");
    EXPECT_EQ(singletons[7].name, "botBehaviourManager");
    EXPECT_EQ(singletons[8].name, "informationManager");

    SmartPtr<quor::tal2::world::IObjectTemplate> outer(static_cast<quor::tal2::world::IObjectTemplate*>(
        DummyObjectTemplate::create(quor::tal2::world::IID_IObjectTemplate, nullptr)));
    ASSERT_NE(outer, nullptr);
    // Creation is refused when an outer object is given, even though the same interface was
    // granted above without one.
    EXPECT_EQ(DummyObjectTemplate::create(quor::tal2::world::IID_IObjectTemplate, outer.get()), nullptr);
    EXPECT_EQ(DummyObjectTemplate::create(quor::tal2::world::IID_IObject, nullptr), nullptr);
}

TEST_F(AIModule, InitNamesTheDummyObjectClassForTheTemplateManager) {
    SmartPtr<quor::tal2::ClassManager> classes(new quor::tal2::ClassManager());
    ScopedSlot<quor::tal2::IClassManager*> classSlot{quor::tal2::classManager, classes.get()};
    SmartPtr<quor::tal2::world::ObjectTemplateManager> templates(new quor::tal2::world::ObjectTemplateManager());
    ScopedSlot<quor::tal2::world::IObjectTemplateManager*> templateSlot{quor::tal2::world::objectTemplateManager,
        templates.get()};
    // The registry and the template manager are both in their slots, and the server is registered,
    // before init runs, so that createTemplate can get from the name to the module's class.
    classes->registerServer(module.get());
    ASSERT_TRUE(module->init());

    quor::tal2::world::IObjectTemplate* dummy = templates->createTemplate("DummyObject", "marker");
    ASSERT_NE(dummy, nullptr);
    // Answering to its own class id, and not to that of the simple template, shows which class the
    // name led to.
    EXPECT_EQ(dummy->queryImplementation(CID_DummyObjectTemplate), dummy);
    EXPECT_EQ(dummy->queryImplementation(quor::tal2::world::CID_SimpleObjectTemplate), nullptr);
    // Frees the template while the module is still open and registered; dummy must not be used
    // after this.
    templates->deleteAll();
    EXPECT_TRUE(module->close());
    classes->unregisterServer(module.get());
}

TEST_F(AIModule, WhileItRunsTheMainObjectMakesTheRealEnvironment) {
    // The hook starts as null, so the value found after init is the one that init put there.
    ScopedSlot<IAIEnvironment* (*)()> hook{createAIEnvironment, nullptr};
    ASSERT_TRUE(module->init());
    ASSERT_EQ(createAIEnvironment, &GWEnvironment::create);
    IAIEnvironment* made = createAIEnvironment();
    // The new environment enters itself in the global slot and leaves it when deleted. The caller
    // owns what the hook returns.
    EXPECT_EQ(aiEnvironment, made);
    EXPECT_NE(made->getInformationGrid(2, true), nullptr);
    delete made;
    EXPECT_EQ(aiEnvironment, nullptr);
    EXPECT_TRUE(module->close());
    EXPECT_EQ(createAIEnvironment, nullptr);
}

TEST_F(AIModule, WhileItRunsTheTerrainEditorMakesItsRoadMapAndSizesTheGridThroughTheBots) {
    using MakeRoadMap = decltype(quor::tal2::tool::createRoadCellMap);
    using SizeGrid = decltype(quor::tal2::tool::setPathGridSizeInBits);
    // Both hooks start empty, so the non-null checks after init cannot pass on values left from
    // elsewhere.
    ScopedSlot<MakeRoadMap> makeHook{quor::tal2::tool::createRoadCellMap, nullptr};
    ScopedSlot<SizeGrid> sizeHook{quor::tal2::tool::setPathGridSizeInBits, nullptr};
    ASSERT_TRUE(module->init());
    EXPECT_NE(quor::tal2::tool::createRoadCellMap, nullptr);
    EXPECT_NE(quor::tal2::tool::setPathGridSizeInBits, nullptr);
    EXPECT_TRUE(module->close());
    EXPECT_EQ(quor::tal2::tool::createRoadCellMap, nullptr);
    EXPECT_EQ(quor::tal2::tool::setPathGridSizeInBits, nullptr);
}

TEST_F(AIModule, WhileItRunsTheSettingsAndTheConsoleReachTheBots) {
    // The count is static and outlives the module, so it is saved here and put back below for
    // later tests.
    const unsigned char before = BotMain::getNBehaviours();
    ASSERT_TRUE(module->init());
    ASSERT_NE(setBotNBehaviours, nullptr);
    setBotNBehaviours(3);
    EXPECT_EQ(BotMain::getNBehaviours(), 3);
    BotMain::setNBehaviours(before);
    EXPECT_NE(makeBotMoral, nullptr);
    EXPECT_NE(makeBotMoralAdmin, nullptr);
    EXPECT_TRUE(module->close());
    EXPECT_EQ(setBotNBehaviours, nullptr);
    EXPECT_EQ(makeBotMoral, nullptr);
}

TEST_F(AIModule, WhileItRunsTheBotsGetRealWaypointListsAndTheServerFindsPlacementsAndTheSpawner) {
    ASSERT_TRUE(module->init());
    ASSERT_NE(makeWPMoveTo, nullptr);
    std::unique_ptr<WaypointList> list(makeWPMoveTo(1.0f, 1u, std::list<quor::tal2::Pos3>{}, -1));
    EXPECT_EQ(list->getId(), WPKMoveTo);
    // The list answers 5.0 although the call passes 1.0f, so the radius is not simply the first
    // argument handed back.
    EXPECT_FLOAT_EQ(list->getWayPointRadius(), 5.0f);
    EXPECT_NE(makeWPPatrol, nullptr);
    EXPECT_NE(makeWPAltitudeMoveTo, nullptr);
    EXPECT_NE(makeWPAltitudePatrol, nullptr);
    EXPECT_NE(makeWPEmpty, nullptr);
    EXPECT_EQ(botPlacementManager, botPlacementManagerImpl());
    EXPECT_NE(botSpawner, nullptr);
    EXPECT_TRUE(module->close());
    EXPECT_EQ(makeWPMoveTo, nullptr);
    EXPECT_EQ(makeWPEmpty, nullptr);
}

TEST_F(AIModule, KillDeletesEachSingletonOnceAndEmptiesEverySlot) {
    fillSlots();
    // Taken after fillSlots, so it includes the fake just made; the drop of exactly one is checked
    // after both kills.
    const int alive = CountedFake<IAISettings>::alive;
    // The second pass meets slots that are already empty and must still succeed. The registries
    // are reset again: after pass 2 the log holds "bots.reset" twice and the landing zones count
    // 2.
    for (int kill = 1; kill <= 2; ++kill) {
        EXPECT_EQ(killAI(), "AI shut down.");
        EXPECT_EQ(log, CallLog(kill, "bots.reset")) << "the strategic objects are reset, not deleted";
        EXPECT_EQ(landingZones.resets, kill);
    }
    EXPECT_EQ(CountedFake<IAISettings>::alive, alive - 1);
    EXPECT_EQ(CountedFake<IAIConsole>::alive, 0);
    EXPECT_EQ(CountedFake<IInformationManager>::alive, 0);
    // The slots have different pointer types, so they are cast to const void* to share one list.
    for (const void* slot : {static_cast<const void*>(informationManager), static_cast<const void*>(aiConsole),
             static_cast<const void*>(aiTemplateManager), static_cast<const void*>(aiTemplatePlugInManager),
             static_cast<const void*>(weaponTemplateManager), static_cast<const void*>(kitTemplateManager),
             static_cast<const void*>(botBehaviourManager), static_cast<const void*>(aiSettings)})
        EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(aiStrategicObjectManager, &strategic);
}

TEST_F(AIModule, ResetLeavesNoAIMainObjectAndNoAILevel) {
    AiLevelGame aiGame;
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, &aiGame};
    fillSlots();
    EXPECT_EQ(resetAI(aiSingletons()), "AI reseted.");
    EXPECT_EQ(aiMain, nullptr);
    EXPECT_EQ(aiSettings, nullptr);  // no class registry to make one anew
    EXPECT_FALSE(aiGame.aiLevel);
    // A repeated reset must work when the first has left the slots empty.
    EXPECT_EQ(resetAI(aiSingletons()), "AI reseted.");
}

// With the module's classes in the registry, reset makes the settings anew: construction values, not the
// values a settings reset leaves (strategic interval 35, not 2), and the write side's slot on the new object.
TEST_F(AIModule, ResetMakesTheSettingsAnew) {
    SmartPtr<quor::tal2::ClassManager> classes(new quor::tal2::ClassManager());
    ScopedSlot<quor::tal2::IClassManager*> classSlot{quor::tal2::classManager, classes.get()};
    classes->registerServer(module.get());
    ASSERT_EQ(resetAI(aiSingletons()), "AI reseted.");
    ASSERT_NE(aiSettings, nullptr);
    // These changes mark the old object. The respawn flag survives a settings reset and the
    // interval becomes 2, so if resetAI merely reset the old object, both would show it. The side
    // count would not, as a settings reset also returns it to 0.
    aiSettingsModifier->setNSides(2);
    aiSettingsModifier->setRespawnAllowed(false);
    ASSERT_TRUE(aiSettings->reset());
    ASSERT_EQ(aiSettings->getSAIUpdateFrequency(), 2.0f);

    EXPECT_EQ(resetAI(aiSingletons()), "AI reseted.");
    ASSERT_NE(aiSettings, nullptr);
    EXPECT_EQ(aiSettings->getSAIUpdateFrequency(), 35.0f);
    EXPECT_EQ(aiSettings->getNSides(), 0);
    EXPECT_TRUE(aiSettings->isRespawnAllowed()) << "the flag that a settings reset keeps";
    ASSERT_NE(aiSettingsModifier, nullptr);
    // Written through one slot and read through the other, which shows that both lead to the same
    // new object.
    aiSettingsModifier->setNSides(1);
    EXPECT_EQ(aiSettings->getNSides(), 1);
    // The settings made from the module's class go before its server is unregistered and the local
    // registry ends.
    killAI();
    classes->unregisterServer(module.get());
}

TEST_F(AIModule, ResetMakesTheFacadeAnewWhoseEndTakesTheMainObjectAndTheQueriesStay) {
    SmartPtr<quor::tal2::ClassManager> classes(new quor::tal2::ClassManager());
    ScopedSlot<quor::tal2::IClassManager*> classSlot{quor::tal2::classManager, classes.get()};
    classes->registerServer(module.get());
    AiLevelGame aiGame;
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, &aiGame};
    resetAI(aiSingletons());
    ASSERT_NE(aiConsole, nullptr);
    ASSERT_NE(smartFunctionContainer, nullptr);
    // Kept to compare by address later: the query container must be the same object after a kill
    // and a reset.
    ISmartFunctionContainer* queries = smartFunctionContainer;
    // Init is called on the concrete facade, and the main object exists from then on, giving
    // killAI something to take down.
    dynamic_cast<AIConsole*>(aiConsole)->init(0);
    EXPECT_NE(aiMain, nullptr);

    // The reset above has already cleared the flag, so it is raised again to see killAI clear it
    // by itself.
    aiGame.aiLevel = true;
    killAI();
    EXPECT_EQ(aiConsole, nullptr);
    EXPECT_EQ(aiMain, nullptr) << "the facade took its main object";
    EXPECT_FALSE(aiGame.aiLevel);
    resetAI(aiSingletons());
    EXPECT_EQ(smartFunctionContainer, queries);
    EXPECT_NE(aiConsole, nullptr);
    killAI();
    classes->unregisterServer(module.get());
}

}  // namespace
}  // namespace tarvos::test::ai_module
