#pragma once
// ServerKicks: the players due a kick at the end of the rules' tick, and the bots retired after their death,
// each of which goes at the next kick pass (it has no connection to kick); the kicks and bans the admin asks for
// by a player's name, with a message, or of a player's machine.
#include "core/SmartPtr.h"

#include <string>
#include <vector>

namespace quor::gw {

class GWPlayer;
class ServerChat;
class ServerConnections;
class ServerDeaths;
class ServerNetwork;
class ServerPlayers;

class ServerKicks {
public:
    ServerKicks(ServerConnections& connections, const ServerNetwork& network, ServerChat& chat, ServerDeaths& deaths,
        ServerPlayers& players);
    ~ServerKicks();
    ServerKicks(const ServerKicks&) = delete;
    ServerKicks& operator=(const ServerKicks&) = delete;

    // The connection's player is due a kick; nothing for a connection without one.
    void queue(int connectionId);
    const std::vector<int>& queued() const { return mQueue; }
    // The players due a kick go with their connections, then the retired bots.
    void kickPlayers();
    // A bot retired once only.
    void retireBot(GWPlayer* player);
    int retiredBots() const { return static_cast<int>(mRetiredBots.size()); }

    // The kick of the connection's player, whose client is told the message.
    void kickWithMessage(int connectionId, const std::string& message);
    // The player of that name is kicked, or banned for the time; nothing without one.
    void kickByName(const std::string& name);
    void banByName(const std::string& name, const std::string& time);
    // The connection's machine is banned for the time and its player kicked; nothing without the connection.
    void ban(int connectionId, const std::string& time);

private:
    // True while the AI keeps a bot for the player and will not let it go yet.
    static bool stillPlayedByABot(int playerId);

    ServerConnections& mConnections;
    const ServerNetwork& mNetwork;
    ServerChat& mChat;
    ServerDeaths& mDeaths;
    ServerPlayers& mPlayers;
    std::vector<int> mQueue;
    std::vector<quor::tal2::SmartPtr<GWPlayer>> mRetiredBots;
};

}  // namespace quor::gw
