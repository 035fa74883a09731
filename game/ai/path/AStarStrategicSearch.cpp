/*
 * Searches the vehicle's strategic map, where a node is a map cell (x >> 6, z >> 6) plus an index
 * from 0 to 3 carried in position.y and repeated in the tag; y is no height here. init has to run
 * first, as it asks the map for the start and goal positions and sets the box and limits. Each
 * expansion tries 16 directions through newPositionAndCost, which checks the connection bits and
 * the box. Steps and estimates are both plain |dx| + |dz| distances, so they share one scale.
 */
#include "game/ai/path/AStarStrategicSearch.h"

#include "core/Debug.h"
#include "game/ai/path/SearchNode.h"
#include "game/ai/path/StrategicMap.h"
#include "game/ai/path/Vehicle.h"

#include <cmath>
#include <cstdlib>
#include <new>

namespace quor::gw::ai {

namespace {

int manhattan(const MapPos& a, const MapPos& b) { return std::abs(a.z - b.z) + std::abs(a.x - b.x); }

}  // namespace

void AStarStrategicSearch::init(Vehicle* vehicle, const MapPos& start, const MapPos& goal, float radius,
    const MapPos& boxMin, const MapPos& boxMax) {
    mVehicle = vehicle;
    const StrategicMap* map = vehicle ? vehicle->getStrategicMap() : nullptr;
    mStart = map ? map->getPosition(start, start.y) : start;
    mGoal = map ? map->getPosition(goal, goal.y) : goal;
    mMaxNeighbours = 32;
    mMaxIterations = 16892;
    // The caller's radius counts five times, with the fraction dropped: 1.5 gives 7.5 and then 7.
    mGoalRadius = MapPos::toCell(std::trunc(5.0f * radius));
    mBoxMin = boxMin;
    mBoxMax = boxMax;
}

AStarType* AStarStrategicSearch::clone() const {
    AStarStrategicSearch* copy = new (std::nothrow) AStarStrategicSearch(*this);
    if (!copy)
        quor::tal2::debugError() << "AI::Allocation failed";
    return copy;
}

void AStarStrategicSearch::getStartNode(SearchNode& node) {
    node.position = mStart;
    node.tag = mStart.y;
}

void AStarStrategicSearch::getGoalNode(SearchNode& node) {
    node.position = mGoal;
    node.tag = mGoal.y;
}

int AStarStrategicSearch::distanceEstimateToGoal(const MapPos& position) const { return manhattan(position, mGoal); }

bool AStarStrategicSearch::isGoal(SearchNode& node) const {
    const StrategicMap* map = mVehicle ? mVehicle->getStrategicMap() : nullptr;
    const MapPos& p = node.position;
    // Being in the goal's cell is not enough: the index must be the goal's too, and the node must
    // lie within the goal radius.
    return map && (p.x >> 6) == (mGoal.x >> 6) && (p.z >> 6) == (mGoal.z >> 6) && map->cellAt(p).has(p.y) &&
           p.y == mGoal.y && manhattan(p, mGoal) <= mGoalRadius;
}

// direction packs the side in its upper two bits (0 +z, 1 +x, 2 -z, 3 -x) and the index in the
// neighbouring cell in its lower two: 6 is a step +x to index 2. to and heuristic are meaningful
// only when the result is not mBlockedCost.
int AStarStrategicSearch::newPositionAndCost(const MapPos& from, int direction, MapPos& to, int& heuristic) const {
    const StrategicMap* map = mVehicle ? mVehicle->getStrategicMap() : nullptr;
    if (!map)
        return mBlockedCost;
    const int b = direction & 3, a = from.y;
    const int cx = from.x >> 6, cz = from.z >> 6;
    const StrategicCell* here = map->cell(cx, cz);
    const StrategicCell* there = nullptr;
    bool passable = false;
    // The index becomes part of a shift count below, so it is checked first.
    if (a < 0 || a > 3 || !here)
        return mBlockedCost;
    switch (direction >> 2) {
    case 0:
        there = map->cell(cx, cz + 1);
        // A cell's word holds the links towards +z in bits 0 to 15 and towards +x in bits 16 to
        // 31. From index 1 to index 2 the bit is 6 for +z and 22 for +x.
        passable = there && ((here->connections >> (4 * a + b)) & 1u);
        break;
    case 1:
        there = map->cell(cx + 1, cz);
        passable = there && ((here->connections >> (16 + 4 * a + b)) & 1u);
        break;
    case 2:
        there = map->cell(cx, cz - 1);
        // Links towards -z and -x are read from the neighbour's word, seen from its side, so the
        // indices swap: from index 1 to index 2 the bit is 4 * 2 + 1 = 9, or 25 for -x.
        passable = there && there->has(b) && ((there->connections >> (4 * b + a)) & 1u);
        break;
    case 3:
        there = map->cell(cx - 1, cz);
        passable = there && there->has(b) && ((there->connections >> (16 + 4 * b + a)) & 1u);
        break;
    default:
        quor::tal2::debugError() << "AStarStrategicSearch::newPositionAndCost switch default";
        return mBlockedCost;
    }
    if (!passable)
        return mBlockedCost;
    const int dx = (direction >> 2) == 1   ? StrategicMap::kCellSide
                   : (direction >> 2) == 3 ? -StrategicMap::kCellSide
                                           : 0;
    const int dz = (direction >> 2) == 0   ? StrategicMap::kCellSide
                   : (direction >> 2) == 2 ? -StrategicMap::kCellSide
                                           : 0;
    // The map chooses the position for index b, so the box test and the cost use that position
    // rather than a fixed stride of one cell side.
    to = map->getPosition(MapPos(from.x + dx, 0, from.z + dz), b);
    if (!to.isInsideXZ(mBoxMin, mBoxMax))
        return mBlockedCost;
    heuristic = distanceEstimateToGoal(to);
    return manhattan(to, from);
}

int AStarStrategicSearch::newPositionsAndCosts(const SearchNode& node, SearchNode** out, float* costs) const {
    int kept = 0;
    for (int direction = 0; direction < 16 && kept < mMaxNeighbours; ++direction) {
        MapPos to{0, 0, 0};
        int heuristic = 0;
        const int cost = newPositionAndCost(node.position, direction, to, heuristic);
        // A blocked direction leaves its slot for the next one, so the results stay contiguous
        // from 0 to kept - 1.
        if (cost == mBlockedCost)
            continue;
        out[kept]->position = to;
        out[kept]->h = heuristic;
        out[kept]->tag = to.y;
        costs[kept] = float(cost);
        ++kept;
    }
    return kept;
}

}  // namespace quor::gw::ai
