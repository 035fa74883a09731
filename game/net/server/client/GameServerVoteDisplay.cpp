// The game application's listen server shows each vote on the host's HUD.
#include "game/api/IHudManager.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/server/GameServer.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

void GameServer::showVote(const VoteEvent& event, int team, bool withMapTally) {
    if (!hudManager)
        return;
    // A kick vote's ballots concern the host only when he is of the vote's team (team -1: a result).
    if (team >= 0 && event.mKind != Vote::kMap) {
        GWPlayer* local = quor::tal2::world::playerManager
                              ? asGWPlayer(quor::tal2::world::playerManager->getLocalHumanPlayer())
                              : nullptr;
        if (!local || local->getTeam() != team)
            return;
    }
    hudManager->showVoteMessage(Vote::makeVoteStruct(event), withMapTally ? getMapVotes() : nullptr);
}

}  // namespace quor::gw
