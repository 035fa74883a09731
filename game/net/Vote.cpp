/*
 * Keeps the ballots of one vote and counts them on demand. Opening clears the old ballots and sets
 * the end time; each accepted ballot marks the tally stale, and the next request for the count
 * sums again. Being active and being in progress are separate: time running out does not close the
 * vote.
 */
#include "game/net/Vote.h"

#include "game/net/events/ChatEvents.h"
#include "io/file/System.h"

namespace quor::gw {

namespace {

float now() { return static_cast<float>(quor::tal2::io::exactTime()); }

}  // namespace

void Vote::issueVote(float duration, int subject, int minOption, int maxOption, int needed) {
    mBallots.clear();
    mActive = true;
    mTally.clear();
    mTallyValid = false;
    mSubject = subject;
    mMinOption = minOption;
    mMaxOption = maxOption;
    mVotesNeeded = needed;
    mEndTime = now() + duration;
}

bool Vote::layVote(int voter, int, int option) {
    if (!mActive || option < mMinOption || option > mMaxOption)
        return false;
    // emplace keeps a voter's first choice, yet a repeated ballot still returns true.
    mBallots.emplace(voter, static_cast<unsigned int>(option));
    mTallyValid = false;
    return true;
}

int Vote::getPlayerVote(int voter) const {
    if (!mActive)
        return -1;
    auto found = mBallots.find(voter);
    return found == mBallots.end() ? -1 : static_cast<int>(found->second);
}

void Vote::sumVotes() {
    const int size = mMaxOption - mMinOption + 1;
    // Options 0 to 1 give two counters, each starting at zero.
    mTally.assign(size > 0 ? static_cast<std::size_t>(size) : 0, 0);
    for (const auto& [voter, option] : mBallots)
        if (option < mTally.size())
            ++mTally[option];
    mTallyValid = true;
}

const std::vector<unsigned int>& Vote::getVoteCount() {
    if (!mTallyValid)
        sumVotes();
    return mTally;
}

// Looks at the clock alone, so an expired vote can still be active and take ballots until it is
// concluded or cancelled.
bool Vote::voteInProgress() const { return mEndTime > now(); }

// The ballots stay until the next issueVote, though getPlayerVote answers -1 from here on.
void Vote::cancelVote() {
    mEndTime = 0.0f;
    mActive = false;
    mTally.clear();
    mTallyValid = false;
}

VoteStruct Vote::makeVoteStruct(const VoteEvent& event) {
    VoteStruct shown;
    shown.voterId = event.mVoterId;
    shown.choice = event.mChoice;
    shown.firstCount = event.mFirstCount;
    shown.secondCount = event.mSecondCount;
    shown.time = static_cast<int>(event.mVotingTime);
    shown.voteState = static_cast<int>(event.mState);
    shown.voteKind = static_cast<int>(event.mKind);
    shown.neededVotes = event.mNeededVotes;
    return shown;
}

}  // namespace quor::gw
