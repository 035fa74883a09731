#pragma once
// ServerKicks: the players due a kick at the end of the rules' tick, and the bots retired after their death,
// each of which goes at the next kick pass (it has no connection to kick); the kicks and bans the admin asks for
// by a player's name, with a message, or of a player's machine.
#include "core/SmartPtr.h"

#include <string>
#include <vector>

namespace quor::tal2::io {
class INetServer;
}

namespace quor::gw {

class ClientConnection;
class GWPlayer;

class ServerKicks {
public:
    // The owner's steps a kick carries out, so that whatever the owner does around them holds here.
    class Host {
    public:
        virtual ClientConnection* getClient(int connectionId) = 0;
        virtual bool say(int playerId, const std::string& text, bool teamOnly, bool serverMessage) = 0;
        virtual void killPlayer(GWPlayer* player, bool noMessage) = 0;
        virtual bool exitVehicle(GWPlayer* player, bool fake) = 0;
        virtual bool destroyObject(unsigned short networkId) = 0;
        virtual bool destroyPlayer(GWPlayer* player) = 0;
        virtual void closeClientConnection(int connectionId, unsigned int reason, const std::string& text) = 0;
        virtual void kickPlayer(int id, bool ban) = 0;
        virtual void banPlayer(int id, const std::string& time) = 0;

    protected:
        ~Host() = default;
    };

    // The connection's player is due a kick; nothing for a connection without one.
    void queue(Host& host, int connectionId);
    const std::vector<int>& queued() const { return mQueue; }
    // The players due a kick go with their connections, then the retired bots.
    void carryOut(Host& host);
    // A bot retired once only.
    void retireBot(GWPlayer* player);
    int retiredBots() const { return static_cast<int>(mRetiredBots.size()); }

    // The kick of the connection's player, whose client is told the message.
    static void kickWithMessage(Host& host, int connectionId, const std::string& message);
    // The player of that name is kicked, or banned for the time; nothing without one.
    static void kickByName(Host& host, const std::string& name);
    static void banByName(Host& host, const std::string& name, const std::string& time);
    // The connection's machine is banned for the time and its player kicked; nothing without the connection.
    static void ban(Host& host, quor::tal2::io::INetServer* server, int connectionId, const std::string& time);

private:
    // The player's vehicle, camera and the player himself go.
    static void removePlayer(Host& host, GWPlayer* player);

    // True while the AI keeps a bot for the player and will not let it go yet.
    static bool stillPlayedByABot(int playerId);

    std::vector<int> mQueue;
    std::vector<quor::tal2::SmartPtr<GWPlayer>> mRetiredBots;
};

}  // namespace quor::gw
