#pragma once
// Writes standard mesh files (.sm) from plain descriptions: the content tools' meshes and the tests'
// fixtures, whole or damaged on purpose (every count and stride can be given as it should be written).
// Collision and portal objects are given as their class id and their stream form, as those classes save
// themselves.
#include "core/Vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor::tal2::tool {

struct MeshFileBlock {
    std::string name;
    Vec3 vector{0.0f, 0.0f, 0.0f};
    int primitive = 4;                   // triangle list
    unsigned int vertexFormat = 0x411;   // position, normal, one set of two texture coordinates
    unsigned int flags = 0;
    std::vector<float> vertices;         // the vertices' 32-bit words (a packed colour as its bits)
    std::vector<std::uint16_t> indexes;
    // Written instead of the values the format and the data give.
    std::optional<unsigned int> vertexStride, vertexCount, indexCount;
};

struct MeshFileLod {
    std::vector<MeshFileBlock> blocks;
};

struct MeshFileObject {
    std::uint32_t classId = 0;
    std::string bytes;  // the object's stream form
};

struct MeshFileDescription {
    std::uint32_t version = 10;
    Vec3 boxMin{-1.0f, -1.0f, -1.0f}, boxMax{1.0f, 1.0f, 1.0f};
    bool hasObjectLightmaps = false;                      // version 10
    std::vector<std::optional<MeshFileObject>> collision; // an empty entry is a LOD without a mesh
    std::vector<MeshFileLod> lods;
    std::optional<std::vector<MeshFileLod>> shadowLods;   // versions 9 and 10, in file order
    std::optional<MeshFileObject> portalMesh;             // versions 9 and 10
};

// The file's bytes.
std::string standardMeshFileBytes(const MeshFileDescription& mesh);

// A flat square grid of columns x rows quads in the x-z plane from (0, 0, 0) to (size, 0, size), facing
// up, in the default vertex format, as a triangle list: (columns + 1) x (rows + 1) vertices.
MeshFileBlock gridMeshBlock(const std::string& name, unsigned int columns, unsigned int rows, float size);

}  // namespace quor::tal2::tool
