#pragma once
// Builds the binary forms of collision meshes, BSP trees, portal meshes and height files byte by byte,
// from plain descriptions, independently of the readers: the demo content's meshes and the geometry tests'
// fixtures, whole or damaged on purpose.
#include "core/Vector.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quor::tal2::tool {

// Little-endian scalars appended to a byte string.
class ByteWriter {
public:
    ByteWriter& u8(unsigned int value);
    ByteWriter& u16(unsigned int value);
    ByteWriter& u32(std::uint32_t value);
    ByteWriter& f32(float value);
    ByteWriter& vec3(const Vec3& v);
    std::string bytes;
};

struct TestVertex {
    Vec3 position;
    std::uint16_t tag = 0;
};

struct TestFace {
    std::uint16_t v[3] = {0, 0, 0};
    std::uint16_t material = 0;
};

struct TestBspFace {
    Vec3 normal;
    std::uint32_t stamp = 0;
    std::uint32_t v[3] = {0, 0, 0};
    std::uint32_t tag = 0;
};

struct TestBspNode {
    Vec3 point, normal;
    std::vector<std::uint32_t> faces;  // indexes into the tree's faces
    int front = -1, back = -1;         // indexes into the tree's nodes
};

struct TestBsp {
    std::uint32_t faceListTotal = 0;
    std::uint32_t nodeCount = 0;  // nodes besides the root, as stored
    std::vector<TestBspFace> faces;
    std::vector<TestBspNode> nodes;  // the root first

    // One root leaf listing every face, with counts that match.
    static TestBsp singleLeaf(std::vector<TestBspFace> faces);
    std::string bytes() const;
};

// The unit normal (p2 - p1) x (p1 - p0) that the trees give a triangle.
Vec3 triangleNormal(const Vec3& p0, const Vec3& p1, const Vec3& p2);
// Tree faces of the triangles: their corners, normals and materials as tags.
std::vector<TestBspFace> bspFacesOf(const std::vector<TestVertex>& vertices, const std::vector<TestFace>& faces);

std::string simpleMeshBytes(const std::vector<TestVertex>& vertices, const std::vector<TestFace>& faces,
    const std::string& bspBytes, std::uint32_t version = 5);

struct TestGridLeaf {
    float area[4] = {0, 0, 0, 0};  // min x, min z, max x, max z
    float cellScale = 0;
    std::uint32_t resolution = 0;
    std::uint8_t shortLists = 1;
    std::vector<std::uint32_t> cellStarts;
    std::vector<std::uint16_t> lists16;
    std::vector<std::uint32_t> lists32;
};

struct TestGrid {
    std::uint32_t version = 2;
    float area[4] = {0, 0, 0, 0};
    std::uint32_t resolution = 0;
    std::vector<std::uint32_t> cellStarts;
    std::vector<std::uint16_t> leafLists;
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> faceVertexIndexes;
    std::vector<Vec3> vertexNormals;
    std::vector<std::uint32_t> faceNormalIndexes;
    std::vector<std::uint8_t> faceMaterials;
    std::vector<Vec3> faceNormals;
    std::vector<TestGridLeaf> leaves;

    std::string bytes() const;
};

// A grid over the triangles on the square area (min x, min z, side): one leaf per coarse cell, each of
// its fine cells listing the faces whose bounds in X-Z meet the cell. Corner normals are the face
// normals; materials count up from 1.
TestGrid buildTestGrid(const std::vector<std::array<Vec3, 3>>& triangles, float minX, float minZ, float side,
    std::uint32_t coarse, std::uint32_t fine, bool shortLists = true);

// A portal mesh of that version; the tree's bytes follow when given.
std::string portalMeshBytes(std::uint32_t version, const std::vector<std::vector<Vec3>>& portals,
    const std::string& bspBytes = std::string());

// Height files: 16-bit little-endian samples, or one byte plane of 8-bit samples (the high bytes, or the
// low bytes of a "_d.raw" plane).
std::string heightFile16(const std::vector<std::uint16_t>& samples);
std::string heightFile8(const std::vector<std::uint16_t>& samples, bool lowBytes = false);
// Samples of a side x side map, row by row (z outer), from a function of (x, z).
std::vector<std::uint16_t> heightSamples(int side, const std::function<int(int, int)>& height);

}  // namespace quor::tal2::tool
