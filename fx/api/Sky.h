#pragma once
// The level's sky, as far as the world and the application reach it: the direction toward the sun, its
// movement and drawing in each frame, and closing the sky when the world is unloaded. The game's sky
// (fx/sky/client/Sky.h) fills the calls; the server has none.
#include "core/Vector.h"

namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::tal2::fx {

// Toward the sun until a script says otherwise: the literal 0.707, not the root of one half.
inline const Vec3 kDefaultSunLightDirection(0.0f, 0.707f, 0.707f);

class ISky {
public:
    virtual ~ISky() = default;
    // Lets go of the sky's level resources.
    virtual void closeSky() {}
    // The clouds move on by the frame time; the sky is drawn behind everything else of the view.
    virtual void update(float) {}
    virtual void draw(rend::IRenderView*) {}

    // Points from the scene toward the sun; not normalised by the sky.
    Vec3 mSunLightDirection = kDefaultSunLightDirection;
};

// The sky; null while there is none.
extern ISky* mySky;

}  // namespace quor::tal2::fx
