// The ROAM terrain module: the ROAM terrain template's class and the Terrain commands on the current terrain's
// template.
#include "core/ConsoleBinding.h"
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"
#include "core/VectorConsole.h"
#include "geom/api/GeomModules.h"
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

IModule* newRoamTerrainModule() {
    return new ClassModule({{CID_RoamTerrainTemplate, "quor.tal2.geom.GeometryTemplate.RoamTerrain",
                               &RoamTerrainTemplate::create}},
        []() -> const ConsoleObjectList& { return roamTerrainCommands().objects(); });
}

}  // namespace quor::tal2::geom
