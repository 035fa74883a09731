// AI-mesh triangle files (.aim) from any bytes, read through the file manager as a cover template reads
// them. A refused file gives no triangles; an accepted one gives exactly its count's triangles, which the
// writer turns back into the file's first bytes.
#include "fuzz/FuzzSupport.h"
#include "fuzz/MemoryFiles.h"
#include "game/ai/path/AIMeshFile.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using tarvos::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    tarvos::fuzz::MemoryFiles<> files;
    files.add("AIMeshes/fuzz_a1.aim", bytes);
    const std::optional<quor::tal2::io::GamePath> path = quor::gw::ai::aiMeshFileOf("fuzz_m1");
    require(path.has_value(), "the file's own name is inside the game's folders");
    std::vector<quor::gw::ai::AIMeshTriangle> triangles(3);
    if (!quor::gw::ai::loadAIMeshFile(*path, triangles)) {
        require(triangles.empty(), "a refused file gives no triangles");
        return 0;
    }
    const std::size_t count = std::size_t(data[0]) | std::size_t(data[1]) << 8;
    require(triangles.size() == count, "the count's triangles, no more");
    const std::optional<std::string> again = quor::gw::ai::aiMeshFileBytes(triangles);
    require(again && bytes.compare(0, again->size(), *again) == 0, "the triangles write back to the file's bytes");
    return 0;
}
