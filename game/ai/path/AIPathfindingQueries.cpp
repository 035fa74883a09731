// Where a vehicle can stand and go: validity of positions, search boxes, traces along lines, and levels.
#include "game/ai/path/AIPathfinding.h"

#include "game/ai/path/Bresenham.h"

namespace quor::gw::ai {

namespace {

// The y of a world Vec2 is the map's z, and the cell's own y is set to 0.
MapPos cellOf(const quor::tal2::Vec2& world) {
    return MapPos(MapPos::toCell(world.x * MapPos::mInvScaleX), 0, MapPos::toCell(world.y * MapPos::mInvScaleZ));
}

// Scales a cell back to world units. The fraction that toCell dropped does not return, so a round
// trip through cellOf need not give the same point.
quor::tal2::Pos2 worldOf(const MapPos& cell) {
    return quor::tal2::Pos2(float(cell.x) * MapPos::mScaleX, float(cell.z) * MapPos::mScaleZ);
}

}  // namespace

bool AIPathfinding::isValidPosition(int vehicle, const MapPos& position) {
    return maps.isValidPosition(vehicle, position);
}

bool AIPathfinding::isValidPosition(int vehicle, const MapPos& position, unsigned int level) {
    return maps.isValidPosition(vehicle, position, level);
}

bool AIPathfinding::isValidPosition(int vehicle, const Vec2& position) {
    return isValidPosition(vehicle, cellOf(position));
}

bool AIPathfinding::isValidPosition(int vehicle, const Vec2& position, unsigned int level) {
    return isValidPosition(vehicle, cellOf(position), level);
}

bool AIPathfinding::areInSameBox(int vehicle, const Vec3& a, const Vec3& b) {
    return areInSameBox(vehicle, MapPos(a), MapPos(b));
}

// The box is set up from a alone and b is then tested against it. It lives in the vehicle type's
// shared localSearch, so no other set-up of that search may come between initSearchBox and
// getSearchBox.
bool AIPathfinding::areInSameBox(int vehicle, const MapPos& a, const MapPos& b) {
    VehicleMapInfo* type = typeOf(vehicle);
    if (!type || !a.isValid() || !b.isValid() || !isValidPosition(vehicle, a) || !isValidPosition(vehicle, b))
        return false;
    AStarLocalSearch& search = type->localMapInfo->localSearch;
    search.initSearchBox(type->vehicle.get(), a);
    MapPos low{0, 0, 0}, high{0, 0, 0};
    search.getSearchBox(low, high);
    // A position on the border counts as inside, and y plays no part.
    return low.x <= b.x && b.x <= high.x && low.z <= b.z && b.z <= high.z;
}

// One position is handled as a pair of equal ones.
bool AIPathfinding::getBox(int vehicle, const Pos2& position, Pos2& minimum, Pos2& maximum, Pos2& centre) {
    return getBox(vehicle, position, position, minimum, maximum, centre);
}

bool AIPathfinding::getBox(int vehicle, const Pos2& a, const Pos2& b, Pos2& minimum, Pos2& maximum, Pos2& centre) {
    const MapPos first = cellOf(a), second = cellOf(b);
    VehicleMapInfo* type = typeOf(vehicle);
    if (!type || !isValidPosition(vehicle, first) || !isValidPosition(vehicle, second)) {
        // On failure the three outputs collapse onto a, so a caller that ignores the result gets a
        // box of no size instead of stale values.
        minimum = maximum = centre = a;
        return false;
    }
    AStarLocalSearch& search = type->localMapInfo->localSearch;
    search.initSearchBox(type->vehicle.get(), first, second);
    MapPos low{0, 0, 0}, high{0, 0, 0};
    search.getSearchBox(low, high);
    minimum = worldOf(low);
    maximum = worldOf(high);
    // Halfway between the corners: 10 and 30 give 10 + 20 * 0.5 = 20.
    centre = Pos2(minimum.x + (maximum.x - minimum.x) * 0.5f, minimum.y + (maximum.y - minimum.y) * 0.5f);
    return true;
}

void AIPathfinding::getSearchBox(int vehicle, const MapPos& position, MapPos& upper, MapPos& lower) {
    VehicleMapInfo* type = typeOf(vehicle);
    // This exit leaves both outputs untouched, whereas a valid position where the vehicle cannot
    // stand gives a box of that single position. Callers should therefore set the outputs
    // beforehand.
    if (!type || !position.isValid())
        return;
    if (!isValidPosition(vehicle, position)) {
        upper = lower = position;
        return;
    }
    AStarLocalSearch& search = type->localMapInfo->localSearch;
    search.initSearchBox(type->vehicle.get(), position, position);
    // The search hands out the lower corner first, the reverse of this method's own parameter
    // order.
    search.getSearchBox(lower, upper);
}

int AIPathfinding::getLevel(int vehicle, const Pos3& position) {
    // The other overload takes its position by reference, so a local cell is passed and the
    // caller's position cannot change.
    MapPos cell(Vec3(position.x, position.y, position.z));
    return getLevel(vehicle, cell);
}

int AIPathfinding::getLevel(int vehicle, MapPos& position) {
    Vehicle* v = vehicleOf(vehicle);
    // An unknown vehicle gives -1.
    return v ? AStarLocalSearch::getLevel(v, position) : -1;
}

// --- traces ---

namespace {

// Plots a line's cells while they keep (or, looking for one, until they find) the wanted validity.
struct TracePlot {
    AIPathfinding* service;
    int vehicle;
    unsigned int level;
    // False walks over valid cells and stops at the first invalid one; true walks over invalid
    // cells and stops at the first valid one.
    bool stopOnValid;
    bool found = false;
    // The last valid cell met, in whole cell coordinates. It starts with the caller's value and
    // keeps it when no valid cell comes up.
    quor::tal2::Pos2 last;
    bool plot(int x, int z) {
        const MapPos cell(x, 0, z);
        const bool valid = service->isValidPosition(vehicle, cell, level);
        // Returning true asks for the next cell. With stopOnValid false and cells valid, valid,
        // invalid, the first two are stored in last and the third sets found and ends the walk, so
        // last stays on the second.
        if (valid != stopOnValid) {
            if (valid)
                last = quor::tal2::Pos2(float(x), float(z));
            return true;
        }
        found = true;
        if (valid)
            last = quor::tal2::Pos2(float(x), float(z));
        return false;
    }
};

}  // namespace

bool AIPathfinding::walkLine(int vehicle, const Pos2& from, const Pos2& to, unsigned int level, bool stopOnValid,
    Pos2& last) {
    const int x0 = MapPos::toCell(from.x), z0 = MapPos::toCell(from.y);
    const int x1 = MapPos::toCell(to.x), z1 = MapPos::toCell(to.y);
    TracePlot target{this, vehicle, level, stopOnValid, false, last};
    Bresenham<TracePlot> line(&target);
    if (!stopOnValid) {
        line.modifiedLine(x0, z0, x1, z1);
        last = target.last;
        // In this mode found means that an obstacle was hit, so a clear line is one where nothing
        // was found.
        return !target.found;
    }
    // Looking for a valid cell: only the cells on the map can be, so the rest of the line is skipped.
    std::int64_t first = 0, end = 0;
    // A size of 0 means none is set, and the line is then not cut on that axis.
    const int sizeX = MapPos::getSizeX() ? MapPos::getSizeX() : INT_MAX;
    const int sizeZ = MapPos::getSizeZ() ? MapPos::getSizeZ() : INT_MAX;
    // No step of the line touches the map, so there is nothing to plot and last keeps its value.
    if (!Bresenham<TracePlot>::modifiedLineStepsInside(x0, z0, x1, z1, 0, 0, sizeX, sizeZ, first, end))
        return false;
    line.modifiedLineSteps(x0, z0, x1, z1, first, end);
    if (target.found)
        last = target.last;
    return target.found;
}

bool AIPathfinding::trace(int vehicle, const Pos2& from, const Pos2& to, Pos2* end) {
    return trace(vehicle, from, to, getVehicleMinLevel(vehicle), end);
}

bool AIPathfinding::trace(int vehicle, const Pos2& from, const Pos2& to, unsigned int level, Pos2* end) {
    // The start is tested before the walk, so a vehicle standing on an invalid cell gets false
    // with the end at its own start.
    if (!isValidPosition(vehicle, cellOf(from), level)) {
        if (end)
            *end = from;
        return false;
    }
    Pos2 last = from;
    if (vehicle == -1) {
        // Every cell is valid for no path finding: the walk would end at the line's last cell.
        if (end)
            *end = Pos2(float(MapPos::toCell(to.x)), float(MapPos::toCell(to.y)));
        return true;
    }
    const bool clear = walkLine(vehicle, from, to, level, false, last);
    // The end is written for a blocked line too: it is then the last valid cell before the
    // obstacle.
    if (end)
        *end = last;
    return clear;
}

bool AIPathfinding::traceValidPoint(int vehicle, const Pos2& from, const Pos2& to, Pos2& valid) {
    return traceValidPoint(vehicle, from, to, valid, getVehicleMinLevel(vehicle));
}

// A valid start is returned exactly as given; otherwise the result is the first valid cell along
// the line, in whole coordinates. If there is none, valid keeps what the caller put in it.
bool AIPathfinding::traceValidPoint(int vehicle, const Pos2& from, const Pos2& to, Pos2& valid, unsigned int level) {
    if (isValidPosition(vehicle, cellOf(from), level)) {
        valid = from;
        return true;
    }
    return walkLine(vehicle, from, to, level, true, valid);
}

}  // namespace quor::gw::ai
