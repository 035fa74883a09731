// Path-map files from any bytes, loaded through the file manager into the cell map the first byte chooses
// (fuzz/PathMaps.h). A refused file leaves the map as it was; an accepted one answers every cell, takes edits,
// and saved loads again to the same bytes.
#include "fuzz/FuzzSupport.h"
#include "fuzz/MemoryFiles.h"
#include "fuzz/PathMaps.h"
#include "game/ai/path/CellMap.h"

#include <cstddef>
#include <cstdint>

using quor::gw::ai::CellMap;
using quor::gw::ai::MapPos;
using tarvos::fuzz::require;

namespace {

void exercise(CellMap& map, int side, std::minstd_rand& random) {
    const unsigned int top = (1u << (1 << map.getBitShift())) - 1u;
    for (int z = 0; z < side; z += 1 << map.getLevelShift())
        for (int x = 0; x < side; x += 1 << map.getLevelShift())
            require(map.getPixel(MapPos(x, 0, z)) <= top, "a cell holds its bits only");
    for (int i = 0; i < 20; ++i) {
        const MapPos cell(int(random() % unsigned(side)), 0, int(random() % unsigned(side)));
        map.orPixel(cell, unsigned(random()) & top);
        if (i % 7 == 0)
            map.pack(cell, MapPos(int(random() % unsigned(side)), 0, int(random() % unsigned(side))));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<tarvos::fuzz::ModedInput> input = tarvos::fuzz::splitMode(data, size);
    if (!input)
        return 0;
    const tarvos::fuzz::PathMapShape shape = tarvos::fuzz::pathMapShape(input->mode);
    tarvos::fuzz::MemoryFiles<> files;
    files.add("Pathfinding/fuzz.raw", input->bytes);
    const auto folder = *quor::tal2::io::GamePath::confine("Pathfinding/");
    CellMap map("fuzz", shape.levelShift, shape.bitShift, shape.blockShift, shape.sizeBits, shape.sizeBits);
    map.setPixel(MapPos(1 << shape.levelShift, 0, 0), 1);
    const std::string before = map.rawFileBytes();
    if (!map.loadRawFile(folder)) {
        require(map.rawFileBytes() == before, "a refused file changes nothing");
        return 0;
    }
    exercise(map, 1 << shape.sizeBits, input->random);
    require(map.saveRawFile(folder), "a loaded map saves");
    CellMap again("fuzz", shape.levelShift, shape.bitShift, shape.blockShift, shape.sizeBits, shape.sizeBits);
    require(again.loadRawFile(folder), "a saved map loads");
    require(again.rawFileBytes() == map.rawFileBytes(), "a saved map loads to the same bytes");
    return 0;
}
