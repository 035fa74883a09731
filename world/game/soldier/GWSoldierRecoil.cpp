// The fire animation of the weapon in hand.
#include "world/api/IFireArms.h"
#include "world/game/soldier/GWSoldier.h"

namespace quor::tal2::world {

IFireArms* GWSoldier::weaponInHand() { return getFireArms(mInventory.itemInHand()); }

void GWSoldier::triggerFireAnimation() {
    mAnimator.setAnimationState(1, (getLowerBodyFlags() & GWSoldierTemplate::IsLying) ? "Ub_LieFire" : "Ub_Fire",
        false);
}

}  // namespace quor::tal2::world
