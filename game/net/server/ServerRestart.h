#pragma once
// ServerRestart: a round starting over without loading the level again (the world cleared of what the round
// made, the level's objects, scores and tickets back at their start, every client told to reset), the round's
// timers, the last round's end and the relaunch on the next level.
#include "game/net/server/ServerConnectionMap.h"
#include "game/net/server/ServerScore.h"

#include <string>

namespace quor::tal2::io {
class INetServer;
}

namespace quor::tal2::world {
class IObject;
class IPlayer;
class IPlayerObject;
}  // namespace quor::tal2::world

namespace quor::gw {

class GWPlayer;
class ServerRound;
struct GameServerRoundSettings;
struct GameServerSettings;

class ServerRestart {
public:
    // The owner's steps a restart leads to, so that whatever the owner does around them holds here.
    class Host : public ServerScore::Host {
    public:
        virtual int getGamePlayMode() = 0;
        virtual void killPlayer(GWPlayer* player, bool noMessage) = 0;
        virtual bool exitVehicle(GWPlayer* player, bool fake) = 0;
        virtual void handleDrop(quor::tal2::world::IPlayerObject* item, quor::tal2::world::IPlayer* player,
            quor::tal2::world::IPlayerObject* holder, bool flag) = 0;
        virtual void destroyObject(quor::tal2::world::IObject* object) = 0;
        virtual void setCurrentNumberOfTickets(unsigned int team, int tickets) = 0;
        virtual int startingTickets(int team) = 0;
        virtual void resetTimers() = 0;
        virtual void broadcastGameRules() = 0;
        // This machine's score board closes, where there is one.
        virtual void closeScoreBoard() = 0;
        virtual const ServerConnectionMap& getConnections() const = 0;
        virtual quor::tal2::io::INetServer* getNetServer() const = 0;
        virtual void closeClientConnection(int connectionId, unsigned int reason, const std::string& text) = 0;
        virtual std::string getReconnectPassword() = 0;

    protected:
        ~Host() = default;
    };

    // Kills every player, puts the humans' death cameras at their team's place and destroys the vehicles,
    // the kits and the objects removed at a restart.
    static void clearWorld(Host& host);
    // The world is cleared of the round's objects, the level's objects and scores are reset, the timers reset,
    // and the clients reset theirs.
    static void restartMap(Host& host);
    // A round starts over: the world clock from 0, the status pre-game with the rules to every client, the
    // countdowns from their settings.
    static void resetTimers(Host& host, ServerRound& serverRound, GameServerSettings& settings,
        GameServerRoundSettings& round);
    // The current round is the last: it ends now without a winner.
    static void restartServer(Host& host, ServerRound& serverRound);
    // Every client hears that the server restarts, with the next level's mod and the reconnect password.
    static void sendServerRestartStatus(Host& host);
    // The settings are saved, the clients told and closed, and the program starts again on the next level.
    static void relaunch(Host& host, const GameServerSettings& settings);
};

}  // namespace quor::gw
