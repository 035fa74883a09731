#pragma once
// One light of the lightmap ray tracer: a directional light (toward it along direction) or a lamp (a point
// light made from a lamp object), with its shadow view's field of view and distance and how its shadows darken.
#include "core/SmartPtr.h"
#include "core/Vector.h"
#include "rend/api/IRenderView.h"

namespace quor::tal2::tool {

struct RayTraceLight {
    Vec3 position{1360.0f, 118.0f, 700.0f};
    float radius = 10.0f;
    bool lamp = false;
    // Unit vector from the surface toward the light.
    Vec3 direction{0.0f, 0.0f, 1.0f};
    // 0 makes a pure shadow light.
    float intensity = 1.0f;
    // 0 turns the light's shadows off.
    float shadowIntensity = 1.0f;
    // Of the shadow view, in degrees.
    float fov = 2.0f;
    float viewDistance = 75.0f;
    bool selfShadowing = true;
    bool objectShadows = true;
    // Widens the lit side: the diffuse term is (N dot L + softness) / (1 + softness).
    float softness = 0.0f;
    unsigned int occluderLimit = 100;
    SmartPtr<rend::IRenderView> renderView;

    // Normalised; a vector of length 0 becomes the zero vector.
    void setDirection(const Vec3& value);
    const Vec3& getDirection() const { return direction; }
    void setIntensity(float value) { intensity = value; }
    float getIntensity() const { return intensity; }
    void setShadowIntensity(float value) { shadowIntensity = value; }
    float getShadowIntensity() const { return shadowIntensity; }
    void setFov(float value) { fov = value; }
    float getFov() const { return fov; }
    void setViewDistance(float value) { viewDistance = value; }
    float getViewDistance() const { return viewDistance; }
    void setSelfShadowing(bool value) { selfShadowing = value; }
    bool getSelfShadowing() const { return selfShadowing; }
    void setObjectShadows(bool value) { objectShadows = value; }
    bool getObjectShadows() const { return objectShadows; }
    void setSoftness(float value) { softness = value; }
    float getSoftness() const { return softness; }
};

}  // namespace quor::tal2::tool
