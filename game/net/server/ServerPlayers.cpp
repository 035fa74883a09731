// The server's players made: a client's remote player, the host's own players and bots, their teams and names.
#include "game/net/server/ServerPlayers.h"

#include "game/ai/api/IBotManager.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/server/ServerChat.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerDeaths.h"
#include "game/net/server/ServerNetwork.h"
#include "game/net/server/ServerObjects.h"
#include "game/net/server/ServerPlayerTicks.h"
#include "game/net/server/ServerRound.h"
#include "game/rules/GameState.h"
#include "world/api/WorldPref.h"

#include "core/Debug.h"
#include "core/SmartItf.h"
#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAISettings.h"
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerDisplay.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "rend/api/IRenderView.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Only the wanted name is cut to this length. A suffix comes on top, so a taken 23-character name
// ends up with 25 characters or more.
constexpr std::size_t kNameLength = 23;
// Bounds the search for a free name, so the suffixes run from "_0" to "_255" and a cause other
// than the name cannot keep the loop going.
constexpr int kMaxNameTries = 256;
// Player ids are the wire's one byte.
constexpr int kHighestPlayerId = 255;
// The reason a connection is closed with when its player cannot be made.
constexpr unsigned int kReasonNoPlayer = 13;

// Names reach every client, console and log: a control character shows as '?'.
std::string printableName(const std::string& name) {
    std::string text = name;
    for (char& c : text) {
        // Where char is signed, a byte such as 0xE9 would be -23 and pass the test below 0x20. As
        // unsigned it is 233, so bytes from 0x80 up stay as they are.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            c = '?';
    }
    return text;
}

// The three teams a client may ask for; anything else leaves the choice to the server.
int askedTeam(int team) { return team < 0 || team > 2 ? 0 : team; }

// Gives null when the view cannot be created, which callers have to check. Field of view and near
// plane follow the global view if there is one, and a view distance of 0 or less leaves the new
// view's own in place.
SmartPtr<rend::IRenderView> newRenderView(float aspect, float viewDistance) {
    SmartItf<rend::IRenderView, rend::IID_IRenderView> made;
    SmartPtr<rend::IRenderView> view;
    if (!made.create(rend::CID_RenderView))
        return view;
    view.share(made.get());
    view->setAspect(aspect);
    if (rend::renderView) {
        view->setFieldOfView(rend::renderView->getFieldOfView());
        view->setNearPlane(rend::renderView->getNearPlane());
    }
    if (viewDistance > 0.0f)
        view->setViewDistance(viewDistance);
    view->setViewPort(Vec4(0.0f, 0.0f, 1.0f, 1.0f));
    return view;
}

// The player made under the name, or with the id or a number after it when the name is taken; null when none.
SmartPtr<world::IPlayer> madeUnderFreeName(const std::string& wanted, int id) {
    // The id stays the same through all tries and only the name varies. For "Ann" with id 7 the
    // order is "Ann", "Ann_7", then "Ann_0", "Ann_1" and so on until one is made.
    SmartPtr<world::IPlayer> made(world::playerManager->createPlayer(CID_GWPlayer, wanted, id));
    if (!made)
        made.reset(world::playerManager->createPlayer(CID_GWPlayer, wanted + "_" + std::to_string(id), id));
    for (int i = 0; !made && i < kMaxNameTries; ++i)
        made.reset(world::playerManager->createPlayer(CID_GWPlayer, wanted + "_" + std::to_string(i), id));
    return made;
}

}  // namespace

// Does nothing without a setup or a logger, so callers need no check of their own. The text is
// left out unless textName is given.
void ServerPlayers::logEvent(const char* name, world::IPlayer* player,
    const std::vector<std::pair<const char*, int>>& numbers, const char* textName, const std::string& text) {
    IEventLogger* logger = setup ? setup->getEventLogger() : nullptr;
    if (!logger)
        return;
    logger->beginEvent(name, player);
    if (textName)
        logger->addEventParam(textName, text);
    for (const auto& [key, value] : numbers)
        logger->addEventParam(key, value);
    logger->endEvent();
}

// The connection id becomes the player id. That is how release() and destroy() later find the
// player from the connection and the connection from the player.
void ServerPlayers::createRemote(int connectionId, int team, const std::string& name) {
    team = askedTeam(team);
    const Pos3 position = setup ? setup->getBeforeSpawnCameraPosition(team) : Pos3(0.0f, 0.0f, 0.0f);
    GWPlayer* player = create(printableName(name), team, connectionId, position, Vec3(0.0f, 0.0f, 0.0f), false);
    if (!player) {
        // No player exists at this point, so closing the connection is all there is to undo.
        mParts.connections.closeClientConnection(connectionId, kReasonNoPlayer, std::string());
        return;
    }
    SmartPtr<rend::IRenderView> view =
        newRenderView(ServerDisplay::displayAspect(), setup ? setup->getViewDistance() : 0.0f);
    if (!view)
        debugError() << "Failed to create renderview for remote Player";
    player->setRenderView(view.get());
    player->setIsRemote(true);
    ClientConnection* connection = mParts.connections.getClient(connectionId);
    if (!connection) {
        debugError() << "Connection " << connectionId << " not found.";
    } else {
        connection->setPlayer(player);
        // The connection may be ready before its player exists, in which case the mark is set
        // here. Otherwise the player stays unconnected for now.
        if (connection->isReady())
            player->setIsConnected(true);
    }
    mParts.display.showJoinLine(player);
    // Team and name are read back from the player, since create() may have chosen another team or
    // added a suffix to the name.
    logEvent("createPlayer", player, {{"is_ai", 0}, {"team", player->getTeam()}}, "name", player->getName());
}

// The cheap refusals come first. Once the player is made, each early return takes him out of the
// player manager again, so a null result leaves no player behind.
GWPlayer* ServerPlayers::create(const std::string& name, int team, int id, const Pos3& position, const Vec3& rotation,
    bool isAI) {
    // The limit is compared with the human players alone, yet it applies to bots too: once the
    // humans fill the server, a bot is refused as well.
    if (mParts.connections.humanPlayers() >= mParts.game.maxPlayers || !world::playerManager)
        return nullptr;
    team = askedTeam(team);
    if (world::playerManager->getPlayerFromId(id)) {
        debugError() << "Player id " << id << " is in use";
        return nullptr;
    }
    SmartPtr<world::IPlayer> made = madeUnderFreeName(name.substr(0, kNameLength), id);
    GWPlayer* player = asGWPlayer(made.get());
    if (!player) {
        // Something was made under the name but it is not a GWPlayer, so it must not stay
        // registered under this id.
        if (made)
            world::playerManager->removePlayer(made.get());
        return nullptr;
    }
    world::IObjectTemplate* cameraTemplate =
        world::objectTemplateManager ? world::objectTemplateManager->getTemplate("MultiPlayerFreeCamera") : nullptr;
    if (!cameraTemplate) {
        debugError() << "MultiPlayerFreeCamera template not found";
        // A player without its camera could never be seen or spawned: it goes again.
        world::playerManager->removePlayer(player);
        return nullptr;
    }
    const GameServerRoundSettings& round = mParts.round;
    const GameServerSettings& settings = mParts.settings;
    const float waveCountdown = mParts.serverRound.waveCountdown();
    float timer = round.spawnDelay;
    // With waves, a countdown already within spawnWaveTime is replaced by a full further wave.
    // With spawnWaveTime 5 and timeToNextWave 20, a countdown of 3 gives 25, while a countdown of
    // 12 stays 12.
    if (round.spawnWaves)
        timer = waveCountdown <= round.spawnWaveTime ? round.spawnWaveTime + round.timeToNextWave : waveCountdown;
    // The range holds for the plain spawn delay as well as for waves: 200 becomes 127, and a
    // negative time becomes 0.
    player->setRespawnTime(std::clamp(timer, 0.0f, 127.0f));
    // The team has to be settled before the camera is placed, because the place below depends on
    // it.
    if (team == 0 || settings.forcePlayerToTeam)
        team = world::playerManager->getTeamToAddPlayer(settings.teamRatio[0], settings.teamRatio[1]);
    player->setTeam(team);
    // The player must be registered before the camera is created, as the camera takes the id right
    // after his: player 40, camera 41. Without a network manager the player counts as 0 and the
    // camera gets 1.
    const unsigned short networkId = io::networkManager ? io::networkManager->addPlayerNetworkable(player) : 0;
    // A human starts at the camera place of the team he really got, which may not be the one he
    // asked for. The position passed in counts only for bots or without a setup.
    const Pos3 place = !isAI && setup ? setup->getBeforeSpawnCameraPosition(player->getTeam()) : position;
    world::IObject* camera = mParts.objects.createObjectOnAllClients(cameraTemplate, place, rotation, true, networkId + 1);
    if (!camera) {
        debugError() << "Failed to create default entryPointObject";
    } else {
        camera->setName(player->getName() + "_Camera");
        auto* cameraObject = dynamic_cast<world::IPlayerObject*>(camera);
        // One object serves as default vehicle, default camera and current vehicle.
        // sendVehicleStatus() relies on this: while vehicle and default vehicle are the same,
        // there is nothing to tell.
        player->setDefaultVehicle(cameraObject);
        player->setDefaultCamera(cameraObject);
        player->setVehicle(camera, -1);
    }
    player->setSpawnGroup(0);
    player->setSpawnTemplateName("USSoldier");
    player->setIsAlive(false);
    // Handed over last, when team, camera and spawn state are set. The flag tells whether he is a
    // human, and destroy() has to pass the same one when it releases him.
    mParts.connections.holdPlayer(player, !isAI);
    return player;
}

// The id comes from freeId(), so it cannot collide with a connection's. The input queue is added
// under the id of the finished player, before the clients hear of him.
int ServerPlayers::createLocal(const std::string& name, int team, rend::IRenderView* view, const Pos3& position,
    bool isAI) {
    const int id = freeId();
    if (id < 0) {
        debugError() << "Player " << name << " not made: every player id above the connections' is in use";
        return -1;
    }
    GWPlayer* player = create(name, team, id, position, Vec3(0.0f, 0.0f, 0.0f), isAI);
    if (!player)
        return -1;
    mParts.ticks.addLocalQueue(player->getId());
    return enlist(player, view, isAI) ? player->getId() : -1;
}

int ServerPlayers::createBot(const std::string& name, int team, KitType kit, const Pos3& position) {
    // The view is made before the player, so a failure here leaves nothing to take back.
    SmartPtr<rend::IRenderView> view = botView();
    if (!view)
        return -1;
    const int id = createLocal(name, team, view.get(), position, true);
    if (GWPlayer* player = asGWPlayer(world::playerManager ? world::playerManager->getPlayerFromId(id) : nullptr)) {
        player->setKit(static_cast<int>(kit));
        // The group is looked up for the team the player ended up in, not for the one asked, so
        // this has to follow createLocal().
        if (ai::botSpawner)
            player->setSpawnGroup(ai::botSpawner->findSuitableSpawnGroup(player->getTeam()));
        player->setIsRemote(true);
    }
    return id;
}

// Unlike createBot(), this sets neither kit nor spawn group, so the bot keeps the group 0 that
// create() gave it.
int ServerPlayers::createUnspawnedBot(const std::string& name, int team) {
    SmartPtr<rend::IRenderView> view = botView();
    if (!view)
        return -1;
    const int id = createLocal(name, team, view.get(), Pos3(0.0f, 0.0f, 0.0f), true);
    if (GWPlayer* player = asGWPlayer(world::playerManager ? world::playerManager->getPlayerFromId(id) : nullptr))
        player->setIsRemote(true);
    return id;
}

// True also when there is nothing to send: no player, no vehicle, the default vehicle still in
// use, or a vehicle without a network object. Otherwise the result is that of the send.
bool ServerPlayers::sendVehicleStatus(GWPlayer* player, int connectionId) {
    world::IObject* vehicle = player ? player->getVehicle() : nullptr;
    if (!vehicle || vehicle == player->getDefaultVehicle() || !vehicle->mNetworkable)
        return true;
    return mParts.connections.sendTo(connectionId, SetVehicleEvent(player->getId(), vehicle->mNetworkable->mNetworkId),
        true);
}

bool ServerPlayers::enlist(GWPlayer* player, rend::IRenderView* view, bool isAI) {
    if (isAI) {
        if (!ai::aiMain) {
            debugError() << "No active AIMain!";
            return false;
        }
        player->setIsRemote(true);
        player->setIsAIPlayer(true);
        // A bot has no client that could confirm anything, so it is marked connected at once.
        // Without the mark its input would wait.
        player->setIsConnected(true);
        ai::aiMain->addNewPlayer(player);
    }
    player->setRenderView(view);
    mParts.display.reloadBuddyList();
    for (const auto& [id, connection] : mParts.connections.all())
        if (connection->isJoined() && connection->getGameEventManager())
            connection->getGameEventManager()->createPlayer(player, true);
    // Sent after the creation events above, so that a client has been told of the player before an
    // event names his id.
    if (player->getVehicle() != player->getDefaultVehicle())
        sendVehicleStatus(player, -1);
    return true;
}

SmartPtr<rend::IRenderView> ServerPlayers::botView() {
    return newRenderView(ServerDisplay::displayAspect(), ai::aiSettings ? ai::aiSettings->getViewDistance() : 0.0f);
}

// Remote players use their connection's id, so the server's own players are kept above that range.
// With a maximum of 16 connections and a highest connection id of 20, the search runs from 255
// down to 21.
int ServerPlayers::freeId() const {
    const ServerConnectionMap& connections = mParts.connections.all();
    int lowest = mParts.network.maxConnections();
    if (!connections.empty())
        lowest = std::max(lowest, connections.rbegin()->first + 1);
    for (int id = kHighestPlayerId; id >= lowest; --id)
        if (!world::playerManager || !world::playerManager->getPlayerFromId(id))
            return id;
    return -1;
}

void ServerPlayers::setTeam(GWPlayer* player, int team) {
    const GameServerSettings& settings = mParts.settings;
    if (!player || settings.forcePlayerToTeam || !world::playerManager)
        return;
    // The asked team is kept apart from the settled one. With auto-balance, a player asking for 2
    // may be put into 1: the clients are told 1, while the log records 2.
    const int asked = askedTeam(team);
    team = asked;
    if (team == 0 || settings.autoBalanceTeam)
        team = world::playerManager->getTeamToAddPlayer(settings.teamRatio[0], settings.teamRatio[1]);
    const int before = player->getTeam();
    player->setTeam(team);
    mParts.connections.sendGameEventToAll(SetTeamEvent(player->getId(), player->getTeam()), true);
    logEvent("setTeam", player, {{"team", asked}});
    if (world::playerManager->getLocalHumanPlayer())
        mParts.display.showJoinLine(player);
    // The settled team can be the one he already had, and then he lives on. This is why the old
    // team is read before setTeam() is called on the player.
    if (player->getIsAlive() && player->getTeam() != before)
        mParts.deaths.kill(player, false);
}

void ServerPlayers::setTeam(int team) {
    if (world::playerManager)
        setTeam(asGWPlayer(world::playerManager->getLocalHumanPlayer()), team);
}

// The names are compared after control characters are replaced. True means that a change was
// tried, so callers read the resulting name from the player rather than reuse the one they passed.
bool ServerPlayers::rename(world::IPlayer* listed, const std::string& name) {
    GWPlayer* player = asGWPlayer(listed);
    const std::string wanted = printableName(name);
    if (!player || wanted == player->getName() || !world::playerManager)
        return false;
    const std::string old = player->getName();
    mParts.chat.say(-1, old + " = " + wanted, false, false);
    const std::string cut = wanted.substr(0, kNameLength);
    world::playerManager->renamePlayer(player, cut);
    // Whether a rename took effect is seen from the name itself. If "Bob" wants "Ann" and it is
    // taken, he is still "Bob" after the first call, and "Ann_0", "Ann_1" and so on follow.
    for (int i = 0; player->getName() == old && i < kMaxNameTries; ++i)
        world::playerManager->renamePlayer(player, cut + "_" + std::to_string(i));
    logEvent("changePlayerName", player, {}, "name", player->getName());
    return true;
}

bool ServerPlayers::renameHost(const std::string& name) {
    if (!ServerDisplay::showsHost())
        return true;
    GWPlayer* player = world::playerManager ? asGWPlayer(world::playerManager->getLocalHumanPlayer()) : nullptr;
    if (!player)
        return false;
    // The result is not needed: for an unchanged name the rename does nothing, and the name is
    // still kept and sent. Both use the player's own name, which may carry a suffix.
    rename(player, name);
    mParts.display.keepHostName(player->getName());
    mParts.connections.sendGameEventToAll(SetPlayerNameEvent(player->getName(), player->getId()), true);
    return true;
}

}  // namespace quor::gw
