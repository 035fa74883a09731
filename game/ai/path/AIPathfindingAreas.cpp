// The strategic side of the queries: which area a position belongs to, the areas' representatives, and the
// nearest representative of a position a vehicle cannot stand on.
#include "game/ai/path/AIPathfinding.h"

#include "core/Random.h"

#include <algorithm>
#include <cstdlib>

namespace quor::gw::ai {

namespace {

// A cell is 64 positions wide, so 63 and 64 fall in cells 0 and 1.
bool sameCell(const MapPos& a, const MapPos& b) { return (a.x >> 6) == (b.x >> 6) && (a.z >> 6) == (b.z >> 6); }

}  // namespace

// The y of a and b carries an area slot here, not a height: both must name the same slot, and the
// cell must have that slot in use. Without a strategic map the answer is false.
bool AIPathfinding::isInSameStrategicArea(int vehicle, const MapPos& a, const MapPos& b) {
    const StrategicMap* map = strategicOf(vehicle);
    return map && sameCell(a, b) && map->cellAt(a).has(a.y) && a.y == b.y;
}

unsigned int AIPathfinding::areaInStrategicRegionCount(unsigned int vehicle, const MapPos& position, bool* flag) {
    const StrategicMap* map = strategicOf(int(vehicle));
    return map ? map->getStrategicCellInfoCount(position, flag) : 0u;
}

// Scans upwards from the asked slot and returns the first one in use. With area 1 in a cell that
// uses slots 0 and 3, slots 1 and 2 fail and 3 comes back; slot 0 is not tried. When nothing is
// found, or area is already past 3, the argument comes back unchanged, so the result alone does
// not prove that the slot exists.
unsigned int AIPathfinding::getAreaId(unsigned int vehicle, unsigned int area, const MapPos& position) {
    const StrategicMap* map = strategicOf(int(vehicle));
    if (!map)
        return area;
    const StrategicCell& cell = map->cellAt(position);
    for (unsigned int k = area; k < area + 4 && k < 4; ++k)
        if (cell.has(int(k)))
            return k;
    return area;
}

// The mask keeps the slot in 0 to 3, so area 5 reads slot 1. Without a map the position comes back
// as it was.
MapPos AIPathfinding::getStrategicPosition(unsigned int vehicle, const MapPos& position, unsigned int area) {
    const StrategicMap* map = strategicOf(int(vehicle));
    return map ? map->getPosition(position, int(area & 3u)) : position;
}

bool AIPathfinding::getStrategicPosition(int vehicle, const MapPos& position, MapPos& strategic) {
    const StrategicMap* map = strategicOf(vehicle);
    // The map test comes first, so a null map gives -1 and is not dereferenced. On a false return
    // the output keeps its old value.
    const int area = map && position.isValid() ? map->getStrategicCellInfoNo(position) : -1;
    if (area < 0)
        return false;
    strategic = map->getPosition(position, area);
    return true;
}

bool AIPathfinding::getEncodedMapPos(int vehicle, const MapPos& position, MapPos& encoded) {
    const StrategicMap* map = strategicOf(vehicle);
    const int area = map && position.isValid() ? map->getStrategicCellInfoNo(position) : -1;
    if (area < 0)
        return false;
    // The slot replaces y while x and z stay exact; getStrategicPositionFromEncMapPos reads the
    // slot back out of y.
    encoded.set(position.x, area, position.z);
    return true;
}

bool AIPathfinding::checkStrategicPositionForAll(const MapPos& position) {
    if (!position.isValid())
        return false;
    // One vehicle type without an area here decides the answer. Types without a search type are
    // skipped, so a list holding none with one gives true.
    for (const auto& vehicle : maps.vehicles())
        if (vehicle->searchType && vehicle->searchType->strategicMap->getStrategicCellInfoNo(position) == -1)
            return false;
    return true;
}

void AIPathfinding::getStrategicPositionFromEncMapPos(int vehicle, const MapPos& encoded, MapPos& position) {
    if (const StrategicMap* map = strategicOf(vehicle))
        position = map->getPosition(encoded, encoded.y & 3);
}

bool AIPathfinding::getStrategicPositionsWithInRadius(int vehicle, const MapPos& position, float radius,
    std::vector<MapPos>& positions) {
    StrategicMap* map = strategicOf(vehicle);
    if (!map || !position.isValid())
        return false;
    // True means that the query was valid, not that something was found: a radius of zero or less
    // leaves the list as it was and still succeeds.
    if (radius > 0.0f)
        map->getStrategicPositionWithInRadius(position, positions, radius);
    return true;
}

// Picks the cell by inCell but measures from position, which may lie in another cell. Distance is
// the sum of the x and z differences: from (10, 10), a representative at (20, 10) counts 10 and
// one at (10, 16) counts 6, so the second wins. On a tie the lower slot stays.
bool AIPathfinding::nearestInCell(StrategicMap& map, const MapPos& inCell, const MapPos& position, MapPos& out) const {
    const StrategicCell& cell = map.cellAt(inCell);
    int best = -1, bestDistance = 0;
    for (int slot = 0; slot < 4; ++slot) {
        if (!cell.has(slot))
            continue;
        const MapPos r = map.getPosition(inCell, slot);
        const int distance = std::abs(r.z - position.z) + std::abs(r.x - position.x);
        if (best < 0 || distance < bestDistance) {
            best = slot;
            bestDistance = distance;
        }
    }
    if (best < 0)
        return false;
    out = map.getPosition(inCell, best);
    return true;
}

// Tries the cheapest answer first: the position itself, then the area it lies in, then the nearest
// representative of its own cell, then the cells around it. On false the output is untouched.
bool AIPathfinding::getNearStrategicPosition(int vehicle, const MapPos& position, MapPos& strategic) {
    StrategicMap* map = strategicOf(vehicle);
    if (!map)
        return false;
    if (isValidPosition(vehicle, position)) {
        strategic = position;
        return true;
    }
    // While no map size is set, the strategic map's extent stands in, so that the clamp has a
    // usable upper bound. With a size of 512, x = 600 becomes 511, which is in cell 7.
    const int sizeX = MapPos::getSizeX() > 0 ? MapPos::getSizeX() : map->getNX() * StrategicMap::kCellSide;
    const int sizeZ = MapPos::getSizeZ() > 0 ? MapPos::getSizeZ() : map->getNZ() * StrategicMap::kCellSide;
    const MapPos p(std::clamp(position.x, 0, sizeX - 1), position.y, std::clamp(position.z, 0, sizeZ - 1));
    if (map->cellAt(p).count() > 0) {
        const int area = map->getStrategicCellInfoNo(p);
        if (area != -1) {
            strategic = map->getPosition(p, area);
            return true;
        }
        // The cell has areas but the position lies in none of them, so distance decides.
        return nearestInCell(*map, p, p, strategic);
    }
    // Rings of cells around the position's cell, until one holds a cell with areas.
    const int cx = p.x >> 6, cz = p.z >> 6;
    // The four edges of a box of cells. Each round moves an edge out by one cell unless it is at
    // the map's border, where it stays. Cells on such an edge are looked at again, which costs
    // time but finds nothing new, because an earlier hit would have returned.
    int left = cx, right = cx, top = cz, bottom = cz;
    for (;;) {
        bool exhausted[4] = {false, false, false, false};
        if (left - 1 >= 0)
            --left;
        else
            exhausted[0] = true;
        if (top - 1 >= 0)
            --top;
        else
            exhausted[1] = true;
        if (right + 1 < map->getNX())
            ++right;
        else
            exhausted[2] = true;
        if (bottom + 1 < map->getNZ())
            ++bottom;
        else
            exhausted[3] = true;
        // No edge could move, so the box already covers the map and no cell has areas.
        if (exhausted[0] && exhausted[1] && exhausted[2] && exhausted[3])
            return false;
        std::vector<std::pair<int, int>> candidates;
        auto consider = [&](int x, int z) {
            const StrategicCell* c = map->cell(x, z);
            if (c && c->count() > 0)
                candidates.emplace_back(x, z);
        };
        for (int z = top; z <= bottom; ++z) {
            consider(left, z);
            consider(right, z);
        }
        // The corners belong to the columns above, so the rows leave them out.
        for (int x = left + 1; x < right; ++x) {
            consider(x, top);
            consider(x, bottom);
        }
        if (candidates.empty())
            continue;
        const int count = int(candidates.size());
        // A random cell of the ring is taken, not the closest one. With 3 candidates, 0.7 gives
        // 2.1 and so index 2; the minimum keeps the index in range should the product reach the
        // count.
        const int pick = std::min(int(quor::tal2::Rand.getUniform() * float(count)), count - 1);
        // Shifting back gives the cell's lowest corner, 5 becoming 320, which is enough to look
        // the cell up. The distance is still measured from p.
        const MapPos inCell(candidates[std::size_t(pick)].first << 6, 0, candidates[std::size_t(pick)].second << 6);
        return nearestInCell(*map, inCell, p, strategic);
    }
}

}  // namespace quor::gw::ai
