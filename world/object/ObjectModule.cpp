#include "world/object/ObjectModule.h"

#include "core/ConsoleBinding.h"
#include "world/object/BinTreeCuller.h"
#include "world/object/Object.h"
#include "world/object/ObjectDrawer.h"
#include "world/object/ObjectManager.h"
#include "world/object/ObjectPools.h"
#include "world/object/QuadTreeCuller.h"
#include "world/object/SpawnPointManager.h"
#include "world/object/WorldCommands.h"

namespace quor::tal2::world {

void ObjectModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_ObjectManager, "quor.tal2.world.ObjectManager.Standard", &ObjectManager::create);
    classes.emplace_back(CID_Object, "quor.tal2.world.Object.Standard", &Object::create);
    classes.emplace_back(CID_CompositeObject, "quor.tal2.world.CompositeObject.Standard", &CompositeObject::create);
    classes.emplace_back(CID_PlayerObject, "quor.tal2.world.PlayerObject.Standard", &PlayerObject::create);
    classes.emplace_back(CID_SpawnPointManager, "quor.tal2.world.SpawnPointManager.Standard", &SpawnPointManager::create);
    classes.emplace_back(CID_ObjectDrawer, "quor.tal2.world.ObjectDrawer.Standard", &ObjectDrawer::create);
    classes.emplace_back(CID_ObjectPriorityCalculator, "quor.tal2.world.ObjectPriorityCalculator.Standard",
        &ObjectPriorityCalculator::create);
    classes.emplace_back(CID_QuadTreeCuller, "quor.tal2.world.Culler.QuadTreeCuller", &QuadTreeCuller::create);
    classes.emplace_back(CID_BinTreeCuller, "quor.tal2.world.Culler.BinTreeCuller", &BinTreeCuller::create);
}

bool ObjectModule::init() {
    createObjectPools();
    mainConsoleObjects.registerConsoleObjects(terrainCommands().objects());
    return true;
}

bool ObjectModule::close() {
    // Objects live in the pools' blocks: any still registered (a level never unloaded) go first, so nothing
    // is left in freed memory for the object manager to release later.
    if (IObjectManagerForImpl* manager = getObjectManagerForImpl())
        manager->deleteAllRegisteredObjects();
    releaseObjectPools();
    mainConsoleObjects.unregisterConsoleObjects(terrainCommands().objects());
    return true;
}

}  // namespace quor::tal2::world
