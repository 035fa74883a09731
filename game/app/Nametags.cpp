// The name tags' distances, and the application object's rules over them.
#include "game/app/Nametags.h"

#include "game/api/IGame.h"
#include "game/app/Setup.h"

namespace quor::gw {

Nametags::Nametags(float distance, float scope)
    : mNameTagDistance(distance), mInverseNameTagDistance(1.0f / distance), mScopeDistance(scope),
      mInverseScopeDistance(1.0f / scope) {}

void Nametags::setNameTagDistance(float distance, float scope) {
    mNameTagDistance = distance;
    mInverseNameTagDistance = 1.0f / distance;
    mScopeDistance = scope;
    mInverseScopeDistance = 1.0f / scope;
}

void Setup::setNameTagDistance(float distance, float scope) {
    if (!mNametags)
        return;
    // Without a game there is no maximum: the distances are taken as given.
    if (game) {
        if (distance > game->getMaxNameTagDistance())
            distance = game->getMaxNameTagDistance();
        if (scope > game->getMaxNameTagDistanceScoop())
            scope = game->getMaxNameTagDistanceScoop();
    }
    mNametags->setNameTagDistance(distance, scope);
}

void Setup::setNameTagDistance() {
    if (mNametags)
        setNameTagDistance(mNametags->getNameTagDistance(), mNametags->getScopeDistance());
}

}  // namespace quor::gw
