#pragma once
// The level's terrain, as far as the object manager's light sampling and the cameras use it.
#include "core/Vector.h"

namespace quor::tal2::geom {

class ITerrain {
public:
    // Light-map intensity at a world position; below 100 counts as shadow.
    virtual float getIntensity(const Vec3& position) = 0;
    // Objects whose box fits into this size take their brightness from the terrain.
    virtual Vec3 getShadowStaticObjectsCullBox() = 0;
    // The ground height at world x and z.
    virtual float getHeight(float x, float z) = 0;
    // The height, and the ground normal there.
    virtual float getHeightAndNormal(float x, float z, Vec3& normal) = 0;
    // The water surface height at world x and z.
    virtual float getWaterLevel(float x, float z) = 0;

protected:
    ~ITerrain() = default;
};

// The current terrain; null while no level's terrain is installed.
extern ITerrain* terrainBase;

}  // namespace quor::tal2::geom
