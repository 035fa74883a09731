#pragma once
// AI-mesh triangle files (.aim) for the tests: written with the compiler's own writer, and read back by hand
// from the format (a 16-bit little-endian count, then per triangle three x, y, z floats), so that a reading
// of the writer's bytes does not lean on the product's reader.
#include "core/Vector.h"
#include "game/ai/path/AIMeshFile.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvos::test {

using AimTriangles = std::vector<std::array<quor::tal2::Vec3, 3>>;

// The file of the triangles (at most 65535).
inline std::string aimFile(const AimTriangles& triangles) {
    std::vector<quor::gw::ai::AIMeshTriangle> made(triangles.size());
    for (std::size_t t = 0; t < triangles.size(); ++t)
        for (int k = 0; k < 3; ++k)
            made[t].corners[k] = triangles[t][k];
    return quor::gw::ai::aiMeshFileBytes(made).value();
}

// Nothing for bytes that do not hold exactly the count's triangles.
inline std::optional<AimTriangles> readAimFile(const std::string& bytes) {
    auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(bytes[i])); };
    if (bytes.size() < 2)
        return std::nullopt;
    const std::size_t count = byte(0) | byte(1) << 8;
    if (bytes.size() != 2 + count * 36)
        return std::nullopt;
    auto real = [&](std::size_t at) {
        return std::bit_cast<float>(byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 | byte(at + 3) << 24);
    };
    AimTriangles triangles(count);
    for (std::size_t t = 0; t < count; ++t)
        for (std::size_t v = 0; v < 3; ++v) {
            const std::size_t at = 2 + t * 36 + v * 12;
            triangles[t][v] = quor::tal2::Vec3(real(at), real(at + 4), real(at + 8));
        }
    return triangles;
}

}  // namespace tarvos::test
