/*
 * Numbers strategic objects in the order they are added and owns the areas among them: areas holds
 * those by name, while objects, the category lists and activeArea are plain pointers. Areas come
 * in through create, which registers the new area and makes it active. Objective events reach an
 * area through a relation keyed by the objective's name. Categories have to exist before the areas
 * that name them, since an area's category index is settled on creation.
 */
#include "game/ai/strategic/AIStrategicObjectManager.h"

#include "core/Debug.h"
#include "game/ai/api/IAISettings.h"

#include <new>

namespace quor::gw::ai::strategic {

namespace {

// The program's manager, in the slot from its construction on.
AIStrategicObjectManager& programObjectManager() {
    // A function-local static is built on the first call, so the manager exists for whichever
    // comes first, the static reference below or aiStrategicObjectManagerImpl.
    static AIStrategicObjectManager instance;
    return instance;
}

// Made with the program's statics, as the slot's readers expect it before any module starts.
[[maybe_unused]] AIStrategicObjectManager& gStrategicObjectManager = programObjectManager();

}  // namespace

AIStrategicObjectManager::AIStrategicObjectManager() {
    if (!aiStrategicObjectManager)
        aiStrategicObjectManager = this;
}

AIStrategicObjectManager::~AIStrategicObjectManager() {
    // Clears only its own entry, so destroying a manager that never held the slot does not unseat
    // the one that does.
    if (aiStrategicObjectManager == this)
        aiStrategicObjectManager = nullptr;
}

// The id is the position in objects, which getStrategicObject relies on. Each category list also
// grows by one entry per object: with three categories, an object of category 1 adds null, object,
// null, so readers of those lists must expect nulls. The object must already carry its category
// and is not owned here.
int AIStrategicObjectManager::addStrategicObject(AIStrategicObject* object) {
    const int index = static_cast<int>(objects.size());
    objects.push_back(object);
    object->setId(index);
    for (std::size_t c = 0; c < objectsOfCategory.size(); ++c)
        objectsOfCategory[c].push_back(object->getCategory() == static_cast<int>(c) ? object : nullptr);
    return index;
}

AIStrategicObject* AIStrategicObjectManager::getStrategicObject(int index) {
    return index >= 0 && index < static_cast<int>(objects.size()) ? objects[static_cast<std::size_t>(index)] : nullptr;
}

AIStrategicArea* AIStrategicObjectManager::getStrategicArea(int index) {
    AIStrategicObject* object = getStrategicObject(index);
    // Type 0 marks an area, and the static_cast rests on that alone.
    return object && object->getType() == 0 ? static_cast<AIStrategicArea*>(object) : nullptr;
}

AIStrategicArea* AIStrategicObjectManager::getStrategicArea(const std::string& name) {
    auto found = areas.find(name);
    return found == areas.end() ? nullptr : found->second.get();
}

std::vector<IAIStrategicArea*> AIStrategicObjectManager::getStrategicAreas() {
    std::vector<IAIStrategicArea*> list;
    for (auto& [name, area] : areas)
        list.push_back(&area->consoleFace());
    return list;
}

const std::vector<AIStrategicObject*>& AIStrategicObjectManager::getStrategicObjectsOfCategory(int category) const {
    if (category < 0 || category >= static_cast<int>(objectsOfCategory.size()))
        return mNoObjects;
    return objectsOfCategory[static_cast<std::size_t>(category)];
}

AIStrategicObject* AIStrategicObjectManager::getClosestObject(const Vec3& position, int side) {
    AIStrategicObject* closest = nullptr;
    // Starting below zero lets an object with a pull of 0 win; the overload with a vehicle type
    // starts at 0 and needs a positive pull.
    float strongest = -1.0f;
    for (AIStrategicObject* object : objects) {
        const float pull = object->gravity(position, side);
        if (pull > strongest) {
            strongest = pull;
            closest = object;
        }
    }
    return closest;
}

AIStrategicObject* AIStrategicObjectManager::getClosestObject(const Vec3& position, int vehicleType,
    int landingVehicleType, int side) {
    const int group = aiSettings ? aiSettings->getVehicleGroup(vehicleType) : -1;
    AIStrategicObject* closest = nullptr;
    float strongest = 0.0f;
    for (AIStrategicObject* object : objects) {
        if (!object->isAllowedVehicleGroup(group) || object->isExpelledUnit(vehicleType))
            continue;
        AIStrategicArea* area = object->getType() == 0 ? static_cast<AIStrategicArea*>(object) : nullptr;
        if (area && landingVehicleType != -1 && area->isLandingZoneUser(landingVehicleType))
            continue;
        const float pull = object->gravity(position, side);
        if (pull > strongest) {
            strongest = pull;
            closest = object;
        }
    }
    return closest;
}

void AIStrategicObjectManager::reset() {
    debugEnabled = false;
    activeArea = nullptr;
    // The plain pointers go before the areas are destroyed; an area pointer kept elsewhere dangles
    // from then on.
    objects.clear();
    objectsOfCategory.clear();
    areas.clear();
    categoryNames.clear();
    categories.clear();
}

bool AIStrategicObjectManager::resetAreas() {
    debugEnabled = false;
    for (auto& [name, area] : areas) {
        area->resetStatus();
        for (int side = 1; side <= 2; ++side) {
            area->unregisterAllAvailableAttackers(side);
            area->unregisterAllAvailableDefenders(side);
        }
        for (int side = 1; side <= 2; ++side)
            area->releaseAssignedResources(side);
    }
    return true;
}

void AIStrategicObjectManager::createNewCategory(const std::string& name) {
    const int index = static_cast<int>(categoryNames.size());
    categoryNames.push_back(name);
    categories.emplace(name, index);
    // Objects added earlier get null entries, so the new list is as long as objects and later
    // additions stay aligned by id.
    objectsOfCategory.emplace_back(objects.size(), nullptr);
}

std::string AIStrategicObjectManager::getCategoryName(int index) {
    return index >= 0 && index < getNumberOfCategories() ? categoryNames[static_cast<std::size_t>(index)]
                                                         : std::string();
}

int AIStrategicObjectManager::getCategoryFromName(const std::string& name) {
    auto found = categories.find(name);
    return found == categories.end() ? -1 : found->second;
}

bool AIStrategicObjectManager::create(const std::string& name, const Pos2& topLeftCorner, const Pos2& position,
    float basicTemperature, const std::string& categoryName) {
    // Cleared first, so after a duplicate name or a failed allocation later commands do not land
    // on the previously active area.
    activeArea = nullptr;
    if (areas.count(name))
        return false;
    std::unique_ptr<AIStrategicArea> area(
        new (std::nothrow) AIStrategicArea(name, topLeftCorner, position, basicTemperature));
    if (!area) {
        quor::tal2::debugError() << "AI::Allocation failed";
        return false;
    }
    // Must precede addStrategicObject, which reads the category to place the area. An unknown
    // category name gives -1, which puts the area in no category's list.
    area->setCategory(getNumberOfCategories() > 0 ? getCategoryFromName(categoryName) : 0);
    addStrategicObject(area.get());
    activeArea = area.get();
    areas.emplace(name, std::move(area));
    return true;
}

bool AIStrategicObjectManager::setAreaObjectiveRelation(const std::string& objectiveName, float value,
    const std::string& areaName) {
    // The first relation of an objective stays and a second one returns false. The area name is
    // looked up only when the objective changes, so the area may be created later.
    return objectiveRelations.emplace(objectiveName, std::make_pair(value, areaName)).second;
}

void AIStrategicObjectManager::objectiveActivated(const std::string& objectiveName) {
    applyObjective(objectiveName, &AIStrategicArea::objectiveActivated);
}

void AIStrategicObjectManager::objectiveDeactivated(const std::string& objectiveName) {
    applyObjective(objectiveName, &AIStrategicArea::objectiveDeactivated);
}

// Both events run through here with the same value and a different member function; an objective
// without a relation, or a relation to an unknown area, changes nothing.
void AIStrategicObjectManager::applyObjective(const std::string& objectiveName,
    float (AIStrategicArea::*change)(float)) {
    auto found = objectiveRelations.find(objectiveName);
    if (found == objectiveRelations.end())
        return;
    if (AIStrategicArea* area = getStrategicArea(found->second.second))
        (area->*change)(found->second.first);
}

std::vector<AreaObjectiveRelation> AIStrategicObjectManager::getObjectiveRelations() {
    std::vector<AreaObjectiveRelation> list;
    for (auto& [objective, relation] : objectiveRelations)
        list.push_back({objective, relation.first, relation.second});
    return list;
}

}  // namespace quor::gw::ai::strategic

namespace quor::gw::ai {

strategic::AIStrategicObjectManager* aiStrategicObjectManagerImpl() {
    strategic::programObjectManager();
    // The cast gives null if the slot holds another kind of manager.
    return dynamic_cast<strategic::AIStrategicObjectManager*>(aiStrategicObjectManager);
}

}  // namespace quor::gw::ai
