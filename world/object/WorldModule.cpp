#include "world/object/WorldModule.h"

#include "core/ClassManager.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IPlayer.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/ISpawnPointManager.h"
#include "world/object/WorldCommands.h"

namespace quor::tal2::world {

const Flag32Bits<IPlayer> PFIsAi(0);
const Flag32Bits<IPlayer> PFIsNetwork(1);
const Flag32Bits<IPlayer> PFHasUpdate(2);

const ConsoleObjectList& Module::consoleObjects() {
    static const ConsoleObjectList list = [] {
        ConsoleObjectList all;
        for (const ConsoleTable* table : {&objectCommands(), &playerCommands(), &physicsCommands(), &objectGridCommands()})
            all.insert(all.end(), table->objects().begin(), table->objects().end());
        return all;
    }();
    return list;
}

void Module::getSingletonList(std::vector<SingletonRegInfo>& singletons) {
    singletons.emplace_back("ObjectManager", &objectManager, IID_IObjectManager, CID_ObjectManager);
    singletons.emplace_back("ObjectTemplateManager", &objectTemplateManager, IID_IObjectTemplateManager,
        CID_ObjectTemplateManager);
    singletons.emplace_back("PlayerManager", &playerManager, IID_IPlayerManager, CID_PlayerManager);
    singletons.emplace_back("BasicPhysicsSystem", &basicPhysicsSystem, IID_IPhysicsSystem, CID_BasicPhysicsSystem);
    singletons.emplace_back("PhysicsNodeManager", &physicsNodeManager, IID_IPhysicsNodeManager, CID_PhysicsNodeManager);
    singletons.emplace_back("SpawnPointManager", &spawnPointManager, IID_ISpawnPointManager, CID_SpawnPointManager);
    singletons.emplace_back("ResponsePhysicsManager", &responsePhysicsManager, IID_IResponsePhysicsManager,
        CID_ResponsePhysicsManager);
}

bool Module::init() {
    mainConsoleObjects.registerConsoleObjects(consoleObjects());
    // The names the console shows for the pointer types in command signatures.
    static const char* const typeNames[][2] = {
        {"IObject*", "object"},
        {"world::IObject*", "object"},
        {"IObjectTemplate*", "objectTemplate"},
        {"world::IObjectTemplate*", "objectTemplate"},
        {"const IObjectTemplate*", "objectTemplate"},
        {"const world::IObjectTemplate*", "objectTemplate"},
    };
    for (const auto& names : typeNames)
        mainConsoleObjects.registerTypeConversion(names[0], names[1]);
    return true;
}

bool Module::close() {
    mainConsoleObjects.unregisterConsoleObjects(consoleObjects());
    return true;
}

void setSpawnPointManager(unsigned int classId) {
    safeRelease(spawnPointManager);
    if (classManager)
        spawnPointManager = static_cast<ISpawnPointManager*>(
            classManager->createInstance(classId, IID_ISpawnPointManager, nullptr));
}

}  // namespace quor::tal2::world
