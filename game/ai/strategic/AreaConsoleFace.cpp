/*
 * Forwards each call to the one area behind the face and keeps no data of its own, so a read shows
 * the area's present state and a write takes effect there. Where the interface's types differ from
 * the area's, the method converts: neighbours become their own faces, zones become interface
 * pointers and four bot counts become one AreaUnits.
 */
#include "game/ai/strategic/AreaConsoleFace.h"

#include "game/ai/strategic/AILandingZone.h"
#include "game/ai/strategic/AIStrategicArea.h"

namespace quor::gw::ai::strategic {

const std::string& AreaConsoleFace::getName() { return mArea.getName(); }
Pos2 AreaConsoleFace::getTopLeftCorner() { return mArea.getTopLeftCorner(); }
Pos2 AreaConsoleFace::getPosition(int side) { return mArea.getPosition(side); }
float AreaConsoleFace::getBasicTemperature() { return mArea.getBasicTemperature(); }
int AreaConsoleFace::getCategory() { return mArea.getCategory(); }
int AreaConsoleFace::getAllowedVehicleGroups() { return mArea.getAllowedVehicleGroups(); }
int AreaConsoleFace::getExpelledVehicleTypes() { return mArea.getExpelledVehicleTypes(); }
bool AreaConsoleFace::isLandingZoneUser(int vehicleType) { return mArea.isLandingZoneUser(vehicleType); }

// The vector is a fresh copy of pointers, so changing it leaves the area's list alone, while the
// zones themselves are shared with the area.
std::vector<IAILandingZone*> AreaConsoleFace::getLandingZones() {
    return std::vector<IAILandingZone*>(mArea.getLandingZones().begin(), mArea.getLandingZones().end());
}

// The cast passes over null entries and objects that are not areas, so the result can be shorter
// than the area's neighbour list.
std::vector<IAIStrategicArea*> AreaConsoleFace::getNeighbours() {
    std::vector<IAIStrategicArea*> faces;
    for (AIStrategicObject* neighbour : mArea.getNeighbourList())
        if (auto* area = dynamic_cast<AIStrategicArea*>(neighbour))
            faces.push_back(&area->consoleFace());
    return faces;
}

int AreaConsoleFace::getObjectTypeFlags() { return mArea.getObjectTypeFlags(); }
Pos2 AreaConsoleFace::getOrderPos(int searchMap, int side) { return mArea.getOrderPos(searchMap, side); }
int AreaConsoleFace::getSide() { return mArea.getSide(); }
StatusMap::Status AreaConsoleFace::getInitialStatus(int side) { return mArea.getInitialStatus(side); }
float AreaConsoleFace::getVehicleSearchRadius() { return mArea.getVehicleSearchRadius(); }
bool AreaConsoleFace::isTakeable(int side) { return mArea.isTakeable(side); }
void AreaConsoleFace::addAllowedUnit(int vehicleType) { mArea.addAllowedUnit(vehicleType); }
void AreaConsoleFace::addExpelledUnit(int vehicleType) { mArea.addExpelledUnit(vehicleType); }
void AreaConsoleFace::addToLandingZoneUsers(int vehicleType) { mArea.addToLandingZoneUsers(vehicleType); }
int AreaConsoleFace::getId() { return mArea.getId(); }
float AreaConsoleFace::getTemperature(int side) { return mArea.getTemperature(side); }

// AreaUnits is filled by position: present, available attackers, available defenders, assigned.
// Its fields must keep that order or the counts get swapped.
AreaUnits AreaConsoleFace::getUnits(int side) {
    return {mArea.getNumberOfPresentUnits(side), mArea.getNumberOfAvailableAttackers(side),
        mArea.getNumberOfAvailableDefenders(side), mArea.getNumberOfAssignedUnits(side)};
}

// The const overload returns the Status type; the non-const one returns an int, which does not
// convert to the enum by itself.
StatusMap::Status AreaConsoleFace::getStatus(int side) { return std::as_const(mArea).getStatus(side); }
bool AreaConsoleFace::getShowNeighbours() { return mArea.getShowNeighbours(); }
int AreaConsoleFace::getControlPointId() { return mArea.getControlPointId(); }
bool AreaConsoleFace::isInside(const quor::tal2::Vec3& point) { return mArea.isInside(point); }

}  // namespace quor::gw::ai::strategic
