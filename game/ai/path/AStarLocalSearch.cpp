/*
 * Sets up a local search in its modes, hands out its start and goal nodes, and supplies the
 * distance estimate and the goal test. The normal and strategic inits fill the common members
 * through setCommon, which marks both levels as not looked up with -1. getStartNode and
 * getGoalNode then find the levels and move mStart and mGoal to block centres. getGoalNode has to
 * run before the estimate and the block test in isGoal, which read the height bits in mGoal.y and
 * the origin in mGoalBlock.
 */
#include "game/ai/path/AStarLocalSearch.h"

#include "core/Debug.h"
#include "game/ai/path/CellMap.h"
#include "game/ai/path/LocalMap.h"
#include "game/ai/path/SearchNode.h"
#include "game/ai/path/StrategicMap.h"
#include "game/ai/path/Vehicle.h"
#include "geom/api/ITerrain.h"

#include <bit>
#include <climits>
#include <cmath>
#include <new>

namespace quor::gw::ai {

namespace {

float heightAt(int x, int z) {
    return quor::tal2::geom::terrainBase ? quor::tal2::geom::terrainBase->getHeight(float(x), float(z)) : 0.0f;
}

}  // namespace

// The copy points at the same vehicle; null comes back when the allocation fails.
AStarType* AStarLocalSearch::clone() const {
    AStarLocalSearch* copy = new (std::nothrow) AStarLocalSearch(*this);
    if (!copy)
        quor::tal2::debugError() << "AI::Allocation failed";
    return copy;
}

void AStarLocalSearch::setCommon(Vehicle* vehicle, const MapPos& start, const MapPos& goal, float radius) {
    mVehicle = vehicle;
    mGoalRadius = MapPos::toCell(std::floor(radius));
    mDiagonalGoalRadius = MapPos::toCell(std::floor(1.41421f * radius));
    mFurtherLimit = 1024;
    const int spread = vehicle ? vehicle->getMaxSearchLevel() - vehicle->getMinSearchLevel() : 0;
    // A side of the largest block borders at most 2^spread of the smallest, and there are four
    // sides: with levels 0 to 3 that is 4 << 3 = 32. Spreads outside 0 to 23 take the buffer count
    // instead.
    mMaxNeighbours = spread >= 0 && spread < 24 ? 4 << spread : kNeighbourBuffers;
    mMaxIterations = 16382;
    mStart = start;
    mGoal = goal;
    // Kept apart because getGoalNode moves mGoal to its block's centre, while a path should end on
    // the cell asked for.
    mExactGoal = goal;
    mStartLevel = mGoalLevel = -1;
    mBoxFlag = false;
}

void AStarLocalSearch::initNormal(Vehicle* vehicle, const MapPos& start, const MapPos& goal, float radius,
    float spare) {
    setCommon(vehicle, start, goal, radius);
    mMode = Normal;
    mSpare = MapPos::toCell(5.0f * spare);
}

void AStarLocalSearch::initStrategic(Vehicle* vehicle, const MapPos& start, const MapPos& goal, const MapPos& boxMin,
    const MapPos& boxMax) {
    setCommon(vehicle, start, goal, 0.0f);
    mMode = Strategic;
    // Replaces the zero radii from setCommon. With both at 2, offsets (2, 0) and (1, 1) from the
    // goal are accepted and (2, 1) is not.
    mGoalRadius = 2;
    mDiagonalGoalRadius = 2;
    mBoxMin = boxMin;
    mBoxMax = boxMax;
    mBoxFlag = true;
    StrategicMap* strategic = vehicle ? vehicle->getStrategicMap() : nullptr;
    mStrategicCellNumber = strategic ? strategic->getStrategicCellInfoNo(goal) : -1;
}

// An invalid position, or a level without a map, counts as closed; validity is checked before the
// pixel is read.
bool AStarLocalSearch::openAt(const Vehicle* vehicle, int level, const MapPos& position) {
    if (!position.isValid() || !vehicle || !vehicle->getLocalMap())
        return false;
    const CellMap* map = vehicle->getLocalMap()->getLevelMap(level);
    return map && map->getPixel(position) == 0;
}

int AStarLocalSearch::getLevel(Vehicle* vehicle, MapPos& position) {
    if (!vehicle)
        return -1;
    for (int level = vehicle->getMaxSearchLevel(); level >= vehicle->getMinSearchLevel(); --level) {
        if (!openAt(vehicle, level, position))
            continue;
        position.set(blockCentre(position.x, level), 0, blockCentre(position.z, level));
        return level;
    }
    return -1;
}

// Here y becomes a cell count, unlike the float bits that getStartNode and getGoalNode store in y.
void AStarLocalSearch::setHeightOfExtPos(Vehicle* vehicle, MapPos& position, bool) {
    const quor::tal2::geom::ITerrain* terrain =
        vehicle && vehicle->getLocalMap() ? vehicle->getLocalMap()->getTerrain() : nullptr;
    const float height =
        terrain ? terrain->getHeight(float(position.x) * MapPos::mScaleX, float(position.z) * MapPos::mScaleZ) : 0.0f;
    position.y = MapPos::toCell(height * MapPos::mInvScaleY);
}

void AStarLocalSearch::getStartNode(SearchNode& node) {
    if (mStartLevel == -1)
        mStartLevel = getLevel(mVehicle, mStart);
    node.tag = mStartLevel;
    // Stored after getLevel, which sets y to 0 when it moves the position.
    mStart.y = std::bit_cast<std::int32_t>(heightAt(mStart.x, mStart.z));
    node.position = mStart;
}

void AStarLocalSearch::getGoalNode(SearchNode& node) {
    if (mGoalLevel == -1) {
        mGoalLevel = getLevel(mVehicle, mGoal);
        // A goal on closed ground still gets a level, so that mGoalBlock can be formed; mGoal then
        // keeps its own x and z.
        if (mGoalLevel == -1)
            mGoalLevel = mVehicle ? mVehicle->getMinSearchLevel() : 0;
    }
    mGoalBlock.set(blockOrigin(mGoal.x, mGoalLevel), 0, blockOrigin(mGoal.z, mGoalLevel));
    node.tag = mGoalLevel;
    mGoal.y = std::bit_cast<std::int32_t>(heightAt(mGoal.x, mGoal.z));
    node.position = mGoal;
}

// Both y values must hold float bits. Height weighs 3 as in the step cost: a height difference of
// 2 with offsets 10 and 4 gives 6 + 14 = 20.
int AStarLocalSearch::distanceEstimateToGoal(const MapPos& position) const {
    const float dh = std::round(std::fabs(std::bit_cast<float>(mGoal.y) - std::bit_cast<float>(position.y)));
    const float dx = std::fabs(float(mGoal.x) - float(position.x)), dz = std::fabs(float(mGoal.z) - float(position.z));
    return MapPos::toCell(3.0f * dh + dx + dz);
}

bool AStarLocalSearch::isGoal(SearchNode& node) const {
    switch (mMode) {
    case Normal:
    case Restricted:
    case Strategic: {
        const int tag = node.tag;
        if (tag > 0 && tag < 31 && blockOrigin(node.position.x, tag) == mGoalBlock.x &&
            blockOrigin(node.position.z, tag) == mGoalBlock.z) {
            node.position = mExactGoal;
            return true;
        }
        const long long dx = std::llabs((long long)node.position.x - mExactGoal.x);
        const long long dz = std::llabs((long long)node.position.z - mExactGoal.z);
        return dx <= mGoalRadius && dz <= mGoalRadius && dx + dz <= mDiagonalGoalRadius;
    }
    case SearchBox:
        return node.position.isInsideXZ(mBoxMin, mBoxMax);
    default:
        return true;
    }
}

}  // namespace quor::gw::ai
