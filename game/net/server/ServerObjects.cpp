// Objects made and destroyed on every client alike.
#include "game/net/server/ServerObjects.h"

#include "game/net/ClientConnection.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerDeaths.h"
#include "game/net/server/ServerScoping.h"

#include "core/Debug.h"
#include "game/api/IStreamManagers.h"
#include "game/rules/ControlObjectAbove.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "world/api/ICameraObject.h"
#include "world/api/INetworkable.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectSpawner.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"
#include "world/api/GameObjectKinds.h"
#include "world/game/kit/Kit.h"
#include "world/object/ObjectSearch.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Creates and destroys objects on the server and mirrors each change to the clients as game events
// that name the object by its network id. Creation runs in a fixed order: clearance check, create,
// place, init, register, then tell the clients, since the events need the id that registration
// gives. Destruction runs the other way: occupants are dealt with first, then clients are told,
// the id is given up, and the object itself goes last. Objects without a network component exist
// on the server alone.
constexpr unsigned int kSpawnedAtRunTime = 0x40000;
constexpr int kWasserfallToolTip = 36;
// A vehicle is not made this close (squared) to a human player's soldier.
constexpr float kVehicleClearanceSquared = 4.0f;

// Land vehicles, and aircraft other than the one kind that starts from the water, would trap a soldier.
bool isGuardedVehicle(const world::IObjectTemplate* objectTemplate) {
    // The cast fails for anything that is not a vehicle template, so such objects are made however
    // close a soldier stands. Vehicles that are neither land nor air pass unguarded too.
    const auto* vehicle = dynamic_cast<const world::PlayerControlObjectTemplate*>(objectTemplate);
    if (!vehicle)
        return false;
    return vehicle->mVehicleCategory == world::VCLand ||
           (vehicle->mVehicleCategory == world::VCAir && static_cast<int>(vehicle->mToolTipType) != kWasserfallToolTip);
}

// Only living humans on foot count: a player whose current vehicle is not a soldier is skipped, as
// are bots. The distance is three-dimensional and the limit itself is allowed: an offset of (1, 1,
// 1) gives 3, below 4, and blocks, while (2, 0, 0) gives exactly 4 and does not.
bool humanSoldierNear(const Pos3& position) {
    if (!world::playerManager)
        return false;
    for (world::IPlayer* each : world::playerManager->getPlayers()) {
        GWPlayer* player = asGWPlayer(each);
        world::IObject* soldier = player ? player->getVehicle() : nullptr;
        if (!player || player->getIsAIPlayer() || !player->getIsAlive() || !world::hasTemplateClass(soldier, world::CID_GWSoldierTemplate))
            continue;
        if ((Vec3(soldier->getAbsolutePosition()) - Vec3(position)).getMagnitudeSqr() < kVehicleClearanceSquared)
            return true;
    }
    return false;
}

// All six values at zero stand for "no placement given". A caller can therefore not ask for the
// exact origin without a rotation: the object then keeps the pose it was created with, and clients
// are told it is not placed.
bool isPlaced(const Pos3& position, const Vec3& rotation) {
    return position.x != 0.0f || position.y != 0.0f || position.z != 0.0f || rotation.x != 0.0f ||
           rotation.y != 0.0f || rotation.z != 0.0f;
}

// Marks the object spawned and registers it (a kit with its weapons); its network id, 0 when it has no
// network component or could not be registered.
unsigned short registerSpawned(world::IObject* object, unsigned short wanted) {
    if (!object->mNetworkable || !io::networkManager)
        return 0;
    object->mNetworkable->mKeepLocalExtras = true;
    const unsigned short id = io::networkManager->addObject(object, wanted);
    if (world::hasTemplateClass(object, world::CID_KitTemplate))
        if (auto* kit = dynamic_cast<world::Kit*>(object))
            kit->addWeaponsToNetworkManager();
    return id;
}

}  // namespace

world::IObject* ServerObjects::createObjectOnAllClients(const world::IObjectTemplate* objectTemplate, const Pos3& position,
    const Vec3& rotation, bool joinedOnly, int networkId) {
    if (!objectTemplate)
        return nullptr;
    // Asked before anything is created, so a refusal leaves no object to clean up.
    if (isGuardedVehicle(objectTemplate) && humanSoldierNear(position))
        return nullptr;
    world::IObject* object = const_cast<world::IObjectTemplate*>(objectTemplate)->createObject();
    if (!object)
        return nullptr;
    const bool placed = isPlaced(position, rotation);
    if (placed) {
        object->setAbsolutePosition(position);
        // The matrix is read back after the position is set, so that writing it whole with the new
        // rotation keeps that position.
        Mat4 transformation = object->getAbsoluteTransformation();
        setRotation(transformation, rotation);
        object->setAbsoluteTransformation(transformation);
    }
    // The flag and the placement come before init, which thus already finds the object where it
    // belongs.
    object->updateFlags(kSpawnedAtRunTime, 0);
    object->init();
    if (object->mNetworkable) {
        const unsigned short id = registerSpawned(object, static_cast<unsigned short>(networkId));
        // With joinedOnly false, connections that have not joined yet are told as well, provided
        // they have an event manager.
        for (const auto& [connectionId, connection] : mConnections.all())
            if ((!joinedOnly || connection->isJoined()) && connection->getGameEventManager())
                connection->getGameEventManager()->createObject(objectTemplate->getId(), id, placed,
                    Vec3(position), rotation);
    }
    // Done for every object made here, also for one without a network component that no client
    // hears of.
    if (world::objectManager)
        world::objectManager->setActiveObject(object);
    return object;
}

world::IObject* ServerObjects::createObjectOnAllClients(const std::string& templateName, const Pos3& position, const Vec3& rotation) {
    // Without a template manager the null template ends in a null result. The 0 asks for a new
    // network id.
    return createObjectOnAllClients(world::objectTemplateManager ? world::objectTemplateManager->getTemplate(templateName) : nullptr,
        position, rotation, true, 0);
}

// Unlike createObjectOnAllClients, this sets no position and does not look for soldiers nearby.
void ServerObjects::createMany(std::vector<unsigned int>& listed, const world::IObjectTemplate* objectTemplate,
    int count) {
    if (!objectTemplate)
        return;
    std::vector<unsigned short> ids;
    for (int i = 0; i < count; ++i) {
        world::IObject* object = const_cast<world::IObjectTemplate*>(objectTemplate)->createObject();
        if (!object)
            continue;
        object->init();
        if (!object->mNetworkable) {
            debugError() << "MultiSpawned object without network component";
            continue;
        }
        // Two different ids are kept: the network id for the clients' events, and the object's own
        // id for the caller's list.
        ids.push_back(registerSpawned(object, 0));
        listed.push_back(object->mId);
    }
    if (ids.empty())
        return;
    // One event carries at most 15 objects under consecutive ids; a larger count goes out in several.
    for (const auto& [connectionId, connection] : mConnections.all()) {
        IGameEventManager* events = connection->getGameEventManager();
        if (!connection->isJoined() || !events)
            continue;
        for (int sent = 0; sent < count; sent += kMaxObjectsPerEvent)
            events->createMultipleObjects(objectTemplate->getId(), static_cast<unsigned short>(ids.front() + sent),
                std::min(kMaxObjectsPerEvent, count - sent));
    }
}

bool ServerObjects::destroy(world::IObject* object) {
    if (!object || object->isObjectDestroyed())
        return false;
    // The object may itself be the occupant of a control object above it. It has to leave while it
    // still exists, or the seat would go on naming a destroyed occupant.
    if (world::IPlayerControlObject* above = controlObjectAbove(object->getParent()))
        if (above->getOccupingObject() == object)
            above->exit(false);
    if (world::IPlayerControlObject* vehicle = controlObjectAbove(object)) {
        // The seats are copied first, so that the kills, which can change who sits where, do not
        // run while the vehicle's own collection is being walked.
        std::vector<world::IPlayerControlObject*> seats;
        for (const auto& [id, seat] : vehicle->getPcos())
            seats.push_back(seat);
        // A vehicle that lists no seats is treated as its own single seat.
        if (seats.empty())
            seats.push_back(vehicle);
        for (world::IPlayerControlObject* seat : seats)
            if (GWPlayer* player = seat ? asGWPlayer(seat->getOccupingPlayer()) : nullptr)
                mDeaths.kill(player, false);
    }
    if (object->mNetworkable) {
        const unsigned short id = object->mNetworkable->mNetworkId;
        for (const auto& [connectionId, connection] : mConnections.all()) {
            // Ghosting is withdrawn for every connection, joined or not, while the destroy event
            // goes to joined ones only.
            ServerScoping::updateGhostable(*connection, object, false);
            if (connection->isJoined() && connection->getGameEventManager())
                connection->getGameEventManager()->destroyObject(id);
        }
        if (io::networkManager)
            io::networkManager->removeObject(id);
    }
    // Last, because every step above still reads the object.
    object->destroy();
    return true;
}

bool ServerObjects::destroy(unsigned short networkId) {
    IObject* object = withNetworkId(networkId);
    return object && destroy(object);
}

world::IObject* ServerObjects::withNetworkId(unsigned short networkId) {
    return io::networkManager ? io::networkManager->getObject(networkId) : nullptr;
}

void ServerObjects::triggerSpawner(unsigned int spawnerId) {
    // One event serves all connections; the local effect further down is played separately and
    // needs a local human player.
    const TriggerObjectSpawnerEvent event(spawnerId);
    for (const auto& [id, connection] : mConnections.all())
        if (connection->isJoined())
            if (IGameEventManager* events = connection->getGameEventManager())
                events->addEvent(event);
    if (!world::playerManager || !world::playerManager->getLocalHumanPlayer() || !world::objectManager)
        return;
    auto& spawners = world::objectManager->getObjectSpawnerMap();
    // A lookup with find, since indexing the map with an unknown id would add an empty entry.
    auto found = spawners.find(spawnerId);
    if (found != spawners.end())
        if (world::IObjectSpawner* spawner = world::asObjectSpawner(found->second))
            spawner->playEffectOnObjectSpawner();
}

}  // namespace quor::gw
