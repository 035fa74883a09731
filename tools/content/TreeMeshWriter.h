#pragma once
// Writes tree mesh files (.tm) from plain descriptions: the content tools' trees and the tests' fixtures,
// whole or damaged on purpose (the version, counts and ranges are written as given). The collider is
// given as its class id and its stream form, as the collision classes save themselves.
#include "core/Vector.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor::tal2::tool {

struct TreeFileBlock {
    std::uint32_t firstIndex = 0;
    std::uint32_t triangleCount = 0;
    std::string texture;
};

struct TreeFileVertex {
    Vec3 position;
    Vec3 normal{0.0f, 1.0f, 0.0f};
    std::uint32_t colour = 0xFFFFFFFF;  // bytes red, green, blue, alpha as a little-endian word
    float uv0[2] = {0.0f, 0.0f};
    float uv1[2] = {0.0f, 0.0f};
};

struct TreeFileDescription {
    std::uint32_t version = 3;
    std::uint32_t reserved = 0;
    std::uint32_t angleCount = 1;
    Vec3 boxMin{-1.0f, 0.0f, -1.0f}, boxMax{1.0f, 4.0f, 1.0f};
    Vec3 secondBoxMin{-1.0f, 1.0f, -1.0f}, secondBoxMax{1.0f, 4.0f, 1.0f};
    // Leaves, trunk, sprites, unused.
    std::array<std::vector<TreeFileBlock>, 4> blocks;
    std::uint32_t colliderClass = 0;
    std::string colliderBytes;  // the collider's stream form, written after a class id other than 0
    std::vector<TreeFileVertex> vertices;
    std::vector<std::uint16_t> indexes;
    // Written instead of the counts the data gives.
    std::optional<std::uint32_t> vertexCount, indexCount;
};

// The file's bytes.
std::string treeMeshFileBytes(const TreeFileDescription& tree);

// A small tree: a trunk of one triangle, leaves of `angles` orders of one triangle each, a sprite block
// likewise, with the given angle count, over four vertices.
TreeFileDescription smallTree(unsigned int angles);

}  // namespace quor::tal2::tool
