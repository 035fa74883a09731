#pragma once
// A strategic area: a named rectangle of the ground plane centred on each side's position, linked to other
// areas as neighbours, with object type flags, landing zones, order positions per search map and the
// per-side update that recomputes its side values from what the side knows, and the distances along the
// neighbour links by which it collects bots nearest first and orders them in. The console and the area file
// read it through its console face.
#include "game/ai/strategic/AIStrategicObject.h"
#include "game/ai/strategic/AreaConsoleFace.h"
#include "game/ai/strategic/AreaDistances.h"

#include <string>
#include <vector>

namespace quor::gw::ai::strategic {

class AILandingZone;

class AIStrategicArea : public AIStrategicObject {
public:
    using Pos3 = quor::tal2::Pos3;

    // Names are taken as given. Order positions start at the position, one per search map.
    AIStrategicArea(const std::string& name, const Pos2& topLeftCorner, const Pos2& position, float basicTemperature);
    ~AIStrategicArea() override;

    IAIStrategicArea& consoleFace() { return mFace; }
    int getType() override { return 0; }
    Pos2 getTopLeftCorner() override { return topLeftCorner; }
    std::vector<IAIStrategicObject*> getNeighbours() override;
    const std::string& getName() const { return name; }

    // Geometry.
    using AIStrategicObject::setPosition;
    // Both sides'; radius and search radius stay.
    void setPosition(const Pos2& position);
    void setTopLeftCorner(const Pos2& corner) { topLeftCorner = corner; }
    float getXExtent(int side) const override;
    float getYExtent(int side) const override;
    bool isInside(const Vec2& point) const;
    bool isInside(const Vec3& point) const;
    bool setOrderPos(int vehicle, const Pos2& position);
    const Pos2& getOrderPos(int vehicle, int side) const override;
    int getNumberOfOrderPositions() const { return static_cast<int>(orderPositions.size()); }

    // Neighbours: the areas this one lists, and the areas that list this one.
    void addNeighbour(AIStrategicObject* object) { neighbours.push_back(object); }
    void addNeighbouringObject(AIStrategicObject* object) { neighbouringObjects.push_back(object); }
    void removeAllNeighbours() { neighbours.clear(); }
    void removeAllNeighbouringObjects() { neighbouringObjects.clear(); }
    const std::vector<AIStrategicObject*>& getNeighbourList() const { return neighbours; }
    const std::vector<AIStrategicObject*>& getNeighbouringObjects() const { return neighbouringObjects; }
    bool isNeighbour(AIStrategicObject* object) const override;
    bool hasNeighbourWithStatus(Status status, int side) const override;
    bool isNeighbouringObject(AIStrategicObject* object) const override;
    bool hasNeighbouringObjectWithStatus(Status status, int side) const override;

    // Type flags; carrying ControlPoint looks up the world control point inside the area.
    int getObjectTypeFlags() const override { return objectTypeFlags; }
    bool hasObjectTypeFlag(StrategicObjectType type) const override;
    bool hasObjectTypeFlags(int mask) const override { return (objectTypeFlags & mask) == mask; }
    int setObjectTypeFlags(int flags);
    int addObjectTypeFlag(StrategicObjectType type);
    // The set XOR bit(type): a flag that is not set becomes set.
    int toggleObjectTypeFlag(StrategicObjectType type);
    int getControlPointId() const { return controlPointId; }
    int getTacticalStatus(int side) const override;

    // Landing zones, not owned.
    std::string attachLandingZone(const std::string& name);
    void detachLandingZones() { landingZones.clear(); }
    const std::vector<AILandingZone*>& getLandingZones() const { return landingZones; }
    std::string listLandingZones() const;
    AILandingZone* getClosestLandingZone(const Pos2& point) const;
    AILandingZone* getClosestLandingZone(const Pos3& point) const;
    int addToLandingZoneUsers(int vehicleType);
    bool isLandingZoneUser(int vehicleType) const { return (landingZoneUsers & bitOf(vehicleType)) != 0; }

    // Settings.
    void setTakeable(int side, bool takeable);
    bool isTakeable(int side) const;
    void setShowNeighbours(bool show) { showNeighbours = show; }
    bool getShowNeighbours() const { return showNeighbours; }
    void setVehicleSearchRadius(float radius) { vehicleSearchRadius = radius; }
    float getVehicleSearchRadius() const { return vehicleSearchRadius; }
    bool isDirty(int side) const { return distances.isDirty(side); }
    bool isDirtyGroup(int side, int group) const { return distances.isDirtyGroup(side, group); }

    // Objectives related to the area raise and lower its temperature.
    float objectiveActivated(float value);
    float objectiveDeactivated(float value);
    float getObjectiveTemperature() const { return objectiveTemperature; }

    // The side's values from what it knows; changed tells whether ownership was gained or lost.
    void update(int side, SAIMap* map, ISAI* sai, bool& changed) override;
    float calculateDefenseNeed(int side) override;
    float calculateAttackValue(int side) override;
    float calculateAttackCost(int side) override;
    float updateTemperature(const ai::Strategy* strategy, int side) override;
    // The pull on a point: the radius within distance 1, radius / distance^2 beyond.
    virtual float gravity(float distance, int side);
    float gravity(const Vec2& point, int side) override;
    float gravity(const Vec3& point, int side) override;

    // Distances along the neighbour links per vehicle group, cached until the side is marked due.
    void getDistances(int side, ObjectDistances& result, ObjectPaths& paths, ObjectDistanceMap& distanceMap,
        int vehicleGroups);
    void validateDistances(int side) { distances.validate(*this, side); }
    void validateDistances(int side, int group) { distances.validate(*this, side, group); }
    void insertUnitDistances(int side, int group) { distances.insertUnitDistances(side, group); }
    void setAsDirty(int side) override { distances.setAsDirty(side); }
    const AreaDistances& getDistanceCache() const { return distances; }

    // Bots collected from the objects nearest first, given back, and ordered in along a path of objects from
    // where the bot stands to this area (empty for a bot already here).
    bool collectResources(int side, int& collected) override;
    int collectAdditionalResources(int count, int side) override;
    bool releaseSurplus(int side) override;
    void orderBot(int side, const std::list<AIStrategicObject*>& path, int botId) override;
    virtual void orderAirBot(int side, const std::list<AIStrategicObject*>& path, int botId);
    virtual void orderNormalBot(int side, const std::list<AIStrategicObject*>& path, int botId);
    virtual void orderFixedBot(int side, const std::list<AIStrategicObject*>& path, int botId);
    bool retainBot(int side, int botId) override;
    // Appends the usable empty vehicles the side knows within the vehicle search radius.
    void getKnownEmptyVehicles(std::vector<unsigned int>& out, int side) const;

private:
    // Books available bots of the objects nearest first: until the wanted strength is met (a bot last
    // ordered here keeps its order), or, without untilWanted, until limit bots are booked (at least one).
    // Sets stopped when it ended so, not at the end of the objects.
    int bookNearestBots(int side, bool untilWanted, int limit, bool& stopped);
    void findControlPoint();
    // The new status of update's step 7 from the units counted.
    Status nextStatus(int side, int friendlyCount, int hostileCount) const;

    Pos2 topLeftCorner;
    std::vector<Pos2> orderPositions;
    std::vector<AIStrategicObject*> neighbours;
    std::vector<AIStrategicObject*> neighbouringObjects;
    std::string name;
    int objectTypeFlags = 0;
    int controlPointId = -1;
    int tacticalStatus[2] = {25, 25};
    std::vector<AILandingZone*> landingZones;
    int landingZoneUsers = 0;
    AreaDistances distances;
    bool takeable[2] = {true, true};
    bool showNeighbours = false;
    float vehicleSearchRadius;
    float objectiveTemperature = 0.0f;
    AreaConsoleFace mFace{*this};
};

}  // namespace quor::gw::ai::strategic
