#pragma once
// The level's sky, as far as the world and the application reach it: the direction toward the sun, its
// movement and drawing in each frame, and closing the sky when the world is unloaded.
#include "core/Vector.h"

namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::tal2::fx {

class Sky {
public:
    virtual ~Sky() = default;
    // Lets go of the sky's level resources; the sky's own implementation fills it.
    virtual void closeSky() {}
    // The clouds move on by the frame time; the sky is drawn behind everything else of the view.
    virtual void update(float) {}
    virtual void draw(rend::IRenderView*) {}

    // Points from the scene toward the sun; not normalised by the sky.
    Vec3 mSunLightDirection = Vec3(0.0f, 0.707f, 0.707f);
};

// The sky; null while there is none.
extern Sky* mySky;

}  // namespace quor::tal2::fx
