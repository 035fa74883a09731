// The game client's side of vehicle changes, which the server announces: the player is seated or let out,
// physics and the HUD follow, and leaving places the delay camera that looks back at the vehicle. The local
// player's scout view through a scout camera is local presentation, with the server told.
#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "game/net/events/ObjectEvents.h"
#include "game/rules/ObjectTreeUpdates.h"
#include "game/net/client/ClientShows.h"
#include "game/net/client/GameClient.h"
#include "game/rules/ControlObjectAbove.h"
#include "game/rules/GWPlayer.h"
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

constexpr auto kFireMessage = static_cast<world::TemplateMessage>(6);

// Casts across from the control object to its IObject side to reach the template. Null comes back
// for a null argument, an object of another class or a template of another kind, and exitVehicle
// takes null as no camera delay.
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
        // Names are compared without regard to case. A weapon without a fire-arms template is
        // passed over, and the first match wins.
        if (fireArms && equalsIgnoreCase(fireArms->getProjectileTemplate(), kind->getName()))
            return weapon;
    }
    return nullptr;
}

}  // namespace

// Takes the player out of the present vehicle. The vehicle is fetched once at the start because
// the exit changes what getVehicle returns, and the later steps need both the old object and the
// new one. False means there was no control object to leave.
bool GameClient::exitVehicle(GWPlayer* player, bool removal, bool fake) {
    world::IObject* vehicle = player ? player->getVehicle() : nullptr;
    if (vehicle && !player->getIsRemote())
        reenablePhysics(vehicle, false);
    // enterVehicle reads this id back to find out whether the next object entered is a projectile
    // of the vehicle left here.
    if (vehicle)
        player->setLastVehicleId(static_cast<int>(vehicle->mId));
    world::IPlayerControlObject* pco = controlObjectAbove(vehicle);
    if (!pco)
        return false;
    // The scout view is ended while the player is still seated, before either form of exit runs.
    if (player == mLocalPlayer && pco->getArtPos())
        toggleScoutCamera(kNoScoutCamera);
    // A removal takes the other exit and leaves the delay camera's time and transform as they
    // were.
    if (removal) {
        pco->exitPlayer();
    } else {
        pco->exit(fake);
        const world::PlayerControlObjectSettings* settings = delaySettingsOf(pco);
        mTempCameraTime = settings ? settings->mCameraDelayTime : 0.0f;
        // A time above zero can only have come from settings, so settings is not null inside this
        // block.
        if (mTempCameraTime > 0.0f) {
            // The camera place is the vehicle's transform moved back along its at(2) axis. With a
            // distance of 5, an axis of (0, 0, 1) and a position of (10, 2, 30), it lies at (10,
            // 2, 25). setTempCamera hands it over later.
            mTempCameraTransform = vehicle->getAbsoluteTransformation();
            mTempCameraTransform.at(3) =
                mTempCameraTransform.at(3) - mTempCameraTransform.at(2) * settings->mCameraDelayDistance;
        }
    }
    showVehicleChange(mLocalPlayer, player, vehicle, vehicle, false);
    // Asked again after the exit: this is whatever the player controls now, and with nothing there
    // the exit is already complete.
    world::IObject* now = player->getVehicle();
    if (!now)
        return true;
    if (player->getIsRemote()) {
        // Out of the server's scope, the soldier stays out of the world until a ghost brings it back.
        if (now->mNetworkable && !now->mNetworkable->mGhostActive)
            quor::gw::disableObject(now, false);
    } else {
        disablePhysics(now, false);
        resetPhysics(now, false);
    }
    // Drawn at its new place at once, without blending from where it was.
    now->mStoredTransformation(3, 1) = world::kNothingStored;
    return true;
}

// Seats the player in the control object found from the given object. The weapon of the previous
// vehicle is dealt with first, since that step uses up the last vehicle id which exitVehicle
// stored.
bool GameClient::enterVehicle(GWPlayer* player, world::IPlayerObject* object, bool asDefault, bool fake) {
    world::IPlayerControlObject* pco = player ? controlObjectAbove(object) : nullptr;
    if (!pco)
        return false;
    // An id of -1 stands for no previous vehicle, and then the grid is not searched.
    world::IObject* last =
        player->getLastVehicleId() != -1 && world::objectManager
            ? world::objectManager->getObjectFromGrid(static_cast<unsigned int>(player->getLastVehicleId()))
            : nullptr;
    // A projectile of the vehicle just left (a parachute, a torpedo ride): its weapon fires it.
    if (world::IPlayerControlObject* lastPco = controlObjectAbove(last)) {
        world::IObject* weapon = weaponFiring(lastPco, object);
        if (weapon)
            weapon->handleMessage(kFireMessage, player);
        // If the vehicle left had id 812 and one of its weapons fires this object, 812 is kept as
        // the origin; without such a weapon the origin becomes -1. The last id is then cleared, so
        // a further entry does not fire the weapon again.
        player->setCameFromVehicleId(weapon ? player->getLastVehicleId() : -1);
        player->setLastVehicleId(-1);
    }
    pco->enter(player, fake);
    // Read back after enter, so the steps below work with the vehicle the player really has, which
    // need not be the object passed in.
    world::IObject* vehicle = player->getVehicle();
    if (asDefault)
        player->setDefaultVehicle(dynamic_cast<world::IPlayerObject*>(vehicle));
    if (!player->getIsRemote()) {
        disablePhysics(vehicle, false);
        quor::gw::enableObject(object, false);
        // First person is forced only when a soldier is entered as the default vehicle; other
        // entries leave the view as it is.
        if (asDefault && world::hasTemplateClass(object, world::CID_GWSoldierTemplate))
            if (auto* view = dynamic_cast<world::ISoldierView*>(static_cast<world::IObject*>(object)))
                view->setFirstPerson(true);
    }
    showVehicleChange(mLocalPlayer, player, vehicle, vehicle, true);
    return true;
}

// Returns true on every path, also for an unknown player or object, and the result of enterVehicle
// is not passed on.
bool GameClient::setVehicle(unsigned char playerId, unsigned short networkId, bool asDefault) {
    GWPlayer* player = findPlayer(playerId);
    if (!player)
        return true;
    if (networkId == 0) {
        debugError() << "Should not be called";
        return true;
    }
    world::IObject* object = io::networkManager ? io::networkManager->getObject(networkId) : nullptr;
    if (object)
        enterVehicle(player, dynamic_cast<world::IPlayerObject*>(object), asDefault, false);
    else
        debugError() << "player " << player->getId() << "Failed to find vehicle" << networkId << " default "
                     << (asDefault ? 1 : 0);
    return true;
}

// Uses up the delay that exitVehicle prepared: the first camera of the given object's control
// object gets the saved transform and time. The time ends at -1 whether or not a camera was found,
// so a second call without another exit does nothing.
void GameClient::setTempCamera(unsigned short networkId) {
    if (mTempCameraTime > 0.0f) {
        world::IObject* object = io::networkManager ? io::networkManager->getObject(networkId) : nullptr;
        world::IPlayerControlObject* pco = controlObjectAbove(object);
        if (pco && !pco->getCameras().empty() && pco->getCameras().front())
            pco->getCameras().front()->setTemporaryTransformation(mTempCameraTransform, mTempCameraTime);
    }
    mTempCameraTime = -1.0f;
}

// The id decides the direction, not the present state: an id that resolves to an object starts or
// moves the scout view, and one that resolves to nothing ends it.
void GameClient::toggleScoutCamera(unsigned int objectId) {
    world::IObject* scout = world::objectFromAnyGrid(static_cast<int>(objectId));
    world::ICameraObject* camera = artilleryCamera();
    if (!camera)
        return;
    if (!scout) {
        // With no scout view open there is no saved view to restore, so the scope and camera stay
        // untouched.
        if (mLocalArtScoutCameraId == kNoScoutCamera)
            return;
        restoreSavedView(camera);
        showScope(false);
        mLocalArtScoutCameraId = kNoScoutCamera;
        return;
    }
    // On failure the scope and the stored id keep their values, so an earlier scout view still
    // counts as open.
    if (!lookThroughScout(camera, scout))
        return;
    showScope(true);
    mLocalArtScoutCameraId = objectId;
    GWPlayer* local = localHumanPlayer();
    // The server gets the network id, not the local object id, with 0 for a scout without a
    // networkable. Ending the view sends nothing.
    const unsigned short networkId = scout->mNetworkable ? scout->mNetworkable->mNetworkId : 0;
    sendToServer(ReqScoutCameraEvent(local->getId(), networkId));
}

}  // namespace quor::gw
