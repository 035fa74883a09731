// Two extensions of the local search: restricted searches, which keep out of circles the caller names (and
// first move a start inside one to the nearest usable cell a straight line leaves them from), and search boxes,
// the largest rectangles of open blocks around a position.
#include "game/ai/path/AStarLocalSearch.h"
#include "game/ai/path/CellMap.h"
#include "game/ai/path/Vehicle.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace quor::gw::ai {

namespace {

using quor::tal2::Vec2;

// Whether the straight way from the start to the candidate crosses the circle; from a start inside it the
// way may leave through the nearer side.
bool crossesCircle(const Vec2& fromCentre, float radius, const Vec2& way) {
    const float length = way.getMagnitude();
    if (!(length > 0.0f))
        return false;
    const Vec2 unit = way * (1.0f / length);
    // The way's line meets the circle where t * t + q * t + |fromCentre|^2 - radius^2 = 0, t being
    // the distance from the start. For fromCentre (-5, 0), radius 3 and way (10, 0), q is -10 and
    // disc 36, so it enters at t0 = 2 and leaves at t1 = 8.
    const float q = 2.0f * (fromCentre.x * unit.x + fromCentre.y * unit.y);
    const float disc = q * q - 4.0f * (fromCentre.getMagnitudeSqr() - radius * radius);
    if (!(disc > 0.0f))
        return false;
    const float root = std::sqrt(disc);
    const float t1 = (root - q) / 2.0f;
    if (!(t1 > 0.0f))
        return false;
    const float t0 = (-q - root) / 2.0f;
    // From inside, t0 is negative, and the way crosses only if it reaches an exit further off than
    // the one behind. From (2, 0) with radius 3, going +x gives t1 = 1, t0 = -5 and passes; going
    // -x gives 5 and -1 and crosses once the way is 5 long.
    return ((t0 >= 0.0f && length >= t0) || (t1 >= 0.0f && length >= t1)) && (t0 >= 0.0f || t1 > -t0);
}

}  // namespace

// start changes only when it lies in a restriction and a free cell is found; when none is found it
// stays and the result is still true. All restrictions are listed before the start is moved,
// because the candidate cells are tested against them.
bool AStarLocalSearch::initRestrictedNormal(Vehicle* vehicle, MapPos& start, const MapPos& goal,
    const Constraints& constraints, float radius, float spare) {
    setCommon(vehicle, start, goal, radius);
    mMode = Restricted;
    mSpare = MapPos::toCell(spare);
    mRestrictions.clear();
    bool startInside = false;
    for (const auto& [centre, r] : constraints) {
        const int cx = MapPos::toCell(centre.x + 0.5f), cz = MapPos::toCell(centre.y + 0.5f);
        // The goal is tested against the circle shrunk by the goal radius, since a goal just
        // inside the rim can be approached to within that radius from outside. For r 10 and radius
        // 3 the test uses 7 and 9 instead of 10 and 14.
        const float inner = r - radius;
        if (std::floor(inner) > 0.0f) {
            const Restriction goalRing{cx, cz, MapPos::toCell(std::floor(inner)),
                MapPos::toCell(std::floor(1.41421f * inner))};
            if (goalRing.contains(goal.x, goal.z))
                return false;
        }
        mRestrictions.push_back({cx, cz, MapPos::toCell(std::floor(r)), MapPos::toCell(std::floor(1.41421f * r))});
        startInside = startInside || mRestrictions.back().contains(mStart.x, mStart.z);
    }
    if (startInside && resolveStartPositionAgainstConstraints(constraints))
        start = mStart;
    return true;
}

// Widens a square around the start by one smallest block per ring, tests the cells along its
// edges, and moves mStart to the nearest survivor, by |dx| + |dz|, of the first ring that has one.
// It gives up after 100 rings.
bool AStarLocalSearch::resolveStartPositionAgainstConstraints(const Constraints& constraints) {
    const CellMap* map = mVehicle ? mVehicle->getMinLevelMap() : nullptr;
    if (!map)
        return false;
    const int o = 1 << mVehicle->getMinSearchLevel();
    const Vec2 start(float(mStart.x), float(mStart.z));
    int xMin = mStart.x & -o, xMax = xMin, zMin = mStart.z & -o, zMax = zMin;
    bool stuck[4] = {false, false, false, false};  // x min, x max, z min, z max
    std::vector<MapPos> candidates;
    const auto test = [&](int x, int z) {
        if (map->getPixel(MapPos(x, 0, z)) == 0 && !restrictedAt(x, z))
            candidates.emplace_back(x, 0, z);
    };
    for (int ring = 0; ring < 100 && !(stuck[0] && stuck[1] && stuck[2] && stuck[3]); ++ring) {
        // A side that would leave the grid is frozen and its edge no longer tested, while the
        // other sides go on.
        if (xMin - o < 0)
            stuck[0] = true;
        else if (!stuck[0])
            xMin -= o;
        if (zMin - o < 0)
            stuck[2] = true;
        else if (!stuck[2])
            zMin -= o;
        if ((long long)xMax + o >= MapPos::mSizeX)
            stuck[1] = true;
        else if (!stuck[1])
            xMax += o;
        if ((long long)zMax + o >= MapPos::mSizeZ)
            stuck[3] = true;
        else if (!stuck[3])
            zMax += o;
        if (!stuck[0])
            for (int z = zMin; z <= zMax; z += o)
                test(xMin, z);
        if (!stuck[1])
            for (int z = zMin; z <= zMax; z += o)
                test(xMax, z);
        if (!stuck[2])
            for (int x = xMin; x <= xMax; x += o)
                test(x, zMin);
        if (!stuck[3])
            for (int x = xMin; x <= xMax; x += o)
                test(x, zMax);
        // The way is checked against the exact circles, where restrictedAt used the octagons. The
        // next ring runs only when nothing is left here, so candidates holds one ring at a time.
        std::erase_if(candidates, [&](const MapPos& candidate) {
            const Vec2 way(float(candidate.x) - start.x, float(candidate.z) - start.y);
            for (const auto& [centre, r] : constraints)
                if (crossesCircle(Vec2(start.x - centre.x, start.y - centre.y), r, way))
                    return true;
            return false;
        });
        if (candidates.empty())
            continue;
        const MapPos* best = nullptr;
        long long bestDistance = LLONG_MAX;
        for (const MapPos& candidate : candidates) {
            const long long distance =
                std::llabs((long long)candidate.x - mStart.x) + std::llabs((long long)candidate.z - mStart.z);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = &candidate;
            }
        }
        mStart.set(best->x, 0, best->z);
        return true;
    }
    return false;
}

// Grows the block around the position by one row of blocks at a time, going round the four sides.
// The side that begins can change the shape, so each gets a run and the largest area wins. hi is
// exclusive: the next row starts at hi on one side and at lo - b on the other.
bool AStarLocalSearch::getSearchBox(Vehicle* vehicle, const MapPos& position, MapPos& min, MapPos& max) {
    MapPos centre = position;
    const int level = getLevel(vehicle, centre);
    if (level < 0)
        return false;
    const int b = 1 << level;
    const MapPos baseMin(centre.x & -b, 0, centre.z & -b), baseMax(baseMin.x + b, 0, baseMin.z + b);
    const auto sideOpen = [&](int fixed, int from, int to, bool alongX) {
        for (int v = from; v < to; v += b)
            if (!openAt(vehicle, level, alongX ? MapPos(v, 0, fixed) : MapPos(fixed, 0, v)))
                return false;
        return true;
    };
    MapPos bestMin = baseMin, bestMax = baseMax;
    long long bestArea = -1;
    for (int first = 0; first < 4; ++first) {
        MapPos lo = baseMin, hi = baseMax;
        bool closed[4] = {false, false, false, false};  // +z, +x, -z, -x
        // Sides already closed use up no attempt. On open ground 32 attempts add 8 rows to each
        // side, a box 17 blocks wide, or 19 after the final widening.
        int attempts = 0;
        for (int side = first; attempts < 32 && !(closed[0] && closed[1] && closed[2] && closed[3]);
             side = (side + 1) % 4) {
            if (closed[side])
                continue;
            ++attempts;
            bool open = false;
            switch (side) {
            case 0:
                open = sideOpen(hi.z, lo.x, hi.x, true);
                break;
            case 1:
                open = sideOpen(hi.x, lo.z, hi.z, false);
                break;
            case 2:
                open = sideOpen(lo.z - b, lo.x, hi.x, true);
                break;
            default:
                open = sideOpen(lo.x - b, lo.z, hi.z, false);
                break;
            }
            if (!open) {
                // A closed side can stay closed for the whole run: its row only gets longer as the
                // others grow, so the block that stopped it remains in it.
                closed[side] = true;
                continue;
            }
            (side == 0 ? hi.z : side == 1 ? hi.x : side == 2 ? lo.z : lo.x) += side < 2 ? b : -b;
        }
        const long long area = (long long)(hi.x - lo.x) * (long long)(hi.z - lo.z);
        if (area > bestArea) {
            bestArea = area;
            bestMin = lo;
            bestMax = hi;
        }
    }
    // The added rim is untested, so it can hold closed blocks or reach outside the grid.
    min.set(bestMin.x - b, 0, bestMin.z - b);
    max.set(bestMax.x + b, 0, bestMax.z + b);
    return true;
}

bool AStarLocalSearch::initSearchBox(Vehicle* vehicle, const MapPos& start, const MapPos& goal) {
    mVehicle = vehicle;
    mMode = SearchBox;
    mGoalRadius = mDiagonalGoalRadius = 0;
    mMaxNeighbours = 8;
    mMaxIterations = 8192;
    mStart = start;
    mGoal = goal;
    mStartLevel = mGoalLevel = -1;
    const bool found = getSearchBox(vehicle, goal, mSearchBoxMin, mSearchBoxMax);
    // The box is the goal's: only the goal may find it again, and only when it exists.
    mSearchBoxPosition = found ? goal : MapPos(-1, -1, -1);
    mBoxMin = mSearchBoxMin;
    mBoxMax = mSearchBoxMax;
    mBoxFlag = true;
    return found;
}

bool AStarLocalSearch::initSearchBox(Vehicle* vehicle, const MapPos& position) {
    // Which blocks are open depends on the vehicle's map, so the stored box is reused only for the
    // same vehicle.
    if (position == mSearchBoxPosition && vehicle == mVehicle)
        return true;
    return initSearchBox(vehicle, position, position);
}

}  // namespace quor::gw::ai
