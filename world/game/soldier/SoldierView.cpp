// The soldier's view: first or third person.
#include "world/game/soldier/SoldierView.h"

namespace quor::tal2::world {

SoldierView::SoldierView(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t,
    const SoldierInventory& inventory)
    : mSoldier(soldier), mBody(body), mTemplate(t), mInventory(inventory) {
    mCameraShakeTransform.setIdentity();
}

}  // namespace quor::tal2::world
