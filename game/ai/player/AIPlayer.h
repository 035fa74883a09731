#pragma once
// The bots' view of one game player: a facade that reads everything live from the player (name, id, side,
// life, where and with which kit it spawns next, its camera, its soldier and current vehicle as AI objects,
// its view and its shots fired) and the one channel through which a bot acts: addInput queues the frame's
// input on the player's action buffer as an action, as a network client's input arrives. It owns nothing.
#include "core/Matrix4.h"
#include "io/api/InputFwd.h"

#include <string>

namespace quor::tal2::world {
class IPlayer;
}

namespace quor::gw {
class GWPlayer;
class IGWPlayer;
}  // namespace quor::gw

namespace quor::gw::ai {

class IAIObject;
class Weapon;

class AIPlayer {
public:
    using IPlayer = quor::tal2::world::IPlayer;
    using Mat4 = quor::tal2::Mat4;

    // An empty facade: every answer is neutral and every change does nothing until a player is set.
    AIPlayer() = default;
    explicit AIPlayer(IPlayer* player) { setPlayer(player); }

    void setPlayer(IPlayer* player);
    IPlayer* getPlayer() const { return mPlayer; }
    // Null for a player of another class than the game's.
    GWPlayer* getGWPlayer() const;

    // Empty without a player.
    const std::string& getName() const;
    void setName(const std::string& name);
    // -1 without a player.
    int getId() const;
    int getInputId() const;
    bool getIsAlive() const;
    // The team; 0 without a game player.
    int getSide() const;
    void setSide(int side);
    int getSpawnGroup() const;
    void setSpawnGroup(int group);
    int getSpawnKit() const;
    void setSpawnKit(int kit);

    // The AI objects of the player's soldier (also while it rides) and of what it controls now; null
    // without one.
    IAIObject* getSoldier() const;
    IAIObject* getCurrentVehicle() const;
    // The camera object's absolute transformation, and the camera's view transformation; the identity
    // without a camera.
    Mat4 getCameraTransformation() const;
    void getCameraLookAtTransformation(Mat4& out) const;

    // Those of the player's render view; without one the modifier is 1, the distance 0, and setting does
    // nothing.
    float getFieldOfViewModifier() const;
    float getViewDistance() const;
    void setViewDistance(float distance);

    // The shots fired with weapons of the weapon's object template; 0 when there are none.
    int getNumShotsFired(const Weapon* weapon) const;

    // The bot's input of the frame, as the player's next action.
    void addInput(const quor::tal2::io::PlayerInput& input);
    // The player leaves its vehicle, its default camera goes, and the game server removes it.
    void removePlayerFromGame();

private:
    IPlayer* mPlayer = nullptr;
    IGWPlayer* mGamePlayer = nullptr;
};

}  // namespace quor::gw::ai
