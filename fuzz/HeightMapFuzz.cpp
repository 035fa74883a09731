// Height files from any bytes, read through the file manager as a level's terrain reads them. The first
// byte chooses: with bit 7 set the rest is the ".raw" file as it is (its size decides what it is); else
// bits 2 to 4 give the side (1 to 128), bit 1 sixteen-bit samples and bit 0 an 8-bit "_d.raw" plane of low
// bytes, all filled from the rest. What is accepted answers height and ray queries everywhere, takes
// brushes, and saved as sixteen-bit samples loads again to the same heights.
#include "fuzz/GeometryQueries.h"
#include "geom/heightmap/HeightMap.h"
#include "fuzz/MemoryFiles.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace quor::tal2;
using namespace quor::tal2::geom;
using tarvos::fuzz::require;

namespace {

// count bytes cycled from the bytes (zeros when there are none).
std::string filled(const std::string& bytes, std::size_t count, std::size_t offset) {
    std::string out(count, '\0');
    for (std::size_t i = 0; i < count && !bytes.empty(); ++i)
        out[i] = bytes[(offset + i) % bytes.size()];
    return out;
}

void exercise(HeightMap& map, std::minstd_rand& random) {
    const float side = static_cast<float>(map.getSizeX());
    Vec3 point;
    for (const auto& [start, end] : tarvos::fuzz::segments(random, 2 * side)) {
        map.intersectRay(start + Vec3(0, 70000, 0), end, end - start, point);
        const int reach = 3 * map.getSizeX() + 1;
        map.getHeight(static_cast<int>(random() % reach) - reach / 2, static_cast<int>(random() % reach));
    }
    SmartPtr<HeightMap> brush(new HeightMap());
    if (brush->createFromRect(0, 0, map.getSizeX() / 2, map.getSizeZ() / 2, &map)) {
        map.addArea(float(random() % 300) - 100, float(random() % 300) - 100, brush, 0.5f);
        map.smoothArea(float(random() % 100), float(random() % 100), brush, 0.75f);
        map.subArea(-3.5f, 1e9f, brush);
    }
    map.setArea(1, 1, 1e9f, -5, 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<tarvos::fuzz::ModedInput> input = tarvos::fuzz::splitMode(data, size);
    if (!input)
        return 0;
    const std::uint8_t mode = input->mode;
    const std::string& rest = input->bytes;
    tarvos::fuzz::MemoryFiles<tarvos::test::WritableDisk> files;
    if (mode & 0x80) {
        files.add("h.raw", rest);
    } else {
        const std::size_t samples = std::size_t(1) << (2 * ((mode >> 2) & 7));
        files.add("h.raw", filled(rest, mode & 2 ? 2 * samples : samples, 0));
        if (mode & 1)
            files.add("h_d.raw", filled(rest, samples, samples));
    }
    {
        SmartPtr<HeightMap> map(new HeightMap());
        if (map->load(*io::GamePath::confine("h"))) {
            exercise(*map, input->random);
            require(map->save(*io::GamePath::confine("saved"), false, false), "a height map saves");
            SmartPtr<HeightMap> again(new HeightMap());
            require(again->load(*io::GamePath::confine("saved")), "a saved height map loads");
            const std::size_t samples = std::size_t(map->getSizeX()) * map->getSizeZ();
            require(again->getSizeX() == map->getSizeX() &&
                        std::equal(map->getDataPtr(), map->getDataPtr() + samples, again->getDataPtr()),
                "a saved height map loads to the same heights");
        }
    }
    return 0;
}
