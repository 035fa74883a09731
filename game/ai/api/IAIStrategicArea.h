#pragma once
// A strategic area and a landing zone as the console and the strategic-area file read them, and the three
// vehicle-type settings the console writes into the active area. The strategic AI's areas and zones
// implement them. Points are on the ground plane: x and the world z.
#include "core/Vector.h"
#include "game/ai/api/AIEnums.h"

#include <cmath>
#include <string>
#include <vector>

namespace quor::gw::ai {

class IAILandingZone {
public:
    virtual const std::string& getName() = 0;
    virtual quor::tal2::Pos2 getMinCorner() = 0;
    virtual quor::tal2::Pos2 getMaxCorner() = 0;
    virtual LandingZoneDirection getBeachDirection() = 0;
    // Shown beside the zone's name on the statistics display.
    virtual int getId() { return -1; }

protected:
    ~IAILandingZone() = default;
};

// A side's units at an area, as the statistics display prints them.
struct AreaUnits {
    int present = 0;
    int attackers = 0;
    int defenders = 0;
    int assigned = 0;
};

class IAIStrategicArea {
public:
    virtual const std::string& getName() = 0;
    virtual quor::tal2::Pos2 getTopLeftCorner() = 0;
    // Sides 1 and 2.
    virtual quor::tal2::Pos2 getPosition(int side) = 0;
    virtual float getBasicTemperature() = 0;
    virtual int getCategory() = 0;
    // Bit g for vehicle group g; -1 allows every group.
    virtual int getAllowedVehicleGroups() = 0;
    // Bit v for vehicle type v.
    virtual int getExpelledVehicleTypes() = 0;
    virtual bool isLandingZoneUser(int vehicleType) = 0;
    // In attachment order; entries may be null.
    virtual std::vector<IAILandingZone*> getLandingZones() = 0;
    // In the order they were added.
    virtual std::vector<IAIStrategicArea*> getNeighbours() = 0;
    // Bit t for AIStrategicObject::StrategicObjectType t.
    virtual int getObjectTypeFlags() = 0;
    virtual quor::tal2::Pos2 getOrderPos(int searchMap, int side) = 0;
    // 1 or 2 when that side's initial status is Owned, else 0.
    virtual int getSide() = 0;
    // The status the side starts from (set by setSide and setStatus).
    virtual StatusMap::Status getInitialStatus(int side) = 0;
    virtual float getVehicleSearchRadius() = 0;
    virtual bool isTakeable(int side) = 0;

    // The vehicle type's group becomes allowed (the first one restricts the area to it), the type is
    // expelled, or it uses the area's landing zones.
    virtual void addAllowedUnit(int vehicleType) = 0;
    virtual void addExpelledUnit(int vehicleType) = 0;
    virtual void addToLandingZoneUsers(int vehicleType) = 0;

    // What the statistics display prints of the area: its id, and per side its temperature, its units and its
    // status now.
    virtual int getId() { return -1; }
    virtual float getTemperature(int) { return 0.0f; }
    virtual AreaUnits getUnits(int) { return {}; }
    virtual StatusMap::Status getStatus(int side) { return getInitialStatus(side); }
    // Whether its links to its neighbours are drawn, and its control point's id (-1: none).
    virtual bool getShowNeighbours() { return false; }
    virtual int getControlPointId() { return -1; }
    // Whether the position lies inside the area; an area without a shape of its own holds every position.
    virtual bool isInside(const quor::tal2::Vec3&) { return true; }

protected:
    ~IAIStrategicArea() = default;
};

// The vehicle search radius an area is made with: the distance from its top-left corner to its position.
inline float createdSearchRadius(const quor::tal2::Pos2& corner, const quor::tal2::Pos2& position) {
    const float dx = position.x - corner.x;
    const float dz = position.y - corner.y;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace quor::gw::ai
