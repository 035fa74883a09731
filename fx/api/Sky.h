#pragma once
// The level's sky, as far as the world reads it: the direction toward the sun.
#include "core/Vector.h"

namespace quor::tal2::fx {

class Sky {
public:
    // Points from the scene toward the sun; not normalised by the sky.
    Vec3 mSunLightDirection = Vec3(0.0f, 0.707f, 0.707f);
};

// The sky; null while there is none.
extern Sky* mySky;

}  // namespace quor::tal2::fx
