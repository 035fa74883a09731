#pragma once
// ScoreManager: the two teams' scores, tickets and wins, the round result and the points per kind of
// score event. Score events count on the server; a networkable part sends the teams' round values, the
// winner and the victory type to the clients through a ring of 16 snapshots.
#include "core/RefCounted.h"
#include "game/api/IScoreManager.h"
#include "world/api/INetworkable.h"

#include <array>
#include <cstdint>
#include <memory>

namespace quor::tal2::world {

class ScoreManager final : public RefCounted<IScoreManager, INetworkable> {
public:
    // The replicated state: the round result and, per team, its eight round counters, round score,
    // tickets and wins; value i carries mask bit i.
    struct Snapshot {
        std::uint8_t winner = 0;
        std::uint8_t victoryType = 0;
        std::array<std::int32_t, 22> values{};
    };
    static constexpr int kRingSize = 16;
    static constexpr int kValuesPerTeam = 11;
    // A team value beyond this magnitude goes saturated: the field has 17 magnitude bits.
    static constexpr int kTeamValueLimit = 131071;

    // Class factory: refuses an outer object.
    static IBase* create(unsigned int iid, IBase* outer);

    ScoreManager() = default;

    void scoreEvent(quor::gw::GWPlayer* player, ScoreMsg kind) override;
    TeamScore* getTeamScore(unsigned int team) override;
    void setDeath(int points) override { mPoints[SMDeath] = points; }
    int getDeath() override { return mPoints[SMDeath]; }
    void setKill(int points) override { mPoints[SMKill] = points; }
    int getKill() override { return mPoints[SMKill]; }
    void setCapture(int points) override { mPoints[SMFlagCapture] = points; }
    int getCapture() override { return mPoints[SMFlagCapture]; }
    void setTK(int points) override { mPoints[SMTK] = points; }
    int getTK() override { return mPoints[SMTK]; }
    void setAttack(int points) override { mPoints[SMAttack] = points; }
    int getAttack() override { return mPoints[SMAttack]; }
    void setDefence(int points) override { mPoints[SMDefence] = points; }
    int getDefence() override { return mPoints[SMDefence]; }
    void setObjective(int points) override { mPoints[SMObjective] = points; }
    int getObjective() override { return mPoints[SMObjective]; }
    void setObjectiveTK(int points) override { mPoints[SMObjectiveTK] = points; }
    int getObjectiveTK() override { return mPoints[SMObjectiveTK]; }
    void setWinner(unsigned char team) override;
    unsigned char getWinner() override { return mWinner; }
    void setVictoryType(unsigned char type) override { mVictoryType = type; }
    unsigned char getVictoryType() override { return mVictoryType; }
    void reset() override;

    // The networkable part.
    bool init(IObject*) override { return initHistory(); }
    // Creates the zeroed snapshot ring; false when it cannot be had.
    bool initHistory();
    void updateStateMask(unsigned int* mask) override;
    bool getNetUpdate(io::BitStream& stream, BaseLineData*, unsigned int mask, int, bool) override;
    bool setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData*, bool) override;
    int getMinimumBitSize() const override { return 40; }
    // Read by the network statistics once per frame, which reset it.
    static unsigned int m_bitsReadThisFrame;

    int getHistoryCount() const { return mCount; }
    int getOldestIndex() const { return mOldest; }
    int getCurrentIndex() const { return mCurrent; }

private:
    ~ScoreManager() override = default;

    void fillSnapshot(Snapshot& snapshot) const;
    void applySnapshot(const Snapshot& snapshot, unsigned int mask);

    // Points by ScoreMsg kind (Spawned earns none).
    std::array<int, 10> mPoints{20, 5, 5, 3, -1, -1, -3, 0, 5, -15};
    std::uint8_t mWinner = 0;
    std::uint8_t mVictoryType = 4;
    TeamScore mTeams[2];
    std::unique_ptr<Snapshot[]> mHistory;
    int mCount = 0;
    int mCurrent = 0;
    int mOldest = 0;
    bool mFirstUpdate = true;
};

// Releases the current score manager, then makes a new one of the class (null when it cannot be made).
void setScoreManager(unsigned int classId);

}  // namespace quor::tal2::world
