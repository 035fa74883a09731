// The facade's pass-throughs to path finding and the strategic AI, the first player's camera and the
// level-of-detail manager.
#include "game/ai/console/AIConsole.h"

#include "core/Debug.h"
#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IAIPathfindingSetup.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAIStrategicArea.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/api/ISAI.h"
#include "world/api/ICameraObject.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"
#include "world/object/ObjectTransform.h"

namespace quor::gw::ai {

namespace world = quor::tal2::world;

namespace {

// The range test has to come first: it keeps a number that names no vehicle from reaching
// isVehicleUsed, and makes the cast to int harmless for any accepted value.
bool usedVehicle(unsigned int vehicle) {
    return aiPathfinding && vehicle < aiPathfinding->getNVehicles() &&
           aiPathfinding->isVehicleUsed(static_cast<int>(vehicle));
}

// What a vehicle-name query answers instead of a name: empty text without a path finder, then a vehicle
// number that names none; for the map names also an unused vehicle. Null when the name is to be told.
const char* vehicleNameRefusal(unsigned int vehicle, bool needsSearchType) {
    if (!aiPathfinding)
        return "";
    if (vehicle >= aiPathfinding->getNVehicles())
        return "Invalid vehicle id";
    // The plain name query passes false and so still gets the name of an unused vehicle, which
    // getVehicleName then marks as such.
    if (needsSearchType && !usedVehicle(vehicle))
        return "Vehicle is not used";
    return nullptr;
}

// The setup of a used vehicle, or null.
IAIPathfindingSetup* setupOfUsed(unsigned int vehicle) { return usedVehicle(vehicle) ? aiPathfindingSetup : nullptr; }

// The setup's operation when there is a setup; what it returns (a report) is dropped.
template <class Result>
void onSetup(Result (IAIPathfindingSetup::*operation)()) {
    // Result is deduced from the member pointer, so operations returning nothing and operations
    // returning a report fit the same helper.
    if (aiPathfindingSetup)
        (aiPathfindingSetup->*operation)();
}

// The setup's operation for a vehicle the setup itself counts and uses; its report is dropped.
void onOwnUsed(unsigned int vehicle, std::string (IAIPathfindingSetup::*operation)(unsigned int)) {
    // Asks the setup for the count and the used flag, not the path finder as usedVehicle does, so
    // the create operations do not depend on aiPathfinding being there.
    IAIPathfindingSetup* setup = aiPathfindingSetup;
    if (setup && vehicle < setup->getNVehicles() && setup->isVehicleUsed(static_cast<int>(vehicle)))
        (setup->*operation)(vehicle);
}

// Calls the operation with the active area and the number of the named vehicle type. Without an
// active area, without settings or with an unknown name nothing happens, and the caller is not
// told.
template <class Operation>
void onActiveArea(const std::string& vehicle, Operation operation) {
    IAIStrategicArea* area = aiStrategicObjectManager ? aiStrategicObjectManager->getActiveArea() : nullptr;
    const int type = aiSettings ? aiSettings->getVehicle(vehicle) : -1;
    if (area && type != -1)
        operation(*area, type);
}

// Null when the AI main object, the side's strategic AI or its map is missing, so callers need a
// single test.
SAIMap* strategicMapOf(int side) {
    ISAI* sai = aiMain ? aiMain->getSAI(side) : nullptr;
    return sai ? sai->getMutableStrategicMap() : nullptr;
}

// The first player's camera as an object, or null.
world::IObject* firstCamera() {
    // The empty test must precede front(), which has no defined result on an empty container.
    if (!world::playerManager || world::playerManager->getPlayers().empty())
        return nullptr;
    world::IPlayer* player = world::playerManager->getPlayers().front();
    world::ICameraObject* camera = player ? player->getCamera() : nullptr;
    // The camera is reached through its own interface, so the object interface has to be asked
    // for; the answer comes back untyped and is cast to the type that was requested.
    return camera ? static_cast<world::IObject*>(camera->queryInterface(world::IID_IObject)) : nullptr;
}

}  // namespace

// Needs a running AI main object besides the setup, unlike the operations below. The levels arrive
// signed and are passed on unsigned, so a script's -1 reaches the setup as 4294967295.
void AIConsole::addSearchMap(const std::string& name, bool waterMap, float waterDepth, float maximumSlope, float brush,
    float firstSliceHeight, float secondSliceHeight, bool update, int minimumLevel, int maximumLevel) {
    if (aiMain && aiPathfindingSetup)
        aiPathfindingSetup->addSearchMap(name, waterMap, waterDepth, maximumSlope, brush, firstSliceHeight,
            secondSliceHeight, update, static_cast<unsigned int>(minimumLevel),
            static_cast<unsigned int>(maximumLevel));
}

void AIConsole::clearMaps() { onSetup(&IAIPathfindingSetup::clearMaps); }
void AIConsole::loadMaps() { onSetup(&IAIPathfindingSetup::loadMaps); }
void AIConsole::loadSearchMaps() { onSetup(&IAIPathfindingSetup::loadSearchMaps); }
void AIConsole::loadSearchTypes() { onSetup(&IAIPathfindingSetup::loadSearchTypes); }
void AIConsole::createAllMaps() { onSetup(&IAIPathfindingSetup::createAllMaps); }
void AIConsole::createAllSearchMaps() { onSetup(&IAIPathfindingSetup::createAllSearchMaps); }
void AIConsole::createAllSearchTypes() { onSetup(&IAIPathfindingSetup::createAllSearchTypes); }
void AIConsole::validateMaps() { onSetup(&IAIPathfindingSetup::validateMaps); }
// The three operations for a single vehicle go through onOwnUsed, so a number out of range or an
// unused vehicle is ignored.
void AIConsole::createMaps(unsigned int vehicle) { onOwnUsed(vehicle, &IAIPathfindingSetup::createMaps); }
void AIConsole::createSearchMaps(unsigned int vehicle) { onOwnUsed(vehicle, &IAIPathfindingSetup::createSearchMaps); }
void AIConsole::createSearchTypes(unsigned int vehicle) { onOwnUsed(vehicle, &IAIPathfindingSetup::createSearchTypes); }

void AIConsole::setNAStarResources(unsigned int count) {
    // Each engine holds whole search buffers: a script's -1 would ask for four billion of them.
    if (count > kMaxAStarResources) {
        quor::tal2::debugError() << "AI::numAStarResources " << count << " is outside 0 to " << kMaxAStarResources;
        // Leaves before the setup is touched, so the present count stays. The limit itself is
        // still accepted.
        return;
    }
    if (aiPathfindingSetup)
        aiPathfindingSetup->setNAStarResources(count);
}
// These counts are 0 without a path finder, which makes them usable as bounds: no index is below
// 0, so a range check against them fails by itself.
unsigned int AIConsole::getNAStarResources() { return aiPathfinding ? aiPathfinding->getNAStarResources() : 0; }
unsigned int AIConsole::getNSearchMaps() { return aiPathfinding ? aiPathfinding->getNSearchMaps() : 0; }
unsigned int AIConsole::getNSearchTypes() { return aiPathfinding ? aiPathfinding->getNSearchTypes() : 0; }
unsigned int AIConsole::getNVehicles() { return aiPathfinding ? aiPathfinding->getNVehicles() : 0; }

std::string AIConsole::getVehicleName(unsigned int vehicle) {
    // The test is on the pointer, so any refusal ends the query whatever its text. Past this point
    // aiPathfinding is known to be set and the vehicle to be in range, and neither is checked
    // again.
    if (const char* refusal = vehicleNameRefusal(vehicle, false))
        return refusal;
    const int index = static_cast<int>(vehicle);
    return aiPathfinding->getVehicleName(index) + (aiPathfinding->isVehicleUsed(index) ? "" : " (Not used)");
}

// Passing true also refuses unused vehicles, so the map name is requested for used ones alone. The
// strategic name below follows the same rule.
std::string AIConsole::getVehicleLocalMapName(unsigned int vehicle) {
    if (const char* refusal = vehicleNameRefusal(vehicle, true))
        return refusal;
    return aiPathfinding->getVehicleLocalMapName(static_cast<int>(vehicle));
}

std::string AIConsole::getVehicleStrategicMapName(unsigned int vehicle) {
    if (const char* refusal = vehicleNameRefusal(vehicle, true))
        return refusal;
    return aiPathfinding->getVehicleStrategicMapName(static_cast<int>(vehicle));
}

bool AIConsole::addSearchType(const std::string& name, int searchMap, int minimumLevel) {
    if (!aiPathfinding || !aiPathfindingSetup)
        return false;
    // With four search maps, 0 to 3 and the special value -1 pass, while 4 and -2 are refused. The
    // negative test stands before the cast, which would otherwise turn -2 into a huge index. An
    // accepted -1 reaches the setup as 4294967295.
    if (searchMap != -1 && (searchMap < 0 || static_cast<unsigned int>(searchMap) >= aiPathfinding->getNSearchMaps()))
        return false;
    return aiPathfindingSetup->addSearchType(name, static_cast<unsigned int>(searchMap),
        static_cast<unsigned int>(minimumLevel));
}

void AIConsole::setMapSpawnPoints(unsigned int searchMap, const std::list<Vec2>& points) {
    // The bound comes from the path finder although the points go to the setup, so without a path
    // finder every index is refused.
    if (aiPathfindingSetup && searchMap < getNSearchMaps())
        aiPathfindingSetup->setMapSpawnPoints(searchMap, points);
}

void AIConsole::setSmoothing(unsigned int vehicle, unsigned int value) {
    if (IAIPathfindingSetup* setup = setupOfUsed(vehicle))
        setup->setSmoothing(vehicle, value);
}

// Sets the level if it lies within the vehicle's own limits, both ends included: with limits 1 and
// 3, levels 0 and 4 are ignored.
void AIConsole::setSmoothingLevel(unsigned int vehicle, unsigned int level) {
    IAIPathfindingSetup* setup = setupOfUsed(vehicle);
    const int index = static_cast<int>(vehicle);
    // A non-null setup also proves that aiPathfinding is set and the vehicle is in range, since
    // setupOfUsed checked both. Testing it first is what makes the two limit queries valid.
    if (setup && aiPathfinding->getVehicleMinLevel(index) <= level && level <= aiPathfinding->getVehicleMaxLevel(index))
        setup->setSmoothingLevel(vehicle, level);
}

void AIConsole::setLocalLevelCost(unsigned int vehicle, const std::vector<unsigned int>& costs) {
    if (IAIPathfindingSetup* setup = setupOfUsed(vehicle))
        setup->setLocalLevelCost(vehicle, costs);
}

// The 0 for a missing setup or an unused vehicle cannot be told from a smoothing value of 0.
// getSmoothingLevel answers in the same way.
unsigned int AIConsole::getSmoothing(unsigned int vehicle) {
    IAIPathfindingSetup* setup = setupOfUsed(vehicle);
    return setup ? setup->getSmoothing(vehicle) : 0;
}

unsigned int AIConsole::getSmoothingLevel(unsigned int vehicle) {
    IAIPathfindingSetup* setup = setupOfUsed(vehicle);
    return setup ? setup->getSmoothingLevel(vehicle) : 0;
}

// The strategy is looked up by name among the registered ones. An unknown name, or a side without
// a strategic AI, leaves everything as it was.
void AIConsole::addSAIStrategy(int side, const std::string& strategy) {
    ISAI* sai = aiMain ? aiMain->getSAI(side) : nullptr;
    Strategy* found = strategyManager ? strategyManager->getStrategy(strategy) : nullptr;
    if (sai && found)
        sai->addStrategy(found);
}

void AIConsole::setFastThreshold(float threshold) {
    // Both sides must have a strategic AI before either is changed, so the threshold is not set
    // for one side because the other has no AI. A side that merely lacks its map is skipped on its
    // own.
    if (!aiMain || !aiMain->getSAI(1) || !aiMain->getSAI(2))
        return;
    for (int side = 1; side <= 2; ++side)
        if (SAIMap* map = strategicMapOf(side))
            map->setFastThreshold(threshold);
}

// Reads side 1 alone, as the setter gives both sides the same value. The -1 tells that there is no
// map to read from.
float AIConsole::getFastThreshold() {
    SAIMap* map = strategicMapOf(1);
    return map ? map->getFastThreshold() : -1.0f;
}

void AIConsole::addAllowedUnit(const std::string& vehicle) {
    onActiveArea(vehicle, [](IAIStrategicArea& area, int type) { area.addAllowedUnit(type); });
}

void AIConsole::addExpelledUnit(const std::string& vehicle) {
    onActiveArea(vehicle, [](IAIStrategicArea& area, int type) { area.addExpelledUnit(type); });
}

void AIConsole::addLandingZoneUnit(const std::string& vehicle) {
    onActiveArea(vehicle, [](IAIStrategicArea& area, int type) { area.addToLandingZoneUsers(type); });
}

// Without a player or a camera this returns a default-made vector, which a script cannot tell from
// a real position of the same value. The rotation below does likewise.
AIConsole::Vec3 AIConsole::getRendCameraPosition() {
    world::IObject* camera = firstCamera();
    return camera ? Vec3(camera->getAbsolutePosition()) : Vec3();
}

AIConsole::Vec3 AIConsole::getRendCameraRotation() {
    world::IObject* camera = firstCamera();
    return camera ? world::getRotation(camera) : Vec3();
}

std::string AIConsole::createLODManager(float basicDistance, float second) {
    // Keeps a second call from replacing the manager in use; the new distances are then ignored.
    if (aiLODManager)
        return "LODManager already created.";
    if (createAILODManager)
        createAILODManager(basicDistance, second);
    // Success is judged by the global, not by a result of the maker function. A missing maker
    // therefore ends in the same error as a failed creation.
    if (!aiLODManager) {
        quor::tal2::debugError() << "AI::Allocation failed";
        return std::string();
    }
    return "LODManager created.";
}

}  // namespace quor::gw::ai
