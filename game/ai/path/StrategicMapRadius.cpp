// The radius query: a depth-first walk over the connections from the centre's area, listing every area it
// reaches and going on only from those within the radius. The walk keeps its own stack, so a large radius
// over a large level cannot exhaust the thread's.
#include "game/ai/path/StrategicMap.h"

namespace quor::gw::ai {

namespace {

struct Frame {
    int cx, cz, area;
    int j = 0;     // the neighbour area being tried
    int step = 0;  // next row, next column, previous row, previous column, done
};

bool bit(std::uint32_t word, int index) { return (word >> index) & 1u; }
bool marked(const StrategicCell& cell, int area) { return (cell.flags >> area) & 1u; }

}  // namespace

bool StrategicMap::visit(const MapPos& centre, int cx, int cz, int area, float radiusSquared,
    std::vector<MapPos>& out) const {
    const MapPos here = getPosition(MapPos(cx << kCellBits, 0, cz << kCellBits), area);
    out.push_back(here);
    const float dx = float(here.x - centre.x), dz = float(here.z - centre.z);
    return !(dx * dx + dz * dz > radiusSquared);
}

void StrategicMap::getStrategicPositionWithInRadius(const MapPos& centre, std::vector<MapPos>& out, float radius) {
    const int start = radius > 0.0f ? getStrategicCellInfoNo(centre) : -1;
    if (start < 0)
        return;
    const float radiusSquared = radius * radius;
    const std::size_t first = out.size();
    std::vector<Frame> stack;
    auto enter = [&](int cx, int cz, int area) {
        if (visit(centre, cx, cz, area, radiusSquared, out))
            stack.push_back(Frame{cx, cz, area});
    };
    auto takeMark = [&](int cx, int cz, int area) {
        mutableCell(cx, cz)->flags |= static_cast<std::uint8_t>(1u << area);
        enter(cx, cz, area);
    };
    enter(centre.x >> kCellBits, centre.z >> kCellBits, start);
    while (!stack.empty()) {
        const std::size_t top = stack.size() - 1;
        const Frame at = stack[top];
        if (at.j >= 4) {
            stack.pop_back();
            continue;
        }
        const StrategicCell& here = *cell(at.cx, at.cz);
        const int j = at.j, a = at.area;
        // Each step that applies and fails ends the tries for this neighbour area.
        auto nextArea = [&] {
            stack[top].j = j + 1;
            stack[top].step = 0;
        };
        stack[top].step = at.step + 1;
        switch (at.step) {
        case 0:
        case 1: {
            const bool row = at.step == 0;
            if (!bit(here.connections, (row ? 0 : 16) + 4 * a + j))
                break;
            const int nx = row ? at.cx : at.cx + 1, nz = row ? at.cz + 1 : at.cz;
            const StrategicCell* there = cell(nx, nz);
            if (!there || marked(*there, j)) {
                nextArea();
                break;
            }
            takeMark(nx, nz, j);
            break;
        }
        case 2:
        case 3: {
            const bool row = at.step == 2;
            const int nx = row ? at.cx : at.cx - 1, nz = row ? at.cz - 1 : at.cz;
            const StrategicCell* there = cell(nx, nz);
            if (!there || !there->has(j) || marked(*there, j) || !bit(there->connections, (row ? 0 : 16) + 4 * j + a)) {
                nextArea();
                break;
            }
            if (at.step == 3)
                nextArea();
            takeMark(nx, nz, j);
            break;
        }
        default:
            nextArea();
        }
    }
    for (std::size_t i = first; i < out.size(); ++i)
        mutableCell((out[i].x >> kCellBits) & (mNX - 1), (out[i].z >> kCellBits) & (mNZ - 1))->flags &= 0xF0u;
}

}  // namespace quor::gw::ai
