/*
 * Turns a bounding box into a four-point ground outline and carries such outlines through a
 * transform. The constructor takes the corners into the frame of the transform, picks the four
 * lowest and keeps their x and z in that frame; fromTransform() then carries stored points out
 * again into a new polygon.
 */
#include "game/ai/util/PlanePolygon.h"

#include "rend/math/BoundingBox.h"

#include <algorithm>
#include <array>

namespace quor::tal2 {

namespace {

struct Face {
    unsigned int mask;
    std::array<int, 4> order;
};

// The faces by the bit mask of their corners, with the order their corners go round.
constexpr Face kFaces[] = {
    {0x0f, {2, 3, 1, 0}},
    {0x33, {0, 4, 5, 1}},
    {0x55, {0, 4, 6, 2}},
    {0xaa, {7, 3, 1, 5}},
    {0xcc, {7, 3, 2, 6}},
    {0xf0, {4, 5, 7, 6}},
};

}  // namespace

PlanePolygon::PlanePolygon(const BoundingBox* box, const Mat4& transform) {
    Vec3 corners[8];
    const Vec3 t(transform(3, 0), transform(3, 1), transform(3, 2));
    for (int k = 0; k < 8; ++k) {
        const Vec3 p = box->getCorner(k);
        const float px = p.x - t.x, py = p.y - t.y, pz = p.z - t.z;
        // The dot products with the rows undo a rotation applied to row vectors; they need rows of
        // unit length at right angles, so a scale is not undone.
        auto onRow = [&](int row) { return px * transform(row, 0) + py * transform(row, 1) + pz * transform(row, 2); };
        corners[k].set(onRow(0), onRow(1), onRow(2));
    }
    std::array<int, 8> byHeight{0, 1, 2, 3, 4, 5, 6, 7};
    // Stable, so corners of equal height keep their index order and the choice is repeatable.
    std::stable_sort(byHeight.begin(), byHeight.end(), [&](int a, int b) { return corners[a].y < corners[b].y; });
    // Lowest corners 0, 1, 4 and 5 give 0x33, the second face.
    unsigned int mask = 0;
    for (int i = 0; i < 4; ++i)
        mask |= 1u << byHeight[i];
    for (const Face& face : kFaces)
        if (face.mask == mask) {
            for (int k : face.order)
                mVertices.emplace_back(corners[k].x, corners[k].z);
            return;
        }
    mVertices.assign(4, Vec2(0.0f, 0.0f));
}

PlanePolygon* PlanePolygon::fromTransform(const Mat4& transform) const {
    std::list<Vec2> carried;
    // The points count as height 0, so row 1 of the transform plays no part.
    for (const Vec2& v : mVertices)
        carried.emplace_back(v.x * transform(0, 0) + v.y * transform(2, 0) + transform(3, 0),
            v.x * transform(0, 2) + v.y * transform(2, 2) + transform(3, 2));
    auto* polygon = new PlanePolygon();
    polygon->setVertices(carried);
    return polygon;
}

void PlanePolygon::setVertices(std::list<Vec2>& vertices) { mVertices = vertices; }

}  // namespace quor::tal2
