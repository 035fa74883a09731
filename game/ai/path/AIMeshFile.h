#pragma once
// The AI-mesh triangle file (.aim): a 16-bit little-endian triangle count, then per triangle three corners of
// three little-endian floats. The compiler writes it from an AI mesh; the cover templates read it back.
#include "core/Vector.h"
#include "io/api/GamePath.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::gw::ai {

struct AIMeshTriangle {
    quor::tal2::Vec3 corners[3] = {quor::tal2::Vec3(0.0f, 0.0f, 0.0f), quor::tal2::Vec3(0.0f, 0.0f, 0.0f),
        quor::tal2::Vec3(0.0f, 0.0f, 0.0f)};
};

inline constexpr std::size_t kAIMeshTriangleBytes = 36;
inline constexpr std::size_t kMaxAIMeshTriangles = 65535;

// The file's bytes; nothing for more triangles than the count can hold.
std::optional<std::string> aiMeshFileBytes(const std::vector<AIMeshTriangle>& triangles);
// The count's triangles; bytes after them are not read. Nothing for bytes shorter than the count asks for.
std::optional<std::vector<AIMeshTriangle>> readAIMeshFileBytes(std::string_view bytes);

// The triangle file of a standard mesh file: "AIMeshes/" + its AI-mesh name + ".aim". Nothing (reported) when
// that climbs out of the game's folders.
std::optional<quor::tal2::io::GamePath> aiMeshFileOf(const std::string& meshFile);
// The file's triangles into out. A missing file leaves out empty and says nothing; a damaged one leaves it
// empty with an error. False in both cases.
bool loadAIMeshFile(const quor::tal2::io::GamePath& path, std::vector<AIMeshTriangle>& out);

}  // namespace quor::gw::ai
