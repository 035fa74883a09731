// The world module: the seven world singletons for the class registry, the world's console commands and the
// console names of the world's pointer types.
#include "core/ClassManager.h"
#include "core/ModuleBase.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IPlayer.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/ISpawnPointManager.h"
#include "world/api/WorldModules.h"
#include "world/object/SpawnPointManager.h"
#include "world/object/WorldCommands.h"

namespace quor::tal2::world {

const Flag32Bits<IPlayer> PFIsAi(0);
const Flag32Bits<IPlayer> PFIsNetwork(1);
const Flag32Bits<IPlayer> PFHasUpdate(2);

// The list is joined on the first call and kept in a function-local static, so later calls hand
// out a reference to the same object. The order of the four parts is the order of registration.
const ConsoleObjectList& worldCommands() {
    static const ConsoleObjectList list =
        joinedObjects({&objectCommands(), &playerCommands(), &physicsCommands(), &objectGridCommands()});
    return list;
}

namespace {

struct WorldParts : ModuleParts {
    // Rows are appended, so entries already in the vector stay. Each row gives the address of a
    // global pointer, not its present value, so a singleton can be listed before it exists.
    static void singletons(std::vector<SingletonRegInfo>& singletons) {
        singletons.insert(singletons.end(),
            {{"ObjectManager", &objectManager, IID_IObjectManager, CID_ObjectManager},
                {"ObjectTemplateManager", &objectTemplateManager, IID_IObjectTemplateManager,
                    CID_ObjectTemplateManager},
                {"PlayerManager", &playerManager, IID_IPlayerManager, CID_PlayerManager},
                {"BasicPhysicsSystem", &basicPhysicsSystem, IID_IPhysicsSystem, CID_BasicPhysicsSystem},
                {"PhysicsNodeManager", &physicsNodeManager, IID_IPhysicsNodeManager, CID_PhysicsNodeManager},
                {"SpawnPointManager", &spawnPointManager, IID_ISpawnPointManager, CID_SpawnPointManager},
                {"ResponsePhysicsManager", &responsePhysicsManager, IID_IResponsePhysicsManager,
                    CID_ResponsePhysicsManager}});
    }
    static const ConsoleObjectList& commands() { return worldCommands(); }
    static bool init() {
        // The names the console shows for the pointer types in command signatures.
        static const char* const typeNames[][2] = {
            {"IObject*", "object"},
            {"world::IObject*", "object"},
            {"IObjectTemplate*", "objectTemplate"},
            {"world::IObjectTemplate*", "objectTemplate"},
            {"const IObjectTemplate*", "objectTemplate"},
            {"const world::IObjectTemplate*", "objectTemplate"},
        };
        // Each spelling is registered separately: with and without the namespace, and for
        // templates with and without const. A new spelling in a command signature needs its own
        // row here.
        for (const auto& names : typeNames)
            mainConsoleObjects.registerTypeConversion(names[0], names[1]);
        return true;
    }
};

}  // namespace

// The module is made with new and handed over to the caller.
IModule* newWorldModule() { return new ModuleOf<WorldParts>(); }

// Releases the old manager before the new one is made, so the old one is given up even when the
// creation fails.
void setSpawnPointManager(unsigned int classId) {
    safeRelease(spawnPointManager);
    // Asking for IID_ISpawnPointManager is what makes the static_cast from the base interface
    // valid. Without a class manager no replacement is made.
    if (classManager)
        spawnPointManager = static_cast<ISpawnPointManager*>(
            classManager->createInstance(classId, IID_ISpawnPointManager, nullptr));
}

}  // namespace quor::tal2::world
