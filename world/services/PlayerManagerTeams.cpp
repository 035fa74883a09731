// The player manager's game side: the score order, the team counts and the team for a new player. Each
// reads a registered player as a game player only when it is one.
#include "world/services/PlayerManager.h"

#include "game/api/IGWPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quor::tal2::world {

namespace {

using gw::IGWPlayer;

// Whether a candidate ranks above the best so far: score, then kills, then fewer deaths, then the later
// connection. Strict throughout, so equal players keep their list order.
bool ranksAbove(IGWPlayer& candidate, IGWPlayer* best) {
    if (!best)
        return true;
    if (candidate.getScore() != best->getScore())
        return candidate.getScore() > best->getScore();
    if (candidate.getKills() != best->getKills())
        return candidate.getKills() > best->getKills();
    if (candidate.getDeaths() != best->getDeaths())
        return candidate.getDeaths() < best->getDeaths();
    return candidate.getConnectionTime() > best->getConnectionTime();
}

bool inTeam(IPlayer* player, int team) {
    IGWPlayer* gamePlayer = gw::getGWPlayer(player);
    return gamePlayer && gamePlayer->getTeam() == team;
}

}  // namespace

const PlayerVector& PlayerManager::getPlayersSortedByScore() {
    mPlayersSortedByScore.clear();
    // A selection sort, as the scoreboard is short: each pass appends the best player not yet placed.
    for (;;) {
        IPlayer* best = nullptr;
        IGWPlayer* bestGamePlayer = nullptr;
        for (IPlayer* player : mPlayers) {
            IGWPlayer* gamePlayer = gw::getGWPlayer(player);
            if (!gamePlayer || std::find(mPlayersSortedByScore.begin(), mPlayersSortedByScore.end(), player) !=
                                   mPlayersSortedByScore.end())
                continue;
            if (ranksAbove(*gamePlayer, bestGamePlayer)) {
                best = player;
                bestGamePlayer = gamePlayer;
            }
        }
        if (!best)
            return mPlayersSortedByScore;
        mPlayersSortedByScore.push_back(best);
    }
}

int PlayerManager::getNrOfPlayerInTeam(int team) {
    return static_cast<int>(
        std::count_if(mPlayers.begin(), mPlayers.end(), [team](IPlayer* p) { return inTeam(p, team); }));
}

int PlayerManager::getTeamToAddPlayer(float team1Ratio, float team2Ratio) {
    const float c1 = static_cast<float>(getNrOfPlayerInTeam(1));
    const float c2 = static_cast<float>(getNrOfPlayerInTeam(2));
    const float n = c1 + c2;
    const float s1 = team1Ratio / (team1Ratio + team2Ratio);
    const float s2 = team2Ratio / (team1Ratio + team2Ratio);
    // The team with more than its share gets no one; without players there are no shares to compare.
    if (n > 0.0f) {
        const float e1 = c1 / n - s1;
        const float e2 = c2 / n - s2;
        if (e1 > e2)
            return 2;
        if (e1 < e2)
            return 1;
    }
    // Otherwise the team whose joining leaves the smaller imbalance; a tie is decided by the C library's
    // random generator, the process's one seedable source.
    const float after = n + 1.0f;
    const float joinFirst = std::fabs(((c1 + 1.0f) / after - s1) - (c2 / after - s2));
    const float joinSecond = std::fabs((c1 / after - s1) - ((c2 + 1.0f) / after - s2));
    if (joinFirst > joinSecond)
        return 2;
    if (joinFirst < joinSecond)
        return 1;
    return (std::rand() & 1) + 1;
}

int PlayerManager::getNumberOfHumanPlayers() {
    return static_cast<int>(
        std::count_if(mPlayers.begin(), mPlayers.end(), [](IPlayer* p) { return !p->getIsAIPlayer(); }));
}

int PlayerManager::getNrOfHumanPlayerInTeam(int team) {
    return static_cast<int>(std::count_if(mPlayers.begin(), mPlayers.end(),
        [team](IPlayer* p) { return !p->getIsAIPlayer() && inTeam(p, team); }));
}

int PlayerManager::countConnectedHumans(const int* team) {
    int count = 0;
    for (IPlayer* player : mPlayers) {
        if (player->getIsAIPlayer() || (team && !inTeam(player, *team)))
            continue;
        IGWPlayer* gamePlayer = gw::getGWPlayer(player);
        if (!player->getIsRemote() || (gamePlayer && gamePlayer->getIsConnected()))
            ++count;
    }
    return count;
}

int PlayerManager::getNumberOfConnectedHumanPlayers() { return countConnectedHumans(nullptr); }

int PlayerManager::getNrOfConnectedHumanPlayerInTeam(int team) { return countConnectedHumans(&team); }

}  // namespace quor::tal2::world
