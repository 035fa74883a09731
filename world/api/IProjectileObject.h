#pragma once
// The part of the game's projectile (template class 38037) that the collision tests ask: the player who
// fired it, so that it never hits its own shooter. Projectile objects derive from it, so it is reached
// from the object by a cast.
#include "world/api/GameObjectKinds.h"
#include "world/api/IObject.h"
#include "world/api/ObjectKindCast.h"

namespace quor::tal2::world {

class IProjectileObject {
public:
    // The id of the player who owns the projectile (-1: none).
    virtual int getOwningPlayerId() = 0;
    // The team it was fired for, and the seconds of life it has left (negative once its life is over): a
    // placed scout camera is offered to that team until then. Neutral here: a stand-in answers neither.
    virtual int getOwningTeam() { return 0; }
    virtual float getTime() { return 0.0f; }

protected:
    ~IProjectileObject() = default;
};

// The projectile behind the object (one of template class 38037), or null.
inline IProjectileObject* getProjectileObject(IObject* object) {
    return objectOfKind<IProjectileObject>(object, CID_ProjectileTemplate);
}

}  // namespace quor::tal2::world
