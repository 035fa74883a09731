// The server's players: a client's remote player, the host's own players and bots, their teams and names.
#include "game/net/server/ServerPlayers.h"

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

constexpr std::size_t kNameLength = 23;
constexpr int kMaxNameTries = 256;
// Player ids are the wire's one byte.
constexpr int kHighestPlayerId = 255;
// The reason a connection is closed with when its player cannot be made.
constexpr unsigned int kReasonNoPlayer = 13;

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
    SmartPtr<world::IPlayer> made(world::playerManager->createPlayer(CID_GWPlayer, wanted, id));
    if (!made)
        made.reset(world::playerManager->createPlayer(CID_GWPlayer, wanted + "_" + std::to_string(id), id));
    for (int i = 0; !made && i < kMaxNameTries; ++i)
        made.reset(world::playerManager->createPlayer(CID_GWPlayer, wanted + "_" + std::to_string(i), id));
    return made;
}

}  // namespace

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

void ServerPlayers::createRemote(Host& host, ServerConnections& connections, const Rules& rules, int connectionId,
    int team, const std::string& name) {
    team = askedTeam(team);
    const Pos3 position = setup ? setup->getBeforeSpawnCameraPosition(team) : Pos3(0.0f, 0.0f, 0.0f);
    GWPlayer* player = create(host, connections, rules, printableName(name), team, connectionId, position,
        Vec3(0.0f, 0.0f, 0.0f), false);
    if (!player) {
        host.closeClientConnection(connectionId, kReasonNoPlayer, std::string());
        return;
    }
    SmartPtr<rend::IRenderView> view =
        newRenderView(ServerDisplay::displayAspect(), setup ? setup->getViewDistance() : 0.0f);
    if (!view)
        debugError() << "Failed to create renderview for remote Player";
    player->setRenderView(view.get());
    player->setIsRemote(true);
    ClientConnection* connection = connections.find(connectionId);
    if (!connection) {
        debugError() << "Connection " << connectionId << " not found.";
    } else {
        connection->setPlayer(player);
        if (connection->isReady())
            player->setIsConnected(true);
    }
    host.showJoinLine(player);
    logEvent("createPlayer", player, {{"is_ai", 0}, {"team", player->getTeam()}}, "name", player->getName());
}

GWPlayer* ServerPlayers::create(Host& host, ServerConnections& connections, const Rules& rules, const std::string& name,
    int team, int id, const Pos3& position, const Vec3& rotation, bool isAI) {
    if (connections.humanPlayers() >= rules.maxPlayers || !world::playerManager)
        return nullptr;
    team = askedTeam(team);
    if (world::playerManager->getPlayerFromId(id)) {
        debugError() << "Player id " << id << " is in use";
        return nullptr;
    }
    SmartPtr<world::IPlayer> made = madeUnderFreeName(name.substr(0, kNameLength), id);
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
    const GameServerRoundSettings& round = rules.round;
    float timer = round.spawnDelay;
    if (round.spawnWaves)
        timer = rules.waveCountdown <= round.spawnWaveTime ? round.spawnWaveTime + round.timeToNextWave
                                                           : rules.waveCountdown;
    player->setRespawnTime(std::clamp(timer, 0.0f, 127.0f));
    if (team == 0 || rules.settings.forcePlayerToTeam)
        team = world::playerManager->getTeamToAddPlayer(rules.settings.teamRatio[0], rules.settings.teamRatio[1]);
    player->setTeam(team);
    const unsigned short networkId = io::networkManager ? io::networkManager->addPlayerNetworkable(player) : 0;
    const Pos3 place = !isAI && setup ? setup->getBeforeSpawnCameraPosition(player->getTeam()) : position;
    world::IObject* camera = host.createPlayerCamera(cameraTemplate, place, rotation, networkId + 1);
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
    connections.holdPlayer(player, !isAI);
    return player;
}

bool ServerPlayers::enlist(Host& host, const ServerConnectionMap& connections, GWPlayer* player,
    rend::IRenderView* view, bool isAI) {
    if (isAI) {
        if (!ai::aiMain) {
            debugError() << "No active AIMain!";
            return false;
        }
        player->setIsRemote(true);
        player->setIsAIPlayer(true);
        player->setIsConnected(true);
        ai::aiMain->addNewPlayer(player);
    }
    player->setRenderView(view);
    host.reloadBuddyList();
    for (const auto& [id, connection] : connections)
        if (connection->isJoined() && connection->getGameEventManager())
            connection->getGameEventManager()->createPlayer(player, true);
    if (player->getVehicle() != player->getDefaultVehicle())
        host.sendVehicleStatus(player, -1);
    return true;
}

SmartPtr<rend::IRenderView> ServerPlayers::botView() {
    return newRenderView(ServerDisplay::displayAspect(), ai::aiSettings ? ai::aiSettings->getViewDistance() : 0.0f);
}

int ServerPlayers::freeId(const ServerConnectionMap& connections, int maxConnections) {
    int lowest = maxConnections;
    if (!connections.empty())
        lowest = std::max(lowest, connections.rbegin()->first + 1);
    for (int id = kHighestPlayerId; id >= lowest; --id)
        if (!world::playerManager || !world::playerManager->getPlayerFromId(id))
            return id;
    return -1;
}

void ServerPlayers::setTeam(Host& host, const GameServerSettings& settings, GWPlayer* player, int team, bool showLine) {
    if (!player || settings.forcePlayerToTeam || !world::playerManager)
        return;
    const int asked = askedTeam(team);
    team = asked;
    if (team == 0 || settings.autoBalanceTeam)
        team = world::playerManager->getTeamToAddPlayer(settings.teamRatio[0], settings.teamRatio[1]);
    const int before = player->getTeam();
    player->setTeam(team);
    host.sendGameEventToAll(SetTeamEvent(player->getId(), player->getTeam()), true);
    logEvent("setTeam", player, {{"team", asked}});
    if (showLine)
        host.showJoinLine(player);
    if (player->getIsAlive() && player->getTeam() != before)
        host.killPlayer(player, false);
}

bool ServerPlayers::rename(Host& host, world::IPlayer* listed, const std::string& name) {
    GWPlayer* player = asGWPlayer(listed);
    const std::string wanted = printableName(name);
    if (!player || wanted == player->getName() || !world::playerManager)
        return false;
    const std::string old = player->getName();
    host.say(-1, old + " = " + wanted, false, false);
    const std::string cut = wanted.substr(0, kNameLength);
    world::playerManager->renamePlayer(player, cut);
    for (int i = 0; player->getName() == old && i < kMaxNameTries; ++i)
        world::playerManager->renamePlayer(player, cut + "_" + std::to_string(i));
    logEvent("changePlayerName", player, {}, "name", player->getName());
    return true;
}

}  // namespace quor::gw
