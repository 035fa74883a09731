#include "game/net/server/GameServer.h"

#include "core/Debug.h"
#include "game/api/GameStatus.h"
#include "game/api/ISetup.h"
#include "game/net/events/RuleEvents.h"
#include "game/rules/GWPlayer.h"
#include "io/api/Console.h"
#include "world/api/IPlayer.h"
#include "world/api/WorldPref.h"

#include <cstdio>

namespace quor::gw {

using namespace quor::tal2;

float GameServer::sTimerSyncCountdown = 0.0f;
double GameServer::sPreviousSendTime = 0.0;

void GameServer::setFrameClock(float timerSyncCountdown, double previousSendTime) {
    sTimerSyncCountdown = timerSyncCountdown;
    sPreviousSendTime = previousSendTime;
}

IBase* GameServer::answer(GameServer* server, unsigned int iid) {
    IBase* view = server->queryInterface(iid);
    if (!view)
        server->release();
    return view;
}

GameServer::GameServer() {
    GameEvent::initEvents();
    if (streamManagerMakers.initGhostMemoryPools)
        streamManagerMakers.initGhostMemoryPools();
    mVotes.makeHelper();
}

GameServer::~GameServer() { disconnect(0); }

bool GameServer::init() {
    Game::init();
    setIsAiLevel(false);
    Game::setMaxNrOfPlayers(16);
    WorldPref::mTickCount = 0;
    WorldPref::mWorldTime = 0.0;
    setGameStatus(GSPreGame);
    Game::setTimeLimit(0);
    mRound = GameServerRoundSettings();
    // The first round's first ticks run their handlers: they set the tickets and open the spawning.
    mServerRound.reset();
    setTimeAllowedOutSideWorld(10);
    mConnections.pace().clear();
    return true;
}

void GameServer::setGameStatus(int status) {
    IEventLogger* logger = setup ? setup->getEventLogger() : nullptr;
    if (status == GSEndGame && getGameStatus() != GSEndGame && logger) {
        logger->logRoundStats(world::playerManager);
        logger->endRound();
    }
    Game::setGameStatus(status);
    sendGameEventToAll(GameStatusEvent(status), false);
}

unsigned int GameServer::worldSeconds() {
    const double time = WorldPref::mWorldTime;
    if (!(time > 0.0))
        return 0;
    return time >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<unsigned int>(time);
}

void GameServer::broadcastGameRules() {
    sendGameEventToAll(GameRulesEvent(mSettings.externalViews, mSettings.allowNoseCam, mSettings.soldierFFRatio,
                           mSettings.ticketRatio, getTimeLimit(), worldSeconds(), mSettings.crossHairCenterPoint),
        true);
}

void GameServer::setTimeLimit(unsigned int seconds) {
    Game::setTimeLimit(seconds);
    broadcastGameRules();
}

void GameServer::setExternalViews(bool on) {
    mSettings.externalViews = on;
    broadcastGameRules();
}

void GameServer::setAllowNoseCam(bool on) {
    mSettings.allowNoseCam = on;
    broadcastGameRules();
}

void GameServer::setCrossHairCenterPoint(bool on) {
    mSettings.crossHairCenterPoint = on;
    broadcastGameRules();
}

void GameServer::setTimeBeforeRestartMap(float seconds) {
    const float clamped = seconds < 1.0f ? 1.0f : (seconds > 30.0f ? 30.0f : seconds);
    mRound.timeBeforeRestartMap = mRound.restartCountdown = clamped;
}

void GameServer::setTeamPercentage(float percentage) {
    mSettings.teamPercentage = percentage;
    Game::setMaxNrOfPlayers(static_cast<int>(static_cast<float>(getMaxNrOfPlayers()) * percentage));
}

float GameServer::getPacketDropRatio() { return mNetServer ? mNetServer->getPacketDropRatio() : 0.0f; }

void GameServer::setPacketDropRatio(float ratio) {
    if (mNetServer)
        mNetServer->setPacketDropRatio(ratio);
}

bool GameServer::getConnectionStatus(int connectionId, io::ConnectionStatus& status) {
    return mNetServer && mNetServer->getConnectionStatus(connectionId, status);
}

void GameServer::setStatsGatheringEnabled(int connectionId, bool on) {
    if (mNetServer)
        mNetServer->setStatsGatheringEnabled(connectionId, on);
}

bool GameServer::getStatsGatheringEnabled(int connectionId) {
    return mNetServer && mNetServer->getStatsGatheringEnabled(connectionId);
}

InfoBuffer* GameServer::getGhostManagerInfoBuffer(int connectionId) {
    ClientConnection* connection = getClient(connectionId);
    return connection && connection->getGhostManager() ? connection->getGhostManager()->getInfoBuffer() : nullptr;
}

std::string GameServer::getServerAddress() { return mNetServer ? mNetServer->getServerAddress() : std::string(); }

std::string GameServer::getPlayerIPAndPort(int playerId) {
    world::IPlayer* player = getPlayer(playerId);
    if (!player)
        return std::string();
    if (player->getIsAIPlayer())
        return "bot";
    std::string address;
    int a = 0, b = 0, c = 0, d = 0, port = 0;
    if (player->getIsRemote() && mNetServer && mNetServer->getConnectionIp(playerId, address) &&
        std::sscanf(address.c_str(), "%d.%d.%d.%d:%d", &a, &b, &c, &d, &port) == 5) {
        char text[64];
        std::snprintf(text, sizeof text, "%d.%d.%d.%d:%d", a, b, c, d, port);
        return text;
    }
    return "localhost";
}

bool GameServer::isClientReady(int connectionId) {
    ClientConnection* connection = getClient(connectionId);
    return connection && connection->isReady();
}

void GameServer::getFrameStats(int& first, int& second) const {
    first = 0;
    second = 0;
}

ClientConnection* GameServer::getClient(int connectionId) { return mConnections.find(connectionId); }

void GameServer::addTextToChatWindow(const char* text) {
    if (io::mainConsole && text)
        io::mainConsole->output(text);
}

ClientConnection* GameServer::addConnection(int connectionId) { return mConnections.add(connectionId); }

void GameServer::sendGameEventToAll(const StreamableEvent& event, bool joinedOnly) {
    if (!mNetServer)
        return;
    for (const auto& [id, connection] : mConnections.all())
        if ((!joinedOnly || connection->isJoined()) && connection->getGameEventManager())
            connection->getGameEventManager()->addEvent(event);
}

void GameServer::closeClientConnection(int connectionId, unsigned int reason, const std::string& text) {
    if (!mConnections.remove(connectionId))
        return;
    if (mNetServer)
        mNetServer->closeConnection(connectionId, reason, text);
}

void GameServer::updateBanList(float seconds) {
    if (mNetServer)
        mNetServer->updateBanList(seconds);
}

void GameServer::queueDisconnect(int connectionId, unsigned int reason) {
    mConnections.queueDisconnect(connectionId, reason);
}

}  // namespace quor::gw
