#pragma once
// The current game, as far as the world's drawing, its simple objects, the object administration and the
// level loader use it.
#include "core/IBase.h"
#include "core/Vector.h"

#include <map>
#include <string>

namespace quor::tal2::world {
class IArmor;
class IObject;
}

namespace quor::gw {

using quor::tal2::Pos3;
using quor::tal2::Vec3;
using quor::tal2::world::IObject;

inline constexpr unsigned int IID_IGame = 120000;
inline constexpr unsigned int IID_IGameServer = 120001;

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

protected:
    ~IGame() = default;
};

// The game's part that only the server answers (queryInterface with IID_IGameServer).
class IGameServer : public quor::tal2::IBase {
public:
    static constexpr unsigned int IID = IID_IGameServer;

    virtual void giveDamage(IObject* object, float damage, int first, int second, int third, const Pos3& position,
        int fourth, bool fifth, bool sixth) = 0;

protected:
    ~IGameServer() = default;
};

// Null while no game runs.
extern IGame* game;

}  // namespace quor::gw
