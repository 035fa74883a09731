#pragma once
// ServerPlayerSpawns: bringing players into the world on the game server: a soldier at a spawn point of the
// chosen group, with the player's kit, the player seated in it and the clients told; a living player moved to
// a new spawn point; the soldier's orientation at a spawn point, and the host's camera an object spawns at.
#include "core/Matrix4.h"

#include <map>
#include <string>

namespace quor::tal2::world {
class IObject;
class IPlayer;
class IPlayerObject;
class ISpawnPoint;
}  // namespace quor::tal2::world

namespace quor::gw {

class GWPlayer;
class IGWSpawnPointManager;
class StreamableEvent;

class ServerPlayerSpawns {
public:
    // The owner's steps a spawn leads to, so that whatever the owner does around them holds here.
    class Host {
    public:
        virtual int getGameStatus() = 0;
        virtual bool getIsAiLevel() = 0;
        virtual void kickPlayer(int id, bool flag) = 0;
        virtual quor::tal2::world::ISpawnPoint* chooseSpawnPoint(GWPlayer& player, bool ai) = 0;
        virtual quor::tal2::world::IObject* createObjectOnAllClients(const std::string& templateName,
            const quor::tal2::Pos3& position, const quor::tal2::Vec3& rotation) = 0;
        virtual bool enterVehicle(GWPlayer* player, quor::tal2::world::IPlayerObject* object, bool asDefault,
            bool fake) = 0;
        virtual bool exitVehicle(GWPlayer* player, bool fake) = 0;
        virtual void handlePickup(quor::tal2::world::IPlayerObject* item, quor::tal2::world::IPlayer* player,
            quor::tal2::world::IPlayerObject* holder, bool flag) = 0;
        virtual void toggleEntryPoint(GWPlayer* player, bool onSpawn) = 0;
        virtual void sendGameEventToAll(const StreamableEvent& event, bool joinedOnly) = 0;

    protected:
        ~Host() = default;
    };
    // What a spawn reads of the game: its mode, the team kills that get a player kicked instead (0: none),
    // whether soldiers spawn at the host's camera, the team's soldier and the kits by team * 256 + kit.
    struct Rules {
        int mode;
        float teamKillsToKick;
        bool atCamera;
        std::string teamSkin;
        const std::map<unsigned int, std::string>& kits;
    };

    // A player of a team and a spawn group, while playing (bots also before); false when he does not spawn.
    static bool spawn(Host& host, const Rules& rules, GWPlayer* player);
    // The living player moves to a point of his chosen group; false when he does not.
    static bool reSpawn(Host& host, GWPlayer* player);
    // A point of the player's chosen group when the group is active for the player and his team's; else null,
    // the choice cleared.
    static quor::tal2::world::ISpawnPoint* chooseSpawnPoint(IGWSpawnPointManager* manager, GWPlayer& player, bool ai);
    // The soldier's rotation (yaw, pitch, roll in degrees) at a spawn point of that transformation.
    static quor::tal2::Vec3 spawnOrientation(const quor::tal2::Mat4& transformation);
    // The camera of the first player that is not remote; false without one.
    static bool localCamera(quor::tal2::Mat4& transformation);
};

}  // namespace quor::gw
