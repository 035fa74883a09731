// The geometry module: the null terrain's classes, the geometry singletons and the geometry module's commands.
#include "core/ModuleBase.h"
#include "geom/api/GeomModules.h"
#include "geom/api/ITerrain.h"
#include "geom/base/DrawingSingletons.h"
#include "geom/base/GeometryCommands.h"
#include "geom/terrain/NullHeightMap.h"
#include "geom/terrain/NullTerrain.h"
#include "geom/terrain/TerrainBase.h"

namespace quor::tal2::geom {

namespace {

struct GeometryParts : ModuleParts {
    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.insert(classes.end(), {{CID_NullHeightMap, "quor.tal2.geom.HeightMap.Null", &NullHeightMap::create},
                                          {CID_NullTerrain, "quor.tal2.geom.Terrain.Null", &NullTerrain::create}});
    }
    static void singletons(std::vector<SingletonRegInfo>& singletons) {
        singletons.emplace_back("GeometryTemplateManager", &geometryTemplateManager, IID_IGeometryTemplateManager,
            CID_GeometryTemplateManager);
        // The application chooses the standard height map before the singletons are made; the null one serves
        // a program that chose nothing.
        singletons.emplace_back("HeightMap", &heightMap, IID_IHeightMap, CID_NullHeightMap);
        addDrawingSingletons(singletons);
    }
    static const ConsoleObjectList& commands() { return geometryCommands().objects(); }
    static bool close() {
        releaseTerrainBase();
        return true;
    }
};

}  // namespace

IModule* newGeometryModule() { return new ModuleOf<GeometryParts>(); }

}  // namespace quor::tal2::geom
