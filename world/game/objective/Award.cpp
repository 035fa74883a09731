/*
 * Turns a met objective into its effects: a HUD announcement, a team win that ends the game, or
 * score events for players. Announcements run on clients and servers alike, while the giving of
 * wins and scores stops early on a client. The globals used here may be null, so each is tested
 * before use.
 */
#include "world/game/objective/Award.h"

#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/api/IGameClient.h"
#include "game/api/IGamePlayPage.h"
#include "game/api/IScoreManager.h"
#include "world/api/IPlayer.h"
#include "world/game/objective/Objective.h"

namespace quor::tal2::world {

namespace {

constexpr int kStatusEndOfGame = 2;
constexpr unsigned char kVictoryByObjective = 3;

void scorePlayers(const int* ids, int count, ScoreMsg kind) {
    if (isObjectiveClientSide() || !ids || !playerManager || !scoreManager)
        return;
    for (int i = 0; i < count; ++i) {
        // A player who left since is skipped.
        IPlayer* player = playerManager->getPlayerFromId(ids[i]);
        gw::IGWPlayer* gamePlayer = gw::getGWPlayer(player);
        if (gamePlayer)
            scoreManager->scoreEvent(gamePlayer->asGWPlayer(), kind);
    }
}

}  // namespace

// Without a running game this answers false, so callers then take the server's path.
bool isObjectiveClientSide() { return gw::game && gw::game->queryInterface(gw::IID_IGameClient); }

void Award::giveVocal(const int*, int, Objective* objective) {
    if (gw::game && gw::game->getGameStatus() == kGameStatusPlaying && gw::gamePlayPage)
        gw::gamePlayPage->objectiveCompleted(objective);
}

void TeamWinsAward::give(const int* ids, int, Objective*) {
    // Only ids[0] is read and the count is ignored, so the caller must pass at least one team.
    if (isObjectiveClientSide() || !gw::game || !ids)
        return;
    if (scoreManager) {
        scoreManager->setWinner(static_cast<unsigned char>(ids[0]));
        scoreManager->setVictoryType(kVictoryByObjective);
    }
    // Comes last, so that winner and victory type are already set when the status changes; without
    // a score manager the game still ends.
    gw::game->setGameStatus(kStatusEndOfGame);
}

void PlayerAward::give(const int* ids, int count, Objective*) { scorePlayers(ids, count, SMObjective); }

void PlayerAward::givePenalty(const int* ids, int count, Objective*) { scorePlayers(ids, count, SMObjectiveTK); }

}  // namespace quor::tal2::world
