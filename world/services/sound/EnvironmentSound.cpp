/*
 * Holds one static sound object for the whole program and switches it on or off according to the
 * local player's vehicle. Loading drops the old sound, fills a new one and attaches it to the
 * listener, but does not start it. Each update then looks at the vehicle, its control object and
 * its first seat, and calls play or stop. Without a loaded sound an update does nothing.
 */
#include "world/services/sound/EnvironmentSound.h"

#include "io/api/GamePath.h"
#include "io/console/GlobalConsoles.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ISeatObject.h"
#include "world/api/ISoundObject.h"
#include "world/object/ObjectSearch.h"

namespace quor::gw {

using namespace tal2::world;

ISoundObject* EnvironmentSound::m_sound = nullptr;

namespace {

constexpr int c_SeatIsOutside = 8;

// Whether the player sitting in the vehicle is out in the open: its first seat says so.
bool firstSeatIsOutside(IObject* vehicle) {
    ICompositeObject* seat =
        internalFindFirstChildOfCID(vehicle->getChild(), CID_SeatObjectTemplate, CID_PlayerControlObjectTemplate);
    auto* seatObject = seat ? static_cast<ISeatObject*>(seat->queryInterface(IID_ISeatObject)) : nullptr;
    // A vehicle without a seat counts as closed. The flag is tested as a bit, so flags of 12 mean
    // outside and flags of 4 do not.
    return seatObject && (seatObject->getSeatFlags() & c_SeatIsOutside);
}

}  // namespace

void EnvironmentSound::load(std::string name) {
    // Released before the path is checked, so a rejected name leaves silence and not the previous
    // sound.
    release();
    const std::optional<tal2::io::GamePath> path = tal2::io::confineFromWorkingPath(name);
    if (!path || path->empty())
        return;
    m_sound = ISoundObject::create();
    if (!m_sound)
        return;
    m_sound->add(path->str());
    m_sound->attachToListener(true);
}

void EnvironmentSound::release() {
    delete m_sound;
    // Cleared because update and the next release go by this pointer.
    m_sound = nullptr;
}

void EnvironmentSound::update() {
    if (!m_sound || !playerManager)
        return;
    IPlayer* player = playerManager->getLocalHumanPlayer();
    IObject* vehicle = player ? player->getVehicle() : nullptr;
    // With no player or vehicle the sound stays as it was, playing or stopped.
    if (!vehicle)
        return;
    IObject* controlled = getPlayerControlObject(vehicle);
    auto* pco =
        controlled ? static_cast<IPlayerControlObject*>(controlled->queryInterface(IID_IPlayerControlObject)) : nullptr;
    // Outside every player control object nothing tells whether the player is in the open: silence.
    if (!pco) {
        m_sound->stop();
        return;
    }
    // Play is called on every update in the open, not just on the change from closed to open.
    if (!pco->getOccupingObject() || firstSeatIsOutside(vehicle))
        m_sound->play();
    else
        m_sound->stop();
}

}  // namespace quor::gw
