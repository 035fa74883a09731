#pragma once
// The projected shadows of moving objects, as the render setup makes, pauses, colours and draws them: a fixed
// number of shadows chosen when the manager starts.
#include "core/Vector.h"

#include <memory>

namespace quor::tal2::geom {
class ITerrain;
}
namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::tal2::fx {

class IShadowManager {
public:
    virtual ~IShadowManager() = default;

    // Room for that many shadows at once.
    virtual void init(int shadows) = 0;
    virtual Vec4 getShadowColor() = 0;
    virtual void setShadowColor(const Vec4& colour) = 0;
    // Toward the sun, as the sky gives it.
    virtual void setLightDirection(const Vec3& direction) = 0;
    // The shadows of the objects in view, projected onto the terrain.
    virtual void drawVisible(geom::ITerrain* terrain, rend::IRenderView* view) = 0;
    // Shadows made and shadows drawn onto the ground in the last frame.
    virtual unsigned int getGenerationCount() = 0;
    virtual unsigned int getApplyCount() = 0;
    // How far an object may be outside the view before its shadow is culled; 0 when made.
    virtual void setCullEpsilon(float) {}
    virtual float getCullEpsilon() { return 0.0f; }
};

// Makes a shadow manager; null in a program without shadows.
extern std::unique_ptr<IShadowManager> (*makeShadowManager)();

}  // namespace quor::tal2::fx
