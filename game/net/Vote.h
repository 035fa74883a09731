#pragma once
// Vote: one kind of vote on the game server (the map, a kick, a team's kick). A vote opens with its first
// ballot, keeps one ballot per player and runs on the exact clock until its end time; the server decides
// when it concludes and what passing means.
#include "game/api/IHudManager.h"

#include <map>
#include <vector>

namespace quor::gw {

class VoteEvent;

class Vote {
public:
    enum VoteType { kMap = 0, kKickPlayer = 1, kKickTeamPlayer = 2 };
    enum VoteOption { kYes = 0, kNo = 1 };
    using VoteStruct = quor::gw::VoteStruct;

    Vote() = default;
    explicit Vote(int type) : mType(type) {}
    virtual ~Vote() = default;

    // A new vote: the ballots go, and it runs for duration seconds from now.
    void issueVote(float duration, int subject, int minOption, int maxOption, int needed);
    // False while closed or for an option out of range; a voter's second ballot leaves the first as it was.
    bool layVote(int voter, int subject, int option);
    // -1 while closed or without a ballot of the voter.
    int getPlayerVote(int voter) const;
    void sumVotes();
    // The count per option, summed first when the ballots changed.
    const std::vector<unsigned int>& getVoteCount();
    bool voteInProgress() const;
    void cancelVote();
    void setMajority(float majority) { mMajority = majority; }
    float getMajority() const { return mMajority; }
    void update(float) {}
    // The form the HUD shows.
    static VoteStruct makeVoteStruct(const VoteEvent& event);

    // Open or waiting to be concluded.
    bool active() const { return mActive; }
    // The vote is over: closed and no longer running; its ballots and tally stay.
    void conclude() {
        mActive = false;
        mEndTime = 0.0f;
    }
    bool enabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    int subject() const { return mSubject; }
    int type() const { return mType; }
    // The kick target's team when the vote started.
    int targetTeam() const { return mTargetTeam; }
    void setTargetTeam(int team) { mTargetTeam = team; }
    int votesNeeded() const { return mVotesNeeded; }

private:
    bool mActive = false;
    bool mEnabled = true;
    float mEndTime = -1.0f;
    int mMinOption = 0;
    int mMaxOption = 1;
    float mMajority = 0.6f;
    std::map<int, unsigned int> mBallots;
    std::vector<unsigned int> mTally;
    bool mTallyValid = false;
    int mSubject = 0;
    int mType = 0;
    int mTargetTeam = 0;
    int mVotesNeeded = 0;
};

// The yes ballots a vote of the type needs when it starts: the majority of the connected human players (of the
// target's team for a team kick), rounded up; 0 without any.
int calcVotesNeeded(int type, const Vote& vote);

}  // namespace quor::gw
