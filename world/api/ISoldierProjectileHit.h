#pragma once
// The part of the game's soldier (template class 38035) that projectiles ask when they hit one: whether it
// is dead (projectiles pass through the dead) and its reaction to a hit, which is friendly fire when the
// shooter's team is its own. Soldier objects derive from it, so it is reached from the object by a cast.
#include "world/api/GameObjectKinds.h"
#include "world/api/IObject.h"
#include "world/api/ObjectKindCast.h"

namespace quor::tal2::world {

class ISoldierProjectileHit {
public:
    virtual bool getIsDead() = 0;
    // A projectile fired by a player of the team hit the soldier.
    virtual void projectileHit(int shooterTeam) = 0;

protected:
    ~ISoldierProjectileHit() = default;
};

// The soldier behind the object (one of template class 38035), or null.
inline ISoldierProjectileHit* getSoldierProjectileHit(IObject* object) {
    return objectOfKind<ISoldierProjectileHit>(object, CID_GWSoldierTemplate);
}

}  // namespace quor::tal2::world
