// The AI module: the dummy object's template class and the AI's singleton classes, the AI's singletons, the
// AI's console bindings, and the hooks through which the AI makes its parts while the module runs.
#include "core/ClassManager.h"
#include "core/ModuleBase.h"
#include "game/ai/AILifetime.h"
#include "game/ai/DummyObject.h"
#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/AISingletons.h"
#include "game/ai/api/AITemplates.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/behaviour/BotBehaviourManager.h"
#include "game/ai/bot/BotMoralModes.h"
#include "game/ai/console/AIConsole.h"
#include "game/ai/console/SmartFunctionContainer.h"
#include "game/ai/env/GWEnvironment.h"
#include "game/ai/manager/BotPlacementManager.h"
#include "game/ai/manager/BotSpawner.h"
#include "game/ai/manager/ManagerHooks.h"
#include "game/ai/orders/WaypointLists.h"
#include "game/ai/api/IAIMeshLoader.h"
#include "game/ai/path/AIMeshLoader.h"
#include "game/ai/path/AIPathfinding.h"
#include "game/ai/path/RoadCellMap.h"
#include "game/ai/settings/AISettings.h"
#include "game/ai/strategic/AILandingZoneManager.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "game/ai/strategic/SAI.h"
#include "game/ai/templates/AITemplateRegistry.h"
#include "game/ai/templates/KitTemplateRegistry.h"
#include "game/ai/templates/WeaponTemplateRegistry.h"
#include "game/ai/world/InformationManager.h"
#include "game/api/GameModules.h"
#include "game/api/IGame.h"
#include "world/api/IObjectTemplateManager.h"

namespace quor::gw::ai {

using namespace quor::tal2;

namespace {

template <class T>
void resetIfAny(T* registry) {
    if (registry)
        registry->reset();
}

class AIParts : public HandedCommands {
public:
    explicit AIParts(BindingList bindings) : HandedCommands(bindings), mSingletons(aiSingletons()) {}
    ~AIParts() { releaseHooks(); }

    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.insert(classes.end(),
            {{CID_DummyObjectTemplate, "quor.gw.ai.DummyObject", &DummyObjectTemplate::create},
                {CID_AITemplateManager, "quor.gw.ai.AITemplateManager", &AITemplateRegistry::classFactory},
                {CID_AITemplatePlugInManager, "quor.gw.ai.AITemplatePlugInManager",
                    &AITemplatePlugInRegistry::classFactory},
                {CID_WeaponTemplateManager, "quor.gw.ai.WeaponTemplateManager", &WeaponTemplateRegistry::classFactory},
                {CID_KitTemplateManager, "quor.gw.ai.KitTemplateManager", &KitTemplateRegistry::classFactory},
                {CID_AISettings, "quor.gw.ai.AISettings", &AISettings::create},
                {CID_AIConsole, "quor.gw.ai.AIConsole", &AIConsole::create},
                {CID_SmartFunctionContainer, "quor.gw.ai.SmartFunctionContainer", &SmartFunctionContainer::create},
                {CID_BotBehaviourManager, "quor.gw.ai.BotBehaviourManager", &BotBehaviourManager::classFactory},
                {CID_InformationManager, "quor.gw.ai.InformationManager", &InformationManager::create}});
    }
    void singletons(std::vector<SingletonRegInfo>& singletons) const {
        singletons.insert(singletons.end(), mSingletons.begin(), mSingletons.end());
    }
    bool init() {
        // The landing-zone manager is made with the program's statics and fills its slot itself; asking for it
        // here keeps it in every program that has the module.
        aiLandingZoneManagerImpl();
        aiStrategicObjectManagerImpl();
        // So are the level's bot placements and the spawner that the game server asks.
        botPlacementManagerImpl();
        fillBotSpawnerSlot();
        // The AI main object makes path finding, and the AI-mesh display its loader, through these hooks while
        // the module runs.
        if (!createAIPathfinding && !createAIMeshLoader) {
            createAIPathfinding = &AIPathfinding::create;
            createAIMeshLoader = &AIMeshLoader::create;
            mFilledPathfindingHook = true;
        }
        // The AI main object's init makes the environment through this one.
        if (!createAIEnvironment) {
            createAIEnvironment = &GWEnvironment::create;
            mFilledEnvironmentHook = true;
        }
        // The terrain editor makes its road map and sizes the path finding grid through these.
        if (!tal2::tool::createRoadCellMap) {
            tal2::tool::createRoadCellMap = &makeRoadCellMap;
            mFilledRoadMapHook = true;
        }
        if (!tal2::tool::setPathGridSizeInBits) {
            tal2::tool::setPathGridSizeInBits = &setRoadGridSizeInBits;
            mFilledGridSizeHook = true;
        }
        // The console's moral admins and the settings' behaviour count reach the bots through these.
        fillBotHooks();
        // The bot manager, the radio and the level-of-detail manager.
        fillManagerHooks();
        // The AI main object makes the sides' strategic AIs through this one.
        strategic::fillSAIHook();
        // The bot manager, the bots and the console make their waypoint lists through these.
        fillWaypointMakers();
        if (world::objectTemplateManager)
            world::objectTemplateManager->registerTemplateClass(CID_DummyObjectTemplate, "DummyObject");
        return true;
    }
    bool close() {
        // The strategy, strategic-area and landing-zone managers live for the whole process: an engine started
        // again (the server's relaunch) must find them as the first start did, not holding the last level's
        // strategies and areas.
        resetIfAny(strategyManager);
        resetIfAny(aiStrategicObjectManager);
        resetIfAny(aiLandingZoneManager);
        releaseHooks();
        return true;
    }

private:
    void releaseHooks() {
        if (mFilledPathfindingHook && createAIPathfinding == &AIPathfinding::create)
            createAIPathfinding = nullptr;
        if (mFilledPathfindingHook && createAIMeshLoader == &AIMeshLoader::create)
            createAIMeshLoader = nullptr;
        mFilledPathfindingHook = false;
        if (mFilledEnvironmentHook && createAIEnvironment == &GWEnvironment::create)
            createAIEnvironment = nullptr;
        mFilledEnvironmentHook = false;
        if (mFilledRoadMapHook && tal2::tool::createRoadCellMap == &makeRoadCellMap)
            tal2::tool::createRoadCellMap = nullptr;
        mFilledRoadMapHook = false;
        if (mFilledGridSizeHook && tal2::tool::setPathGridSizeInBits == &setRoadGridSizeInBits)
            tal2::tool::setPathGridSizeInBits = nullptr;
        mFilledGridSizeHook = false;
        releaseBotHooks();
        releaseManagerHooks();
        strategic::releaseSAIHook();
        releaseWaypointMakers();
    }

    std::vector<SingletonRegInfo> mSingletons;
    bool mFilledPathfindingHook = false;
    bool mFilledEnvironmentHook = false;
    bool mFilledRoadMapHook = false;
    bool mFilledGridSizeHook = false;
};

}  // namespace

IModule* newAIModule(BindingList bindings) { return new ModuleOf<AIParts>(bindings); }

std::vector<SingletonRegInfo> aiSingletons() {
    return {SingletonRegInfo("aiTemplateManager", &aiTemplateManager, IID_AITemplateManager, CID_AITemplateManager),
        SingletonRegInfo("aiTemplatePlugInManager", &aiTemplatePlugInManager, IID_AITemplatePlugInManager,
            CID_AITemplatePlugInManager),
        SingletonRegInfo("weaponTemplateManager", &weaponTemplateManager, IID_WeaponTemplateManager,
            CID_WeaponTemplateManager),
        SingletonRegInfo("kitTemplateManager", &kitTemplateManager, IID_KitTemplateManager, CID_KitTemplateManager),
        SingletonRegInfo("aiSettings", &aiSettings, IID_IAISettings, CID_AISettings),
        SingletonRegInfo("aiConsole", &aiConsole, IID_IAIConsole, CID_AIConsole),
        SingletonRegInfo("smartFunctionContainer", &smartFunctionContainer, IID_ISmartFunctionContainer,
            CID_SmartFunctionContainer),
        SingletonRegInfo("botBehaviourManager", &botBehaviourManager, IID_IBotBehaviourManager,
            CID_BotBehaviourManager),
        SingletonRegInfo("informationManager", &informationManager, IID_IInformationManager, CID_InformationManager)};
}

std::string killAI() {
    resetIfAny(aiLandingZoneManager);
    resetIfAny(aiLODManager);
    resetIfAny(aiSettings);
    resetIfAny(aiTemplateManager);
    resetIfAny(aiTemplatePlugInManager);
    resetIfAny(botBehaviourManager);
    resetIfAny(kitTemplateManager);
    resetIfAny(strategyManager);
    resetIfAny(weaponTemplateManager);
    resetIfAny(aiStrategicObjectManager);

    safeRelease(aiTemplateManager);
    safeRelease(aiTemplatePlugInManager);
    safeRelease(weaponTemplateManager);
    safeRelease(kitTemplateManager);
    safeRelease(botBehaviourManager);
    safeRelease(aiSettings);
    safeRelease(informationManager);
    // The facade's end takes the AI main object, and with it the main object's own slots.
    safeRelease(aiConsole);
    return "AI shut down.";
}

std::string resetAI(const std::vector<SingletonRegInfo>& singletons) {
    killAI();
    if (classManager)
        for (const SingletonRegInfo& singleton : singletons)
            if (!singleton.slot.get())
                singleton.slot.set(classManager->createInstance(singleton.classId, singleton.iid, nullptr));
    if (game)
        game->setIsAiLevel(false);
    return "AI reseted.";
}

}  // namespace quor::gw::ai
