#pragma once
// ServerSpawning: what the game server does as players act on the objects of the world: seating them in
// vehicles and letting them out, the use action, a player's trigger inputs of a tick (use, fire, reload, item and seat
// selection, the kit swap, the cameras, the scoreboard), moving to another seat of his vehicle, and items changing
// hands (logged and told to the joined clients, the item doing the transfer itself).
#include "core/Vector.h"
#include "io/api/InputFwd.h"

namespace quor::tal2::world {
class IObject;
class IPlayer;
class IPlayerObject;
}  // namespace quor::tal2::world

namespace quor::gw {

class GWPlayer;
class ServerDisplay;
class StreamableEvent;
struct GameServerSettings;

class ServerSpawning {
public:
    // The owner's steps a player's action leads to, so that whatever the owner does around them holds here.
    class Host {
    public:
        virtual void sendGameEventToAll(const StreamableEvent& event, bool joinedOnly) = 0;
        virtual void toggleEntryPoint(GWPlayer* player, bool onSpawn) = 0;
        virtual void switchSeat(GWPlayer* player, int seatId) = 0;
        virtual bool enterVehicle(GWPlayer* player, quor::tal2::world::IPlayerObject* object, bool asDefault,
            bool fake) = 0;
        virtual bool exitVehicle(GWPlayer* player, bool fake) = 0;
        virtual void handlePickup(quor::tal2::world::IPlayerObject* item, quor::tal2::world::IPlayer* player,
            quor::tal2::world::IPlayerObject* holder, bool flag) = 0;
        virtual bool getIsAiLevel() = 0;
        virtual bool destroyObject(unsigned short networkId) = 0;
        virtual void destroyObject(quor::tal2::world::IObject* object) = 0;
        virtual void toggleScoutCamera(unsigned int objectId) = 0;
        virtual bool getDebugFreeCameraEnter() const = 0;

    protected:
        ~Host() = default;
    };

    // Seats the player in the control object at or above the object (the player's own when asDefault), with
    // the event log, the clients' vehicle events and the bots told; false without one, or for an object the
    // clients do not know.
    static bool enterVehicle(Host& host, ServerDisplay& display, GWPlayer* player,
        quor::tal2::world::IPlayerObject* object, bool asDefault, bool fake);
    // Its rider lets the player out (a dead one out of his seat); false when he sits in nothing.
    static bool exitVehicle(Host& host, ServerDisplay& display, GWPlayer* player, bool fake);
    // The use action: enter a vehicle near the soldier, or leave the one the player sits in.
    static void toggleEntryPoint(Host& host, GWPlayer* player, bool onSpawn);
    static constexpr float kEntryRadiusHuman = 3.0f;
    static constexpr float kEntryRadiusBot = 15.0f;

    // The trigger inputs of one tick of the player; the view mode inputs only with external views allowed.
    static void checkPlayerTriggers(Host& host, const GameServerSettings& settings, GWPlayer* player,
        const quor::tal2::io::PlayerInput& input);
    // A menu selection in a vehicle: the player moves to that free seat, or asks the bot in it.
    static void switchSeat(Host& host, GWPlayer* player, int seatId);
    static void handlePickup(Host& host, quor::tal2::world::IPlayerObject* item, quor::tal2::world::IPlayer* player,
        quor::tal2::world::IPlayerObject* holder);
    static void handleDrop(Host& host, quor::tal2::world::IPlayerObject* item, quor::tal2::world::IPlayer* player,
        quor::tal2::world::IPlayerObject* holder);
};

// The kit nearest to the position among the grid's objects within the radius, or null.
quor::tal2::world::IObject* findKitObject(const quor::tal2::Pos3& position, float radius);

}  // namespace quor::gw
