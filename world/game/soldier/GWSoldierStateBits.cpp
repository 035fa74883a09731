// What the network reads and forces: the replicated state bits (zoom and alternate fire pass through to the
// weapon in hand, the parachute opens and closes with its bit, the recoil state travels in five bits), and
// the animation states forced from the server, which start and stop climbing.
#include "world/game/soldier/GWSoldier.h"

namespace quor::tal2::world {

unsigned short GWSoldier::getStateBits() {
    mView.getIsZoomed();
    mView.getInhibtAltFire();
    mView.getRecoilState();
    return mBody.getStateBits();
}

void GWSoldier::setStateBits(unsigned short bits) {
    mLocomotion.parachute().setIsParachuting((bits & SsbParachuteOpen) != 0);
    mView.setIsZoomed((bits & SsbZoomed) != 0);
    mView.setInhibtAltFire((bits & SsbInhibitAltFire) != 0);
    mView.setRecoilState((bits >> 8) & 0x1F);
    mBody.setStateBits(bits);
}

void GWSoldier::networkForceAnimationState(int layer, int state) {
    if (layer != 0 && layer != 1)
        return;
    const bool wasClimbing = mBody.getLowerBodyFlags() & GWSoldierTemplate::IsClimbing;
    mAnimator.setAnimationState(layer, state);
    const bool climbing = mBody.getLowerBodyFlags() & GWSoldierTemplate::IsClimbing;
    if (!wasClimbing && climbing)
        startClimbing();
    else if (wasClimbing && !climbing)
        stopClimbing();
}

}  // namespace quor::tal2::world
