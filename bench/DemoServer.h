#pragma once
// The demo level hosted in this process as the server program hosts it: a copy of the build's demo game root
// (Data/) as the working folder, its server settings on 127.0.0.1 and a port the system picked, the
// application object's engine steps without renderer, sound or menus, the demo level in conquest (no bots)
// started as a dedicated host. Its players are made as the join makes a connection's player (a human on the team it
// asked for, the assault kit, its team's spawn group) but without a connection, wait for their soldiers, and
// then each tick get one input of a small script through the server's own input queue (addPlayerInput),
// which the tick turns into their actions: throttle, turn, and now and then a single shot. tick() is one
// server tick (IGame::update) after the inputs.
#include "core/Vector.h"
#include "tests/milestone/DemoHost.h"

#include <string>
#include <vector>

namespace quor::gw {
class GWPlayer;
}

namespace quor::tal2::bench {

class DemoServer {
public:
    static constexpr float kTick = 1.0f / 30;

    // The engine can start once in a process, and a hosted game neither sheds its players nor hosts again: one
    // server serves a process's runs, with one player count.
    DemoServer();
    ~DemoServer();
    DemoServer(const DemoServer&) = delete;
    DemoServer& operator=(const DemoServer&) = delete;

    // Makes players until there are that many; false unless every one sits in a soldier while the round plays.
    bool join(int players);
    // What went wrong, for a skipped run.
    const std::string& status() const { return mStatus; }
    void tick();
    // Players alive in a soldier now.
    int seated() const;
    bool playing() const;
    // Where each player's soldier stands (the origin for one not seated).
    std::vector<Pos3> positions() const;
    // The rounds in the seated soldiers' firearms.
    int rounds() const;

private:
    bool host();
    bool makePlayers(int count);
    void handActions();

    tarvos::test::DemoHost mHost;
    quor::gw::Setup& mSetup = mHost.setup();
    bool mHosted = false;
    std::string mStatus;
    std::vector<quor::gw::GWPlayer*> mPlayers;
    int mTickCount = 0;
};

}  // namespace quor::tal2::bench
