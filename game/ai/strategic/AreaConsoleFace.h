/*
 * Adapts a strategic area to the IAIStrategicArea interface: a caller holding only the interface
 * reaches the area through the reference taken at construction, and each override is answered from
 * there.
 */
#pragma once
// What the console, the area file and the statistics display read and write of a strategic area, as the
// area itself answers it.
#include "game/ai/api/IAIStrategicArea.h"

namespace quor::gw::ai::strategic {

class AIStrategicArea;

class AreaConsoleFace final : public IAIStrategicArea {
public:
    // The area must outlive the face, which only refers to it; explicit keeps an area from turning
    // into a temporary face unnoticed.
    explicit AreaConsoleFace(AIStrategicArea& area) : mArea(area) {}

    // The way back from the face to the full area, for code that needs more than the interface
    // offers.
    AIStrategicArea& area() { return mArea; }
    const std::string& getName() override;
    quor::tal2::Pos2 getTopLeftCorner() override;
    quor::tal2::Pos2 getPosition(int side) override;
    float getBasicTemperature() override;
    int getCategory() override;
    int getAllowedVehicleGroups() override;
    int getExpelledVehicleTypes() override;
    bool isLandingZoneUser(int vehicleType) override;
    std::vector<IAILandingZone*> getLandingZones() override;
    std::vector<IAIStrategicArea*> getNeighbours() override;
    int getObjectTypeFlags() override;
    quor::tal2::Pos2 getOrderPos(int searchMap, int side) override;
    int getSide() override;
    StatusMap::Status getInitialStatus(int side) override;
    float getVehicleSearchRadius() override;
    bool isTakeable(int side) override;
    void addAllowedUnit(int vehicleType) override;
    void addExpelledUnit(int vehicleType) override;
    void addToLandingZoneUsers(int vehicleType) override;
    int getId() override;
    float getTemperature(int side) override;
    AreaUnits getUnits(int side) override;
    StatusMap::Status getStatus(int side) override;
    bool getShowNeighbours() override;
    int getControlPointId() override;
    bool isInside(const quor::tal2::Vec3& point) override;

private:
    // A reference, so a face cannot be pointed at another area later.
    AIStrategicArea& mArea;
};

}  // namespace quor::gw::ai::strategic
