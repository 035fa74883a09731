// The object module: the world object classes and the pools world objects live on while it runs.
#include "core/ConsoleBinding.h"
#include "core/ModuleBase.h"
#include "world/api/WorldModules.h"
#include "world/object/BinTreeCuller.h"
#include "world/object/Object.h"
#include "world/object/ObjectDrawer.h"
#include "world/object/ObjectManager.h"
#include "world/object/ObjectPools.h"
#include "world/object/QuadTreeCuller.h"
#include "world/object/SpawnPointManager.h"
#include "world/object/WorldCommands.h"

namespace quor::tal2::world {

namespace {

struct ObjectParts : ModuleParts {
    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.insert(classes.end(),
            {{CID_ObjectManager, "quor.tal2.world.ObjectManager.Standard", &ObjectManager::create},
                {CID_Object, "quor.tal2.world.Object.Standard", &Object::create},
                {CID_CompositeObject, "quor.tal2.world.CompositeObject.Standard", &CompositeObject::create},
                {CID_PlayerObject, "quor.tal2.world.PlayerObject.Standard", &PlayerObject::create},
                {CID_SpawnPointManager, "quor.tal2.world.SpawnPointManager.Standard", &SpawnPointManager::create},
                {CID_ObjectDrawer, "quor.tal2.world.ObjectDrawer.Standard", &ObjectDrawer::create},
                {CID_ObjectPriorityCalculator, "quor.tal2.world.ObjectPriorityCalculator.Standard",
                    &ObjectPriorityCalculator::create},
                {CID_QuadTreeCuller, "quor.tal2.world.Culler.QuadTreeCuller", &QuadTreeCuller::create},
                {CID_BinTreeCuller, "quor.tal2.world.Culler.BinTreeCuller", &BinTreeCuller::create}});
    }
    static const ConsoleObjectList& commands() { return terrainCommands().objects(); }
    static bool init() {
        createObjectPools();
        return true;
    }
    static bool close() {
        // Objects live in the pools' blocks: any still registered (a level never unloaded) go first, so nothing
        // is left in freed memory for the object manager to release later.
        if (IObjectManagerForImpl* manager = getObjectManagerForImpl())
            manager->deleteAllRegisteredObjects();
        releaseObjectPools();
        return true;
    }
};

}  // namespace

IModule* newObjectModule() { return new ModuleOf<ObjectParts>(); }

}  // namespace quor::tal2::world
