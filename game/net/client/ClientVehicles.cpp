// The game client's vehicle changes: the seat taken or left as the server says, with physics, the HUD and the
// delay camera following.
#include "game/net/client/ClientVehicles.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "game/net/client/ClientPlayers.h"
#include "game/net/client/ClientShows.h"
#include "game/rules/ControlObjectAbove.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/ObjectTreeUpdates.h"
#include "io/api/INetworkManager.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ICameraObject.h"
#include "world/api/IFireArmsTemplate.h"
#include "world/api/INetworkable.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"
#include "world/api/ISoldierView.h"
#include "world/game/soldier/SoldierViewShake.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/object/ObjectSearch.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Sent by enter to the weapon whose projectile the player is boarding.
constexpr auto kFireMessage = static_cast<world::TemplateMessage>(6);

// The control object is cast across to its world object and the template to the class holding the
// delay settings. A null control object or a template of another class gives null, which exit
// takes as no delay.
const world::PlayerControlObjectSettings* delaySettingsOf(world::IPlayerControlObject* pco) {
    auto* object = dynamic_cast<world::IObject*>(pco);
    return object ? dynamic_cast<const world::PlayerControlObjectTemplate*>(object->getTemplate()) : nullptr;
}

// The first weapon of the control object whose projectile is of the entered object's template.
world::IObject* weaponFiring(world::IPlayerControlObject* pco, world::IObject* entered) {
    const world::IObjectTemplate* kind = entered->getTemplate();
    if (!kind)
        return nullptr;
    for (world::IObject* weapon : pco->getWeapons()) {
        world::IFireArmsTemplate* fireArms = world::SoldierViewShake::fireArmsTemplate(weapon);
        // The weapon names its projectile by template name, so the match is by text and ignores
        // case.
        if (fireArms && equalsIgnoreCase(fireArms->getProjectileTemplate(), kind->getName()))
            return weapon;
    }
    return nullptr;
}

}  // namespace

// Has to run while the player is still seated, because it reads his current vehicle. The id noted
// here is what the next enter uses to find the weapon that launched the new object.
world::IPlayerControlObject* ClientVehicles::leaving(GWPlayer* player) const {
    world::IObject* vehicle = player ? player->getVehicle() : nullptr;
    if (vehicle && !player->getIsRemote())
        reenablePhysics(vehicle, false);
    if (vehicle)
        player->setLastVehicleId(static_cast<int>(vehicle->mId));
    return controlObjectAbove(vehicle);
}

bool ClientVehicles::exit(GWPlayer* player, GWPlayer* local, world::IPlayerControlObject* pco, bool removal,
    bool fake) {
    // Taken before the exit, which changes what getVehicle returns; the camera and the HUD need
    // the vehicle being left.
    world::IObject* vehicle = player->getVehicle();
    // A removal does not touch the delay camera, so one still pending stays pending.
    if (removal) {
        pco->exitPlayer();
    } else {
        pco->exit(fake);
        const world::PlayerControlObjectSettings* settings = delaySettingsOf(pco);
        mTempCameraTime = settings ? settings->mCameraDelayTime : 0.0f;
        // A time above zero also proves that the settings exist, which the distance below relies
        // on.
        if (mTempCameraTime > 0.0f) {
            mTempCameraTransform = vehicle->getAbsoluteTransformation();
            // The camera starts at the vehicle's place and is moved back along entry 2 of its
            // transformation. With a place of (100, 20, 50), an entry 2 of (0, 0, 1) and a
            // distance of 10, it stands at (100, 20, 40).
            mTempCameraTransform.at(3) =
                mTempCameraTransform.at(3) - mTempCameraTransform.at(2) * settings->mCameraDelayDistance;
        }
    }
    showVehicleChange(local, player, vehicle, vehicle, false);
    // Read again after the exit: this is what the player is in now, for instance his soldier. With
    // nothing there, no object needs placing.
    world::IObject* now = player->getVehicle();
    if (!now)
        return true;
    if (player->getIsRemote()) {
        // Out of the server's scope, the soldier stays out of the world until a ghost brings it back.
        if (now->mNetworkable && !now->mNetworkable->mGhostActive)
            quor::gw::disableObject(now, false);
    } else {
        // The local player's new object has its physics switched off and reset, as enter switches
        // it off; leaving is the step that turns it back on.
        disablePhysics(now, false);
        resetPhysics(now, false);
    }
    // Drawn at its new place at once, without blending from where it was.
    now->mStoredTransformation(3, 1) = world::kNothingStored;
    return true;
}

bool ClientVehicles::enter(GWPlayer* player, GWPlayer* local, world::IPlayerObject* object, bool asDefault,
    bool fake) const {
    world::IPlayerControlObject* pco = player ? controlObjectAbove(object) : nullptr;
    if (!pco)
        return false;
    // An id of -1 means that no last vehicle is noted. The vehicle may also have been destroyed
    // since, so the lookup can come back empty.
    world::IObject* last =
        player->getLastVehicleId() != -1 && world::objectManager
            ? world::objectManager->getObjectFromGrid(static_cast<unsigned int>(player->getLastVehicleId()))
            : nullptr;
    // A projectile of the vehicle just left (a parachute, a torpedo ride): its weapon fires it.
    if (world::IPlayerControlObject* lastPco = controlObjectAbove(last)) {
        world::IObject* weapon = weaponFiring(lastPco, object);
        if (weapon)
            weapon->handleMessage(kFireMessage, player);
        // The vehicle he came from is recorded only when one of its weapons fired this object; a
        // plain change of vehicle records -1. The last id is then used up, so a later enter does
        // not fire the weapon again.
        player->setCameFromVehicleId(weapon ? player->getLastVehicleId() : -1);
        player->setLastVehicleId(-1);
    }
    pco->enter(player, fake);
    // Read after entering, because the seat belongs to the control object above the given object
    // and need not be that object itself.
    world::IObject* vehicle = player->getVehicle();
    if (asDefault)
        player->setDefaultVehicle(dynamic_cast<world::IPlayerObject*>(vehicle));
    // Only the local player's seat gets this treatment. First person is forced just when a soldier
    // is entered as the default vehicle, not when he boards something else.
    if (!player->getIsRemote()) {
        disablePhysics(vehicle, false);
        quor::gw::enableObject(object, false);
        if (asDefault && world::hasTemplateClass(object, world::CID_GWSoldierTemplate))
            if (auto* view = dynamic_cast<world::ISoldierView*>(static_cast<world::IObject*>(object)))
                view->setFirstPerson(true);
    }
    showVehicleChange(local, player, vehicle, vehicle, true);
    return true;
}

bool ClientVehicles::set(const ClientPlayers& players, unsigned char playerId, unsigned short networkId,
    bool asDefault) const {
    GWPlayer* player = players.find(playerId);
    if (!player)
        return true;
    // Zero never reaches the lookup; it is logged and the player stays where he is.
    if (networkId == 0) {
        debugError() << "Should not be called";
        return true;
    }
    world::IObject* object = io::networkManager ? io::networkManager->getObject(networkId) : nullptr;
    if (object)
        enter(player, players.local(), dynamic_cast<world::IPlayerObject*>(object), asDefault, false);
    else
        debugError() << "player " << player->getId() << "Failed to find vehicle" << networkId << " default "
                     << (asDefault ? 1 : 0);
    return true;
}

void ClientVehicles::setTempCamera(unsigned short networkId) {
    // Both 0 (an exit without delay) and -1 (nothing pending) skip the camera.
    if (mTempCameraTime > 0.0f) {
        world::IObject* object = io::networkManager ? io::networkManager->getObject(networkId) : nullptr;
        world::IPlayerControlObject* pco = controlObjectAbove(object);
        if (pco && !pco->getCameras().empty() && pco->getCameras().front())
            pco->getCameras().front()->setTemporaryTransformation(mTempCameraTransform, mTempCameraTime);
    }
    // Cleared even when no camera was found, so an event for a missing object uses up the pending
    // delay camera as well.
    mTempCameraTime = -1.0f;
}

}  // namespace quor::gw
