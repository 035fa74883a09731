/*
 * Holds the level manager and the lobby host, both made on request, and forwards calls to them.
 * The lobby calls do nothing until createLobby has run, and again after deleteLobby; the level
 * calls hand the held manager to the shared menu functions.
 */
#include "server/ServerFrontEnd.h"

#include "game/menu/LevelAnswers.h"

namespace tarvos::ded {

bool ServerFrontEnd::createLevelManager(const std::string& levelsFolder) {
    if (!mLevels.get())
        mLevels.make(levelsFolder);
    return true;
}

std::string ServerFrontEnd::getCurrentLevelModId() { return quor::gw::menu::currentLevelModId(mLevels.get()); }

std::vector<quor::gw::LevelInfo> ServerFrontEnd::getLevels() { return quor::gw::menu::levelInfos(mLevels.get()); }

void ServerFrontEnd::setLevelManagerCurrentLevel(const std::string& level) {
    quor::gw::menu::setCurrentLevelByName(mLevels.get(), level);
}

// The flag makes no difference here. A repeated call keeps the present host, with whatever it is
// advertising, and still returns true.
bool ServerFrontEnd::createLobby(bool) {
    if (!mLobby)
        mLobby = std::make_unique<quor::gw::LobbyHost>();
    return true;
}

void ServerFrontEnd::updateLobby() {
    if (mLobby)
        mLobby->update();
}

void ServerFrontEnd::hostLobby(const std::string& address, int port) {
    if (mLobby)
        mLobby->hostWithPort(address, port);
}

void ServerFrontEnd::startHostMatchmaking(const std::string& backEnd) {
    if (mLobby)
        mLobby->startHost(backEnd);
}

void ServerFrontEnd::stopHostMatchmaking(const std::string& backEnd) {
    if (mLobby)
        mLobby->stopHost(backEnd);
}

}  // namespace tarvos::ded
