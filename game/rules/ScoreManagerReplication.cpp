// The score manager's replicated state: the server fills a ring of snapshots and sends the values that
// changed; a client reads them into its ring and copies them to the live fields.
#include "core/Debug.h"
#include "game/rules/ScoreManager.h"
#include "world/replication/NetworkableCodecs.h"
#include "world/replication/NetworkableRows.h"
#include "world/replication/SnapshotRing.h"

#include <algorithm>
#include <new>

namespace quor::tal2::world {

unsigned int ScoreManager::m_bitsReadThisFrame = 0;

namespace {

constexpr int kScoreMaskBits = 24;
// 0xFFFFFF: the 22 team values in bits 0 to 21, the winner in 22 and the victory type in 23.
constexpr unsigned int kScoreMaskLimit = (1u << kScoreMaskBits) - 1;
constexpr int kReplicatedTeamValues = 22;
constexpr int kWinnerBit = 22;
constexpr int kVictoryTypeBit = 23;
constexpr int kTeamValueBits = 18;
constexpr int kResultBits = 3;
// The size estimate counts every value at 16 bits.
constexpr unsigned int kEstimatedBitsPerValue = 16;

// A round result as its 3-bit field carries it: the sign and the two low magnitude bits. Type 4 (no
// result yet) thus arrives as 0, which clients read as a draw.
int resultField(int value) {
    // Values 0 to 3 pass unchanged; from 4 on the higher bits are lost, so 5 would arrive as 1.
    const int magnitude = (value < 0 ? -value : value) & 3;
    return value < 0 ? -magnitude : magnitude;
}

using namespace rows;

// A team value beyond the field's magnitude goes saturated.
struct TeamValue {
    template <class L>
    void write(io::BitStream& stream, std::int32_t value, const L&) const {
        // A score of 200000 goes out as 131071, and that is what the client then holds.
        stream.writeSigned(std::clamp(value, -ScoreManager::kTeamValueLimit, ScoreManager::kTeamValueLimit),
            kTeamValueBits);
    }
    template <class L>
    int read(io::BitStream& stream, bool&, const L&) const {
        return stream.readSigned(kTeamValueBits);
    }
};

struct RoundResult {
    template <class L>
    void write(io::BitStream& stream, std::uint8_t value, const L&) const {
        // The snapshot field is unsigned, so the sign bit stays clear for whatever this side
        // writes.
        stream.writeSigned(resultField(value), kResultBits);
    }
    template <class L>
    int read(io::BitStream& stream, bool&, const L&) const {
        return stream.readSigned(kResultBits);
    }
};

// Comparing, writing and reading all go through this one table, which keeps server and client
// agreed on the fields. Its bit numbers must also match the layout that fillSnapshot writes and
// applySnapshot takes apart.
const Rows kScoreRows{kScoreMaskBits, repeated(1u, &ScoreManager::Snapshot::values, kReplicatedTeamValues, TeamValue{}),
    row(1u << kWinnerBit, &ScoreManager::Snapshot::winner, RoundResult{}),
    row(1u << kVictoryTypeBit, &ScoreManager::Snapshot::victoryType, RoundResult{})};

}  // namespace

bool ScoreManager::initHistory() {
    // The trailing parentheses zero the ring, so the first comparison on the server is against all
    // zeros. A failed allocation leaves the pointer null, which the update methods test before
    // they touch the ring.
    mHistory.reset(new (std::nothrow) Snapshot[kRingSize]());
    mCount = mCurrent = mOldest = 0;
    return mHistory != nullptr;
}

void ScoreManager::fillSnapshot(Snapshot& s) const {
    s.winner = mWinner;
    s.victoryType = mVictoryType;
    for (int t = 0; t < 2; ++t) {
        const TeamScore& team = mTeams[t];
        // Each team has 11 consecutive values: 0 to 7 the round counters, then round score,
        // tickets and wins. Team 2 starts at value 11, so its tickets are value 20.
        std::int32_t* v = &s.values[t * kValuesPerTeam];
        std::copy(team.round.begin(), team.round.end(), v);
        v[8] = team.roundScore;
        v[9] = team.tickets;
        v[10] = team.wins;
    }
}

// Live fields whose bit is clear keep their values. Bit 20, for example, gives team 20 / 11 = 1
// and index 20 % 11 = 9, the tickets of team 2.
void ScoreManager::applySnapshot(const Snapshot& s, unsigned int mask) {
    for (int bit = 0; bit < kReplicatedTeamValues; ++bit) {
        if (!(mask & (1u << bit)))
            continue;
        TeamScore& team = mTeams[bit / kValuesPerTeam];
        const int index = bit % kValuesPerTeam;
        const std::int32_t value = s.values[bit];
        if (index < TeamScore::CounterCount)
            team.round[index] = value;
        else if (index == 8)
            team.roundScore = value;
        else if (index == 9)
            team.setTickets(value);
        else
            team.wins = value;
    }
    if (mask & (1u << kWinnerBit))
        mWinner = s.winner;
    if (mask & (1u << kVictoryTypeBit))
        mVictoryType = s.victoryType;
}

void ScoreManager::updateStateMask(unsigned int* mask) {
    if (!mHistory)
        return;
    // The newest snapshot becomes the one to compare against; with 16 slots the next slot is a
    // different one, so filling it leaves this reference intact.
    const Snapshot& previous = mHistory[mCurrent];
    mCurrent = (mCurrent + 1) % kRingSize;
    Snapshot& now = mHistory[mCurrent];
    fillSnapshot(now);
    *mask |= kScoreRows.changedBits(now, previous);
}

// Whatever bits the mask asks for, the values come from the newest snapshot, so updateStateMask
// has to run first for the current scores to go out.
bool ScoreManager::getNetUpdate(io::BitStream& stream, BaseLineData*, unsigned int mask, int, bool) {
    if (!mHistory)
        return false;
    mask &= kScoreMaskLimit;
    if (mask != 0) {
        // Three set bits need 24 + 3 * 16 = 72 free bits. Team values really take 18 bits each, so
        // the estimate can fall short, and the stream's error state is tested again after writing.
        const unsigned int estimate =
            kScoreMaskBits + kEstimatedBitsPerValue * static_cast<unsigned int>(__builtin_popcount(mask));
        if (stream.getAvailableBits() < estimate)
            return false;
    }
    kScoreRows.write(stream, mHistory[mCurrent], mask);
    if (stream.getError()) {
        stream.resetError();
        return false;
    }
    return true;
}

bool ScoreManager::setNetUpdate(io::BitStream& stream, float, bool reset, BaseLineData*, bool) {
    if (!mHistory)
        return false;
    const unsigned int start = stream.getBitPosition();
    // When there is an earlier snapshot to build on, the new slot starts as its copy, because the
    // stream carries just the masked fields and the others must keep their last values.
    if (const int from = advanceSnapshotRing(reset, mFirstUpdate, mCurrent, mOldest, mCount, kRingSize); from >= 0)
        mHistory[mCurrent] = mHistory[from];
    Snapshot& s = mHistory[mCurrent];
    const unsigned int mask = kScoreRows.readMask(stream);
    // Without a mask nothing can be read, so this leaves before a live field is changed or the
    // bits are counted.
    if (stream.getError()) {
        stream.resetError();
        debugError() << "Failed to read mask";
        return false;
    }
    bool valid = true;
    kScoreRows.readFields(stream, s, mask, valid);
    // The outcome is kept here because resetting the error below would wipe it out.
    const bool read = !stream.getError();
    if (!read) {
        debugError() << "read error";
        stream.resetError();
    }
    m_bitsReadThisFrame += stream.getBitPosition() - start;
    applySnapshot(s, mask);
    return read;
}

}  // namespace quor::tal2::world
