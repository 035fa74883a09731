// The patch terrain module: the patch terrain template's class and the GeometryTemplate and Terrain commands.
#include "core/ConsoleBinding.h"
#include "core/ModuleBase.h"
#include "geom/api/GeomModules.h"
#include "geom/terrain/patch/PatchTerrainCommands.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"

namespace quor::tal2::geom {

IModule* newPatchTerrainModule() {
    return new ClassModule({{CID_PatchTerrainTemplate, "quor.tal2.geom.GeometryTemplate.PatchTerrain",
                               &PatchTerrainTemplate::create}},
        []() -> const ConsoleObjectList& { return patchTerrainCommands().objects(); });
}

}  // namespace quor::tal2::geom
