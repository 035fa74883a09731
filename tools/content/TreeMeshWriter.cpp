/*
 * Writes a tree description as a flat little-endian stream: header, four block lists, collider,
 * vertices, indexes. Everything but the raw strings and the 16-bit indexes goes through the put()
 * overloads, and the order of the calls is the file layout. smallTree() makes a ready description
 * that treeMeshFileBytes() can write as it stands.
 */
#include "tools/content/TreeMeshWriter.h"

#include <bit>

namespace quor::tal2::tool {

namespace {

// The overload is picked by the argument's type, so sizes are cast to std::uint32_t first; a plain
// size_t would be ambiguous between the word and the float.
void put(std::string& bytes, std::uint32_t word) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>(word >> (8 * i)));
}
void put(std::string& bytes, float value) { put(bytes, std::bit_cast<std::uint32_t>(value)); }
void put(std::string& bytes, const Vec3& v) {
    put(bytes, v.x);
    put(bytes, v.y);
    put(bytes, v.z);
}

}  // namespace

std::string treeMeshFileBytes(const TreeFileDescription& tree) {
    std::string bytes;
    put(bytes, tree.version);
    put(bytes, tree.reserved);
    put(bytes, tree.angleCount);
    put(bytes, tree.boxMin);
    put(bytes, tree.boxMax);
    put(bytes, tree.secondBoxMin);
    put(bytes, tree.secondBoxMax);
    // All four lists are written, an empty one as a lone count of 0, since only its position tells
    // a list's kind.
    for (const auto& list : tree.blocks) {
        put(bytes, static_cast<std::uint32_t>(list.size()));
        for (const TreeFileBlock& block : list) {
            put(bytes, block.firstIndex);
            put(bytes, block.triangleCount);
            put(bytes, static_cast<std::uint32_t>(block.texture.size()));
            bytes += block.texture;
        }
    }
    put(bytes, tree.colliderClass);
    // Class id 0 means no collider, and any collider bytes given are then dropped.
    if (tree.colliderClass != 0)
        bytes += tree.colliderBytes;
    // An override changes just this number: every vertex is still written, at 44 bytes each.
    put(bytes, tree.vertexCount.value_or(static_cast<std::uint32_t>(tree.vertices.size())));
    for (const TreeFileVertex& v : tree.vertices) {
        put(bytes, v.position);
        put(bytes, v.normal);
        put(bytes, v.colour);
        put(bytes, v.uv0[0]);
        put(bytes, v.uv0[1]);
        put(bytes, v.uv1[0]);
        put(bytes, v.uv1[1]);
    }
    put(bytes, tree.indexCount.value_or(static_cast<std::uint32_t>(tree.indexes.size())));
    for (std::uint16_t index : tree.indexes) {
        bytes.push_back(static_cast<char>(index & 0xFF));
        bytes.push_back(static_cast<char>(index >> 8));
    }
    return bytes;
}

TreeFileDescription smallTree(unsigned int angles) {
    TreeFileDescription tree;
    tree.angleCount = angles;
    tree.vertices = {{Vec3(0, 0, 0)}, {Vec3(1, 0, 0)}, {Vec3(0, 4, 0)}, {Vec3(0, 3, 1)}};
    tree.indexes = {0, 1, 2};
    // Taken before the leaves are appended, so it is the index where they start: 3, after the
    // trunk's triangle.
    const std::uint32_t leaves = static_cast<std::uint32_t>(tree.indexes.size());
    // Even orders write 2, 1, 3 and odd ones 3, 1, 2: the same triangle with its ends swapped, so
    // neighbouring orders can be told apart.
    for (unsigned int order = 0; order < angles; ++order)
        tree.indexes.insert(tree.indexes.end(), {std::uint16_t(order % 2 ? 3 : 2), 1, std::uint16_t(order % 2 ? 2 : 3)});
    // With two angles this is 3 + 2 * 3 = 9.
    const std::uint32_t sprites = static_cast<std::uint32_t>(tree.indexes.size());
    for (unsigned int order = 0; order < angles; ++order)
        tree.indexes.insert(tree.indexes.end(), {1, 2, 3});
    tree.blocks[1] = {{0, 1, "bark"}};
    // The triangle count is that of one order; the others follow it in the index list, as many as
    // angleCount says. At least one angle is needed for the range to hold a triangle.
    tree.blocks[0] = {{leaves, 1, "leaves"}};
    tree.blocks[2] = {{sprites, 1, "sprites"}};
    return tree;
}

}  // namespace quor::tal2::tool
