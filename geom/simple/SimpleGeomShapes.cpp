/*
 * Builds the vertex data of the sphere, the plane and the box in plain memory, without touching
 * the renderer. Sphere and plane both fill a grid row by row and share one walk over its cells;
 * the sphere copies a vertex for every triangle corner, while the plane keeps each vertex once and
 * stores the corners as indexes. Callers must pass the tesselation check first, because the grid
 * steps divide by the columns and rows less one.
 */
#include "geom/simple/SimpleGeomShapes.h"

#include "core/Debug.h"
#include "core/MathScalar.h"

#include <cmath>

namespace quor::tal2::geom {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr std::uint64_t kMostGridVertices = 65536;

// Both parameters run from 0 to 1: a goes from pole to pole and b once around. a = 0 gives the
// pole at y = 0.5, a = 1 the one at y = -0.5, and a = b = 0.5 the point (0.5, 0, 0).
Vertex1SetTex2D sphereVertex(float a, float b) {
    const float latitude = kPi * a - kPi / 2.0f;
    const float longitude = 2.0f * kPi * b - kPi;
    Vertex1SetTex2D vertex;
    vertex.position = Vec3(std::cos(latitude) * std::cos(longitude), -std::sin(latitude),
                          std::cos(latitude) * std::sin(longitude)) *
                      0.5f;
    // The sphere is centred on the origin, so the direction to a point is also its normal; only
    // the length changes, from 0.5 to 1.
    vertex.normal = vertex.position;
    vertex.normal.normalize();
    vertex.u = b;
    vertex.v = a;
    return vertex;
}

// The two triangles of each grid cell, as vertex numbers of the grid.
template <class Emit>
void forEachCellCorner(const Tesselation& tesselation, Emit emit) {
    // Adding 1 to the counter, instead of taking 1 from the unsigned count, keeps a count of 0
    // from wrapping round.
    for (unsigned int i = 0; i + 1 < tesselation.y; ++i)
        for (unsigned int k = 0; k + 1 < tesselation.x; ++k) {
            const unsigned int r = i * tesselation.x;
            const unsigned int s = r + tesselation.x;
            // With 3 columns the first cell has r = 0 and s = 3, giving the triangles 0, 3, 1 and
            // 3, 4, 1.
            for (unsigned int corner : {r + k, s + k, r + k + 1, s + k, s + k + 1, r + k + 1})
                emit(corner);
        }
}

}  // namespace

bool checkTesselation(const Tesselation& tesselation) {
    if (tesselation.x >= 2 && tesselation.y >= 2 &&
        std::uint64_t(tesselation.x) * tesselation.y <= kMostGridVertices)
        return true;
    debugError() << "Tesselation " << tesselation.x << "/" << tesselation.y
                 << " refused: it needs at least 2/2 and at most 65536 vertices";
    return false;
}

std::vector<Vertex1SetTex2D> buildSphereVertices(const Tesselation& tesselation) {
    std::vector<Vertex1SetTex2D> grid;
    grid.reserve(std::size_t(tesselation.x) * tesselation.y);
    for (unsigned int i = 0; i < tesselation.y; ++i)
        for (unsigned int j = 0; j < tesselation.x; ++j)
            grid.push_back(sphereVertex(static_cast<float>(j) / static_cast<float>(tesselation.x - 1),
                static_cast<float>(i) / static_cast<float>(tesselation.y - 1)));
    std::vector<Vertex1SetTex2D> triangles;
    triangles.reserve(6 * std::size_t(tesselation.x - 1) * (tesselation.y - 1));
    forEachCellCorner(tesselation, [&](unsigned int corner) { triangles.push_back(grid[corner]); });
    return triangles;
}

void buildPlane(const Tesselation& tesselation, std::vector<Vertex1SetTex2D>& vertices,
    std::vector<std::uint16_t>& indexes) {
    vertices.clear();
    indexes.clear();
    for (unsigned int i = 0; i < tesselation.y; ++i)
        for (unsigned int j = 0; j < tesselation.x; ++j) {
            Vertex1SetTex2D vertex;
            vertex.u = static_cast<float>(j) / static_cast<float>(tesselation.x - 1);
            vertex.v = static_cast<float>(i) / static_cast<float>(tesselation.y - 1);
            // Stretches 0 to 1 into -1 to 1, hence the side of 2.
            vertex.position = Vec3(2.0f * vertex.u - 1.0f, 0.0f, 2.0f * vertex.v - 1.0f);
            vertex.normal = Vec3(0, 1, 0);
            vertices.push_back(vertex);
        }
    forEachCellCorner(tesselation, [&](unsigned int corner) { indexes.push_back(static_cast<std::uint16_t>(corner)); });
}

std::vector<Vertex1SetTex2D> buildBoxVertices() {
    // Per face: its normal and the two axes spanning it, so that (first x second) is the normal.
    const Vec3 faces[6][3] = {
        {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)},  {Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 1, 0)},
        {Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(1, 0, 0)},  {Vec3(0, -1, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)},
        {Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 1, 0)},  {Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0)},
    };
    const float corners[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    std::vector<Vertex1SetTex2D> vertices;
    for (const auto& face : faces)
        for (const auto& corner : corners) {
            Vertex1SetTex2D vertex;
            vertex.normal = face[0];
            // For the first face, corner (0, 0) gives (0.5, -0.5, -0.5). The corner order turns
            // from the first axis towards the second, so the cross product of a triangle's edges
            // points along the face normal.
            vertex.position = face[0] * 0.5f + face[1] * (corner[0] - 0.5f) + face[2] * (corner[1] - 0.5f);
            vertex.u = corner[0];
            vertex.v = corner[1];
            vertices.push_back(vertex);
        }
    return vertices;
}

}  // namespace quor::tal2::geom
