#pragma once
// The part of the game's firearms (template classes 38036 and 38039) that the positions and soldiers holding
// them call, and supply depots when they hand out rounds. Firearm objects derive from it, so it is reached
// from the object by a cast.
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
    // Firing for show (an unmanned weapon's effects); a player taking the position stops it.
    virtual void setFakeFire(bool) {}
    // The ammunition type number its magazines take; -1 for a weapon without magazines.
    virtual int getAmmoType() { return -1; }
    // Takes up to that many rounds into its magazines; the rounds it could not take (all, without magazines).
    virtual int reloadAmmo(int rounds) { return rounds; }

    // What the soldier holding the weapon reads and switches.
    virtual void setZoom(bool) {}
    virtual bool getInhibtAltFire() { return false; }
    virtual void setInhibtAltFire(bool) {}
    // The current deviation modifier, which scales the holder's recoil.
    virtual float getDevMod() { return 1.0f; }
    // Seconds until the running shot is over; how long a weapon change waits for it (-1: not at all).
    virtual float getTimeToFireFinished() { return 0.0f; }
    virtual float getTimeToNotAllowChange() { return -1.0f; }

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
