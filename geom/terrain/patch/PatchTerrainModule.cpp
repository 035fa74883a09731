#include "geom/terrain/patch/PatchTerrainModule.h"

#include "core/ConsoleObjects.h"
#include "geom/terrain/patch/PatchTerrainCommands.h"
#include "geom/terrain/patch/PatchShaderBuilder.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"

namespace quor::tal2::geom {

void PatchTerrainModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_PatchTerrainTemplate, "quor.tal2.geom.GeometryTemplate.PatchTerrain",
        &PatchTerrainTemplate::create);
#ifndef TARVOS_DEDICATED
    classes.emplace_back(CID_PatchShaderBuilder, "quor.tal2.rend.SubShaderBuilder.Patch", &PatchShaderBuilder::create);
#endif
}

bool PatchTerrainModule::init() {
    mainConsoleObjects.registerConsoleObjects(patchTerrainCommands().objects());
#ifndef TARVOS_DEDICATED
    mainConsoleObjects.registerConsoleObjects(patchWaterCommands().objects());
#endif
    return true;
}

bool PatchTerrainModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(patchTerrainCommands().objects());
#ifndef TARVOS_DEDICATED
    mainConsoleObjects.unregisterConsoleObjects(patchWaterCommands().objects());
#endif
    return true;
}

}  // namespace quor::tal2::geom
