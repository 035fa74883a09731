// The neighbours of a local-search node: in each of the four directions a coarser block the node's block
// borders, else the block of its own level, else the finer blocks along its edge, each with the cost of the
// step onto it.
#include "game/ai/path/AStarLocalSearch.h"
#include "game/ai/path/CellMap.h"
#include "game/ai/path/LocalMap.h"
#include "game/ai/path/SearchNode.h"
#include "game/ai/path/Vehicle.h"
#include "geom/api/ITerrain.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

namespace quor::gw::ai {

// The write cursor of one expansion, shared by finer and addNeighbour: out and costs run in
// parallel, and count is the next free slot in both.
struct AStarLocalSearch::Expansion {
    SearchNode** out;
    float* costs;
    int count;
    int capacity;
    float height;  // of the node being expanded
};

bool AStarLocalSearch::restrictedAt(int x, int z) const {
    for (const Restriction& restriction : mRestrictions)
        if (restriction.contains(x, z))
            return true;
    return false;
}

// Tests the block by the one position given. restricted comes back true only when that position is
// open and inside the box but lies in a restriction, which lets the caller tell it from closed
// ground.
bool AStarLocalSearch::usable(int level, const MapPos& position, bool& restricted) const {
    restricted = false;
    if (!openAt(mVehicle, level, position) || (mBoxFlag && !position.isInsideXZ(mBoxMin, mBoxMax)))
        return false;
    if (mMode == Restricted && restrictedAt(position.x, position.z)) {
        restricted = true;
        return false;
    }
    return true;
}

void AStarLocalSearch::addNeighbour(Expansion& expansion, const MapPos& position, int level) const {
    // The engine's buffers end here, whatever the levels would give.
    if (expansion.count >= expansion.capacity)
        return;
    quor::tal2::Vec3 normal(0.0f, 1.0f, 0.0f);
    const float height =
        quor::tal2::geom::terrainBase
            ? quor::tal2::geom::terrainBase->getHeightAndNormal(float(position.x), float(position.z), normal)
            : 0.0f;
    SearchNode& node = *expansion.out[expansion.count];
    node.position.set(position.x, std::bit_cast<std::int32_t>(height), position.z);
    const float tilt = 1.0f - std::fabs(normal.y);
    // Slope and height change are priced on top of the block's side. With a level cost of 0, a
    // level-2 step is 64 on flat ground; normal.y 0.5 and a height change of 2 add 16 * (1.75 + 6)
    // = 124, giving 188.
    const float cost = std::round(16.0f * (7.0f * tilt * tilt + 3.0f * std::fabs(expansion.height - height))) +
                       16.0f * float((1u << level) + mVehicle->getLevelCost(level));
    // The estimate reads the height bits in node.position.y, so the position is set first. The
    // factor 16 matches the scale of the costs, and 64 bits hold the product until it is clamped.
    const long long h = 16ll * distanceEstimateToGoal(node.position);
    node.h = static_cast<int>(std::clamp<long long>(h, INT_MIN, INT_MAX));
    node.tag = level;
    expansion.costs[expansion.count++] = cost;
}

// The origin is that of a block inside the expanded node, on the edge facing the step; the
// candidate lies one side further on. An unusable candidate is split: both halves of the edge are
// tried one level down, so a gap in a partly closed edge is still found.
void AStarLocalSearch::finer(Expansion& expansion, int originX, int originZ, int level, int dx, int dz) const {
    const int side = 1 << level;
    const MapPos next(originX + blockHalf(level) + dx * side, 0, originZ + blockHalf(level) + dz * side);
    bool restricted = false;
    if (usable(level, next, restricted)) {
        addNeighbour(expansion, next, level);
        return;
    }
    if (level == mVehicle->getMinSearchLevel())
        return;
    const int half = 1 << (level - 1);
    const int stepX = dx > 0 ? half : 0, stepZ = dz > 0 ? half : 0;
    for (int along : {0, half})
        finer(expansion, originX + (dx ? stepX : along), originZ + (dz ? stepZ : along), level - 1, dx, dz);
}

int AStarLocalSearch::newPositionsAndCosts(const SearchNode& node, SearchNode** out, float* costs) const {
    // Both levels stay -1 until getStartNode and getGoalNode have looked them up, so those calls
    // come first. A search box gets no neighbours, as it only asks about its start node.
    if (!mVehicle || mStartLevel < 0 || (mGoalLevel < 0 && mMode != Strategic) || mMode == SearchBox)
        return 0;
    Expansion expansion{out, costs, 0, std::min(mMaxNeighbours, int(kNeighbourBuffers)),
        std::bit_cast<float>(node.position.y)};
    const int level = node.tag, x = node.position.x, z = node.position.z;
    if (level < 0 || level > 30)
        return 0;
    const int top = mVehicle->getMaxSearchLevel();
    constexpr int kDirections[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    for (const auto& [dx, dz] : kDirections) {
        const int before = expansion.count;
        bool restricted = false;
        // A coarser block the node's block borders on the side of the step.
        for (int coarse = top; coarse > level && !restricted; --coarse) {
            const int side = 1 << coarse, own = 1 << level;
            // The node's block must touch the coarse block's side facing the step. For a level-0
            // node at x 7 stepping +x with coarse 2, the coarse block starts at 4 and edgeX is 4 +
            // 4 - 1 = 7, so the block centred on x 10 is tried; from x 6 it is not.
            const int edgeX = dx > 0 ? blockOrigin(x, coarse) + side - own : blockOrigin(x, coarse);
            const int edgeZ = dz > 0 ? blockOrigin(z, coarse) + side - own : blockOrigin(z, coarse);
            if ((dx && blockOrigin(x, level) != edgeX) || (dz && blockOrigin(z, level) != edgeZ))
                continue;
            const MapPos next(blockOrigin(x, coarse) + blockHalf(coarse) + dx * side, 0,
                blockOrigin(z, coarse) + blockHalf(coarse) + dz * side);
            // A refusal by a restriction ends the loop through restricted, and the node's own
            // level comes next.
            if (usable(coarse, next, restricted)) {
                addNeighbour(expansion, next, coarse);
                break;
            }
        }
        if (expansion.count > before)
            continue;
        // The block of the node's own level.
        const MapPos same = level > 0 ? MapPos(blockOrigin(x, level) + blockHalf(level) + dx * (1 << level), 0,
                                            blockOrigin(z, level) + blockHalf(level) + dz * (1 << level))
                                      : MapPos(x + dx, 0, z + dz);
        if (usable(level, same, restricted)) {
            addNeighbour(expansion, same, level);
            continue;
        }
        // The finer blocks along the edge, the lower one along it first.
        if (level == mVehicle->getMinSearchLevel())
            continue;
        const int half = 1 << (level - 1);
        const int stepX = dx > 0 ? half : 0, stepZ = dz > 0 ? half : 0;
        // For a level-2 node with origin (0, 0) stepping +x, the edge blocks start at (2, 0) and
        // (2, 2), and the level-1 candidates beyond them are centred on (5, 1) and (5, 3).
        for (int along : {0, half})
            finer(expansion, blockOrigin(x, level) + (dx ? stepX : along), blockOrigin(z, level) + (dz ? stepZ : along),
                level - 1, dx, dz);
    }
    return expansion.count;
}

}  // namespace quor::gw::ai
