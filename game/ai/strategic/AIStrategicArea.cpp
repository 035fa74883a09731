/*
 * Keeps a rectangle as one corner plus a centre position per side, and answers questions about its
 * extent, neighbours, type flags and landing zones. Values that differ by side are reached through
 * a checked side lookup, and an unknown side gets a neutral answer such as 0, false or the first
 * side's position. Neighbours and landing zones are borrowed pointers, so their owners must
 * outlive the links. Distance searches are handed to the area's distance cache, with the area
 * itself as the starting point.
 */
#include "game/ai/strategic/AIStrategicArea.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/strategic/AILandingZone.h"
#include "game/ai/strategic/AILandingZoneManager.h"
#include "game/ai/util/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quor::gw::ai::strategic {

namespace {

// At least 1, so the distance cache has a group to work with even without settings or before any
// group is made.
int vehicleGroupCount() { return aiSettings ? std::max(aiSettings->getNumberOfVehicleGroups(), 1) : 1; }

// Without path finding there are no order positions, and order requests fall back to the side's
// position.
int searchMapCount() { return aiPathfinding ? static_cast<int>(aiPathfinding->getNSearchMaps()) : 0; }

// Null entries are skipped, so they never count as a match.
template <class List>
bool anyWithStatus(const List& objects, StatusMap::Status status, int side) {
    return std::any_of(objects.begin(), objects.end(),
        [&](const AIStrategicObject* object) { return object && object->getStatus(side) == status; });
}

}  // namespace

// The search map and vehicle group counts are read once here; maps or groups added later do not
// enlarge this area's order positions or distance cache.
AIStrategicArea::AIStrategicArea(const std::string& name, const Pos2& topLeftCorner, const Pos2& position,
    float basicTemperature)
    : AIStrategicObject(basicTemperature), topLeftCorner(topLeftCorner),
      orderPositions(static_cast<std::size_t>(searchMapCount()), position), name(name), distances(vehicleGroupCount()) {
    const float radius = createdSearchRadius(topLeftCorner, position);
    for (SideValues& values : sides) {
        values.position = position;
        values.radius = radius;
    }
    // Only a starting value: the search radius can then be set on its own without changing the
    // sides' radii.
    vehicleSearchRadius = sides[0].radius;
}

AIStrategicArea::~AIStrategicArea() = default;

std::vector<IAIStrategicObject*> AIStrategicArea::getNeighbours() {
    return std::vector<IAIStrategicObject*>(neighbours.begin(), neighbours.end());
}

void AIStrategicArea::setPosition(const Pos2& position) {
    for (SideValues& values : sides)
        values.position = position;
}

// The corner and centre span half the width, so a corner at x = 100 and a centre at x = 150 give
// 100. The result is positive only while the corner lies below the centre.
float AIStrategicArea::getXExtent(int side) const {
    const SideValues* values = valuesOf(side);
    return values ? 2.0f * (values->position.x - topLeftCorner.x) : 0.0f;
}

float AIStrategicArea::getYExtent(int side) const {
    const SideValues* values = valuesOf(side);
    return values ? 2.0f * (values->position.y - topLeftCorner.y) : 0.0f;
}

// Measured around the first side's position whichever side is asking, so moving only the other
// side's position does not change the answer.
bool AIStrategicArea::isInside(const Vec2& point) const {
    return quor::tal2::insideCentreBox(point, topLeftCorner, sides[0].position);
}

bool AIStrategicArea::isInside(const Vec3& point) const { return isInside(Vec2(point.x, point.z)); }

// An index outside the search maps counted at construction is refused and changes nothing.
bool AIStrategicArea::setOrderPos(int vehicle, const Pos2& position) {
    if (vehicle < 0 || vehicle >= getNumberOfOrderPositions())
        return false;
    orderPositions[static_cast<std::size_t>(vehicle)] = position;
    return true;
}

// The side matters only when the vehicle index has no order position; an unknown side then gets
// the first side's position. The result refers to a member, so it follows later changes and lives
// no longer than the area.
const Pos2& AIStrategicArea::getOrderPos(int vehicle, int side) const {
    if (vehicle >= 0 && vehicle < getNumberOfOrderPositions())
        return orderPositions[static_cast<std::size_t>(vehicle)];
    const SideValues* values = valuesOf(side);
    return values ? values->position : sides[0].position;
}

bool AIStrategicArea::isNeighbour(AIStrategicObject* object) const {
    return std::find(neighbours.begin(), neighbours.end(), object) != neighbours.end();
}

// The side is checked first, so no neighbour is asked for its status with an unknown side.
bool AIStrategicArea::hasNeighbourWithStatus(Status status, int side) const {
    return sideEntry(side) >= 0 && anyWithStatus(neighbours, status, side);
}

bool AIStrategicArea::isNeighbouringObject(AIStrategicObject* object) const {
    return std::find(neighbouringObjects.begin(), neighbouringObjects.end(), object) != neighbouringObjects.end();
}

bool AIStrategicArea::hasNeighbouringObjectWithStatus(Status status, int side) const {
    return sideEntry(side) >= 0 && anyWithStatus(neighbouringObjects, status, side);
}

bool AIStrategicArea::hasObjectTypeFlag(StrategicObjectType type) const { return (objectTypeFlags & bitOf(type)) != 0; }

void AIStrategicArea::findControlPoint() {
    controlPointId = aiEnvironment ? aiEnvironment->findControlPoint(topLeftCorner, sides[0].position) : -1;
}

// The lookup runs whenever the resulting set holds ControlPoint, even if another flag was the one
// added, so the id is refreshed from the current rectangle.
int AIStrategicArea::setObjectTypeFlags(int flags) {
    objectTypeFlags = flags;
    if (hasObjectTypeFlag(SOTControlPoint))
        findControlPoint();
    return objectTypeFlags;
}

int AIStrategicArea::addObjectTypeFlag(StrategicObjectType type) {
    return setObjectTypeFlags(objectTypeFlags | bitOf(type));
}

int AIStrategicArea::toggleObjectTypeFlag(StrategicObjectType type) {
    objectTypeFlags ^= bitOf(type);
    return objectTypeFlags;
}

int AIStrategicArea::getTacticalStatus(int side) const {
    const int entry = sideEntry(side);
    return entry < 0 ? 0 : tacticalStatus[entry];
}

// Returns text for the console in both cases: the zone's name on success, otherwise the message.
std::string AIStrategicArea::attachLandingZone(const std::string& zoneName) {
    AILandingZone* zone = aiLandingZoneManagerImpl()->findZone(zoneName);
    if (!zone)
        return "No zone by that name found";
    // Attaching the same zone twice lists it twice. The manager keeps ownership and its reset
    // destroys the zone, so the list must be detached by then.
    landingZones.push_back(zone);
    return zone->getName();
}

std::string AIStrategicArea::listLandingZones() const {
    std::string list;
    for (AILandingZone* zone : landingZones)
        list += zone->getName() + "\n";
    return list;
}

// Compares squared distances, so the starting bound of 1e9 means about 31,623 units; with every
// zone at least that far away, or none attached, the result is null. A point inside a zone has
// distance 0, and on a tie the zone attached first wins.
AILandingZone* AIStrategicArea::getClosestLandingZone(const Pos2& point) const {
    AILandingZone* closest = nullptr;
    float bound = 1e9f;
    for (AILandingZone* zone : landingZones) {
        const float distance = zone->getDistanceSqr(point);
        if (distance < bound) {
            bound = distance;
            closest = zone;
        }
    }
    return closest;
}

AILandingZone* AIStrategicArea::getClosestLandingZone(const Pos3& point) const {
    return getClosestLandingZone(Pos2(point.x, point.z));
}

// Users are only added, one bit per vehicle type, and the whole mask is returned, not just the new
// bit.
int AIStrategicArea::addToLandingZoneUsers(int vehicleType) {
    landingZoneUsers |= bitOf(vehicleType);
    return landingZoneUsers;
}

void AIStrategicArea::setTakeable(int side, bool value) {
    const int entry = sideEntry(side);
    if (entry >= 0)
        takeable[entry] = value;
}

// An unknown side can never take the area, whereas both valid sides start as able to.
bool AIStrategicArea::isTakeable(int side) const {
    const int entry = sideEntry(side);
    return entry >= 0 && takeable[entry];
}

void AIStrategicArea::getDistances(int side, ObjectDistances& result, ObjectPaths& paths,
    ObjectDistanceMap& distanceMap, int vehicleGroups) {
    AreaDistances::search(*this, side, result, paths, distanceMap, vehicleGroups);
}

// Returns the value passed in, not the new total. The contributions add up, so each deactivation
// has to pass the value its activation used: adding 5 and 3 and then taking off 5 leaves 3.
float AIStrategicArea::objectiveActivated(float value) {
    objectiveTemperature += value;
    return value;
}

float AIStrategicArea::objectiveDeactivated(float value) {
    objectiveTemperature -= value;
    return value;
}

}  // namespace quor::gw::ai::strategic
