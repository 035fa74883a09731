/*
 * Finds objectives through the spawners that make them. Spawners are registered by name and
 * resolved to object ids on first use; the id is kept beside the name and looked up again once it
 * no longer leads to a spawner. Clients bypass this when listing all objectives and use the list
 * that the objectives themselves join and leave.
 */
#include "world/game/objective/ObjectiveManager.h"

#include "world/api/IObjectManager.h"
#include "world/api/IObjectSpawner.h"
#include "world/game/objective/Objective.h"
#include "world/object/ObjectSearch.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

class Factory final : public IObjectiveManagerFactory {
public:
    IObjectiveManager* createObjectiveManager() override { return new ObjectiveManager(); }
};

}  // namespace

// Null when there is no manager or it is of another class, so callers must test the result.
ObjectiveManager* ObjectiveManager::current() { return dynamic_cast<ObjectiveManager*>(objectiveManager); }

IObjectiveManagerFactory& ObjectiveManager::factory() {
    static Factory factory;
    return factory;
}

bool ObjectiveManager::is_client_side_manager() const { return isObjectiveClientSide(); }

void ObjectiveManager::registerObjectSpawner(const std::string& spawnerName) {
    // The spawner need not exist yet; the entry stays unresolved until a lookup finds it.
    mObjectiveSpawners.emplace(spawnerName, kUnresolved);
}

void ObjectiveManager::setRootObjectSpawner(int team, const std::string& spawnerName) {
    mRootObjectSpawners.emplace(team, spawnerName);
}

IObjectSpawner* ObjectiveManager::getObjectiveSpawnerFromName(const std::string& name) const {
    return objectManager ? asObjectSpawner(objectManager->getObjectFromNameHash(name)) : nullptr;
}

Objective* ObjectiveManager::getObjectiveFromSpawner(IObjectSpawner* spawner) const {
    if (!spawner)
        return nullptr;
    // A negative id means that the spawner has nothing to show.
    const int id = spawner->getLastSpawned();
    if (id < 0)
        return nullptr;
    IObject* object = objectFromAnyGrid(id);
    const IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    // The template is asked first, so an object whose template does not answer the objective id is
    // refused whatever its class.
    if (!objectTemplate || !const_cast<IObjectTemplate*>(objectTemplate)->queryImplementation(CID_ObjectiveTemplate))
        return nullptr;
    return dynamic_cast<Objective*>(object);
}

// The id is a reference into the manager's map, so a successful lookup by name is remembered for
// the next call. A failed one leaves it unresolved, and the next call tries again.
IObjectSpawner* ObjectiveManager::spawnerOf(const std::string& name, long long& id) {
    if (id != kUnresolved) {
        IObjectSpawner* spawner = asObjectSpawner(objectFromAnyGrid(id));
        if (spawner)
            return spawner;
        id = kUnresolved;  // gone: look it up by name again
    }
    IObjectSpawner* spawner = getObjectiveSpawnerFromName(name);
    // The cast also covers a null spawner: it yields null and the id stays as it is.
    if (auto* object = dynamic_cast<IObject*>(spawner))
        id = object->mId;
    return spawner;
}

Objective* ObjectiveManager::getRootObjective(int team) {
    auto root = mRootObjectSpawners.find(team);
    if (root == mRootObjectSpawners.end())
        return nullptr;
    // A root spawner must also be registered under the same name; a root that was only set answers
    // null.
    auto entry = mObjectiveSpawners.find(root->second);
    if (entry == mObjectiveSpawners.end())
        return nullptr;
    return getObjectiveFromSpawner(spawnerOf(entry->first, entry->second));
}

void ObjectiveManager::getAllObjectives(std::vector<Objective*>& objectives) {
    objectives.clear();
    if (is_client_side_manager()) {
        objectives = mObjectives;
        return;
    }
    // Bound by reference, so that ids resolved during the walk are kept. Spawners without a living
    // objective are left out.
    for (auto& [name, id] : mObjectiveSpawners)
        if (Objective* objective = getObjectiveFromSpawner(spawnerOf(name, id)))
            objectives.push_back(objective);
}

// An objective that is not in the list is ignored, which lets every objective call this from its
// destructor, on the server too.
void ObjectiveManager::removeObjective(Objective* objective) {
    auto found = std::find(mObjectives.begin(), mObjectives.end(), objective);
    if (found != mObjectives.end())
        mObjectives.erase(found);
}

}  // namespace quor::tal2::world
