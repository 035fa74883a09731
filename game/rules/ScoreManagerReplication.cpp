// The score manager's replicated state: the server fills a ring of snapshots and sends the values that
// changed; a client reads them into its ring and copies them to the live fields.
#include "core/Debug.h"
#include "game/rules/ScoreManager.h"
#include "io/net/BitStream.h"
#include "world/replication/SnapshotRing.h"

#include <algorithm>
#include <new>

namespace quor::tal2::world {

unsigned int ScoreManager::m_bitsReadThisFrame = 0;

namespace {

constexpr int kScoreMaskBits = 24;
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
    const int magnitude = (value < 0 ? -value : value) & 3;
    return value < 0 ? -magnitude : magnitude;
}

}  // namespace

bool ScoreManager::initHistory() {
    mHistory.reset(new (std::nothrow) Snapshot[kRingSize]());
    mCount = mCurrent = mOldest = 0;
    return mHistory != nullptr;
}

void ScoreManager::fillSnapshot(Snapshot& s) const {
    s.winner = mWinner;
    s.victoryType = mVictoryType;
    for (int t = 0; t < 2; ++t) {
        const TeamScore& team = mTeams[t];
        std::int32_t* v = &s.values[t * kValuesPerTeam];
        std::copy(team.round.begin(), team.round.end(), v);
        v[8] = team.roundScore;
        v[9] = team.tickets;
        v[10] = team.wins;
    }
}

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
    const Snapshot& previous = mHistory[mCurrent];
    mCurrent = (mCurrent + 1) % kRingSize;
    Snapshot& now = mHistory[mCurrent];
    fillSnapshot(now);
    unsigned int changed = 0;
    for (int bit = 0; bit < kReplicatedTeamValues; ++bit)
        if (now.values[bit] != previous.values[bit])
            changed |= 1u << bit;
    if (now.winner != previous.winner)
        changed |= 1u << kWinnerBit;
    if (now.victoryType != previous.victoryType)
        changed |= 1u << kVictoryTypeBit;
    *mask |= changed;
}

bool ScoreManager::getNetUpdate(io::BitStream& stream, BaseLineData*, unsigned int mask, int, bool) {
    if (!mHistory)
        return false;
    mask &= kScoreMaskLimit;
    if (mask != 0) {
        const unsigned int estimate =
            kScoreMaskBits + kEstimatedBitsPerValue * static_cast<unsigned int>(__builtin_popcount(mask));
        if (stream.getAvailableBits() < estimate)
            return false;
    }
    stream.writeUnsigned(mask, kScoreMaskBits);
    const Snapshot& s = mHistory[mCurrent];
    for (int bit = 0; bit < kReplicatedTeamValues; ++bit)
        if (mask & (1u << bit))
            stream.writeSigned(std::clamp(s.values[bit], -kTeamValueLimit, kTeamValueLimit), kTeamValueBits);
    if (mask & (1u << kWinnerBit))
        stream.writeSigned(resultField(s.winner), kResultBits);
    if (mask & (1u << kVictoryTypeBit))
        stream.writeSigned(resultField(s.victoryType), kResultBits);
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
    if (const int from = advanceSnapshotRing(reset, mFirstUpdate, mCurrent, mOldest, mCount, kRingSize); from >= 0)
        mHistory[mCurrent] = mHistory[from];
    Snapshot& s = mHistory[mCurrent];
    const unsigned int mask = stream.readUnsigned(kScoreMaskBits);
    if (stream.getError()) {
        stream.resetError();
        debugError() << "Failed to read mask";
        return false;
    }
    for (int bit = 0; bit < kReplicatedTeamValues; ++bit)
        if (mask & (1u << bit))
            s.values[bit] = stream.readSigned(kTeamValueBits);
    if (mask & (1u << kWinnerBit))
        s.winner = static_cast<std::uint8_t>(stream.readSigned(kResultBits));
    if (mask & (1u << kVictoryTypeBit))
        s.victoryType = static_cast<std::uint8_t>(stream.readSigned(kResultBits));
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
