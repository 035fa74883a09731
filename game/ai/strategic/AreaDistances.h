#pragma once
// How far a strategic area is from the other strategic objects along the neighbour links: the shortest
// distances and paths per side and vehicle group, searched again only for the groups marked due, and per side
// one list of them all ordered by distance, from which the area collects bots nearest first.
#include <list>
#include <map>
#include <utility>
#include <vector>

namespace quor::gw::ai::strategic {

class AIStrategicArea;
class AIStrategicObject;

// An entry of the search's open list: the object reached, the one it was reached from, the length so far.
struct ObjectSearchInfo {
    AIStrategicObject* object;
    AIStrategicObject* predecessor;
    float cost;
};

// An entry of the merged list: the object reached at the distance by the vehicle groups of the bit set.
struct AreaDistanceInfo {
    int vehicleGroups;
    AIStrategicObject* object;
    float distance;
};

using ObjectDistances = std::list<std::pair<float, AIStrategicObject*>>;
using ObjectPath = std::list<AIStrategicObject*>;
using ObjectPaths = std::map<AIStrategicObject*, ObjectPath>;
using ObjectDistanceMap = std::map<AIStrategicObject*, float>;
using UnitDistances = std::list<AreaDistanceInfo>;

class AreaDistances {
public:
    // Groups as the settings count them, at least one; every side and group starts due.
    explicit AreaDistances(int groups);

    // The search from the area over objects that allow some of the groups: result gets (distance, object)
    // sorted by distance (ties by object id), paths the objects from the area to each object, both included.
    static void search(AIStrategicArea& start, int side, ObjectDistances& result, ObjectPaths& paths,
        ObjectDistanceMap& distances, int vehicleGroups);

    // The merged list is rebuilt while the side is due, and a group searched again only while it is due.
    void validate(AIStrategicArea& area, int side);
    void validate(AIStrategicArea& area, int side, int group);
    // Merges the group's list into the side's merged list, both ordered by distance.
    void insertUnitDistances(int side, int group);
    void setAsDirty(int side);

    int getNumberOfGroups() const { return static_cast<int>(mSides[0].groups.size()); }
    bool isDirty(int side) const;
    bool isDirtyGroup(int side, int group) const;
    // Empty for a side other than 1 and 2.
    const UnitDistances& getUnitDistances(int side) const;
    const ObjectDistances& getGroupDistances(int side, int group) const;
    // The group's path from the area to the object; empty when the group has none.
    const ObjectPath& getPath(int side, int group, AIStrategicObject* object) const;

private:
    struct Group {
        bool dirty = true;
        ObjectDistances distances;
        ObjectPaths paths;
        ObjectDistanceMap distanceMap;
    };
    struct Side {
        bool dirty = true;
        std::vector<Group> groups;
        UnitDistances unitDistances;
    };
    Side* sideOf(int side);
    const Side* sideOf(int side) const;
    Group* groupOf(int side, int group);
    const Group* groupOf(int side, int group) const;

    Side mSides[2];
};

}  // namespace quor::gw::ai::strategic
