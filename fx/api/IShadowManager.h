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
    // Shadows made by the last generation pass; kept until the next one.
    virtual unsigned int getGenerationCount() = 0;
    // Shadows drawn onto the ground since the last call.
    virtual unsigned int getApplyCount() = 0;
    // A stored setting; 0 when made.
    virtual void setCullEpsilon(float epsilon) = 0;
    virtual float getCullEpsilon() = 0;
    // Shadows are always made by the fixed-function pipeline: the setting is taken and reads true.
    virtual void setUseFFPShadowGen(bool use) = 0;
    virtual bool getUseFFPShadowGen() = 0;
};

// Makes a shadow manager; null in a program without shadows.
extern std::unique_ptr<IShadowManager> (*makeShadowManager)();

}  // namespace quor::tal2::fx
