#include "geom/terrain/patch/PatchTerrainModule.h"

#include "core/ConsoleObjects.h"
#include "geom/terrain/patch/PatchTerrainCommands.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"

namespace quor::tal2::geom {

void PatchTerrainModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_PatchTerrainTemplate, "quor.tal2.geom.GeometryTemplate.PatchTerrain",
        &PatchTerrainTemplate::create);
}

bool PatchTerrainModule::init() {
    mainConsoleObjects.registerConsoleObjects(patchTerrainCommands().objects());
    return true;
}

bool PatchTerrainModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(patchTerrainCommands().objects());
    return true;
}

}  // namespace quor::tal2::geom
