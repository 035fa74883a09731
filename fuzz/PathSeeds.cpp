// Seeds of the path-map target: cell maps of each shape the target makes, empty and edited, saved by the
// cell map's own writer; and AI-mesh triangle files of none, one and several triangles, by their writer.
#include "fuzz/PathMaps.h"
#include "fuzz/Seeds.h"
#include "game/ai/path/AIMeshFile.h"
#include "game/ai/path/CellMap.h"

namespace tarvos::fuzz::seeds {

std::vector<std::string> pathMaps() {
    using quor::gw::ai::CellMap;
    using quor::gw::ai::MapPos;
    std::vector<std::string> seeds;
    for (std::uint8_t mode : {0x00, 0x01, 0x04, 0x08, 0x0B, 0x10, 0x16}) {
        const PathMapShape shape = pathMapShape(mode);
        const int side = 1 << shape.sizeBits;
        for (int edits : {0, 1, 40}) {
            CellMap map("fuzz", shape.levelShift, shape.bitShift, shape.blockShift, shape.sizeBits, shape.sizeBits);
            for (int i = 0; i < edits; ++i)
                map.setPixel(MapPos((i * 37) % side, 0, (i * 11) % side),
                    1u + unsigned(i) % ((1u << (1 << shape.bitShift)) - 1u));
            if (edits == 40)
                map.addSpecialCell(0x55555555u);
            seeds.push_back(std::string(1, char(mode)) + map.rawFileBytes());
        }
    }
    return seeds;
}

std::vector<std::string> aiMeshFiles() {
    std::vector<std::string> seeds;
    for (int count : {0, 1, 5}) {
        std::vector<quor::gw::ai::AIMeshTriangle> triangles(static_cast<std::size_t>(count));
        for (int t = 0; t < count; ++t)
            for (int k = 0; k < 3; ++k)
                triangles[t].corners[k] = quor::tal2::Vec3(float(t), float(k) - 0.5f, float(t * k) * 1e3f);
        seeds.push_back(quor::gw::ai::aiMeshFileBytes(triangles).value());
    }
    seeds.push_back(seeds.back().substr(0, seeds.back().size() - 7));
    return seeds;
}

}  // namespace tarvos::fuzz::seeds
