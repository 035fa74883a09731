#pragma once
// ServerPlayerTicks: the players' input on the game server: the local players' queued input made into one
// action per due tick, and the tick's passes over the players: input and update, physics, collision. A player
// whose client has not confirmed the database waits; one without a buffered action gets a neutral input.
// Humans steer their death camera outside play, bots play in pre-game too. Each player's input is applied
// before any physics of the tick, and every player's physics before any collision. It counts the ticks.
#include "io/api/InputFwd.h"

#include <list>
#include <map>

namespace quor::gw {

class GWPlayer;
class ServerConnections;
class ServerStatus;
class ServerTriggers;

class ServerPlayerTicks {
public:
    // The local players' input by player id (the game's, Game.h).
    using InputQueues = std::map<int, std::list<quor::tal2::io::PlayerInput>>;

    ServerPlayerTicks(InputQueues& localInputs, const ServerStatus& status, const ServerConnections& connections,
        ServerTriggers& triggers)
        : mLocalInputs(localInputs), mStatus(status), mConnections(connections), mTriggers(triggers) {}

    // The ticks simulated so far: the index of the local players' actions.
    int tickNumber() const { return mTickNumber; }
    void setTickNumber(int tick) { mTickNumber = tick; }
    void countTick() { ++mTickNumber; }
    // The index of the action applied last.
    int inputIndex() const { return mInputIndex; }

    // A local player's input queue; the local human players' queues give each an action per tick, neutral
    // once a queue runs out, all of the current tick number; a queue whose player has gone goes. The queues
    // are emptied after each frame.
    void addLocalQueue(int playerId);
    void processLocalPlayersInputs(int ticks);
    void clearLocalInputs();
    void dropLocalQueue(int playerId);

    // Every player's input of the tick; true when one was simulated and a human plays.
    bool simulatePlayersUpdate(float dt);
    bool simulatePlayerUpdate(GWPlayer* player, float dt);
    // A player's vehicle moves, then collides, once his input is applied.
    static void simulatePlayersPhysics(float dt);
    static void simulatePlayerPhysics(GWPlayer* player, float dt);
    static void simulatePlayersCollisions(float dt);
    static void simulatePlayerCollisions(GWPlayer* player, float dt);

private:
    InputQueues& mLocalInputs;
    const ServerStatus& mStatus;
    const ServerConnections& mConnections;
    ServerTriggers& mTriggers;
    int mTickNumber = 0;
    int mInputIndex = 0;
};

}  // namespace quor::gw
