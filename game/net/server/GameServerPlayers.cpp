// The server's players: a client's remote player, the host's own players and bots, their teams and names,
// and their removal. Every player gets a free camera that is its default vehicle until it spawns.
#include "core/Debug.h"
#include "core/SmartItf.h"
#include "core/SmartPtr.h"
#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/IAISettings.h"
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "game/net/server/GameServer.h"
#include "game/net/events/PlayerEvents.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr std::size_t kNameLength = 23;
constexpr int kMaxNameTries = 256;
// Player ids are the wire's one byte.
constexpr int kHighestPlayerId = 255;

// Names reach every client, console and log: a control character shows as '?'.
std::string printableName(const std::string& name) {
    std::string text = name;
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            c = '?';
    }
    return text;
}

// The three teams a client may ask for; anything else leaves the choice to the server.
int askedTeam(int team) { return team < 0 || team > 2 ? 0 : team; }

void logEvent(const char* name, world::IPlayer* player, const std::vector<std::pair<const char*, int>>& numbers,
    const char* textName = nullptr, const std::string& text = std::string()) {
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
    view->setViewPort(0.0f, 0.0f, 1.0f, 1.0f);
    return view;
}

}  // namespace

void GameServer::createRemotePlayer(int connectionId, int team, const std::string& name) {
    team = askedTeam(team);
    const Pos3 position = setup ? setup->getBeforeSpawnCameraPosition(team) : Pos3(0.0f, 0.0f, 0.0f);
    GWPlayer* player = createPlayer(printableName(name), team, connectionId, position, Vec3(0.0f, 0.0f, 0.0f), false);
    if (!player) {
        closeClientConnection(connectionId, 13, std::string());
        return;
    }
    SmartPtr<rend::IRenderView> view =
        newRenderView(ServerDisplay::displayAspect(), setup ? setup->getViewDistance() : 0.0f);
    if (!view)
        debugError() << "Failed to create renderview for remote Player";
    player->setRenderView(view.get());
    player->setIsRemote(true);
    ClientConnection* connection = getClient(connectionId);
    if (!connection) {
        debugError() << "Connection " << connectionId << " not found.";
    } else {
        connection->setPlayer(player);
        if (connection->isReady())
            player->setIsConnected(true);
    }
    display().showJoinLine(player);
    logEvent("createPlayer", player, {{"is_ai", 0}, {"team", player->getTeam()}}, "name", player->getName());
}

GWPlayer* GameServer::createPlayer(const std::string& name, int team, int id, const Pos3& position,
    const Vec3& rotation, bool isAI) {
    if (mConnections.humanPlayers() >= getMaxNrOfPlayers() || !world::playerManager)
        return nullptr;
    team = askedTeam(team);
    if (world::playerManager->getPlayerFromId(id)) {
        debugError() << "Player id " << id << " is in use";
        return nullptr;
    }
    const std::string wanted = name.substr(0, kNameLength);
    SmartPtr<world::IPlayer> made(world::playerManager->createPlayer(CID_GWPlayer, wanted, id));
    if (!made)
        made.reset(world::playerManager->createPlayer(CID_GWPlayer, wanted + "_" + std::to_string(id), id));
    for (int i = 0; !made && i < kMaxNameTries; ++i)
        made.reset(world::playerManager->createPlayer(CID_GWPlayer, wanted + "_" + std::to_string(i), id));
    GWPlayer* player = asGWPlayer(made.get());
    if (!player) {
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
    float timer = mRound.spawnDelay;
    if (mRound.spawnWaves)
        timer = mServerRound.waveCountdown() <= mRound.spawnWaveTime ? mRound.spawnWaveTime + mRound.timeToNextWave
                                                                     : mServerRound.waveCountdown();
    player->setRespawnTime(std::clamp(timer, 0.0f, 127.0f));
    if (team == 0 || mSettings.forcePlayerToTeam)
        team = world::playerManager->getTeamToAddPlayer(mSettings.teamRatio[0], mSettings.teamRatio[1]);
    player->setTeam(team);
    const unsigned short networkId = io::networkManager ? io::networkManager->addPlayerNetworkable(player) : 0;
    const Pos3 place = !isAI && setup ? setup->getBeforeSpawnCameraPosition(player->getTeam()) : position;
    IObject* camera = createObjectOnAllClients(cameraTemplate, place, rotation, true, networkId + 1);
    if (!camera) {
        debugError() << "Failed to create default entryPointObject";
    } else {
        camera->setName(player->getName() + "_Camera");
        auto* cameraObject = dynamic_cast<world::IPlayerObject*>(camera);
        player->setDefaultVehicle(cameraObject);
        player->setDefaultCamera(cameraObject);
        player->setVehicle(camera, -1);
    }
    player->setSpawnGroup(0);
    player->setSpawnTemplateName("USSoldier");
    player->setIsAlive(false);
    mConnections.holdPlayer(player, !isAI);
    return player;
}

int GameServer::freeServerPlayerId() const {
    int lowest = mNetServer ? static_cast<int>(mNetServer->getMaxNumberOfConnections()) : 0;
    if (!mConnections.empty())
        lowest = std::max(lowest, mConnections.all().rbegin()->first + 1);
    for (int id = kHighestPlayerId; id >= lowest; --id)
        if (!world::playerManager || !world::playerManager->getPlayerFromId(id))
            return id;
    return -1;
}

int GameServer::createPlayer(const std::string& name, int team, rend::IRenderView* view, const Pos3& position,
    bool isAI) {
    const int id = freeServerPlayerId();
    if (id < 0) {
        debugError() << "Player " << name << " not made: every player id above the connections' is in use";
        return -1;
    }
    GWPlayer* player = createPlayer(name, team, id, position, Vec3(0.0f, 0.0f, 0.0f), isAI);
    if (!player)
        return -1;
    mInputQueues[player->getId()];
    if (isAI) {
        if (!ai::aiMain) {
            debugError() << "No active AIMain!";
            return -1;
        }
        player->setIsRemote(true);
        player->setIsAIPlayer(true);
        player->setIsConnected(true);
        ai::aiMain->addNewPlayer(player);
    }
    player->setRenderView(view);
    display().reloadBuddyList();
    for (const auto& [id, connection] : mConnections.all())
        if (connection->isJoined() && connection->getGameEventManager())
            connection->getGameEventManager()->createPlayer(player, true);
    if (player->getVehicle() != player->getDefaultVehicle())
        sendVehicleStatus(player, -1);
    return player->getId();
}

int GameServer::createAIPlayer(const std::string& name, int team, KitType kit, const Pos3& position) {
    SmartPtr<rend::IRenderView> view =
        newRenderView(ServerDisplay::displayAspect(), ai::aiSettings ? ai::aiSettings->getViewDistance() : 0.0f);
    if (!view)
        return -1;
    const int id = createPlayer(name, team, view.get(), position, true);
    if (GWPlayer* player = asGWPlayer(getPlayer(id))) {
        player->setKit(static_cast<int>(kit));
        if (ai::botSpawner)
            player->setSpawnGroup(ai::botSpawner->findSuitableSpawnGroup(player->getTeam()));
        player->setIsRemote(true);
    }
    return id;
}

int GameServer::createUnspawnedAIPlayer(const std::string& name, int team) {
    SmartPtr<rend::IRenderView> view =
        newRenderView(ServerDisplay::displayAspect(), ai::aiSettings ? ai::aiSettings->getViewDistance() : 0.0f);
    if (!view)
        return -1;
    const int id = createPlayer(name, team, view.get(), Pos3(0.0f, 0.0f, 0.0f), true);
    if (GWPlayer* player = asGWPlayer(getPlayer(id)))
        player->setIsRemote(true);
    return id;
}

void GameServer::setTeam(GWPlayer* player, int team) {
    if (!player || mSettings.forcePlayerToTeam || !world::playerManager)
        return;
    const int asked = askedTeam(team);
    team = asked;
    if (team == 0 || mSettings.autoBalanceTeam)
        team = world::playerManager->getTeamToAddPlayer(mSettings.teamRatio[0], mSettings.teamRatio[1]);
    const int before = player->getTeam();
    player->setTeam(team);
    sendGameEventToAll(SetTeamEvent(player->getId(), player->getTeam()), true);
    logEvent("setTeam", player, {{"team", asked}});
    if (localHumanPlayer())
        display().showJoinLine(player);
    if (player->getIsAlive() && player->getTeam() != before)
        killPlayer(player, false);
}

void GameServer::setTeam(int team) {
    if (world::playerManager)
        setTeam(asGWPlayer(world::playerManager->getLocalHumanPlayer()), team);
}

bool GameServer::changePlayerName(unsigned char playerId, const std::string& name) {
    GWPlayer* player = asGWPlayer(getPlayer(playerId));
    const std::string wanted = printableName(name);
    if (!player || wanted == player->getName() || !world::playerManager)
        return false;
    const std::string old = player->getName();
    say(-1, old + " = " + wanted, false, false);
    const std::string cut = wanted.substr(0, kNameLength);
    world::playerManager->renamePlayer(player, cut);
    for (int i = 0; player->getName() == old && i < kMaxNameTries; ++i)
        world::playerManager->renamePlayer(player, cut + "_" + std::to_string(i));
    logEvent("changePlayerName", player, {}, "name", player->getName());
    return true;
}

bool GameServer::destroyPlayer(GWPlayer* player) {
    if (!player)
        return false;
    SmartPtr<GWPlayer> held;
    held.share(player);
    logEvent("destroyPlayer", player, {});
    cancelVotesAgainst(player->getId());
    const float kickLimit = mSettings.nrOfTKToKick;
    if (mSettings.banPlayerOnTKKick && kickLimit != 0.0f &&
        static_cast<float>(player->getRoundCounter(GWPlayer::kTKs)) >= kickLimit && getClient(player->getId()))
        banConnectionAddress(player->getId(), std::string());
    display().showUserDisconnected(player->getId());
    for (const auto& [id, connection] : mConnections.all())
        if (connection->isJoined() && connection->getGameEventManager())
            connection->getGameEventManager()->destroyPlayer(static_cast<unsigned char>(player->getId()));
    if (io::networkManager && player->mNetworkId)
        io::networkManager->removeObject(player->mNetworkId);
    if (ai::aiLODManager)
        ai::aiLODManager->removePlayer(player);
    mInputQueues.erase(player->getId());
    mConnections.releasePlayer(player, !player->getIsAIPlayer());
    return true;
}

}  // namespace quor::gw
