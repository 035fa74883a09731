// Strategic map files from any bytes, loaded through the file manager with their info maps
// (fuzz/StrategicMaps.h). A refused pair leaves the map as it was; an accepted one answers every query on
// every cell and saves to the same bytes.
#include "fuzz/FuzzSupport.h"
#include "fuzz/MemoryFiles.h"
#include "fuzz/StrategicMaps.h"
#include "game/ai/path/CellMap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using quor::gw::ai::MapPos;
using tarvos::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<tarvos::fuzz::ModedInput> input = tarvos::fuzz::splitMode(data, size);
    if (!input || input->bytes.size() < 2)
        return 0;
    const std::string& bytes = input->bytes;
    // The length comes low byte first, as strategicInput writes it: bytes 0x10 and 0x02 give 16 +
    // 512 = 528. Each char goes through uint8_t because a signed one from 0x80 up would fill the
    // high bits.
    const std::size_t length = std::size_t(std::uint8_t(bytes[0])) | std::size_t(std::uint8_t(bytes[1])) << 8;
    if (length > bytes.size() - 2)
        return 0;
    tarvos::fuzz::StrategicWorld world(tarvos::fuzz::strategicBits(input->mode));
    tarvos::fuzz::MemoryFiles<> files;
    // The length check above keeps both cuts in range; a length equal to all that remains leaves
    // an empty info file.
    files.add("Pathfinding/fuzz.raw", bytes.substr(2, length));
    files.add("Pathfinding/fuzzInfo.raw", bytes.substr(2 + length));
    const auto folder = *quor::tal2::io::GamePath::confine("Pathfinding/");
    // Both states are taken before the load, since a refusal of either file must leave both
    // unchanged.
    const std::string before = world.strategic.fileBytes();
    const std::string infoBefore = world.strategic.getInfoMap()->rawFileBytes();
    if (!world.strategic.load(folder)) {
        require(world.strategic.fileBytes() == before, "a refused file changes no cell");
        require(world.strategic.getInfoMap()->rawFileBytes() == infoBefore, "a refused file changes no info");
        return 0;
    }
    const int side = 1 << world.bits;
    for (int i = 0; i < 24; ++i) {
        const MapPos at(int(input->random() % unsigned(side)), 0, int(input->random() % unsigned(side)));
        const int area = world.strategic.getStrategicCellInfoNo(at);
        require(area >= -1 && area <= 3, "an area index or -1");
        bool tooMany = false;
        require(world.strategic.getStrategicCellInfoCount(at, &tooMany) <= 4, "at most four areas");
        std::vector<MapPos> found;
        // The radius runs from 0 to 299, past even the largest side of 256, so searches also reach
        // over the map's edges.
        world.strategic.getStrategicPositionWithInRadius(at, found, float(input->random() % 300));
        for (const MapPos& p : found)
            require(p.isValid() && p.y >= 0 && p.y <= 3, "reachable areas lie on the map");
    }
    // The reference is what the map holds after loading, not the input's bytes.
    const std::string loaded = world.strategic.fileBytes();
    require(world.strategic.save(folder), "a loaded map saves");
    // The second world needs the same bits, because its constructor sets the size and scale that
    // all MapPos values share.
    tarvos::fuzz::StrategicWorld again(world.bits);
    require(again.strategic.load(folder), "a saved map loads");
    require(again.strategic.fileBytes() == loaded, "a saved map loads to the same bytes");
    return 0;
}
