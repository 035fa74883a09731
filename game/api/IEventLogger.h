#pragma once
// The server's XML event log as its writers meet it: the game server drives rounds, statistics and most
// events, the soldier logs its healing and repair runs. Reached through the setup (getEventLogger), which
// answers null while the run has no log; writers then log nothing. A writer keeps the order begin event,
// its parameters, end event, with nothing else in between.
#include "core/Vector.h"

#include <string>

namespace quor::tal2::world {
class IPlayer;
class IPlayerManager;
}  // namespace quor::tal2::world

namespace quor::gw {

class IEventLogger {
public:
    virtual void beginRound() = 0;
    virtual void endRound() = 0;
    // The event's start tag; with a player, its "player_id" and "player_location" parameters.
    virtual void beginEvent(const std::string& name, quor::tal2::world::IPlayer* player) = 0;
    virtual void addEventParam(const std::string& name, const std::string& text) = 0;
    virtual void addEventParam(const std::string& name, int value) = 0;
    virtual void addEventParam(const std::string& name, const quor::tal2::Vec3& value) = 0;
    virtual void endEvent() = 0;
    // The round's result, both teams' tickets and every player's round statistics.
    virtual void logRoundStats(quor::tal2::world::IPlayerManager* players) = 0;

protected:
    ~IEventLogger() = default;
};

}  // namespace quor::gw
