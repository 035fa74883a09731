// Score events, tickets, wins and the round result; the class factory and the global instance.
#include "game/rules/ScoreManager.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "core/SmartPtr.h"
#include "game/api/IGame.h"
#include "game/rules/GWPlayer.h"

namespace quor::tal2::world {

namespace {

using quor::gw::GWPlayer;

// The counter each kind counts; -1 for none.
constexpr int kCounterOfKind[10] = {TeamScore::Captures, TeamScore::Attacks, TeamScore::Defences, TeamScore::Kills,
    TeamScore::Deaths, TeamScore::Deaths, TeamScore::TKs, -1, TeamScore::Objectives, TeamScore::ObjectiveTKs};

// Scores stand still once the game has ended (2) and in status 5.
bool scoresFrozen() {
    // Without a game the status counts as 0, so scores still move.
    const int status = quor::gw::game ? quor::gw::game->getGameStatus() : 0;
    return status == 2 || status == 5;
}

}  // namespace

IBase* ScoreManager::create(unsigned int iid, IBase* outer) { return standardFactory<ScoreManager>(iid, outer); }

void ScoreManager::scoreEvent(GWPlayer* player, ScoreMsg kind) {
    // The range test keeps the kind inside the two ten-entry tables, and Spawned has to leave here
    // because its counter of -1 would index before the counter arrays.
    if (!player || kind < 0 || kind > SMObjectiveTK || kind == SMSpawned || scoresFrozen())
        return;
    const int team = player->getTeam();
    if (team != 1 && team != 2)
        return;
    const int counter = kCounterOfKind[kind];
    const int points = mPoints[kind];
    // The player's counters are addressed with the team's counter numbers, so the two enumerations
    // must keep the same order.
    const auto c = static_cast<GWPlayer::Counter>(counter);
    // With the default points a kill adds 1 to the kill counter and 3 to the score, for the round
    // and in total, on the player and then on his team.
    player->setRoundCounter(c, player->getRoundCounter(c) + 1);
    player->setTotalCounter(c, player->getTotalCounter(c) + 1);
    player->setRoundCounter(GWPlayer::kScore, player->getRoundCounter(GWPlayer::kScore) + points);
    player->setTotalCounter(GWPlayer::kScore, player->getTotalCounter(GWPlayer::kScore) + points);
    TeamScore& score = mTeams[team - 1];
    ++score.round[counter];
    ++score.total[counter];
    score.roundScore += points;
    score.totalScore += points;
}

TeamScore* ScoreManager::getTeamScore(unsigned int team) {
    if (team == 1 || team == 2)
        return &mTeams[team - 1];
    debugError() << "Incorrect team number " << team;
    return nullptr;
}

// The winner has to be set before the game status turns to 2 or 5, since later calls change
// nothing. A value other than 1 or 2 is stored as the result but counts as no win.
void ScoreManager::setWinner(unsigned char team) {
    if (scoresFrozen())
        return;
    mWinner = team;
    if (team == 1 || team == 2)
        ++mTeams[team - 1].wins;
}

// Totals, wins and the points per kind stay as they are and so carry over into the next round.
void ScoreManager::reset() {
    for (TeamScore& score : mTeams) {
        score.round.fill(0);
        score.roundScore = 0;
        score.setTickets(0);
    }
    mVictoryType = 4;
    mWinner = 0;
}

void setScoreManager(unsigned int classId) {
    safeRelease(scoreManager);
    if (classManager)
        scoreManager = static_cast<IScoreManager*>(classManager->createInstance(classId, IID_IScoreManager, nullptr));
}

}  // namespace quor::tal2::world
