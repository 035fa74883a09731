#pragma once
// The game server's round: its status handlers, rules, tickets, scores, restarts and rule settings. It owns
// those parts and answers their share of the server's interfaces as one-line forwards; what it needs of the
// rest of the game it asks through the parts' hosts.
#include "game/net/server/GameServerCommunityLayer.h"
#include "game/net/server/ServerRound.h"
#include "game/net/server/ServerRules.h"

namespace quor::gw {

class GameServerRoundLayer : public GameServerCommunityLayer, private ServerRules::Host {
public:
    // Every status change goes to every client; the round's end is logged with the round's statistics.
    void setGameStatus(int status) override;
    int getGameStatus() override;
    // The time limit and the three view rules are broadcast to every joined client.
    void setTimeLimit(unsigned int seconds) override;
    void setExternalViews(bool on) override;
    void setAllowNoseCam(bool on) override;
    void setCrossHairCenterPoint(bool on) override;
    // 1 to 30 s, for the setting and the running countdown.
    void setTimeBeforeRestartMap(float seconds) override;
    // Stores the percentage and scales the maximum players by it, truncating; every call scales again.
    void setTeamPercentage(float percentage) override;
    // The player limit scaled by the team percentage and capped at 64, the tagged player carrying the flag,
    // the game information (GameServerRuleSettings.cpp).
    void setMaxNrOfPlayers(int count) override;
    void setMaxNameTagDistance(float distance, float scopeDistance) override;
    void setTagPlayerId(int playerId) override;
    void setGameInfo(unsigned int timeLimit, unsigned int scoreLimit, unsigned int unused,
        unsigned int maxPlayers) override;

    // The tickets: per team, from a count per player, the current ones, and the conquest bleed's rates.
    void setNumberOfTickets(unsigned int team, int tickets) override;
    void setNumberOfTicketPerPlayer(unsigned int team, float perPlayer) override;
    void setCurrentNumberOfTickets(unsigned int team, int tickets) override;
    void setTicketLostPerMin(unsigned int team, float perMinute) override;
    void setTicketLostAtEndPerMin(float perMinute) override;
    void setMinNrOfPlayers(unsigned int count) override;
    // Both teams' starting tickets, the ratio being the attacker modifier in objective mode.
    int startingTickets(int team) override;

    // The rules of a round, once per tick while the game is not paused (ServerRules).
    void updateGameLogic(float dt);
    // A round starts over: the first-tick handlers run again, the countdowns start from their settings and
    // the campaign score is the previous round's; the status is pre-game.
    void resetTimers() override;
    // The current round is the last: it ends now without a winner.
    void restartServer() override;
    // Logs, counts and tells the clients of a score; ends the round at the score limit (ServerScore).
    void handleScore(GWPlayer* scorer, quor::tal2::world::ScoreMsg kind, GWPlayer* victim, int weaponTemplateId,
        int killDetail) override;
    const GameServerRoundState& roundState() const;
    const GameServerTicketLoss& ticketLoss() const;
    // The round starts over without loading the level (ServerRestart).
    void restartMap() override;
    void clearWorld() override;

    // The game's reads the round's parts ask.
    int getGamePlayMode() override;
    int getMinNrOfPlayers() override;
    int getMaxNrOfPlayers() override;
    std::string getRandomNameForTeam(unsigned int team) override;
    quor::tal2::world::IPlayer* getPlayer(int id) override;
    bool getUseActiveCombatArea() override;
    void getActiveCombatArea(float* x0, float* z0, float* width, float* depth) override;
    unsigned char getTimeAllowedOutSideWorld() override;
    std::string getReconnectPassword() override;
    void setReconnectPassword(const std::string& password) override;

    // What the round's parts ask that the layers below answer.
    const ServerConnectionMap& getConnections() const override;
    ClientConnection* getClient(int connectionId) override;
    quor::tal2::io::INetServer* getNetServer() const override;
    void closeClientConnection(int connectionId, unsigned int reason, const std::string& text) override;
    int createUnspawnedAIPlayer(const std::string& name, int team) override;
    void sendGameEventToAll(const StreamableEvent& event, bool joinedOnly) override;

protected:
    ~GameServerRoundLayer() = default;
    // The kick pass is the community layer's.
    void kickPlayers() override;

    // The game rules to every joined connection.
    void broadcastGameRules() override;

    // The running round; the deaths, the join and the game's start read it too.
    ServerRound mServerRound;

private:
    ServerRules::Round round();
    ServerRound::Rules roundRules() override;
    void sendServerRestartStatus() override;
    void relaunch() override;
};

}  // namespace quor::gw
