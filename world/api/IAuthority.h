#pragma once
// The game's authority as the world's objects meet it. The slot is filled while a game server runs in this
// program; a client, and a world without a server, leave it empty, and their objects then only show what the
// server decides.
#include "core/Vector.h"

namespace quor::tal2::world {

class IObject;
class IPlayer;

class IAuthority {
public:
    // Damage without an attacker of its own (falls, obstacles, wrecks, bad ground): the armour's last hitter
    // is counted for it.
    virtual void giveDamage(IObject* target, float damage, const Pos3& position) = 0;
    // A special event of the player (0: his ammunition was refilled); nothing for a player the game does not
    // keep.
    virtual void triggerSpecialGameEvent(IPlayer* player, int type) = 0;
    // Plays the spawn effect of the spawner (its object id) on every client, and here for a local player.
    virtual void triggerObjectSpawner(unsigned int spawnerId) = 0;
    // The terrain material that damages players standing on it.
    virtual int getMaterialToGiveDamage() = 0;

protected:
    ~IAuthority() = default;
};

// Null on a client and without a game server.
extern IAuthority* authority;

// Whether this program decides for the world's objects.
inline bool isAuthority() { return authority != nullptr; }

}  // namespace quor::tal2::world
