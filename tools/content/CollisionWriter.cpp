/*
 * Writes collision meshes, their trees and grids, portal meshes and height maps as little-endian
 * bytes. ByteWriter appends the scalars, and its calls chain, so one statement often reads as one
 * record. A mesh is built in steps: bspFacesOf derives the tree faces, TestBsp::singleLeaf or a
 * hand-made tree arranges them, TestBsp::bytes serialises it, and simpleMeshBytes or
 * portalMeshBytes appends the result. Grids are separate: buildTestGrid fills a TestGrid, whose
 * own bytes() writes it.
 */
#include "tools/content/CollisionWriter.h"

#include <algorithm>
#include <type_traits>
#include <bit>
#include <cmath>

namespace quor::tal2::tool {

ByteWriter& ByteWriter::u8(unsigned int value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    return *this;
}

// The low byte goes first and u8 masks off the rest, so 0x1234 becomes 34 12 and bits above the
// sixteenth are dropped.
ByteWriter& ByteWriter::u16(unsigned int value) { return u8(value).u8(value >> 8); }

ByteWriter& ByteWriter::u32(std::uint32_t value) { return u16(value & 0xFFFF).u16(value >> 16); }

ByteWriter& ByteWriter::f32(float value) { return u32(std::bit_cast<std::uint32_t>(value)); }

ByteWriter& ByteWriter::vec3(const Vec3& v) { return f32(v.x).f32(v.y).f32(v.z); }

// nodeCount stays 0 because the root is not counted, and the list total equals the number of faces
// because the root lists each once.
TestBsp TestBsp::singleLeaf(std::vector<TestBspFace> faces) {
    TestBsp bsp;
    bsp.faces = std::move(faces);
    bsp.faceListTotal = static_cast<std::uint32_t>(bsp.faces.size());
    TestBspNode root;
    for (std::uint32_t i = 0; i < bsp.faces.size(); ++i)
        root.faces.push_back(i);
    bsp.nodes.push_back(root);
    return bsp;
}

std::string TestBsp::bytes() const {
    ByteWriter w;
    // The first two counts are written as the fields hold them, not derived from nodes, so whoever
    // builds a tree by hand must set them.
    w.u32(faceListTotal).u32(nodeCount).u32(static_cast<std::uint32_t>(faces.size()));
    for (const TestBspFace& f : faces)
        w.vec3(f.normal).u32(f.stamp).u32(f.v[0]).u32(f.v[1]).u32(f.v[2]).u32(f.tag);
    // Depth first, front before back, written recursively: the fixtures are small.
    const auto node = [&](auto& self, int index) -> void {
        // A child's flag byte is followed at once by that child's whole subtree. A root with two
        // leaves gives: root, 1, front leaf, 0, 0, 1, back leaf, 0, 0. The indexes must form a
        // tree, since a cycle would recurse without end.
        const TestBspNode& n = nodes[index];
        w.vec3(n.point).vec3(n.normal).u32(static_cast<std::uint32_t>(n.faces.size()));
        for (std::uint32_t f : n.faces)
            w.u32(f);
        w.u8(n.front >= 0 ? 1 : 0);
        if (n.front >= 0)
            self(self, n.front);
        w.u8(n.back >= 0 ? 1 : 0);
        if (n.back >= 0)
            self(self, n.back);
    };
    // Writing starts at node 0, so nodes must hold at least the root.
    node(node, 0);
    return w.bytes;
}

Vec3 triangleNormal(const Vec3& p0, const Vec3& p1, const Vec3& p2) {
    // The corner order decides the side: (0,0,0), (1,0,0), (0,0,1) gives (0,1,0), and swapping two
    // corners flips it.
    const Vec3 a = p2 - p1, b = p1 - p0;
    Vec3 n(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    const float length = std::sqrt(n.dot(n));
    // A triangle without area has a zero cross product, which is returned as it is instead of
    // being divided by zero.
    return length > 0 ? n * (1.0f / length) : n;
}

std::vector<TestBspFace> bspFacesOf(const std::vector<TestVertex>& vertices, const std::vector<TestFace>& faces) {
    std::vector<TestBspFace> result;
    for (const TestFace& f : faces) {
        TestBspFace face;
        face.normal = triangleNormal(vertices[f.v[0]].position, vertices[f.v[1]].position, vertices[f.v[2]].position);
        for (int i = 0; i < 3; ++i)
            face.v[i] = f.v[i];
        face.tag = f.material;
        result.push_back(face);
    }
    return result;
}

std::string simpleMeshBytes(const std::vector<TestVertex>& vertices, const std::vector<TestFace>& faces,
    const std::string& bspBytes, std::uint32_t version) {
    ByteWriter w;
    w.u32(version).u32(static_cast<std::uint32_t>(vertices.size()));
    // The trailing zero word brings each vertex to 16 bytes: 12 of position, 2 of tag, 2 of
    // filling.
    for (const TestVertex& v : vertices)
        w.vec3(v.position).u16(v.tag).u16(0);
    w.u32(static_cast<std::uint32_t>(faces.size()));
    for (const TestFace& f : faces)
        w.u16(f.v[0]).u16(f.v[1]).u16(f.v[2]).u16(f.material);
    return w.bytes + bspBytes;
}

namespace {

// Writes a 32-bit count and then the elements. The element type picks the width, so changing a
// vector's type in TestGrid or TestGridLeaf changes the file layout.
template <class T>
void vectorOf(ByteWriter& w, const std::vector<T>& values) {
    w.u32(static_cast<std::uint32_t>(values.size()));
    for (const T& v : values) {
        if constexpr (std::is_same_v<T, Vec3>)
            w.vec3(v);
        else if constexpr (sizeof(T) == 1)
            w.u8(v);
        else if constexpr (sizeof(T) == 2)
            w.u16(v);
        else
            w.u32(v);
    }
}

}  // namespace

std::string TestGrid::bytes() const {
    ByteWriter w;
    w.u32(version).f32(area[0]).f32(area[1]).f32(area[2]).f32(area[3]).u32(resolution);
    vectorOf(w, cellStarts);
    vectorOf(w, leafLists);
    vectorOf(w, positions);
    vectorOf(w, faceVertexIndexes);
    vectorOf(w, vertexNormals);
    vectorOf(w, faceNormalIndexes);
    vectorOf(w, faceMaterials);
    vectorOf(w, faceNormals);
    w.u32(static_cast<std::uint32_t>(leaves.size()));
    for (const TestGridLeaf& leaf : leaves) {
        w.f32(leaf.area[0]).f32(leaf.area[1]).f32(leaf.area[2]).f32(leaf.area[3]).f32(leaf.cellScale);
        w.u32(leaf.resolution).u8(leaf.shortLists);
        // Both face lists are written whatever shortLists says; the one not in use goes out as a
        // zero count.
        vectorOf(w, leaf.cellStarts);
        vectorOf(w, leaf.lists16);
        vectorOf(w, leaf.lists32);
    }
    return w.bytes;
}

TestGrid buildTestGrid(const std::vector<std::array<Vec3, 3>>& triangles, float minX, float minZ, float side,
    std::uint32_t coarse, std::uint32_t fine, bool shortLists) {
    TestGrid grid;
    grid.area[0] = minX;
    grid.area[1] = minZ;
    grid.area[2] = minX + side;
    grid.area[3] = minZ + side;
    grid.resolution = coarse;
    for (std::size_t f = 0; f < triangles.size(); ++f) {
        const auto& t = triangles[f];
        // Corners are not shared: triangle f owns entries 3f to 3f + 2, so triangle 1 has 3, 4 and
        // 5, and the same numbers index positions and normals.
        for (int i = 0; i < 3; ++i) {
            grid.positions.push_back(t[i]);
            grid.faceVertexIndexes.push_back(static_cast<std::uint32_t>(3 * f + i));
            grid.faceNormalIndexes.push_back(static_cast<std::uint32_t>(3 * f + i));
        }
        const Vec3 n = triangleNormal(t[0], t[1], t[2]);
        grid.faceNormals.push_back(n);
        grid.vertexNormals.insert(grid.vertexNormals.end(), 3, n);
        grid.faceMaterials.push_back(static_cast<std::uint8_t>(f + 1));
    }
    const float leafSide = side / float(coarse);
    for (std::uint32_t cx = 0; cx < coarse; ++cx) {
        for (std::uint32_t cz = 0; cz < coarse; ++cz) {
            // Leaves are numbered with z running fastest, which must match the order they are
            // pushed in below. With coarse = 2, cell (1, 0) is leaf 2.
            const std::uint32_t leafIndex = cx * coarse + cz;
            grid.cellStarts.push_back(static_cast<std::uint32_t>(grid.leafLists.size()));
            grid.leafLists.push_back(static_cast<std::uint16_t>(leafIndex));
            // 0xFFFF ends the cell's list. Each list is one leaf and this mark, so cell n starts
            // at 2n.
            grid.leafLists.push_back(0xFFFF);
            TestGridLeaf leaf;
            leaf.area[0] = minX + float(cx) * leafSide;
            leaf.area[1] = minZ + float(cz) * leafSide;
            leaf.area[2] = leaf.area[0] + leafSide;
            leaf.area[3] = leaf.area[1] + leafSide;
            // Fine cells per unit of length: a leaf of side 8 with 4 cells has scale 0.5, so a
            // point 5 units in gives 2.5 and lies in cell 2.
            leaf.cellScale = float(fine) / leafSide;
            leaf.resolution = fine;
            leaf.shortLists = shortLists ? 1 : 0;
            const float cellSide = leafSide / float(fine);
            for (std::uint32_t fx = 0; fx < fine; ++fx) {
                for (std::uint32_t fz = 0; fz < fine; ++fz) {
                    const float x0 = leaf.area[0] + float(fx) * cellSide, z0 = leaf.area[1] + float(fz) * cellSide;
                    // The start is taken before the cell's faces are added, and it indexes
                    // whichever list shortLists selects.
                    leaf.cellStarts.push_back(
                        static_cast<std::uint32_t>(shortLists ? leaf.lists16.size() : leaf.lists32.size()));
                    for (std::size_t f = 0; f < triangles.size(); ++f) {
                        const auto& t = triangles[f];
                        const float lx = std::min({t[0].x, t[1].x, t[2].x}), hx = std::max({t[0].x, t[1].x, t[2].x});
                        const float lz = std::min({t[0].z, t[1].z, t[2].z}), hz = std::max({t[0].z, t[1].z, t[2].z});
                        // The comparisons are strict, so a face that just touches a border is
                        // listed in the cells on both sides. Only bounds are compared, so a cell
                        // may also list a face that misses it.
                        if (hx < x0 || lx > x0 + cellSide || hz < z0 || lz > z0 + cellSide)
                            continue;
                        if (shortLists)
                            leaf.lists16.push_back(static_cast<std::uint16_t>(f));
                        else
                            leaf.lists32.push_back(static_cast<std::uint32_t>(f));
                    }
                    // The end mark is pushed even for a cell without faces. In short lists a face
                    // index must stay below 0xFFFF, or it would read as the mark.
                    if (shortLists)
                        leaf.lists16.push_back(0xFFFF);
                    else
                        leaf.lists32.push_back(0xFFFFFFFF);
                }
            }
            grid.leaves.push_back(leaf);
        }
    }
    return grid;
}

std::string portalMeshBytes(std::uint32_t version, const std::vector<std::vector<Vec3>>& portals,
    const std::string& bspBytes) {
    ByteWriter w;
    w.u32(version).u32(static_cast<std::uint32_t>(portals.size()));
    for (const auto& portal : portals) {
        w.u32(static_cast<std::uint32_t>(portal.size()));
        for (const Vec3& v : portal)
            w.vec3(v);
    }
    return w.bytes + bspBytes;
}

std::string heightFile16(const std::vector<std::uint16_t>& samples) {
    ByteWriter w;
    for (std::uint16_t s : samples)
        w.u16(s);
    return w.bytes;
}

std::vector<std::uint16_t> heightSamples(int side, const std::function<int(int, int)>& height) {
    std::vector<std::uint16_t> values(std::size_t(side) * side);
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x)
            values[std::size_t(z) * side + x] = static_cast<std::uint16_t>(height(x, z));
    return values;
}

std::string heightFile8(const std::vector<std::uint16_t>& samples, bool lowBytes) {
    ByteWriter w;
    // The sample 0x1234 gives 0x12 in the high plane and 0x34 in the low one, so two calls
    // together keep the full value.
    for (std::uint16_t s : samples)
        w.u8(lowBytes ? s & 0xFF : s >> 8);
    return w.bytes;
}

}  // namespace quor::tal2::tool
