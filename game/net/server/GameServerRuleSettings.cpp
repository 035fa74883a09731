// The rule settings with effects beyond storing the value.
#include "game/net/server/GameServer.h"

#include "game/api/ISetup.h"
#include "game/rules/GWPlayer.h"

namespace quor::gw {

namespace {

constexpr int kMaxPlayers = 64;

}  // namespace

void GameServer::setMaxNrOfPlayers(int count) {
    int scaled = static_cast<int>(static_cast<float>(count) * mSettings.teamPercentage);
    if (scaled > kMaxPlayers)
        scaled = kMaxPlayers;
    Game::setMaxNrOfPlayers(scaled);
    if (mNetServer)
        mNetServer->setMaxNumberOfConnections(static_cast<unsigned int>(scaled < 0 ? 0 : scaled));
}

void GameServer::setMaxNameTagDistance(float distance, float scopeDistance) {
    mMaxNameTagDistance = distance;
    mMaxNameTagDistanceScope = scopeDistance;
    if (setup)
        setup->setNameTagDistance();
}

void GameServer::setTagPlayerId(int playerId) {
    auto markOf = [this](int id, bool carries) {
        ClientConnection* connection = id == -1 ? nullptr : getClient(id);
        if (connection && connection->getPlayer())
            connection->getPlayer()->setCarriesFlag(carries);
    };
    markOf(mSettings.tagPlayerId, false);
    markOf(playerId, true);
    mSettings.tagPlayerId = playerId;
}

void GameServer::setGameInfo(unsigned int timeLimit, unsigned int scoreLimit, unsigned int, unsigned int maxPlayers) {
    Game::setTimeLimit(timeLimit);
    mRound.scoreLimit = scoreLimit;
    Game::setMaxNrOfPlayers(static_cast<int>(maxPlayers));
    broadcastGameRules();
}

}  // namespace quor::gw
