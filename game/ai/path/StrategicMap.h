#pragma once
// The coarse companion of a vehicle's local map: strategic cells of 64 x 64 local cells, each holding up to
// four connected areas of the vehicle's lowest search level, one representative position per area, and which
// areas of neighbouring cells reach each other. Long searches walk this graph of areas. A position whose y is
// an area index (0 to 3) is an encoded position. The map saves and loads itself beside the local map's files.
#include "game/ai/api/MapPos.h"
#include "io/api/GamePath.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quor::gw::ai {

class CellMap;
class Vehicle;

// 16 bytes, in memory as in the file.
struct StrategicCell {
    // Bit 4i + j: area i reaches area j of the cell at z + 64; bit 16 + 4i + j: of the cell at x + 64.
    std::uint32_t connections = 0;
    // x and z bytes of slots 0..3: bits 0-5 the representative's offset in the cell. Bit 6 of slot 0's x byte:
    // the cell had more than four areas.
    std::uint8_t slot[4][2] = {};
    // Bits 4-7: slot 0-3 present; bits 0-3: visit marks of one radius query.
    std::uint8_t flags = 0;
    std::uint8_t padding[3] = {};

    bool has(int area) const { return area >= 0 && area < 4 && (flags >> (4 + area)) & 1u; }
    unsigned int count() const;
    bool tooManyAreas() const { return (slot[0][0] >> 6) & 1u; }
};

class StrategicMap {
public:
    static constexpr int kCellBits = 6;
    static constexpr int kCellSide = 1 << kCellBits;

    // The cell counts come from the local map's bit sizes (cells of 64 local cells; at least one a side).
    StrategicMap(std::string name, Vehicle* vehicle, int xBits, int zBits);
    virtual ~StrategicMap();
    StrategicMap(const StrategicMap&) = delete;
    StrategicMap& operator=(const StrategicMap&) = delete;

    // Recomputes the whole map; the positions are not used.
    void update(const MapPos& min, const MapPos& max);
    void createStrategicCell(const MapPos& position);
    // Whether area i of the position's cell reaches area j of the next row's (true) or next column's cell.
    bool searchBetweenCell(const MapPos& position, bool nextRow, int i, int j);

    // The area (0 to 3) of the position, or -1 when it is closed on the lowest level or in a dropped area.
    virtual int getStrategicCellInfoNo(const MapPos& position) const;
    unsigned int getStrategicCellInfoCount(const MapPos& position, bool* tooMany = nullptr) const;
    // The encoded representative of the area of the position's cell (the area is not checked).
    MapPos getPosition(const MapPos& position, int area) const;
    // Appends the encoded representatives reachable from the centre's area within the radius.
    void getStrategicPositionWithInRadius(const MapPos& centre, std::vector<MapPos>& out, float radius);

    // <folder><name>.raw and the info map's <folder><name>Info.raw: true only when both were written.
    bool save(const quor::tal2::io::GamePath& folder);
    // False, the map unchanged, for a missing, short or other-sized file.
    bool load(const quor::tal2::io::GamePath& folder);
    // The strategic file as save writes it.
    std::string fileBytes() const;
    // Takes the cells from strategic file bytes; false, nothing changed, unless they fit this map whole.
    bool readFileBytes(const std::string& bytes);

    const std::string& getName() const { return mName; }
    int getNX() const { return mNX; }
    int getNZ() const { return mNZ; }
    const StrategicCell& cellAt(const MapPos& position) const { return mCells[cellIndex(position)]; }
    // The cell of cell coordinates, null off the map.
    const StrategicCell* cell(int cx, int cz) const {
        return cx >= 0 && cz >= 0 && cx < mNX && cz < mNZ ? &mCells[std::size_t(cz) * std::size_t(mNX) + cx] : nullptr;
    }
    CellMap* getInfoMap() const { return mInfoMap.get(); }
    Vehicle* getVehicle() const { return mVehicle; }

private:
    std::size_t cellIndex(const MapPos& position) const {
        const int cx = (position.x >> kCellBits) & (mNX - 1), cz = (position.z >> kCellBits) & (mNZ - 1);
        return std::size_t(cz) * std::size_t(mNX) + std::size_t(cx);
    }
    StrategicCell* mutableCell(int cx, int cz) {
        return const_cast<StrategicCell*>(static_cast<const StrategicMap*>(this)->cell(cx, cz));
    }
    bool freeOnMinLevel(int x, int z) const;
    // Appends the area's representative; true when the walk goes on from it (it lies within the radius).
    bool visit(const MapPos& centre, int cx, int cz, int area, float radiusSquared, std::vector<MapPos>& out) const;

    std::string mName;
    std::vector<StrategicCell> mCells;
    std::unique_ptr<CellMap> mInfoMap;
    Vehicle* mVehicle;
    int mXCellBits, mZCellBits;
    int mNX, mNZ;
};

}  // namespace quor::gw::ai
