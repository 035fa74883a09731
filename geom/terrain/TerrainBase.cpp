// The terrain base and the null terrain it falls back to.
#include "geom/terrain/TerrainBase.h"

#include "core/ClassManager.h"
#include "geom/terrain/NullTerrain.h"

namespace quor::tal2::geom {

void releaseTerrainBase() {
    // The base is emptied before each release, so a release that installs a terrain of its own (and
    // so calls back in here) never sees the terrain being released.
    while (ITerrain* old = terrainBase) {
        terrainBase = nullptr;
        old->release();
    }
}

ITerrain* setTerrainBase(ITerrain* terrain) {
    releaseTerrainBase();
    if (!terrain && classManager)
        terrain = static_cast<ITerrain*>(classManager->createInstance(CID_NullTerrain, IID_ITerrain, nullptr));
    terrainBase = terrain;
    return terrain;
}

// --- the null terrain ---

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
    Vec3& point, float& facing, float& depth, float& distance, int*) {
    const float height = start.y - kGroundHeight;
    depth = height;
    distance = height;
    if (height > 0)
        return false;
    normal.set(0, 1, 0);
    point.set(start.x, kGroundHeight, start.z);
    facing = normal.dot(vector);
    return facing < -0.00001f;
}

}  // namespace quor::tal2::geom
