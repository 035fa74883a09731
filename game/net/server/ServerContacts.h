#pragma once
// ServerContacts: the game server's contacts: projectile hits, objects running into land or water and into
// each other become collision effects, damage and (for explosive projectiles) explosions.
#include "game/net/server/ServerCombat.h"

namespace quor::gw {

class ServerExplosions;

class ServerContacts {
public:
    using IObject = quor::tal2::world::IObject;
    using Vec3 = quor::tal2::Vec3;
    using Scene = ServerCombat::Scene;

    // A projectile's hit: the effect, the damage to what it hit, and an explosive one's explosion.
    void handleCollisionForProjectile(const Scene& scene, ServerExplosions& explosions, IObject* projectile,
        IObject* target, const Vec3& velocity, const Vec3& normal, const Vec3& offset, int materialA, int materialB);
    // Without a first object, a contact with land or water; else one object running into another.
    void handleCollision(const Scene& scene, IObject* first, IObject* second, const Vec3& velocity, const Vec3& normal,
        const Vec3& offset, int materialA, int materialB);
    void handleCollisionLandOrWater(const Scene& scene, IObject* object, const Vec3& velocity, const Vec3& normal,
        const Vec3& offset, int materialA, int materialB);
    void handleCollisionObjectVsObject(const Scene& scene, IObject* rammer, IObject* victim, const Vec3& velocity,
        const Vec3& normal, const Vec3& offset, int materialA, int materialB);
};

}  // namespace quor::gw
