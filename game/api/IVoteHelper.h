#pragma once
// The game application's vote countdown, which paces the vote shown on the host's screen.
namespace quor::gw {

class IVoteHelper {
public:
    // Advances the countdown of the running vote by the frame's seconds.
    virtual void updateTime(float seconds) = 0;

protected:
    ~IVoteHelper() = default;
};

// Null in the server program and while no game server made one.
extern IVoteHelper* voteHelper;

}  // namespace quor::gw
