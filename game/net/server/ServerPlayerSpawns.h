#pragma once
// ServerPlayerSpawns: bringing players into the world on the game server: a soldier at a spawn point of the
// chosen group, with the player's kit, the player seated in it and the clients told; a living player moved to
// a new spawn point; the soldier's orientation at a spawn point, and the host's camera an object spawns at.
#include "core/Matrix4.h"

namespace quor::tal2::world {
class IObject;
class ISpawnPoint;
}  // namespace quor::tal2::world

namespace quor::gw {

class GWPlayer;
class IGWSpawnPointManager;
class ServerConnections;
class ServerKicks;
class ServerObjects;
class ServerStatus;
class ServerTriggers;
class ServerVehicles;
struct GWSpawnPointSettings;
struct GameServerSettings;
struct GameState;

class ServerPlayerSpawns {
public:
    // The parts a spawn reads and leads to.
    struct Parts {
        const GameState& game;
        const GameServerSettings& settings;
        const ServerStatus& status;
        ServerConnections& connections;
        ServerKicks& kicks;
        ServerObjects& objects;
        ServerVehicles& vehicles;
        ServerTriggers& triggers;
    };

    explicit ServerPlayerSpawns(const Parts& parts) : mParts(parts) {}

    // A player of a team and a spawn group, while playing (bots also before); false when he does not spawn.
    bool spawn(GWPlayer* player);
    // The living player moves to a point of his chosen group; false when he does not.
    bool reSpawn(GWPlayer* player);
    // A point of the player's chosen group when the group is active for the player and his team's; else null,
    // the choice cleared.
    static quor::tal2::world::ISpawnPoint* chooseSpawnPoint(IGWSpawnPointManager* manager, GWPlayer& player, bool ai);
    // The soldier's rotation (yaw, pitch, roll in degrees) at a spawn point of that transformation.
    static quor::tal2::Vec3 spawnOrientation(const quor::tal2::Mat4& transformation);
    // The camera of the first player that is not remote; false without one.
    static bool localCamera(quor::tal2::Mat4& transformation);

private:
    // The spawn point's kind: a paratrooper falls, the others may enter a vehicle there; false when the point
    // asks for neither.
    bool enterPointKind(GWPlayer& player, quor::tal2::world::IObject* soldier, const GWSpawnPointSettings& kind);
    void sendSpawned(GWPlayer& player);
    void reportBotAlive(GWPlayer& player) const;

    Parts mParts;
};

}  // namespace quor::gw
