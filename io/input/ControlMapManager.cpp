/*
 * Creates control maps, finds them by name or id and passes each input sample to those not
 * deleted. The two lookup tables and the active map are plain pointers, while mMade keeps the maps
 * alive, so deleting a map only drops it from the tables.
 */
#include "io/input/ControlMapManager.h"

#include "core/ClassManager.h"
#include "io/input/ControlMap.h"

namespace quor::tal2::io {

ControlMapManager::~ControlMapManager() = default;

void ControlMapManager::update(float seconds) {
    for (auto& [id, map] : mById)
        map->update(seconds);
}

IControlMap* ControlMapManager::create(const std::string& name) {
    // An existing name yields its map, made active again. An empty name never matches, so it gets
    // a new map each time.
    if (IControlMap* existing = getControlMap(name)) {
        mActive = existing;
        return existing;
    }
    auto* map = static_cast<IControlMap*>(classManager->createInstance(CID_ControlMap, IID_IControlMap, nullptr));
    // A failed creation leaves no map active.
    mActive = map;
    if (!map)
        return nullptr;
    mMade.emplace_back(map);
    map->setName(name);
    mByName[name] = map;
    map->setID(mNextId++);
    mById[map->getID()] = map;
    return map;
}

IControlMap* ControlMapManager::getControlMap(const std::string& name) {
    if (name.empty())
        return nullptr;
    auto it = mByName.find(name);
    return it == mByName.end() ? nullptr : it->second;
}

IControlMap* ControlMapManager::getControlMap(int id) {
    auto it = mById.find(id);
    return it == mById.end() ? nullptr : it->second;
}

void ControlMapManager::deleteControlMap(const std::string& name) { deleteControlMap(getControlMap(name)); }

void ControlMapManager::deleteControlMap(int id) { deleteControlMap(getControlMap(id)); }

void ControlMapManager::deleteControlMap(IControlMap* map) {
    if (!map)
        return;
    // A map deleted before may share its name with a newer one: remove only its own entries.
    auto byName = mByName.find(map->getName());
    // Example: "a" is made as id 0, deleted, then made again as id 1. Deleting the old pointer
    // once more must leave id 1 findable.
    if (byName != mByName.end() && byName->second == map)
        mByName.erase(byName);
    auto byId = mById.find(map->getID());
    if (byId != mById.end() && byId->second == map)
        mById.erase(byId);
}

}  // namespace quor::tal2::io
