// The name tags' distances.
#include "game/menu/Nametags.h"

namespace quor::gw {

// Neither distance may be zero, because each inverse is a division by it.
Nametags::Nametags(float distance, float scope)
    : mNameTagDistance(distance), mInverseNameTagDistance(1.0f / distance), mScopeDistance(scope),
      mInverseScopeDistance(1.0f / scope) {}

void Nametags::setNameTagDistance(float distance, float scope) {
    mNameTagDistance = distance;
    // The getters work from the inverses, so each must change with its distance.
    mInverseNameTagDistance = 1.0f / distance;
    mScopeDistance = scope;
    mInverseScopeDistance = 1.0f / scope;
}

}  // namespace quor::gw
