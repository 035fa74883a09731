/*
 * Keeps the water's level and wave height and hands the light direction to the template's shader
 * builder; without a builder the direction is dropped.
 */
#include "geom/terrain/patch/WaterPatch.h"

#include "geom/api/IPatchShaderBuilder.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"

namespace quor::tal2::geom {

bool WaterPatch::init(PatchTerrainTemplate* terrainTemplate, float waterLevel, float waveHeight, unsigned int,
    unsigned int, float, float, float) {
    // A plain pointer: the template must outlive the water.
    mTemplate = terrainTemplate;
    mWaterLevel = waterLevel;
    mWaveHeight = waveHeight;
    return true;
}

void WaterPatch::setLightVector(const Vec3& direction) {
    if (IPatchShaderBuilder* builder = mTemplate ? mTemplate->getShaderBuilder() : nullptr)
        builder->setLightDirection(direction);
}

}  // namespace quor::tal2::geom
