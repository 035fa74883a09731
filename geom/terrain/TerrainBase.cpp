#include "geom/terrain/TerrainBase.h"

#include "core/ClassManager.h"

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

}  // namespace quor::tal2::geom
