#pragma once
// The bots' collision handler, as projectiles meet it: it keeps the projectiles the bots watch and forgets
// one when its flight ends.
#include "core/Vector.h"

namespace quor::tal2::world {
class IObject;
}

namespace quor::gw::ai {

class IAICollisionHandler {
public:
    virtual void handleProjectileTimeout(quor::tal2::world::IObject* projectile) = 0;
    // A weapon fired the projectile: the bots watch it from now on.
    virtual void handleProjectileFire(quor::tal2::world::IObject*) {}
    // A hit of the attacker's weapon (template id) on the target, from the position.
    virtual void handleProjectileDamage(quor::tal2::world::IObject*, float, int, int, const quor::tal2::Pos3&) {}

protected:
    ~IAICollisionHandler() = default;
};

// Exists only while bots are set up; callers check for it.
extern IAICollisionHandler* aiCollisionHandler;

}  // namespace quor::gw::ai
