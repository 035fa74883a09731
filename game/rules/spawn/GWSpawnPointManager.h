#pragma once
// The game's spawn-point manager: owns the numbered spawn groups, lists every spawn point, indexes the
// object spawners by spawner id, shows placeholders and debug lines, and replicates each group's team,
// usability and position from the server to the clients (the first 32 groups by ascending number).
#include "core/RefCounted.h"
#include "game/api/IGWSpawnPointManager.h"
#include "world/api/INetworkable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quor::tal2::rend {
class ILineRenderer;
}

namespace quor::gw {

class GWSpawnGroup;

class GWSpawnPointManager final : public quor::tal2::RefCounted<IGWSpawnPointManager, quor::tal2::world::INetworkable> {
public:
    using ISpawnPoint = quor::tal2::world::ISpawnPoint;
    using IObject = quor::tal2::world::IObject;

    // One snapshot entry of a group as it goes on the wire.
    struct GroupState {
        std::int32_t team = 0;
        bool usable = false;
        std::uint8_t x = 0;
        std::uint8_t z = 0;
        bool operator==(const GroupState&) const = default;
    };
    // A debug line from a control point to a spawn point, by object id: an end that no longer exists is
    // skipped.
    struct SPLine {
        unsigned int from;
        unsigned int to;
        unsigned int colour;
    };

    static constexpr int kRingSize = 16;
    static constexpr int kReplicatedGroups = 32;
    static constexpr int kBitsPerGroup = 21;
    static constexpr int kLargestGroup = 127;

    static quor::tal2::IBase* create(unsigned int iid, quor::tal2::IBase* outer);

    GWSpawnPointManager();

    // ISpawnPointManager: points join the selected group; none joins while no group is selected.
    bool add(ISpawnPoint* point) override;
    ISpawnPoint* remove(const ISpawnPoint* point) override;
    // Destroys the groups and the debug lines; the list of points stays.
    void removeAll() override;

    void setGroup(unsigned int group) override;
    unsigned int getGroup() override { return mCurrentGroup; }
    GWSpawnGroup* getGroupPtr() override;
    GWSpawnGroup* getSpawnGroup(int group) override;
    bool setSpawnGroupTeam(int group, int team) override;
    void makeAverageGroupPositionDirty(int group) override;
    std::vector<int>& getGroupsForTeam(int team) override;
    bool getSpawnGroupPos(int group, quor::tal2::Vec3& position) override;
    bool isSpawnGroupOpenToAI(int group, int side) override;
    bool aiSpawnPointEntersOnSpawn(int group) override;
    quor::tal2::world::IObject* getAISpawnPointObjectToEnter(int group, int side) override;
    bool canTeamGetAnySpawnGroup(int team) override;

    void addObjectSpawner(unsigned int id, IObject* spawner) override;
    ObjectSpawnerList* getObjectSpawner(unsigned int id) override;
    void removeObjectSpawner(IObject* spawner) override;

    bool getShowDummy() override { return mShowDummy; }
    std::string getSPDummyGeometry() override { return mSPDummyGeometry; }
    std::string getOSDummyGeometry() override { return mOSDummyGeometry; }
    void showDummy(bool show);
    void showObjectSpawner(bool show);
    void createLines();
    // Draws the debug lines, building them once; nothing without the debug drawers (the server has none).
    void renderLines() override;
    const std::vector<SPLine>& getLines() const { return mLines; }
    std::string listSpawnPoints();
    std::string listControlPoints();
    std::string listObjectSpawners();

    // INetworkable.
    bool init(IObject* object) override;
    void updateStateMask(unsigned int* mask) override;
    bool getNetUpdate(quor::tal2::io::BitStream& stream, quor::tal2::world::BaseLineData* baseline, unsigned int mask,
        int, bool) override;
    bool setNetUpdate(quor::tal2::io::BitStream& stream, float time, bool reset,
        quor::tal2::world::BaseLineData* baseline, bool) override;
    int getMinimumBitSize() const override { return 40; }

    // Bits read by setNetUpdate; the network statistics read and reset it.
    static int m_bitsReadThisFrame;

private:
    ~GWSpawnPointManager() override;

    // Groups that replicate: the first 32 by ascending number.
    int replicatedCount() const;
    GroupState quantise(GWSpawnGroup& group) const;
    void fillSnapshot(GroupState* snapshot);
    GroupState* snapshot(int index) { return mSnapshots.get() + index * kReplicatedGroups; }

    std::vector<ISpawnPoint*> mAllPoints;  // not owned
    std::map<unsigned int, ObjectSpawnerList> mSpawners;
    std::map<unsigned int, std::unique_ptr<GWSpawnGroup>> mGroups;
    unsigned int mCurrentGroup = 0;
    bool mGroupSelected = false;
    std::vector<int> mGroupsForTeam;
    bool mShowDummy = false;
    std::string mSPDummyGeometry = "soldier_spawn";
    std::string mOSDummyGeometry = "vehicle_spawn";
    std::unique_ptr<quor::tal2::rend::ILineRenderer> mLineRenderer;
    std::vector<SPLine> mLines;
    bool mLinesCreated = false;

    std::unique_ptr<GroupState[]> mSnapshots;
    int mCurrent = 0;
    int mOldest = 0;
    int mCount = 0;
    bool mFirstUpdate = true;
};

}  // namespace quor::gw
