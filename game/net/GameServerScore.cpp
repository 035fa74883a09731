// The server's one place where a score becomes visible: the event log, the score manager, the clients, and
// the score limit of capture the flag and team deathmatch. The listen server's kill feed is the menu's.
#include "game/api/GameStatus.h"
#include "game/api/IEventLogger.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/net/GameServer.h"
#include "game/net/RuleEvents.h"
#include "game/rules/EventLogger.h"
#include "game/rules/GWPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

// Tells the log, then the score manager, then the clients, and tests the score limit last, so the
// manager hears of the event before its team scores are read. A null scorer stops it all, and the
// log is written only while the game is playing.
void GameServer::handleScore(GWPlayer* scorer, world::ScoreMsg kind, GWPlayer* victim, int weaponTemplateId,
    int killDetail) {
    if (!scorer)
        return;
    IEventLogger* log = setup ? setup->getEventLogger() : nullptr;
    if (log && getGameStatus() == GSPlaying)
        logScoreEvent(*log, scorer, kind, victim, static_cast<unsigned int>(weaponTemplateId));
    if (world::scoreManager)
        world::scoreManager->scoreEvent(scorer, kind);
    // A player who is his own victim is logged and counted, but no message goes out and the limit
    // is not tested.
    if (scorer == victim)
        return;
    const bool withVictim = kind == world::SMKill || kind == world::SMTK;
    // The cast turns a negative kind into a huge number, so one comparison refuses both ends of
    // the range. A kill without a victim is sent with id 0.
    if (static_cast<unsigned int>(kind) <= ScoreMsgEvent::kMaxKind)
        sendGameEventToAll(withVictim ? ScoreMsgEvent(kind, scorer->getId(), victim ? victim->getId() : 0,
                                            static_cast<unsigned int>(weaponTemplateId), killDetail)
                                      : ScoreMsgEvent(kind, scorer->getId()),
            true);
    const unsigned int limit = mRound.scoreLimit;
    const int mode = getGamePlayMode();
    if (limit == 0 || !world::scoreManager || (mode != GPM_CTF && mode != GPM_TDM))
        return;
    world::TeamScore* one = world::scoreManager->getTeamScore(1);
    world::TeamScore* two = world::scoreManager->getTeamScore(2);
    if (!one || !two)
        return;
    // The team score is compared signed: a score of -1 stays below a limit of 10, where an
    // unsigned -1 would pass it.
    auto reached = [&](const world::TeamScore& team) {
        if (mode == GPM_CTF)
            return static_cast<unsigned int>(team.round[world::TeamScore::Captures]) >= limit;
        return team.roundScore >= static_cast<int>(limit);
    };
    // Team 1 is asked first and wins when both teams are at the limit.
    const int winner = reached(*one) ? 1 : reached(*two) ? 2 : 0;
    if (winner == 0)
        return;
    world::scoreManager->setWinner(static_cast<unsigned char>(winner));
    world::scoreManager->setVictoryType(1);
    setGameStatus(GSEndGame);
}

}  // namespace quor::gw
