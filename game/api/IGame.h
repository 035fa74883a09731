#pragma once
// The current game: the world's drawing, its objects, the object administration, the level loader and
// the game's console commands reach the running game server or client through it. The game base
// (game/rules/Game.h) implements what server and client share; the networked parts the game answers are
// IGameNetworked.h, IGameServer.h and IGameClient.h.
#include "core/IBase.h"
#include "core/Vector.h"
#include "io/api/InputFwd.h"

#include <list>
#include <map>
#include <string>
#include <vector>

namespace quor::tal2::world {
class IArmor;
class IObject;
class IObjectTemplate;
class IPlayer;
class IPlayerObject;
enum ScoreMsg : int;
}  // namespace quor::tal2::world
namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::gw {

using quor::tal2::Pos3;
using quor::tal2::Vec3;
using quor::tal2::world::IObject;

class GWPlayer;
struct ChatMessage;
struct InfoBuffer;

inline constexpr unsigned int IID_IGame = 120000;
// The game server's and the game client's classes (quor::gw::setGame makes the current game by class id).
inline constexpr unsigned int CID_GameServer = 121002;
inline constexpr unsigned int CID_GameClient = 121003;

// Placed scout cameras, newest first; not owned.
using ScoutCameraList = std::list<IObject*>;

// Operations added after the first four groups have neutral bodies here so that fakes name only what
// they use; the game base replaces every one.
class IGame : public quor::tal2::IBase {
public:
    static constexpr unsigned int IID = IID_IGame;

    // 1 playing, 2 end of game, 3 pre-game; in 4 objects keep their last visual state.
    virtual int getGameStatus() = 0;
    virtual bool getIsAiLevel() = 0;
    // A GamePlayMode (game/api/GamePlayMode.h).
    virtual int getGamePlayMode() = 0;
    // The team's skin template, or an empty text.
    virtual std::string getTeamSkin(int team) = 0;
    // Kit template names by team x 256 + kit slot.
    virtual const std::map<unsigned int, std::string>& getKits() = 0;
    // Removes the object from the world through the object manager's deferred destruction.
    virtual void destroyObject(IObject* object) = 0;
    // The damage of a collision between two objects (other is null for the ground).
    virtual void handleCollision(IObject* object, IObject* other, const Vec3& speed, const Vec3& second,
        const Vec3& relativePosition, int material, int otherMaterial) = 0;
    virtual void handleCollisionForProjectile(IObject* object, IObject* other, const Vec3& speed,
        const Vec3& second, const Vec3& relativePosition, int material, int otherMaterial) = 0;
    // The folder of the loaded level, ending with a separator, so that a file name can follow directly.
    virtual std::string getGameLevelPath() = 0;
    // The damage and push of an explosion at the position, on the server.
    virtual void handleExplosion(const Pos3& position, float radius, int material, float damage, int playerId,
        quor::tal2::world::IArmor* armor, int first, int second, float force, IObject* object, float factor,
        bool canTeamKill, bool last) = 0;

    // Life cycle: the application calls these once per game (load once per level).
    virtual bool init() { return true; }
    virtual bool load() { return true; }
    virtual bool unload() { return true; }
    virtual bool close() { return true; }

    // Players.
    virtual int createPlayer(const std::string&, int, quor::tal2::rend::IRenderView*, const Pos3&, bool) {
        return -1;
    }
    virtual void removePlayer(int) {}
    virtual quor::tal2::world::IPlayer* getPlayer(int) { return nullptr; }
    virtual void update(int, float) {}
    // Queues a copy for a local player's input queue; ignored for a player without one.
    virtual void addPlayerInput(int, const quor::tal2::io::PlayerInput&) {}
    virtual bool killPlayer(int) { return false; }
    virtual std::string listPlayers() { return std::string(); }
    virtual void setSpawnGroup(GWPlayer*, int) {}
    virtual void changeKit(GWPlayer*, unsigned char) {}
    virtual void handleScore(GWPlayer*, quor::tal2::world::ScoreMsg, GWPlayer*, int, int) {}
    virtual bool enterVehicle(GWPlayer*, quor::tal2::world::IPlayerObject*, bool, bool) { return false; }
    virtual bool exitVehicle(GWPlayer*, bool) { return false; }
    // Renames the local player; false when the name is his already or there is none to rename.
    virtual bool changePlayerName(const std::string&) { return false; }

    // World events.
    virtual void handleDropChild(IObject*) {}
    virtual void handlePickup(quor::tal2::world::IPlayerObject*, quor::tal2::world::IPlayer*,
        quor::tal2::world::IPlayerObject*, bool) {}
    virtual void handleDrop(quor::tal2::world::IPlayerObject*, quor::tal2::world::IPlayer*,
        quor::tal2::world::IPlayerObject*, bool) {}
    // A root or player-control object takes part in the world again, or no longer (the flag is not used);
    // other objects stay as they are.
    virtual void enableObject(quor::tal2::world::IPlayerObject*, bool) {}
    virtual void disableObject(quor::tal2::world::IPlayerObject*, bool) {}

    // Spawning: true when an object of the named template was made and placed.
    virtual bool spawnObject(const std::string&, const Pos3&, const Vec3&) { return false; }
    virtual std::vector<unsigned int>& spawnMultipleObjects(const quor::tal2::world::IObjectTemplate*, int) = 0;
    virtual IObject* spawnObject(const quor::tal2::world::IObjectTemplate*, const Pos3&, const Vec3&) {
        return nullptr;
    }
    // An effect object started at the place, its up axis along the direction; null in dedicated mode.
    virtual IObject* playEffect(const Pos3&, const quor::tal2::world::IObjectTemplate*, const Vec3&) {
        return nullptr;
    }

    // Scout cameras.
    virtual void placeScoutCamera(IObject*) {}
    virtual void removeScoutCamera(IObject*) {}
    virtual ScoutCameraList& getScoutCameraList() = 0;
    virtual void toggleScoutCamera(unsigned int) {}

    // Settings the level scripts write.
    virtual void setGameStatus(int) {}
    virtual void setGamePlayMode(int) {}
    virtual void setTeamSkin(int, const std::string&) {}
    virtual int getCurrentInputIndex() { return 0; }
    virtual void setTimeAllowedOutSideWorld(unsigned char) {}
    virtual unsigned char getTimeAllowedOutSideWorld() { return 0; }
    virtual void setIsAiLevel(bool) {}
    // Players spawn at the camera's position while it is on.
    virtual void setSpawnAtCameraPosition(bool) {}
    virtual bool getSpawnAtCameraPosition() { return false; }
    virtual void setUseActiveCombatArea(bool) {}
    virtual bool getUseActiveCombatArea() { return false; }
    // x0, z0, width, depth in the horizontal plane.
    virtual void setActiveCombatArea(float, float, float, float) {}
    virtual void getActiveCombatArea(float*, float*, float*, float*) {}
    virtual float getMaxNameTagDistance() { return 0.0f; }
    virtual float getMaxNameTagDistanceScoop() { return 0.0f; }
    virtual void addFirstNameOnTeam(unsigned int, const std::string&) {}
    virtual void addSecondNameOnTeam(unsigned int, const std::string&) {}
    virtual std::string getRandomNameForTeam(unsigned int) { return std::string(); }
    virtual void setRandomNames(bool) {}
    virtual bool getRandomNames() { return false; }
    virtual int getNumberOfTickets(unsigned int) { return 0; }
    virtual int getMinNrOfPlayers() { return 0; }
    virtual bool getMinNrOfPlayersUsed() { return false; }
    virtual void setMaxNrOfPlayers(int) {}
    virtual int getMaxNrOfPlayers() { return 0; }
    // The players the game counts.
    virtual int getNrOfPlayers() { return 0; }
    virtual void setTimeLimit(unsigned int) {}
    virtual unsigned int getTimeLimit() { return 0; }
    virtual void setReconnectPassword(const std::string&) {}
    virtual std::string getReconnectPassword() { return std::string(); }

    // Remote administration: a password of at most 8 characters switches it on.
    virtual bool enableRemoteAdmin(const std::string&) { return false; }
    virtual void disableRemoteAdmin() {}
    virtual std::string getRemoteConsolePassword() { return std::string(); }
    virtual bool getRemoteConsoleActive() { return false; }
    virtual std::string listMaps() { return std::string(); }

    // Chat.
    virtual void handleChatMessage(const ChatMessage&) {}
    virtual void addTextToChatWindow(const char*) {}

protected:
    ~IGame() = default;
};

// Null while no game runs; holds one reference.
extern IGame* game;

}  // namespace quor::gw
