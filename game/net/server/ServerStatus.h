#pragma once
// ServerStatus: the game's status as the server sets it: every change goes to every client, and the round's
// end is logged with the round's statistics.
namespace quor::gw {

class ServerConnections;
struct GameState;

class ServerStatus {
public:
    ServerStatus(GameState& state, ServerConnections& connections) : mState(state), mConnections(connections) {}

    int get() const;
    void set(int status);

private:
    GameState& mState;
    ServerConnections& mConnections;
};

}  // namespace quor::gw
