#pragma once
// The game client's side of the vehicle changes the server announces: the player is seated or let out,
// physics and the HUD follow, and leaving places the delay camera that looks back at the vehicle.
#include "core/Matrix4.h"

namespace quor::tal2::world {
class IPlayerControlObject;
class IPlayerObject;
}  // namespace quor::tal2::world

namespace quor::gw {

class ClientPlayers;
class GWPlayer;

class ClientVehicles {
public:
    // The control object above the player's vehicle as he starts to leave it (physics back on for a local
    // player, the vehicle noted as his last); null when there is none.
    quor::tal2::world::IPlayerControlObject* leaving(GWPlayer* player) const;
    // The player out of the control object: let out, or removed; the delay camera placed.
    bool exit(GWPlayer* player, GWPlayer* local, quor::tal2::world::IPlayerControlObject* pco, bool removal, bool fake);
    bool enter(GWPlayer* player, GWPlayer* local, quor::tal2::world::IPlayerObject* object, bool asDefault,
        bool fake) const;
    // The server's seat for the player; always true: an unknown player is ignored, a missing vehicle logged.
    bool set(const ClientPlayers& players, unsigned char playerId, unsigned short networkId, bool asDefault) const;
    // The delay camera placed by the last exit, on the first camera of the object's control object; once.
    void setTempCamera(unsigned short networkId);
    void clearTempCamera() { mTempCameraTime = -1.0f; }

private:
    // The delay camera's time (-1: none pending) and place, set when a player leaves a vehicle.
    float mTempCameraTime = -1.0f;
    quor::tal2::Mat4 mTempCameraTransform;
};

}  // namespace quor::gw
