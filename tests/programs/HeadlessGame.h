#pragma once
// The game application without drawing, sound, input devices and menus: the application object's engine
// steps that need none of them (modules, network, locale, the file system with the running mod's "init.con",
// the mod's archives, console, clock), the texture and shader managers and the renderer on the renderer without
// a device (as the game's serving start makes it), the world's start ("Tarvos/Game/Init.con"), and the game
// client the game module registers, made by its class id as a join makes it. The level the server names loads
// through the client's own load, from the archives mounted at start. Shut down in order when it goes.
#include "game/app/Setup.h"
#include "tests/support/ProgramView.h"

#include <chrono>
#include <string>

namespace quor::gw {
class GameClient;
}

namespace tarvos::test {

class HeadlessGame {
public:
    using Clock = std::chrono::steady_clock;

    HeadlessGame();
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // The engine and the world in the current folder (the game folder); false, reported on stderr, when a
    // step failed.
    bool start();
    // Connects to 127.0.0.1:port (retrying a handshake the losses took until the deadline), sets the loss
    // ratio and asks for its player on the team; true once the level is loaded, the player made and the
    // simulation on.
    bool join(int port, const std::string& name, int team, float dropRatio, Clock::time_point deadline);
    // Whether the client has loaded its level, has its player and simulates.
    bool joined() const;
    // The game client (null before start or when it could not be made).
    quor::gw::GameClient* client() const { return mClient; }
    quor::gw::Setup& application() { return mSetup; }

private:
    // The game's texture manager, shader manager and renderer steps, on the renderer without a device.
    bool startRenderer();

    ProgramView mView;
    quor::gw::Setup mSetup;
    quor::gw::GameClient* mClient = nullptr;
    bool mEngine = false;
};

}  // namespace tarvos::test
