#pragma once
// ServerPlayerTicks: the server tick's passes over the players: input and update, physics, collision. A
// player whose client has not confirmed the database waits; one without a buffered action gets a neutral
// input. Humans steer their death camera outside play, bots play in pre-game too. Each player's input is
// applied before any physics of the tick, and every player's physics before any collision.
#include "io/api/InputFwd.h"

namespace quor::gw {

class ClientConnection;
class GWPlayer;

class ServerPlayerTicks {
public:
    // The owner's steps an input leads to, so that whatever the owner does around them holds here.
    class Host {
    public:
        virtual int getGameStatus() = 0;
        virtual ClientConnection* getClient(int connectionId) = 0;
        virtual void checkPlayerTriggers(GWPlayer* player, const quor::tal2::io::PlayerInput& input) = 0;

    protected:
        ~Host() = default;
    };

    // Every player's input of the tick; true when one was simulated and a human plays. inputIndex is the index
    // of the action applied last.
    static bool updateAll(Host& host, int& inputIndex, float dt);
    static bool update(Host& host, GWPlayer* player, int& inputIndex, float dt);
    // A player's vehicle moves, then collides, once his input is applied.
    static void physicsAll(float dt);
    static void physics(GWPlayer* player, float dt);
    static void collisionsAll(float dt);
    static void collisions(GWPlayer* player, float dt);
};

}  // namespace quor::gw
