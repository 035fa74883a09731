// The game base's texts: soldier names for computer players, the player and map listings, and the remote
// administration switch.
#include "core/Debug.h"
#include "game/api/ISetup.h"
#include "game/rules/Game.h"
#include "game/rules/GameWords.h"
#include "platform/mac/CRuntime.h"
#include "world/api/IPlayer.h"

#include <cstdio>

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr int kNameTries = 20;
// Longer passwords do not fit the remote command event.
constexpr std::size_t kMaxRemoteAdminPassword = 8;

bool isTeam(unsigned int team) { return team == 1 || team == 2; }

std::string withNumber(const std::string& text, int number) { return text + std::to_string(number); }

}  // namespace

void Game::addFirstNameOnTeam(unsigned int team, const std::string& name) {
    if (isTeam(team))
        mFirstNames[team - 1].push_back(name);
}

void Game::addSecondNameOnTeam(unsigned int team, const std::string& name) {
    if (isTeam(team))
        mSecondNames[team - 1].push_back(name);
}

bool Game::nameTaken(const std::string& name) {
    return world::playerManager && world::playerManager->getPlayerFromName(name);
}

std::string Game::namePair(unsigned int team, std::size_t first, std::size_t second) const {
    return mFirstNames[team - 1][first] + " " + mSecondNames[team - 1][second];
}

std::string Game::getRandomNameForTeam(unsigned int team) {
    if (isTeam(team) && !mFirstNames[team - 1].empty() && !mSecondNames[team - 1].empty()) {
        const std::size_t firstCount = mFirstNames[team - 1].size();
        const std::size_t secondCount = mSecondNames[team - 1].size();
        const std::size_t pairs = std::min(firstCount, secondCount);
        std::string candidate;
        for (int attempt = 0; attempt < kNameTries; ++attempt) {
            if (mRandomNames) {
                const std::size_t first = static_cast<std::size_t>(rand()) % firstCount;
                const std::size_t second = static_cast<std::size_t>(rand()) % secondCount;
                candidate = namePair(team, first, second);
            } else {
                const std::size_t i = static_cast<std::size_t>(rand()) % pairs;
                candidate = namePair(team, i, i);
            }
            if (!nameTaken(candidate))
                return candidate;
        }
        if (!mRandomNames) {
            for (std::size_t i = 0; i < pairs; ++i) {
                std::string pair = namePair(team, i, i);
                if (!nameTaken(pair))
                    return pair;
            }
        }
        for (int number = 1;; ++number) {
            std::string numbered = withNumber(candidate, number);
            if (!nameTaken(numbered))
                return numbered;
        }
    }
    if (!nameTaken("Player"))
        return "Player";
    for (int number = 2;; ++number) {
        std::string numbered = withNumber("Player", number);
        if (!nameTaken(numbered))
            return numbered;
    }
}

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
        if (position < kMapVoteCount && mMapVotes[position] > 0)
            text += " NumVotes:" + std::to_string(mMapVotes[position]);
        text += "\n";
        ++position;
    }
    return text;
}

bool Game::enableRemoteAdmin(const std::string& password) {
    if (password.size() > kMaxRemoteAdminPassword)
        return false;
    mRemoteConsolePassword = password;
    mRemoteConsoleActive = true;
    if (setup) {
        setup->setAdminEnableRemoteAdminPassword(password);
        setup->setAdminEnableRemoteAdmin(true);
    }
    return true;
}

void Game::disableRemoteAdmin() {
    if (setup)
        setup->setAdminEnableRemoteAdmin(false);
    mRemoteConsoleActive = false;
}

}  // namespace quor::gw
