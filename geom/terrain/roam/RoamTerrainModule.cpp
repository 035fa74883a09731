#include "geom/terrain/roam/RoamTerrainModule.h"

#include "core/ConsoleBinding.h"
#include "core/ConsoleObjects.h"
#include "core/VectorConsole.h"
#include "geom/terrain/roam/RoamTerrainTemplate.h"

namespace quor::tal2::geom {

namespace {

// The current terrain's template as a terrain template; null for the null terrain.
ITerrainTemplate* getCurrentTerrainTemplate() {
    auto* geometry = terrainBase ? static_cast<IGeometry*>(terrainBase->queryInterface(IID_IGeometry)) : nullptr;
    IGeometryTemplate* geometryTemplate = geometry ? geometry->getTemplate() : nullptr;
    return geometryTemplate ? static_cast<ITerrainTemplate*>(geometryTemplate->queryInterface(IID_ITerrainTemplate))
                            : nullptr;
}

const console::ConsoleTable& roamTerrainCommands() {
    using namespace console;
    using T = ITerrainTemplate;
    const auto current = getCurrentTerrainTemplate;
    static const ConsoleTable table{
        SetConsoleClassDefaults("Terrain", 2),
        property("detailTexName", on(current, &T::getDetailTexName), on(current, &T::setDetailTexName)).dynamic(),
        property("detailTexScale", on(current, &T::getDetailTexScale), on(current, &T::setDetailTexScale)).dynamic(),
        property("waterTexScale", on(current, &T::getWaterTexScale), on(current, &T::setWaterTexScale)).dynamic(),
    };
    return table;
}

}  // namespace

void RoamTerrainModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_RoamTerrainTemplate, "quor.tal2.geom.GeometryTemplate.RoamTerrain",
        &RoamTerrainTemplate::create);
}

bool RoamTerrainModule::init() {
    mainConsoleObjects.registerConsoleObjects(roamTerrainCommands().objects());
    return true;
}

bool RoamTerrainModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(roamTerrainCommands().objects());
    return true;
}

}  // namespace quor::tal2::geom
