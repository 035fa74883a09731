#pragma once
// The bots' collision handler, as projectiles meet it: it keeps the projectiles the bots watch and forgets
// one when its flight ends.
#include "core/Vector.h"

namespace quor::tal2::world {
class IObject;
}

namespace quor::gw {
class GWPlayer;
}

namespace quor::gw::ai {

class IAIObject;

class IAICollisionHandler {
public:
    virtual void handleProjectileTimeout(quor::tal2::world::IObject* projectile) = 0;
    // A weapon fired the projectile: the bots watch it from now on.
    virtual void handleProjectileFire(quor::tal2::world::IObject*) {}
    // A shot of the player's at the position (the projectile null when none flies): credited to the firing
    // target of the player's bot, and followed when there is a projectile.
    virtual void handleProjectileFire(const quor::tal2::Pos3&, quor::tal2::world::IObject*, GWPlayer*) {}
    // An impact of the firing object's shot at the position: the bots of other teams near it are under fire.
    virtual void handleIndirectProjectileHit(GWPlayer*, IAIObject*, const quor::tal2::Pos3&, int) {}
    // The server's projectile contacts: a hit on the target at the position, or a shot of the shooter (player
    // id) whose projectile (object id) ended in the ground there.
    virtual void handleCollision(quor::tal2::world::IObject*, quor::tal2::world::IObject*, const quor::tal2::Vec3&) {}
    virtual void handleProjectileMiss(int, unsigned int, const quor::tal2::Vec3&) {}
    // Once per AI tick: the watched projectiles move on; and all are dropped at a level restart.
    virtual void updateBotProjectiles() {}
    virtual void removeAllProjectiles() {}
    // A hit of the attacker's weapon (template id) on the target, from the position.
    virtual void handleProjectileDamage(quor::tal2::world::IObject*, float, int, int, const quor::tal2::Pos3&) {}
    // The AI main object owns the one it makes.
    virtual ~IAICollisionHandler() = default;

    // What the tracker learnt of the bot's (its id) last watched projectile: whether it passed the target's
    // point, its points before and after that, the target point and the highest point of its flight; the bot
    // takes them over and the record goes.
    virtual bool botProjectilePassedPoint(unsigned int) { return false; }
    virtual quor::tal2::Pos3 botProjectilePrePoint(unsigned int) { return quor::tal2::Pos3(0.0f, 0.0f, 0.0f); }
    virtual quor::tal2::Pos3 botProjectilePostPoint(unsigned int) { return quor::tal2::Pos3(0.0f, 0.0f, 0.0f); }
    virtual quor::tal2::Pos3 botProjectileTargetPoint(unsigned int) { return quor::tal2::Pos3(0.0f, 0.0f, 0.0f); }
    virtual float botProjectileMaxHeight(unsigned int) { return 0.0f; }
    virtual void removeBotProjectile(unsigned int) {}
};

// Makes the bots' projectile tracker; null until the bots' part that owns it is linked in.
extern IAICollisionHandler* (*createAICollisionHandler)();

// Exists only while bots are set up (the AI main object puts its tracker here); callers check for it.
extern IAICollisionHandler* aiCollisionHandler;

}  // namespace quor::gw::ai
