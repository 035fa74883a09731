// A round starts over without loading the level again: the world is cleared of what the round made, the
// level's own objects, scores and tickets go back to their start, and every client is told to drop its
// ghosts and reset. Also the object spawner effects.
#include "core/Matrix4.h"
#include "game/ai/api/IAIMain.h"
#include "game/api/GamePlayMode.h"
#include "game/api/GameStatus.h"
#include "game/api/IEventLogger.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/net/server/GameServer.h"
#include "game/net/events/ObjectEvents.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IItemContainer.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectSpawner.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectiveManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/game/depot/SupplyDepot.h"
#include "world/object/ObjectSearch.h"
#include "world/template/FreeCamera.h"

#include <cstdio>
#include <set>
#include <vector>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Template flag: the template's objects go when the world is cleared.
constexpr unsigned int kRemoveAtRestart = world::TFRemoveAtRestart;

// Returns a list of its own, so callers can kill players or move them out of vehicles without
// walking the manager's container. Players that are not GWPlayer are left out, and without a
// player manager the list is empty.
std::vector<GWPlayer*> playersOfTheGame() {
    std::vector<GWPlayer*> players;
    if (world::playerManager)
        for (world::IPlayer* player : world::playerManager->getPlayers())
            if (GWPlayer* gamePlayer = asGWPlayer(player))
                players.push_back(gamePlayer);
    return players;
}

// The registered objects the test picks, gathered first: destroying must not disturb the walk.
template <class Test>
std::vector<world::IObject*> registeredObjectsWhere(Test test) {
    std::vector<world::IObject*> found;
    if (world::objectManager)
        for (const auto& [id, object] : world::objectManager->getAllRegisteredObjects())
            if (object && test(object))
                found.push_back(object);
    return found;
}

// Gives 0 when there is no score manager or no score for the team, so the log line in restartMap
// can still be written.
int ticketsOfTeam(unsigned int team) {
    world::TeamScore* score = world::scoreManager ? world::scoreManager->getTeamScore(team) : nullptr;
    return score ? score->getTickets() : 0;
}

}  // namespace

// Runs twice for a round that ends and is followed by another: on the first end game tick and
// again from restartMap after the countdown. It must therefore stand being called on a world
// already cleared.
void GameServer::clearWorld() {
    for (GWPlayer* player : playersOfTheGame()) {
        if (player->getIsAlive()) {
            killPlayer(player, false);
            // Asked for after the kill: what the bot then controls is taken as its death camera
            // and moved to the world's origin.
            if (player->getIsAIPlayer())
                if (world::IObject* deathCamera = player->getVehicle())
                    deathCamera->setAbsolutePosition(Pos3(0.0f, 0.0f, 0.0f));
        }
        // Done for humans whether they were alive or not; a default camera that is not a
        // FreeCamera is left as it is.
        if (!player->getIsAIPlayer())
            if (auto* camera = dynamic_cast<world::FreeCamera*>(player->getDefaultCamera())) {
                camera->setDeathCamera(true, nullptr);
                // The identity clears the old rotation and position first; the team's camera
                // position before spawning then goes on top. Without setup the camera stays at the
                // origin.
                camera->setAbsoluteTransformation(Mat4::getIdentity());
                if (setup)
                    camera->setAbsolutePosition(setup->getBeforeSpawnCameraPosition(player->getTeam()));
            }
    }
    if (!world::objectManager)
        return;
    // A root vehicle takes its children with it; the walk starts over after each one. An object whose
    // destruction is still pending stays in the map, so each is destroyed once.
    std::set<world::IObject*> destroyed;
    // Each pass destroys at most one root. With roots A and B, the first pass takes A, the second
    // skips A if it is still in the map and takes B, and the third finds nothing new, leaves again
    // false and ends the loop.
    for (bool again = true; again;) {
        again = false;
        // The insert comes last in the test, so an object that still has a parent is not marked
        // and can be taken in a later pass should it become a root.
        for (const auto& [id, object] : world::objectManager->getPcoMap())
            if (object && !object->getParent() && destroyed.insert(object).second) {
                destroyObject(object);
                again = true;
                // Destroying may change the map being walked, so the iterator must not be used
                // after it.
                break;
            }
    }
    for (world::IObject* object : registeredObjectsWhere([&](world::IObject* o) {
             // Skips what the loop above has destroyed and what is already marked destroyed. Kits
             // go whatever their flags; other objects go only when their template carries the
             // flag.
             return !destroyed.count(o) && !o->isObjectDestroyed() &&
                    (world::hasTemplateClass(o, world::CID_KitTemplate) ||
                        (o->getTemplate() && (o->getTemplate()->getFlags() & kRemoveAtRestart)));
         }))
        destroyObject(object);
}

// The order matters: flags are dropped while their carriers live, the world is cleared before the
// level's objects are reset, and clients are told last, when the server's own state is back at its
// start.
void GameServer::restartMap() {
    // This has to come before clearWorld kills the carriers and before resetTimers changes the
    // status. A restart from the end game is not GSPlaying and skips it.
    if (getGamePlayMode() == GPM_CTF && getGameStatus() == GSPlaying)
        for (GWPlayer* player : playersOfTheGame()) {
            if (!player->getCarriesFlag())
                continue;
            // A carrier sitting in another vehicle is put back into his default one first, because
            // the flag is looked for in the slots of the vehicle he has afterwards.
            if (player->getVehicle() != player->getDefaultVehicle())
                exitVehicle(player, false);
            world::IObject* vehicle = player->getVehicle();
            auto* slots = vehicle ? static_cast<world::IItemContainerObject*>(
                                        vehicle->queryInterface(world::IID_IItemContainerObject))
                                  : nullptr;
            if (world::IObject* flag = slots ? slots->getItem(kFlagSlot) : nullptr)
                handleDrop(dynamic_cast<world::IPlayerObject*>(flag), player,
                    dynamic_cast<world::IPlayerObject*>(vehicle), true);
        }
    for (world::IObject* objective : registeredObjectsWhere([](world::IObject* o) {
             return o->getTemplate() &&
                    const_cast<world::IObjectTemplate*>(o->getTemplate())->queryImplementation(
                        world::CID_ObjectiveTemplate);
         }))
        destroyObject(objective);
    clearWorld();
    if (world::objectManager) {
        for (world::IObject* object : world::objectManager->getControlPointVector())
            if (auto* point = dynamic_cast<world::ControlPoint*>(object))
                point->reset();
        for (const auto& [id, object] : world::objectManager->getSupplyDepotMap())
            if (auto* depot = dynamic_cast<world::SupplyDepot*>(object))
                depot->reset();
    }
    // Spawners belong to the level and are only reset, while projectiles are left from the round
    // and destroyed.
    for (world::IObject* object : registeredObjectsWhere([](world::IObject* o) {
             return world::hasTemplateClass(o, world::CID_ObjectSpawnerTemplate) ||
                    world::hasTemplateClass(o, world::CID_ProjectileTemplate);
         })) {
        if (world::hasTemplateClass(object, world::CID_ObjectSpawnerTemplate)) {
            if (world::IObjectSpawner* spawner = world::asObjectSpawner(object))
                spawner->reset();
        } else {
            destroyObject(object);
        }
    }
    if (world::scoreManager)
        world::scoreManager->reset();
    if (getGamePlayMode() == GPM_OBJECTIVEMODE && world::objectiveManager)
        world::objectiveManager->reset();
    // The end game has sent the statistics and given the medals by now; both read what the players
    // hold, so this must not run before them.
    for (GWPlayer* player : playersOfTheGame())
        player->resetStats();
    // Set after the score manager's reset, and before the log below reads the tickets back from
    // that manager.
    for (unsigned int team : {1u, 2u})
        setCurrentNumberOfTickets(team, startingTickets(static_cast<int>(team)));
    if (IEventLogger* logger = setup ? setup->getEventLogger() : nullptr) {
        logger->beginEvent("restartMap", nullptr);
        logger->addEventParam("tickets_team1", ticketsOfTeam(1));
        logger->addEventParam("tickets_team2", ticketsOfTeam(2));
        logger->endEvent();
    }
    resetTimers();
    if (ai::aiMain)
        ai::aiMain->resetLevel();
    display().closeScoreBoard();
    if (world::objectManager)
        world::objectManager->destroyObjects();
    // The result goes out to the clients in the reset event; it is 0 without a network manager.
    const int regression = io::networkManager ? io::networkManager->regressNetworkableIds() : 0;
    for (const auto& [id, connection] : mConnections.all()) {
        if (IGhostManager* ghosts = connection->getGhostManager())
            ghosts->reset();
        // Cleared for every connection, joined or not, though the event below goes to joined ones
        // only. It happens before sending, so no confirmation of an earlier reset counts for this
        // one.
        connection->setResetConfirmed(false);
    }
    sendGameEventToAll(ResetMapEvent(static_cast<unsigned int>(regression)), true);
}

void GameServer::triggerObjectSpawner(unsigned int spawnerId) {
    const TriggerObjectSpawnerEvent event(spawnerId);
    for (const auto& [id, connection] : mConnections.all())
        if (connection->isJoined())
            if (IGameEventManager* events = connection->getGameEventManager())
                events->addEvent(event);
    if (!world::playerManager || !world::playerManager->getLocalHumanPlayer() || !world::objectManager)
        return;
    auto& spawners = world::objectManager->getObjectSpawnerMap();
    auto found = spawners.find(spawnerId);
    // An id the map does not hold plays nothing here, yet the clients have already been sent the
    // event.
    if (found != spawners.end())
        if (world::IObjectSpawner* spawner = world::asObjectSpawner(found->second))
            spawner->playEffectOnObjectSpawner();
}

}  // namespace quor::gw
