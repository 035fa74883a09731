// A round starts over without loading the level again: the world is cleared of what the round made, the
// level's own objects, scores and tickets go back to their start, and every client is told to drop its
// ghosts and reset. After the last round the program starts again on the next level.
#include "core/Matrix4.h"
#include "game/ai/api/IAIMain.h"
#include "game/api/GamePlayMode.h"
#include "game/api/GameStatus.h"
#include "game/api/IEventLogger.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/net/PlayerWalk.h"
#include "game/net/RoundRules.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerDeaths.h"
#include "game/net/server/ServerDisplay.h"
#include "game/net/server/ServerNetwork.h"
#include "game/net/server/ServerObjects.h"
#include "game/net/server/ServerReasons.h"
#include "game/net/server/ServerRestart.h"
#include "game/net/server/ServerRound.h"
#include "game/net/server/ServerRuleSettings.h"
#include "game/net/server/ServerStatus.h"
#include "game/net/server/ServerTriggers.h"
#include "game/net/server/ServerVehicles.h"
#include "game/rules/GameState.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetServer.h"
#include "io/api/INetworkManager.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IItemContainer.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectSpawner.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectiveManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"
#include "world/api/WorldPref.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/game/depot/SupplyDepot.h"
#include "world/object/ObjectSearch.h"
#include "world/template/FreeCamera.h"

#include <set>
#include <vector>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Template flag: the template's objects go when the world is cleared.
constexpr unsigned int kRemoveAtRestart = world::TFRemoveAtRestart;

// The registered objects the test picks, gathered first: destroying must not disturb the walk.
template <class Test>
std::vector<world::IObject*> registeredObjectsWhere(Test test) {
    // Copies pointers out of the id map before anyone acts on them, so callers can destroy what
    // they get back without invalidating an iterator. Null entries are skipped before the test
    // runs, which lets tests use the object without checking it. Without an object manager the
    // result is empty and the callers' loops do nothing.
    std::vector<world::IObject*> found;
    if (world::objectManager)
        for (const auto& [id, object] : world::objectManager->getAllRegisteredObjects())
            if (object && test(object))
                found.push_back(object);
    return found;
}

// Falls back to 0 when the score manager or the team's score is missing, so the restart log event
// gets a number for both teams in any case.
int ticketsOfTeam(unsigned int team) {
    world::TeamScore* score = world::scoreManager ? world::scoreManager->getTeamScore(team) : nullptr;
    return score ? score->getTickets() : 0;
}

}  // namespace

// In capture the flag, each flag carrier leaves his vehicle and drops the flag.
void ServerRestart::dropCarriedFlags() {
    // Runs before clearWorld() kills the players, while the carrier still holds his vehicle and
    // the flag in it. Players without a flag leave the lambda early, which moves on to the next
    // player and doesn't end the walk.
    forEachPlayer([&](GWPlayer& player) {
        if (!player.getCarriesFlag())
            return;
        // A carrier sitting in anything but his default vehicle is taken out first, because the
        // flag is looked up in the item slots of the vehicle he has afterwards.
        if (player.getVehicle() != player.getDefaultVehicle())
            mParts.vehicles.exit(&player, false);
        // Read again after the exit, since the vehicle he had before it may no longer be his.
        world::IObject* vehicle = player.getVehicle();
        // A vehicle without an item container gives no slots, and then there is no flag to drop.
        // The lookup below copes with each missing step: no vehicle, no container or an empty flag
        // slot.
        auto* slots = vehicle ? static_cast<world::IItemContainerObject*>(
                                    vehicle->queryInterface(world::IID_IItemContainerObject))
                              : nullptr;
        if (world::IObject* flag = slots ? slots->getItem(ServerDeaths::kFlagSlot) : nullptr)
            mParts.triggers.handleDrop(dynamic_cast<world::IPlayerObject*>(flag), &player,
                dynamic_cast<world::IPlayerObject*>(vehicle));
    });
}

// The level's control points, depots and object spawners go back to their start; its projectiles go.
void ServerRestart::resetLevelObjects() {
    // Control points and depots are reset in place, straight from the manager's own collections,
    // because nothing is destroyed here. The dynamic casts skip null entries and objects of
    // another class.
    if (world::objectManager) {
        for (world::IObject* object : world::objectManager->getControlPointVector())
            if (auto* point = dynamic_cast<world::ControlPoint*>(object))
                point->reset();
        for (const auto& [id, object] : world::objectManager->getSupplyDepotMap())
            if (auto* depot = dynamic_cast<world::SupplyDepot*>(object))
                depot->reset();
    }
    // Spawners and projectiles are gathered in one pass over the registered objects and told apart
    // again below. The snapshot matters for the projectiles, which are destroyed while looping.
    for (world::IObject* object : registeredObjectsWhere([](world::IObject* o) {
             return world::hasTemplateClass(o, world::CID_ObjectSpawnerTemplate) ||
                    world::hasTemplateClass(o, world::CID_ProjectileTemplate);
         })) {
        // A spawner stays in the world and only returns to its start, while anything else the test
        // let through is a projectile and is destroyed.
        if (world::hasTemplateClass(object, world::CID_ObjectSpawnerTemplate)) {
            if (world::IObjectSpawner* spawner = world::asObjectSpawner(object))
                spawner->reset();
        } else {
            mParts.objects.destroy(object);
        }
    }
}

// Works in three steps: players first, then the root vehicles, then kits and flagged objects.
// Killing the players first means that nobody is alive in a vehicle when the vehicles are
// destroyed.
void ServerRestart::clearWorld() {
    forEachPlayer([&](GWPlayer& player) {
        // Dead players are not killed a second time, but the camera step below still applies to
        // them if they are human.
        if (player.getIsAlive()) {
            mParts.deaths.kill(&player, false);
            // The vehicle is asked for after the kill, so what moves to the origin is whatever the
            // bot holds once dead.
            if (player.getIsAIPlayer())
                if (world::IObject* deathCamera = player.getVehicle())
                    deathCamera->setAbsolutePosition(Pos3(0.0f, 0.0f, 0.0f));
        }
        if (!player.getIsAIPlayer())
            if (auto* camera = dynamic_cast<world::FreeCamera*>(player.getDefaultCamera())) {
                camera->setDeathCamera(true, nullptr);
                // The identity transformation clears the old rotation and position together, so it
                // has to come before the team's position is set; the other way round it would wipe
                // that position. Without a setup the camera stays at the origin.
                camera->setAbsoluteTransformation(Mat4::getIdentity());
                if (setup)
                    camera->setAbsolutePosition(setup->getBeforeSpawnCameraPosition(player.getTeam()));
            }
    });
    if (!world::objectManager)
        return;
    // A root vehicle takes its children with it; the walk starts over after each one. An object whose
    // destruction is still pending stays in the map, so each is destroyed once.
    std::set<world::IObject*> destroyed;
    // Destroying can change the map under the iterator, so the loop breaks out after each hit and
    // begins a new walk. The insert into the set succeeds once per pointer, which keeps a pending
    // object from being picked again and lets the loop end when a full walk finds nothing new.
    // With three root vehicles there are four walks.
    for (bool again = true; again;) {
        again = false;
        for (const auto& [id, object] : world::objectManager->getPcoMap())
            if (object && !object->getParent() && destroyed.insert(object).second) {
                mParts.objects.destroy(object);
                again = true;
                break;
            }
    }
    // Kits and objects whose template carries the restart flag go next. Those already handled by
    // the vehicle loop, or already marked destroyed, are filtered out so that destroy() is not
    // called on them twice.
    for (world::IObject* object : registeredObjectsWhere([&](world::IObject* o) {
             return !destroyed.count(o) && !o->isObjectDestroyed() &&
                    (world::hasTemplateClass(o, world::CID_KitTemplate) ||
                        (o->getTemplate() && (o->getTemplate()->getFlags() & kRemoveAtRestart)));
         }))
        mParts.objects.destroy(object);
}

// The order matters throughout: flags and objectives go while the old round still stands, then the
// world is emptied, then scores, tickets and timers return to their start, and the clients are
// told last, when the server's own state is ready.
void ServerRestart::restartMap() {
    // The status has to be read here, because resetTimers() further down sets it to GSPreGame.
    // Outside a running capture the flag round nobody is made to drop anything.
    if (mParts.game.mode == GPM_CTF && mParts.status.get() == GSPlaying)
        dropCarriedFlags();
    // An objective is recognised by its template implementing the objective class, and objects
    // without a template are passed over. This happens before the objective manager is reset
    // below.
    for (world::IObject* objective : registeredObjectsWhere([](world::IObject* o) {
             return o->getTemplate() && const_cast<world::IObjectTemplate*>(o->getTemplate())
                                            ->queryImplementation(world::CID_ObjectiveTemplate);
         }))
        mParts.objects.destroy(objective);
    clearWorld();
    resetLevelObjects();
    if (world::scoreManager)
        world::scoreManager->reset();
    if (mParts.game.mode == GPM_OBJECTIVEMODE && world::objectiveManager)
        world::objectiveManager->reset();
    forEachPlayer([](GWPlayer& player) { player.resetStats(); });
    // Written after the score manager's reset, so these values are the ones that stand. The log
    // event below reads them back through ticketsOfTeam(), and the first pre-game tick sets them
    // once more.
    for (unsigned int team : {1u, 2u})
        ServerRound::setCurrentTickets(team, mParts.serverRound.startingTickets(static_cast<int>(team)));
    if (IEventLogger* logger = setup ? setup->getEventLogger() : nullptr) {
        logger->beginEvent("restartMap", nullptr);
        logger->addEventParam("tickets_team1", ticketsOfTeam(1));
        logger->addEventParam("tickets_team2", ticketsOfTeam(2));
        logger->endEvent();
    }
    resetTimers();
    if (ai::aiMain)
        ai::aiMain->resetLevel();
    mParts.display.closeScoreBoard();
    if (world::objectManager)
        world::objectManager->destroyObjects();
    // Done after the old objects are destroyed. The returned number travels to every client in the
    // ResetMapEvent, and without a network manager it is 0.
    const int regression = io::networkManager ? io::networkManager->regressNetworkableIds() : 0;
    for (const auto& [id, connection] : mParts.connections.all()) {
        if (IGhostManager* ghosts = connection->getGhostManager())
            ghosts->reset();
        // Each connection must confirm the reset anew. The mark is cleared before the event goes
        // out, so a confirmation that arrives later isn't lost.
        connection->setResetConfirmed(false);
    }
    mParts.connections.sendGameEventToAll(ResetMapEvent(static_cast<unsigned int>(regression)), true);
}

// Brings back the countdowns a round uses up from the settings that hold their full length, so the
// settings themselves stay as they were.
void ServerRestart::resetTimers() {
    // The clock goes to 0 before the broadcast, because the rules event carries the world time to
    // the clients.
    WorldPref::mTickCount = 0;
    WorldPref::mWorldTime = 0.0;
    mParts.status.set(GSPreGame);
    mParts.ruleSettings.broadcastRules();
    GameServerRoundSettings& round = mParts.round;
    round.delayBeforeStartingGame = round.roundDelayBeforeStartingGame;
    round.spawnWaveWindow = round.spawnWaveTime;
    round.restartCountdown = round.timeBeforeRestartMap;
    // This also clears the last-round mark, so a markLast() made before a map restart does not
    // survive it.
    mParts.serverRound.restart();
}

// Ends the round through the normal end-game status instead of stopping at once. Winner 0 is the
// value decideWinner() uses for a draw.
void ServerRestart::restartServer() {
    mParts.serverRound.markLast();
    mParts.status.set(GSEndGame);
    if (world::scoreManager)
        world::scoreManager->setWinner(0);
}

void ServerRestart::sendRestartStatus() {
    // Without a setup there is no map list to ask, and the event goes out with an empty mod name.
    const std::string mod = setup ? setup->nextLevelInMaplist(true).modName : std::string();
    // At most the first four characters of the password are sent: "abcdef" goes out as "abcd", and
    // a shorter one goes out whole.
    mParts.connections.sendGameEventToAll(GameStatusEvent(GSServerRestart, mParts.game.reconnectPassword.substr(0, 4), mod),
        false);
}

void ServerRestart::relaunch() {
    if (!setup)
        return;
    // Saved before the process is replaced, since the new program starts from stored settings and
    // its arguments, not from this memory.
    setup->saveServerSettings(ServerSettings(setup->getServerSettings()));
    // Has to come before the loop below, which closes the connections the message travels on.
    sendRestartStatus();
    // Takes the first connection afresh on each pass, as closing one changes the collection and
    // would spoil an iterator. The loop relies on each close shrinking the collection, and it also
    // stops when the network is no longer running.
    while (mParts.network.running() && !mParts.connections.empty())
        mParts.connections.closeClientConnection(mParts.connections.all().begin()->first, serverReason::kRelaunch, std::string());
    setup->restartTarvosexe(rounds::relaunchArguments(setup->getDedicatedServer(), mParts.game.reconnectPassword,
                                mParts.settings.reconnectSlots),
        "");
}

}  // namespace quor::gw
