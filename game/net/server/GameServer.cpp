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

GameServer::~GameServer() {
    disconnect(0);
    connections().releaseAll();
}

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

void GameServer::addTextToChatWindow(const char* text) {
    if (io::mainConsole && text)
        io::mainConsole->output(text);
}

void GameServer::updateBanList(float seconds) {
    if (mNetServer)
        mNetServer->updateBanList(seconds);
}

void GameServer::addPendingDestroy(GWPlayer* player) {
    if (player)
        mPendingDestroys.emplace_back().share(player);
}

}  // namespace quor::gw
