#pragma once
// What a scout-camera projectile carries for the game's scout-camera list.
namespace quor::tal2::world {

// The player that fired a projectile (a scout camera). Projectiles derive from it, so it is reached from
// the object by a cast.
class IProjectileOwner {
public:
    // The firing player's id; -1 for none.
    virtual int getOwnerPlayerId() = 0;

protected:
    ~IProjectileOwner() = default;
};

}  // namespace quor::tal2::world
