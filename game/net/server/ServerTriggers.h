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
class StreamableEvent;
struct GameServerSettings;

class ServerTriggers {
public:
    // The owner's steps an input leads to, so that whatever the owner does around them holds here.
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
        virtual bool getDebugFreeCameraEnter() const = 0;

    protected:
        ~Host() = default;
    };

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
