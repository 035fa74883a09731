#pragma once
// The vertices of the simple shapes: a sphere of diameter 1 and a square of side 2 in the x-z plane, both
// built from a grid of columns by rows, and a unit box. The grids must be at least 2 by 2 and at most 65536
// vertices (the plane's indexes are 16 bits).
#include "core/Vector.h"
#include "geom/api/ISimpleGeom.h"

#include <cstdint>
#include <vector>

namespace quor::tal2::geom {

// Position, normal and one set of 2D texture coordinates.
struct Vertex1SetTex2D {
    static constexpr unsigned int format = 1041;

    Vec3 position;
    Vec3 normal;
    float u = 0.0f;
    float v = 0.0f;
};
static_assert(sizeof(Vertex1SetTex2D) == 32);

// Whether a grid of that size can be built; a refused one is reported on the error channel.
bool checkTesselation(const Tesselation& tesselation);

// 6 (x - 1) (y - 1) vertices, three a triangle.
std::vector<Vertex1SetTex2D> buildSphereVertices(const Tesselation& tesselation);
// x y vertices and 6 (x - 1) (y - 1) indexes.
void buildPlane(const Tesselation& tesselation, std::vector<Vertex1SetTex2D>& vertices,
    std::vector<std::uint16_t>& indexes);
// 36 vertices, three a triangle: a cube of side 1 about the origin.
std::vector<Vertex1SetTex2D> buildBoxVertices();

}  // namespace quor::tal2::geom
