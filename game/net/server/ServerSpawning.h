#pragma once
// ServerSpawning: seating players in the game server's vehicles and letting them out, and the use action that
// does either. The inputs and items that lead here are ServerTriggers'.

namespace quor::tal2::world {
class IObject;
class IPlayerObject;
}  // namespace quor::tal2::world

namespace quor::gw {

class GWPlayer;
class ServerDisplay;
class StreamableEvent;

class ServerSpawning {
public:
    // The owner's steps a seating leads to, so that whatever the owner does around them holds here.
    class Host {
    public:
        virtual void sendGameEventToAll(const StreamableEvent& event, bool joinedOnly) = 0;
        virtual bool enterVehicle(GWPlayer* player, quor::tal2::world::IPlayerObject* object, bool asDefault,
            bool fake) = 0;
        virtual bool exitVehicle(GWPlayer* player, bool fake) = 0;
        virtual bool getIsAiLevel() = 0;
        virtual bool destroyObject(unsigned short networkId) = 0;
        virtual void destroyObject(quor::tal2::world::IObject* object) = 0;
        virtual void toggleScoutCamera(unsigned int objectId) = 0;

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
};

}  // namespace quor::gw
