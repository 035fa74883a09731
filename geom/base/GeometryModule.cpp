#include "geom/base/GeometryModule.h"

#include "geom/api/ITerrain.h"
#include "geom/base/GeometryCommands.h"
#include "geom/terrain/NullHeightMap.h"
#include "geom/terrain/NullTerrain.h"
#include "geom/terrain/TerrainBase.h"

namespace quor::tal2::geom {

const ConsoleObjectList& Module::consoleObjects() { return geometryCommands().objects(); }

void Module::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_NullHeightMap, "quor.tal2.geom.HeightMap.Null", &NullHeightMap::create);
    classes.emplace_back(CID_NullTerrain, "quor.tal2.geom.Terrain.Null", &NullTerrain::create);
}

void Module::getSingletonList(std::vector<SingletonRegInfo>& singletons) {
    singletons.emplace_back("GeometryTemplateManager", &geometryTemplateManager, IID_IGeometryTemplateManager,
        CID_GeometryTemplateManager);
    // The application chooses the standard height map before the singletons are made; the null one serves
    // a program that chose nothing.
    singletons.emplace_back("HeightMap", &heightMap, IID_IHeightMap, CID_NullHeightMap);
    addDrawingSingletons(singletons);
}

bool Module::init() {
    mainConsoleObjects.registerConsoleObjects(consoleObjects());
    return true;
}

bool Module::close() {
    releaseTerrainBase();
    mainConsoleObjects.unregisterConsoleObjects(consoleObjects());
    return true;
}

}  // namespace quor::tal2::geom
