#pragma once
// The part of the game's firearms (template classes 38036 and 38039) that the positions and soldiers holding
// them call. Firearm objects derive from it, so it is reached from the object by a cast.
#include "world/api/GameObjectKinds.h"
#include "world/api/IObject.h"
#include "world/api/ObjectKindCast.h"

namespace quor::tal2::world {

class IFireArms {
public:
    // Recomputes the weapon's deviation; moving: its holder moves.
    virtual void updateDeviation(bool moving) = 0;
    // True while the weapon is zoomed in.
    virtual bool isZoomed() { return false; }

protected:
    ~IFireArms() = default;
};

// The firearm behind a weapon (a firearm or a hand firearm), or null; firearm bundles have none.
inline IFireArms* getFireArms(IObject* weapon) {
    if (IFireArms* fireArms = objectOfKind<IFireArms>(weapon, CID_FireArmsTemplate))
        return fireArms;
    return objectOfKind<IFireArms>(weapon, CID_HandFireArmsTemplate);
}

}  // namespace quor::tal2::world
