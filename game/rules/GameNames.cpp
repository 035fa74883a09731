// The game base's texts: the player and map listings, and the remote administration switch.
#include "core/Debug.h"
#include "game/api/ISetup.h"
#include "game/rules/Game.h"
#include "game/rules/GameWords.h"
#include "world/api/IPlayer.h"

#include <cstdio>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Longer passwords do not fit the remote command event.
constexpr std::size_t kMaxRemoteAdminPassword = 8;

}  // namespace

// A remote player 3 named Ann gives "id:3 Ann is remote ", and a bot's line goes on with " is ai
// ", so two spaces stand between the parts. Without a player manager the text is empty.
std::string Game::listPlayers() {
    std::string text;
    if (!world::playerManager)
        return text;
    for (world::IPlayer* player : world::playerManager->getPlayers()) {
        text += "id:" + std::to_string(player->getId()) + " " + player->getName();
        text += player->getIsRemote() ? " is remote " : " is local ";
        if (player->getIsAIPlayer())
            text += " is ai ";
        text += "\n";
    }
    return text;
}

std::string Game::listMaps() {
    std::string text;
    if (!setup)
        return text;
    int position = 0;
    for (const MapListEntry& entry : setup->getMapList()) {
        text += "Map:" + std::to_string(position) + " '" + entry.mapName + "' Mod:" + entry.modName +
                " GPM:" + gpmToString(entry.gamePlayMode);
        // Position counts the entries of the whole map list, which may be longer than the vote
        // table, so the bound is tested before the table is read. Maps past it, and maps without
        // votes, are listed without a vote count.
        if (position < kMapVoteCount && mMapVotes[position] > 0)
            text += " NumVotes:" + std::to_string(mMapVotes[position]);
        text += "\n";
        ++position;
    }
    return text;
}

bool Game::enableRemoteAdmin(const std::string& password) {
    // Tested before anything is stored: eight characters pass, nine are refused, and a refusal
    // leaves the earlier password and switch as they were.
    if (password.size() > kMaxRemoteAdminPassword)
        return false;
    mState.remoteConsolePassword = password;
    mState.remoteConsoleActive = true;
    if (setup) {
        setup->setAdminEnableRemoteAdminPassword(password);
        setup->setAdminEnableRemoteAdmin(true);
    }
    return true;
}

// Only the switches go off; the password stays stored until the next enabling replaces it.
void Game::disableRemoteAdmin() {
    if (setup)
        setup->setAdminEnableRemoteAdmin(false);
    mState.remoteConsoleActive = false;
}

}  // namespace quor::gw
