// What the level's strategic-area script does through the manager: selecting an area, linking neighbours,
// type flags and order positions on the active area, and the listings.
#include "game/ai/strategic/AIStrategicObjectManager.h"

#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/util/AIWords.h"

#include <sstream>

namespace quor::gw::ai::strategic {

bool AIStrategicObjectManager::setActive(const std::string& name) {
    // An unknown name leaves no area active rather than keeping the previous one.
    activeArea = getStrategicArea(name);
    return activeArea != nullptr;
}

std::string AIStrategicObjectManager::getActive() const { return activeArea ? activeArea->getName() : std::string(); }

IAIStrategicArea* AIStrategicObjectManager::getActiveArea() {
    // Callers of the interface get the area's console face, a separate object that forwards to the
    // area.
    return activeArea ? &activeArea->consoleFace() : nullptr;
}

Pos2 AIStrategicObjectManager::getPosition() const {
    return activeArea ? activeArea->getPosition(1) : Pos2(0.0f, 0.0f);
}

// The link is one-way: with A active, naming B puts B in A's neighbour list and A among B's
// neighbouring objects. A way back from B needs a second call with B active and A named.
bool AIStrategicObjectManager::addNeighbour(const std::string& name) {
    AIStrategicArea* neighbour = getStrategicArea(name);
    if (!activeArea || !neighbour)
        return false;
    activeArea->addNeighbour(neighbour);
    neighbour->addNeighbouringObject(activeArea);
    return true;
}

void AIStrategicObjectManager::removeAllNeighbours() {
    // The reverse links go too: kept ones would still draw bots and count fronts across unlinked areas.
    for (auto& [name, area] : areas) {
        area->removeAllNeighbours();
        area->removeAllNeighbouringObjects();
        area->detachLandingZones();
    }
}

// Lists areas only, one name per line; null entries and objects of another type are passed over,
// since the name is read from the area class.
std::string AIStrategicObjectManager::getNeighbours() const {
    std::string text;
    if (activeArea)
        for (AIStrategicObject* neighbour : activeArea->getNeighbourList())
            if (neighbour && neighbour->getType() == 0)
                text += static_cast<AIStrategicArea*>(neighbour)->getName() + "\n";
    return text;
}

int AIStrategicObjectManager::addObjectTypeFlag(StrategicObjectType type) {
    // Returns -1 and changes nothing without an active area or for SOTNone.
    return activeArea && type != ai::AIStrategicObject::SOTNone ? activeArea->addObjectTypeFlag(type) : -1;
}

int AIStrategicObjectManager::removeObjectTypeFlag(StrategicObjectType type) {
    return activeArea && type != ai::AIStrategicObject::SOTNone ? activeArea->toggleObjectTypeFlag(type) : -1;
}

int AIStrategicObjectManager::setObjectTypeFlags(int flags) {
    return activeArea ? activeArea->setObjectTypeFlags(flags) : -1;
}

int AIStrategicObjectManager::getObjectTypeFlags() const { return activeArea ? activeArea->getObjectTypeFlags() : -1; }

void AIStrategicObjectManager::removeAllObjectTypeFlags() {
    if (activeArea)
        activeArea->setObjectTypeFlags(0);
}

std::string AIStrategicObjectManager::getObjectTypeFlagMapping() const {
    std::ostringstream out;
    // The loop needs SOTFlank to SOTEast to be consecutive values of the enumeration; the mapping
    // is the same with or without an active area.
    for (int t = ai::AIStrategicObject::SOTFlank; t <= ai::AIStrategicObject::SOTEast; ++t)
        out << t << ' ' << static_cast<StrategicObjectType>(t) << '\n';
    return out.str();
}

bool AIStrategicObjectManager::setOrderPosition(const std::string& vehicleName, const Pos2& position) {
    if (!activeArea || !aiPathfinding)
        return false;
    const int vehicle = aiPathfinding->getVehicleIndex(vehicleName);
    // Both the vehicle and the spot are checked before the write: an unknown name gives index -1,
    // and a position the pathfinding rejects for this vehicle is not stored.
    if (vehicle == -1 || !aiPathfinding->isValidPosition(vehicle, Vec2(position)))
        return false;
    return activeArea->setOrderPos(vehicle, position);
}

std::string AIStrategicObjectManager::listOrderPositions() const {
    if (!activeArea || !aiPathfinding)
        return std::string();
    std::ostringstream out;
    // Search map numbers serve as vehicle indices here, the same numbering setOrderPosition stores
    // under. The positions shown are side 1's.
    for (unsigned int i = 0; i < aiPathfinding->getNSearchMaps(); ++i) {
        const int vehicle = static_cast<int>(i);
        const Pos2& at = activeArea->getOrderPos(vehicle, 1);
        out << i << ' ' << aiPathfinding->getVehicleName(vehicle) << ' ' << at.x << '/' << at.y << '\n';
    }
    return out.str();
}

std::string AIStrategicObjectManager::list() const {
    std::string text;
    // The map is ordered by name, so the listing follows the names and not the ids.
    for (const auto& [name, area] : areas)
        text += name + "\n";
    return text;
}

}  // namespace quor::gw::ai::strategic
