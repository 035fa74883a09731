/*
 * Reduces the local map to coarse cells, each with up to four areas that a vehicle can move about
 * in, and records which areas of neighbouring cells are connected. update first floods every cell
 * to find its areas and then runs a bounded A* search across each border. The info map notes the
 * area number per position, with 3 as the value for everything not otherwise marked. Queries read
 * the cells and the info map and flood again where that 3 is ambiguous.
 */
#include "game/ai/path/StrategicMap.h"

#include "game/ai/path/AStar.h"
#include "game/ai/path/AStarLocalSearch.h"
#include "game/ai/path/CellMap.h"
#include "game/ai/path/LocalMap.h"
#include "game/ai/path/Vehicle.h"

#include <bitset>
#include <cstdlib>
#include <deque>
#include <map>
#include <utility>

namespace quor::gw::ai {

namespace {

// Must be a power of two, since masks of kSide - 1 split a coordinate into the cell's origin and
// the place within it.
constexpr int kSide = StrategicMap::kCellSide;

struct AreaInfo {
    int region;  // ids count on past 255: a cell of many small regions must not mix two of them up
    int x, z;
};

// x - 1, x + 1, z - 1, z + 1 within the cell.
template <class Push>
void forNeighbours(int x, int z, Push push) {
    if (x > 0)
        push(x - 1, z);
    if (x < kSide - 1)
        push(x + 1, z);
    if (z > 0)
        push(x, z - 1);
    if (z < kSide - 1)
        push(x, z + 1);
}

int minLevelOf(const Vehicle* vehicle) { return vehicle ? vehicle->getMinSearchLevel() : 0; }

}  // namespace

unsigned int StrategicCell::count() const {
    unsigned int n = 0;
    for (int area = 0; area < 4; ++area)
        n += has(area) ? 1u : 0u;
    return n;
}

StrategicMap::StrategicMap(std::string name, Vehicle* vehicle, int xBits, int zBits)
    : mName(std::move(name)), mVehicle(vehicle), mXCellBits(xBits > kCellBits ? xBits - kCellBits : 0),
      mZCellBits(zBits > kCellBits ? zBits - kCellBits : 0), mNX(1 << mXCellBits), mNZ(1 << mZCellBits) {
    mCells.resize(std::size_t(mNX) * std::size_t(mNZ));
    mInfoMap = std::make_unique<CellMap>(mName + "Info", minLevelOf(vehicle) + 1, 1, kCellBits, xBits, zBits);
}

StrategicMap::~StrategicMap() = default;

// False off the map too, and without a vehicle, so a caller need not check the position first.
bool StrategicMap::freeOnMinLevel(int x, int z) const {
    const MapPos position(x, 0, z);
    const CellMap* map = mVehicle ? mVehicle->getMinLevelMap() : nullptr;
    return map && position.isValid() && map->getPixel(position) == 0;
}

// The range is ignored and the whole map is rebuilt. The info map is unpacked for the writes and
// packed again at the end.
void StrategicMap::update(const MapPos&, const MapPos&) {
    const int infoStep = 1 << mInfoMap->getLevelShift();
    const int sizeX = mNX << kCellBits, sizeZ = mNZ << kCellBits;
    mInfoMap->unPack(MapPos(0, 0, 0), MapPos(0, 0, 0));
    for (int z = 0; z < sizeZ; z += infoStep)
        for (int x = 0; x < sizeX; x += infoStep)
            mInfoMap->setPixel(x, z, 3u);
    for (int z = 0; z < sizeZ; z += kSide)
        for (int x = 0; x < sizeX; x += kSide)
            createStrategicCell(MapPos(x, 0, z));
    // A second pass, because a connection needs the areas of both cells.
    for (int cz = 0; cz < mNZ; ++cz)
        for (int cx = 0; cx < mNX; ++cx) {
            StrategicCell& here = *mutableCell(cx, cz);
            const MapPos origin(cx << kCellBits, 0, cz << kCellBits);
            // Each cell looks at the next row and the next column only, so a border is searched
            // from one side. A connection to an earlier neighbour is stored in that neighbour. The
            // next row uses bits 0 to 15 and the next column 16 to 31: area 2 here to area 1 in
            // the next column is 16 + 4 * 2 + 1 = 25.
            for (int side = 0; side < 2; ++side) {
                const bool nextRow = side == 0;
                const StrategicCell* there = nextRow ? cell(cx, cz + 1) : cell(cx + 1, cz);
                if (!there)
                    continue;
                for (int i = 0; i < 4; ++i)
                    for (int j = 0; j < 4; ++j)
                        if (here.has(i) && there->has(j) && searchBetweenCell(origin, nextRow, i, j))
                            here.connections |= 1u << ((nextRow ? 0 : 16) + 4 * i + j);
            }
        }
    mInfoMap->pack(MapPos(0, 0, 0), MapPos(0, 0, 0));
}

void StrategicMap::createStrategicCell(const MapPos& position) {
    const int originX = position.x & ~(kSide - 1), originZ = position.z & ~(kSide - 1);
    const int minLevel = minLevelOf(mVehicle);
    const int maxLevel = mVehicle ? mVehicle->getMaxSearchLevel() : minLevel;
    const LocalMap* local = mVehicle ? mVehicle->getLocalMap() : nullptr;
    const int step = 1 << minLevel;
    // Region of each cell, with -1 for cells that are not free.
    std::vector<int> regions(kSide * kSide, -1);
    std::bitset<kSide * kSide> visited;
    std::multimap<int, AreaInfo> bySize;
    int counter = 0;

    // The highest level on which the place is still free, tried from the top down; a higher one
    // means more room around it.
    auto levelAt = [&](int x, int z) {
        for (int level = maxLevel; level > minLevel; --level) {
            const CellMap* map = local ? local->getLevelMap(level) : nullptr;
            if (map && map->getPixel(MapPos(originX + x, 0, originZ + z)) == 0)
                return level;
        }
        return minLevel;
    };

    for (int sz = 0; sz < kSide; sz += step)
        for (int sx = 0; sx < kSide; sx += step) {
            if (visited[std::size_t(sz * kSide + sx)] || !freeOnMinLevel(originX + sx, originZ + sz))
                continue;
            AreaInfo area{counter, sx, sz};
            // The flood keeps a representative position for the area: the highest level wins, then
            // the least distance from the middle at 32, 32. If no cell beats these starting
            // values, the first cell found stays.
            int size = 0, bestLevel = 0, bestDistance = 64;
            std::deque<std::pair<int, int>> open{{sx, sz}};
            while (!open.empty()) {
                const auto [x, z] = open.front();
                open.pop_front();
                // A cell can be queued by several neighbours before its turn comes; this keeps it
                // from being counted twice.
                if (visited[std::size_t(z * kSide + x)])
                    continue;
                visited[std::size_t(z * kSide + x)] = true;
                ++size;
                regions[std::size_t(z * kSide + x)] = counter;
                const int level = levelAt(x, z), distance = std::abs(32 - z) + std::abs(32 - x);
                if (level > bestLevel || (level == bestLevel && distance < bestDistance)) {
                    bestLevel = level;
                    bestDistance = distance;
                    // Moves the position to the middle of its block: at level 3, x = 21 is masked
                    // to 16 and 4 is added, giving 20. At level 0 it stays as it is.
                    const int half = level > 0 ? 1 << (level - 1) : 0, mask = ~((1 << level) - 1);
                    area.x = (x & mask) + half;
                    area.z = (z & mask) + half;
                }
                forNeighbours(x, z, [&](int nx, int nz) {
                    if (!visited[std::size_t(nz * kSide + nx)] && freeOnMinLevel(originX + nx, originZ + nz))
                        open.emplace_back(nx, nz);
                });
            }
            bySize.emplace(size, area);
            ++counter;
        }

    StrategicCell& target = mCells[cellIndex(position)];
    // The reset drops the old areas and connections, which matters because update only adds
    // connection bits. The padding bytes are carried over unchanged.
    const std::uint8_t padding[3] = {target.padding[0], target.padding[1], target.padding[2]};
    target = StrategicCell{};
    std::copy(std::begin(padding), std::end(padding), target.padding);
    // A coordinate within the cell needs 6 bits, so 0x40 is free in the byte and marks that areas
    // had to be dropped.
    if (bySize.size() > 4)
        target.slot[0][0] |= 0x40u;
    int kept[4] = {-1, -1, -1, -1};
    int slot = 0;
    // From the largest area down. Among equal sizes the one found last comes first, as a multimap
    // keeps equal keys in the order of insertion. The 0x40 mark survives the write of the
    // coordinate.
    for (auto it = bySize.rbegin(); it != bySize.rend() && slot < 4; ++it, ++slot) {
        target.slot[slot][0] = static_cast<std::uint8_t>((target.slot[slot][0] & 0x40u) | (it->second.x & 63));
        target.slot[slot][1] = static_cast<std::uint8_t>(it->second.z & 63);
        target.flags |= static_cast<std::uint8_t>(1u << (4 + slot));
        kept[slot] = it->second.region;
    }
    for (int sz = 0; sz < kSide; sz += step)
        for (int sx = 0; sx < kSide; sx += step) {
            const int region = regions[std::size_t(sz * kSide + sx)];
            // The test for region >= 0 is needed because unused entries of kept are -1 too, and a
            // blocked cell would match them. Cells of dropped areas are not written and keep the 3
            // from update.
            for (int k = 0; k < 4 && region >= 0; ++k)
                if (kept[k] == region)
                    mInfoMap->setPixel(originX + sx, originZ + sz, unsigned(k));
        }
}

bool StrategicMap::searchBetweenCell(const MapPos& position, bool nextRow, int i, int j) {
    const int originX = position.x & ~(kSide - 1), originZ = position.z & ~(kSide - 1);
    // The search box covers exactly the two cells involved, so a detour through a third one does
    // not count as a connection.
    const MapPos neighbour = nextRow ? MapPos(originX, 0, originZ + kSide) : MapPos(originX + kSide, 0, originZ);
    const MapPos boxMax =
        nextRow ? MapPos(originX + kSide, 0, originZ + 2 * kSide) : MapPos(originX + 2 * kSide, 0, originZ + kSide);
    AStarLocalSearch search;
    search.initStrategic(mVehicle, getPosition(position, i), getPosition(neighbour, j), MapPos(originX, 0, originZ),
        boxMax);
    return AStar::Strategic.search(search);
}

// The number of the area the position lies in, or -1 if it is blocked, off the map or in an area
// that was dropped.
int StrategicMap::getStrategicCellInfoNo(const MapPos& position) const {
    if (!freeOnMinLevel(position.x, position.z))
        return -1;
    const unsigned int value = mInfoMap->getPixel(position);
    if (value < 3)
        return int(value);
    // Without dropped areas a free position with value 3 can only be in the fourth area, so the
    // flood is not needed.
    const StrategicCell& here = cellAt(position);
    if (!here.tooManyAreas())
        return 3;
    // The fourth area and the dropped ones share the value 3: a flood from the position tells them apart.
    const int originX = position.x & ~(kSide - 1), originZ = position.z & ~(kSide - 1);
    // The stored position of the fourth area is the goal. The flood stays within the cell, so in
    // the worst case it visits all of it.
    const int goalX = here.slot[3][0] & 63, goalZ = here.slot[3][1] & 63;
    std::bitset<kSide * kSide> visited;
    std::deque<std::pair<int, int>> open{{position.x - originX, position.z - originZ}};
    while (!open.empty()) {
        const auto [x, z] = open.front();
        open.pop_front();
        if (visited[std::size_t(z * kSide + x)])
            continue;
        visited[std::size_t(z * kSide + x)] = true;
        if (x == goalX && z == goalZ)
            return 3;
        forNeighbours(x, z, [&](int nx, int nz) {
            if (!visited[std::size_t(nz * kSide + nx)] && freeOnMinLevel(originX + nx, originZ + nz))
                open.emplace_back(nx, nz);
        });
    }
    // The flood ran dry without meeting the goal, so the position belongs to a dropped area.
    return -1;
}

unsigned int StrategicMap::getStrategicCellInfoCount(const MapPos& position, bool* tooMany) const {
    const StrategicCell& here = cellAt(position);
    if (tooMany)
        *tooMany = here.tooManyAreas();
    return here.count();
}

// Joins the cell's origin with the stored place: x = 200 and a stored 20 give 192 + 20 = 212. The
// result carries the area number in y. Whether the area exists is not tested, so callers check has
// first.
MapPos StrategicMap::getPosition(const MapPos& position, int area) const {
    const StrategicCell& here = cellAt(position);
    const int a = area & 3;
    return MapPos((position.x & ~(kSide - 1)) | (here.slot[a][0] & 63), area,
        (position.z & ~(kSide - 1)) | (here.slot[a][1] & 63));
}

}  // namespace quor::gw::ai
