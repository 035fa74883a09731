/*
 * Registers the helper as voteHelper and, whenever more than mInterval has accumulated, lets the
 * HUD's vote feedback update its time.
 */
#include "game/net/VoteHelper.h"

#include "game/api/IHudManager.h"

namespace quor::gw {

VoteHelper::VoteHelper() { voteHelper = this; }

void VoteHelper::updateTime(float frameTime) {
    mElapsed += frameTime;
    if (!(mElapsed > mInterval))
        return;
    if (IVoteFeedback* feedback = hudManager ? hudManager->getVoteFeedback() : nullptr)
        feedback->updateTime();
    // Starts again from zero, with or without a HUD; any excess over the interval is dropped.
    mElapsed = 0.0f;
}

}  // namespace quor::gw
