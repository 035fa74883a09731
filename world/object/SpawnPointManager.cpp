/*
 * Registers spawn points under the id they report, where a later point with the same id takes the
 * earlier one's place.
 */
#include "world/object/SpawnPointManager.h"

#include "core/IModule.h"
#include "world/api/IObject.h"

namespace quor::tal2::world {

IBase* SpawnPointManager::create(unsigned int iid, IBase* outer) {
    return standardFactory<SpawnPointManager>(iid, outer);
}

bool SpawnPointManager::add(ISpawnPoint* point) {
    if (!point || !point->queryInterface(IID_IObject))
        return false;
    mSpawnPoints[point->getSpawnId()] = point;
    return true;
}

ISpawnPoint* SpawnPointManager::remove(const ISpawnPoint* point) {
    if (!point)
        return nullptr;
    auto it = mSpawnPoints.find(const_cast<ISpawnPoint*>(point)->getSpawnId());
    // With A and then B added under id 5, removing A returns null and leaves B registered.
    if (it == mSpawnPoints.end() || it->second != point)
        return nullptr;
    ISpawnPoint* removed = it->second;
    mSpawnPoints.erase(it);
    return removed;
}

}  // namespace quor::tal2::world
