// The game application paces the vote display of the newest helper, the client's or the host's own.
#include "game/api/IVoteHelper.h"
#include "game/net/server/ServerVotes.h"

namespace quor::gw {

void ServerVotes::makeHelper() { mHelper = std::make_unique<VoteHelper>(); }

void ServerVotes::updateHelper(float seconds) {
    if (voteHelper)
        voteHelper->updateTime(seconds);
}

}  // namespace quor::gw
