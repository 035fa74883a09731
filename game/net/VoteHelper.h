#pragma once
// VoteHelper: the game application's pacing of the vote message on the HUD while a vote runs. The game
// server and the game client each make one; the newest is the current one (quor::gw::voteHelper) until it
// goes. The server program has none (only the game application defines its constructor and updateTime).
#include "game/api/IVoteHelper.h"

namespace quor::gw {

class VoteHelper final : public IVoteHelper {
public:
    static constexpr float kInterval = 0.2f;

    // Becomes the current one.
    VoteHelper();
    // The slot is cleared when it still names this one, so that nothing reaches a helper that is gone.
    ~VoteHelper() {
        if (voteHelper == this)
            voteHelper = nullptr;
    }
    VoteHelper(const VoteHelper&) = delete;
    VoteHelper& operator=(const VoteHelper&) = delete;

    // Refreshes the HUD's vote message once the time since the last refresh passes the interval; the time
    // beyond it is dropped.
    void updateTime(float frameTime) override;
    // The time since the last refresh.
    float elapsed() const { return mElapsed; }

private:
    float mElapsed = 0.0f;
    float mInterval = kInterval;
};

}  // namespace quor::gw
