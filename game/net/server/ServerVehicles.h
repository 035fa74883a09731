#pragma once
// ServerVehicles: seating players in the game server's vehicles and letting them out, and the use action that
// does either. The inputs and items that lead here are ServerTriggers'.

namespace quor::tal2::world {
class IObject;
class IPlayerObject;
}  // namespace quor::tal2::world

namespace quor::gw {

class GWPlayer;
class ServerConnections;
class ServerDisplay;
class ServerObjects;
class ServerPlayerServices;
struct GameState;

class ServerVehicles {
public:
    static constexpr float kEntryRadiusHuman = 3.0f;
    static constexpr float kEntryRadiusBot = 15.0f;

    ServerVehicles(ServerConnections& connections, ServerDisplay& display, const GameState& game,
        ServerObjects& objects, ServerPlayerServices& services)
        : mConnections(connections), mDisplay(display), mGame(game), mObjects(objects), mServices(services) {}

    // Seats the player in the control object at or above the object (the player's own when asDefault), with
    // the event log, the clients' vehicle events and the bots told; false without one, or for an object the
    // clients do not know.
    bool enter(GWPlayer* player, quor::tal2::world::IPlayerObject* object, bool asDefault, bool fake);
    // Its rider lets the player out (a dead one out of his seat); false when he sits in nothing.
    bool exit(GWPlayer* player, bool fake);
    // The use action: enter a vehicle near the soldier, or leave the one the player sits in.
    void toggleEntryPoint(GWPlayer* player, bool onSpawn);

private:
    // Destroyed by its network id when it has one, so that every client loses it.
    void destroyLeft(quor::tal2::world::IObject* object);

    ServerConnections& mConnections;
    ServerDisplay& mDisplay;
    const GameState& mGame;
    ServerObjects& mObjects;
    ServerPlayerServices& mServices;
};

}  // namespace quor::gw
