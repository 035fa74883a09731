/*
 * Answers the terrain queries from one flat plane at kGroundHeight with an upward normal, with no
 * loaded data behind it.
 */
#include "geom/terrain/NullTerrain.h"

namespace quor::tal2::geom {

IBase* NullTerrain::create(unsigned int iid, IBase* outer) { return standardFactory<NullTerrain>(iid, outer); }

Vec3& NullTerrain::getShadowAmbient() {
    static Vec3 ambient(0, 0, 0);
    return ambient;
}

Vec3& NullTerrain::getShadowStaticObjectsCullBox() {
    static Vec3 extents(0, 0, 0);
    return extents;
}

float NullTerrain::getHeightAndNormal(float x, float z, Vec3& normal) const {
    getNormal(x, z, normal);
    return kGroundHeight;
}

bool NullTerrain::getDistanceToGeometry(bool, const Mat4&, const Vec3& start, const Vec3& vector, Vec3& normal,
    Vec3& point, float& first, float& second, float& third, int*) {
    const float depth = start.y - kGroundHeight;
    // Both are written before the early return, so they are set even for a start above the plane.
    second = depth;
    third = depth;
    if (depth > 0)
        return false;
    normal.set(0, 1, 0);
    point.set(start.x, kGroundHeight, start.z);
    // A start at y 8 has depth -2: moving by (0, -1, 0) gives -1, a hit; (1, 0, 0) gives 0, none.
    first = normal.dot(vector);
    return first < -0.00001f;
}

}  // namespace quor::tal2::geom
