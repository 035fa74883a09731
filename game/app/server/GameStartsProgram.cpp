// The server program's game starts: it only hosts, without a local player, load screen, menu or HUD, and
// advertises its game itself in the multiplayer lobby on exactly one matchmaking back end.
#include "core/Debug.h"
#include "fx/api/Emitter.h"
#include "game/api/IFrontEnd.h"
#include "game/api/IGameServer.h"
#include "game/app/GameStarts.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupServerRecord.h"

namespace quor::gw {

using namespace quor::tal2;

// Answers the game start requests for a program that only hosts: single-player, join and reconnect
// requests are turned down with false or JoinFailed. The hosting steps do real work:
// prepareHostedWorld switches particles off, markCurrentLevel tells the front end the level, and
// advertise publishes the server. Without a front end the last two publish nothing.
bool GameStarts::startSinglePlayerGame(int, int, int, int, int, float) { return false; }

bool GameStarts::startJoinGame(const std::string&, const std::string&, int, const std::string&) { return false; }

int GameStarts::connectToServer(const std::string&, const std::string&, int, const std::string&) {
    return JoinFailed;
}

bool GameStarts::reconnect(const std::string&) { return false; }

// True although no player is made, so a caller that checks the result does not take it for a
// failure.
bool GameStarts::createLocalPlayer(const std::string&, int, const std::string&) { return true; }

void GameStarts::showJoinFailure(int, bool) {}

// A global switch that this code sets and does not clear again.
void GameStarts::prepareHostedWorld() { fx::emitterDebugNoParticles = true; }

void GameStarts::markCurrentLevel() {
    if (frontEnd)
        frontEnd->setLevelManagerCurrentLevel(mParts.getCurrentLevel());
}

void GameStarts::advertise(IGameServer& server) {
    const ServerSettings& settings = mRecord.get();
    // The lobby gets the address and port before a matchmaking back end starts.
    if (frontEnd)
        frontEnd->hostLobby(server.getServerAddress(), settings.serverPort);
    // Each branch also stops the other back end, so hosting again with the internet setting
    // changed does not leave both running.
    if (settings.internet) {
        Debug(DebugType::Log) << "Setting up Matchnet and ASE for internet game";
        if (frontEnd) {
            frontEnd->startHostMatchmaking("matchnet");
            frontEnd->stopHostMatchmaking("lan");
        }
    } else {
        Debug(DebugType::Log) << "Setting up LAN host for local game";
        if (frontEnd) {
            frontEnd->stopHostMatchmaking("matchnet");
            frontEnd->startHostMatchmaking("lan");
        }
    }
}

void GameStarts::afterHosting(IGameServer&) {}

}  // namespace quor::gw
