/*
 * Binds console names to the getters and setters of two changing targets: the active geometry
 * template and the current terrain. The table is built once, while either target can come, go or
 * be replaced later, so its entries are given accessor functions instead of object pointers. The
 * accessors return null when there is no suitable target. Two of the template settings exist only
 * on the patch terrain's own template class and go through a stricter accessor than the rest.
 */
#include "geom/terrain/patch/PatchTerrainCommands.h"

#include "core/VectorConsole.h"
#include "geom/base/GeometryAccessors.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"
#include "io/api/GamePathConsole.h"

#include <cmath>

namespace quor::tal2::geom {

ITerrainTemplate* getPatchTerrainTemplate() { return queryActiveGeometryTemplate<ITerrainTemplate>(); }

// The class ID is compared before the downcast because the active terrain template may be of
// another terrain kind; casting that one to PatchTerrainTemplate would be undefined behaviour.
// Such a template gives null here, though getPatchTerrainTemplate still returns it.
PatchTerrainTemplate* getRealPatchTerrainTemplate() {
    ITerrainTemplate* terrainTemplate = getPatchTerrainTemplate();
    return terrainTemplate && terrainTemplate->getClassID() == CID_PatchTerrainTemplate
               ? static_cast<PatchTerrainTemplate*>(terrainTemplate)
               : nullptr;
}

// The interface is asked for anew on each call and nothing is cached, so a terrain installed later
// is picked up; null while no terrain is installed.
ITerrain* getTerrain() { return terrainBase ? static_cast<ITerrain*>(terrainBase->queryInterface(IID_ITerrain)) : nullptr; }

namespace {

// Below the floor, and a value that does not compare, become the floor.
void setFlooredLodDistance(float distance) {
    // A distance of 200 is stored as 335, while 500 is stored unchanged. The template's own setter
    // takes any value, so the floor holds only for what comes through this command. Without an
    // active patch terrain template the value is dropped.
    if (PatchTerrainTemplate* terrainTemplate = getRealPatchTerrainTemplate())
        terrainTemplate->setLodDistance(distance >= kMinLodDistance ? distance : kMinLodDistance);
}

}  // namespace

const console::ConsoleTable& patchTerrainCommands() {
    using namespace console;
    using T = ITerrainTemplate;
    // The function itself, not its result: calling it here would tie the static table to whichever
    // template was active when the table was first built.
    const auto active = getPatchTerrainTemplate;
    // The entries name no class themselves, so their order matters: those after the first
    // SetConsoleClassDefaults belong to GeometryTemplate, those after the second to Terrain. A
    // template setting appended at the end would land under Terrain.
    static const ConsoleTable table{
        SetConsoleClassDefaults("GeometryTemplate", 2),
        readProperty("name", on(active, &T::getName)).dynamic(),
        fileProperty("file", on(active, &T::getFile), on(active, &T::setFile)).dynamic(),
        fileProperty("materialMap", on(active, &T::getMaterialMap), on(active, &T::setMaterialMap)).dynamic(),
        property("materialSize", on(active, &T::getMaterialSize), on(active, &T::setMaterialSize)).dynamic(),
        fileProperty("texBaseName", on(active, &T::getTexBaseName), on(active, &T::setTexBaseName)).dynamic(),
        property("detailTexName", on(active, &T::getDetailTexName), on(active, &T::setDetailTexName)).dynamic(),
        property("detailTexScale", on(active, &T::getDetailTexScale), on(active, &T::setDetailTexScale)).dynamic(),
        property("texOffsetX", on(active, &T::getTexOffsetX), on(active, &T::setTexOffsetX)).dynamic(),
        property("texOffsetY", on(active, &T::getTexOffsetY), on(active, &T::setTexOffsetY)).dynamic(),
        property("targetTriCount", on(active, &T::getTargetTriCount), on(active, &T::setTargetTriCount)).dynamic(),
        property("worldSize", on(active, &T::getWorldSize), on(active, &T::setWorldSize)).dynamic(),
        property("yScale", on(active, &T::getYScale), on(active, &T::setYScale)).dynamic(),
        property("waterLevel", on(active, &T::getWaterLevel), on(active, &T::setWaterLevel)).dynamic(),
        property("waveHeight", on(active, &T::getWaveHeight), on(active, &T::setWaveHeight)).dynamic(),
        property("waterTexName", on(active, &T::getWaterTexName), on(active, &T::setWaterTexName)).dynamic(),
        property("waterTexScale", on(active, &T::getWaterTexScale), on(active, &T::setWaterTexScale)).dynamic(),
        property("seaFloorLevel", on(active, &T::getSeaFloorLevel), on(active, &T::setSeaFloorLevel)).dynamic(),
        property("shadowPrecision", on(active, &T::getShadowPrecision), on(active, &T::setShadowPrecision)).dynamic(),
        property("lodDistance", on(getRealPatchTerrainTemplate, &PatchTerrainTemplate::getLodDistance),
            setFlooredLodDistance)
            .dynamic(),
        property("cullBackFaces", on(getRealPatchTerrainTemplate, &PatchTerrainTemplate::getCullBackFaces),
            on(getRealPatchTerrainTemplate, &PatchTerrainTemplate::setCullBackFaces))
            .dynamic(),
        method("mergeLightmaps", on(active, &T::mergeLightmaps)).dynamic(),
        SetConsoleClassDefaults("Terrain", 2),
        property("debugRLEenabled", on(getTerrain, &ITerrain::getDebugRLEenabled),
            on(getTerrain, &ITerrain::setDebugRLEenabled))
            .dynamic(),
        property("shadowAmbient", on(getTerrain, &ITerrain::getShadowAmbient),
            on(getTerrain, &ITerrain::setShadowAmbient))
            .dynamic(),
        property("shadowBorderFadeTime", on(getTerrain, &ITerrain::getShadowBorderFadeTime),
            on(getTerrain, &ITerrain::setShadowBorderFadeTime))
            .dynamic(),
        property("shadowSamplingCullY", on(getTerrain, &ITerrain::getShadowSamplingCullY),
            on(getTerrain, &ITerrain::setShadowSamplingCullY))
            .dynamic(),
        property("shadowStaticObjectsCullBox", on(getTerrain, &ITerrain::getShadowStaticObjectsCullBox),
            on(getTerrain, &ITerrain::setShadowStaticObjectsCullBox))
            .dynamic(),
        property("textureLodFactor", on(getTerrain, &ITerrain::getTextureLodFactor),
            on(getTerrain, &ITerrain::setTextureLodFactor))
            .dynamic(),
    };
    // The module's lambda passes on a reference to this table's object list, so the table has to
    // outlive the call, which its static storage ensures.
    return table;
}

}  // namespace quor::tal2::geom
