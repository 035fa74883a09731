#pragma once
// ServerContacts: the game server's contacts: projectile hits, objects running into land or water and into
// each other become collision effects, damage and (for explosive projectiles) explosions, with the debug lines
// of the shots while the draw-debug setting is on.
#include "core/Vector.h"

namespace quor::tal2::world {
class IObject;
}

namespace quor::gw {

class ServerCombat;
class ServerDebugLines;
class ServerExplosions;
class ServerStatus;
struct GameServerSettings;

class ServerContacts {
public:
    using IObject = quor::tal2::world::IObject;
    using Vec3 = quor::tal2::Vec3;

    ServerContacts(ServerCombat& combat, ServerExplosions& explosions, const ServerStatus& status,
        const GameServerSettings& settings, ServerDebugLines& debugLines)
        : mCombat(combat), mExplosions(explosions), mStatus(status), mSettings(settings), mDebugLines(debugLines) {}

    // A projectile's hit: the effect, the damage to what it hit, and an explosive one's explosion.
    void handleCollisionForProjectile(IObject* projectile, IObject* target, const Vec3& velocity, const Vec3& normal,
        const Vec3& offset, int materialA, int materialB);
    // Without a first object, a contact with land or water; else one object running into another.
    void handleCollision(IObject* first, IObject* second, const Vec3& velocity, const Vec3& normal, const Vec3& offset,
        int materialA, int materialB);
    void handleCollisionLandOrWater(IObject* object, const Vec3& velocity, const Vec3& normal, const Vec3& offset,
        int materialA, int materialB);
    void handleCollisionObjectVsObject(IObject* rammer, IObject* victim, const Vec3& velocity, const Vec3& normal,
        const Vec3& offset, int materialA, int materialB);

private:
    ServerCombat& mCombat;
    ServerExplosions& mExplosions;
    const ServerStatus& mStatus;
    const GameServerSettings& mSettings;
    ServerDebugLines& mDebugLines;
};

}  // namespace quor::gw
