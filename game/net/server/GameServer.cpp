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

}  // namespace quor::gw
