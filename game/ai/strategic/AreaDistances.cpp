/*
 * Measures how far the reachable objects lie from one area, for each side and vehicle group, and
 * keeps the paths to them. setAsDirty marks a side due, validate searches the due groups and
 * merges their results into the side's unit distances, and the getters hand out what the last
 * validate left. Costs depend on positions and statuses, so changes in these do not show until the
 * side is marked and validated again.
 */
#include "game/ai/strategic/AreaDistances.h"

#include "game/ai/strategic/AIStrategicArea.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace quor::gw::ai::strategic {

namespace areadistances {

// The length of the link into the object entered: the planar distance, longer through ground the side does
// not hold.
float linkCost(AIStrategicObject& from, AIStrategicObject& to, int side) {
    const Pos2 a = from.getPosition(side);
    const Pos2 b = to.getPosition(side);
    const float dx = b.x - a.x;
    const float dz = b.y - a.y;
    const float length = std::sqrt(dx * dx + dz * dz);
    // The status is that of the object entered, so the same link can cost differently each way:
    // offsets of 3 and 4 give a length of 5, 5.5 into neutral ground and 25 into hostile.
    switch (std::as_const(to).getStatus(side)) {
    case StatusMap::Neutral:
        return length * 1.1f;
    case StatusMap::Hostile:
        return length * 5.0f;
    default:
        return length;
    }
}

const std::vector<AIStrategicObject*>* neighboursOf(AIStrategicObject* object) {
    auto* area = dynamic_cast<AIStrategicArea*>(object);
    // Only areas have links to follow; the search goes no further from any other object.
    return area ? &area->getNeighbourList() : nullptr;
}

const ObjectPath kNoPath;
const ObjectDistances kNoDistances;
const UnitDistances kNoUnitDistances;

}  // namespace areadistances

AreaDistances::AreaDistances(int groups) {
    for (Side& side : mSides)
        side.groups.resize(static_cast<std::size_t>(std::max(groups, 1)));
}

// Visits objects in queue order, not by cost, and corrects earlier results. With A to B costing
// 10, A to C 4 and C to B 4, B is first recorded at 10 by the path A, B, then replaced at 8 by A,
// C, B, and its neighbours are queued again. The three result containers must come in empty. A
// start that takes none of the groups yields nothing.
void AreaDistances::search(AIStrategicArea& start, int side, ObjectDistances& result, ObjectPaths& paths,
    ObjectDistanceMap& distances, int vehicleGroups) {
    if (!start.allowsSomeVehicleGroups(vehicleGroups))
        return;
    // The start is its own predecessor with an empty path, so its path becomes just itself and the
    // further paths begin with it.
    std::deque<ObjectSearchInfo> open{{&start, &start, 0.0f}};
    paths[&start] = ObjectPath();
    while (!open.empty()) {
        const ObjectSearchInfo entry = open.front();
        open.pop_front();
        const auto known = distances.find(entry.object);
        // Only a strictly cheaper arrival goes on; equal ones are dropped, which ends the walk
        // around loops.
        if (known != distances.end() && !(known->second > entry.cost))
            continue;
        // Checked before anything is recorded, so no path leads through an object closed to these
        // groups.
        if (!entry.object->allowsSomeVehicleGroups(vehicleGroups))
            continue;
        if (const auto* neighbours = areadistances::neighboursOf(entry.object))
            for (AIStrategicObject* next : *neighbours)
                if (next)
                    open.push_back(
                        {next, entry.object, entry.cost + areadistances::linkCost(*entry.object, *next, side)});
        distances[entry.object] = entry.cost;
        ObjectPath path = paths[entry.predecessor];
        path.push_back(entry.object);
        paths[entry.object] = std::move(path);
    }
    for (const auto& [object, distance] : distances)
        result.emplace_back(distance, object);
    // Ties go by id, so that the order does not hang on where the objects were allocated.
    result.sort([](const auto& a, const auto& b) {
        return a.first < b.first || (a.first == b.first && a.second->getId() < b.second->getId());
    });
}

AreaDistances::Side* AreaDistances::sideOf(int side) { return side == 1 || side == 2 ? &mSides[side - 1] : nullptr; }

const AreaDistances::Side* AreaDistances::sideOf(int side) const {
    return side == 1 || side == 2 ? &mSides[side - 1] : nullptr;
}

AreaDistances::Group* AreaDistances::groupOf(int side, int group) {
    Side* entry = sideOf(side);
    if (!entry || group < 0 || group >= static_cast<int>(entry->groups.size()))
        return nullptr;
    return &entry->groups[static_cast<std::size_t>(group)];
}

const AreaDistances::Group* AreaDistances::groupOf(int side, int group) const {
    return const_cast<AreaDistances*>(this)->groupOf(side, group);
}

void AreaDistances::validate(AIStrategicArea& area, int side) {
    Side* entry = sideOf(side);
    // Nothing marks a side done: its merged list is rebuilt at every call, its groups only while due.
    if (!entry || !entry->dirty)
        return;
    entry->unitDistances.clear();
    for (int group = 0; group < getNumberOfGroups(); ++group) {
        validate(area, side, group);
        insertUnitDistances(side, group);
    }
}

void AreaDistances::validate(AIStrategicArea& area, int side, int group) {
    Group* entry = groupOf(side, group);
    if (!entry || !entry->dirty)
        return;
    entry->dirty = false;
    // Old entries must go: search would take leftover distances as known costs and append to the
    // old list.
    entry->distances.clear();
    entry->paths.clear();
    entry->distanceMap.clear();
    search(area, side, entry->distances, entry->paths, entry->distanceMap, bitOf(group));
}

void AreaDistances::insertUnitDistances(int side, int group) {
    Side* entry = sideOf(side);
    const Group* from = groupOf(side, group);
    if (!entry || !from)
        return;
    UnitDistances& merged = entry->unitDistances;
    auto at = merged.begin();
    // Both lists ascend by distance, so at only moves forward. If group 0 has X at 10 and Y at 20,
    // and group 1 has X at 10 and Y at 25, the result is X at 10 with mask 3, Y at 20 with mask 1
    // and Y at 25 with mask 2.
    for (const auto& [distance, object] : from->distances) {
        while (at != merged.end() && at->distance < distance)
            ++at;
        // Among the entries at exactly this distance only the same object takes the group's bit: another
        // object's entry would send the group's bots along a path it does not have.
        auto equal = at;
        while (equal != merged.end() && equal->distance == distance && equal->object != object)
            ++equal;
        if (equal != merged.end() && equal->distance == distance)
            equal->vehicleGroups |= bitOf(group);
        else
            merged.insert(equal, {bitOf(group), object, distance});
    }
}

void AreaDistances::setAsDirty(int side) {
    Side* entry = sideOf(side);
    if (!entry)
        return;
    // The groups are marked too; with the side's flag alone, validate would merge the old
    // distances again.
    entry->dirty = true;
    for (Group& group : entry->groups)
        group.dirty = true;
}

bool AreaDistances::isDirty(int side) const {
    const Side* entry = sideOf(side);
    return entry && entry->dirty;
}

bool AreaDistances::isDirtyGroup(int side, int group) const {
    const Group* entry = groupOf(side, group);
    return entry && entry->dirty;
}

const UnitDistances& AreaDistances::getUnitDistances(int side) const {
    const Side* entry = sideOf(side);
    return entry ? entry->unitDistances : areadistances::kNoUnitDistances;
}

const ObjectDistances& AreaDistances::getGroupDistances(int side, int group) const {
    const Group* entry = groupOf(side, group);
    return entry ? entry->distances : areadistances::kNoDistances;
}

// An object that was not reached, or a side or group out of range, gives the shared empty path; a
// found path runs from the area itself to the object, both included.
const ObjectPath& AreaDistances::getPath(int side, int group, AIStrategicObject* object) const {
    const Group* entry = groupOf(side, group);
    if (!entry)
        return areadistances::kNoPath;
    const auto found = entry->paths.find(object);
    return found == entry->paths.end() ? areadistances::kNoPath : found->second;
}

}  // namespace quor::gw::ai::strategic
