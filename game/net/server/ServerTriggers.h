#pragma once
// ServerTriggers: what a player's inputs and items do on the game server: his trigger inputs of a tick (use,
// fire, reload, item and seat selection, the kit swap, the cameras, the scoreboard), moving to another seat of
// his vehicle, and items changing hands (logged and told to the joined clients, the item doing the transfer
// itself).
#include "core/Vector.h"
#include "io/api/InputFwd.h"

namespace quor::tal2::world {
class IObject;
class IPlayer;
class IPlayerObject;
}  // namespace quor::tal2::world

namespace quor::gw {

class GWPlayer;
class ServerConnections;
class ServerVehicles;
struct GameServerSettings;
struct GameState;

class ServerTriggers {
public:
    using IPlayerObject = quor::tal2::world::IPlayerObject;

    ServerTriggers(ServerConnections& connections, ServerVehicles& vehicles, const GameState& game,
        const GameServerSettings& settings)
        : mConnections(connections), mVehicles(vehicles), mGame(game), mSettings(settings) {}

    // The trigger inputs of one tick of the player; the view mode inputs only with external views allowed.
    void checkPlayerTriggers(GWPlayer* player, const quor::tal2::io::PlayerInput& input);
    // A menu selection in a vehicle: the player moves to that free seat, or asks the bot in it.
    void switchSeat(GWPlayer* player, int seatId);
    void handlePickup(IPlayerObject* item, quor::tal2::world::IPlayer* player, IPlayerObject* holder);
    void handleDrop(IPlayerObject* item, quor::tal2::world::IPlayer* player, IPlayerObject* holder);

private:
    ServerConnections& mConnections;
    ServerVehicles& mVehicles;
    const GameState& mGame;
    const GameServerSettings& mSettings;
};

// The kit nearest to the position among the grid's objects within the radius, or null.
quor::tal2::world::IObject* findKitObject(const quor::tal2::Pos3& position, float radius);

}  // namespace quor::gw
