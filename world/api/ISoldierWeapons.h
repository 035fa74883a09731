#pragma once
// The part of the game's soldier (template class 38035) that the weapon in its hand calls when it fires or
// runs dry, and that the bots ask for the item in hand. Soldier objects derive from it, so it is reached from
// the object by a cast.
#include "core/Vector.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ObjectKindCast.h"

namespace quor::tal2::world {

class ISoldierWeapons {
public:
    // Draws the view recoil of a shot, the same on every machine for one action number.
    virtual void calcRecoil() = 0;
    // The upper body plays its fire animation.
    virtual void triggerFireAnimation() = 0;
    // Takes the best weapon that still has ammunition into the hand.
    virtual void selectBestLoadedWeapon() = 0;
    // Whether the soldier looks through its own eyes; a zoom changes the view only then.
    virtual bool isInFirstPerson() { return true; }
    // The field-of-view factor and first-person hands offset the soldier's view eases to (zooming in or out).
    virtual void setZoomTargets(float, const Vec3&) {}
    // The slot of the item in hand, counted from 1; -1 when the hand is empty.
    virtual int getActiveItemIndex() { return -1; }

protected:
    ~ISoldierWeapons() = default;
};

// The soldier behind the object, or null.
inline ISoldierWeapons* getSoldierWeapons(IObject* object) {
    return objectOfKind<ISoldierWeapons>(object, CID_GWSoldierTemplate);
}

}  // namespace quor::tal2::world
