// The spawn-point manager's replicated state: per group its team, usability and position quantised to
// 8 bits per axis over the terrain; only changed groups go, behind an N-bit mask (N the number of groups
// that replicate, at most 32).
#include "core/Debug.h"
#include "game/rules/spawn/GWSpawnGroup.h"
#include "game/rules/spawn/GWSpawnPointManager.h"
#include "geom/api/ITerrain.h"
#include "world/replication/NetworkableCodecs.h"
#include "world/replication/NetworkableRows.h"
#include "world/replication/SnapshotRing.h"

#include <algorithm>
#include <new>

namespace quor::gw {

using namespace quor::tal2;

int GWSpawnPointManager::m_bitsReadThisFrame = 0;

namespace {

// Four bits hold 0 to 15. The value 15 is taken by no team, which leaves 0 to 14 for real teams.
constexpr int kTeamBits = 4;
constexpr unsigned int kNoTeamOnWire = 15;  // the low four bits of -1

// 0 below 0, 255 beyond the size, else the integer part of 255 x value / size.
std::uint8_t quantiseAxis(float value, float size) {
    // The size test comes first, so with no terrain (size 0) a position of 5 gives 255, while 0
    // falls through to the next test and gives 0. Neither reaches the division.
    if (value > size)
        return 255;
    if (value < 0.0f || !(size > 0.0f))
        return 0;
    // The cast truncates: 500 on a terrain of 1000 is 127.5 and goes out as 127, which
    // setNetUpdate turns back into about 498. A received position can thus lie almost one step,
    // size / 255, short of the real one.
    return static_cast<std::uint8_t>(255.0f * (value / size));
}

float terrainSizeX() { return geom::terrainBase ? geom::terrainBase->getSizeX() : 0.0f; }
float terrainSizeZ() { return geom::terrainBase ? geom::terrainBase->getSizeZ() : 0.0f; }

// Shifting a 32-bit value by 32 is undefined in C++, hence the separate case for a full mask. A
// count of 3 gives 7.
unsigned int lowBits(int count) { return count >= 32 ? 0xFFFFFFFFu : (1u << count) - 1u; }

using namespace world::rows;
using GroupState = GWSpawnPointManager::GroupState;

// A team as its low four bits; 15 is no team: the game numbers its teams 0 to 2.
struct GroupTeam {
    template <class L>
    void write(io::BitStream& stream, std::int32_t team, const L&) const {
        // The cast turns -1 into all ones, whose low four bits are the 15 that read maps back to
        // -1.
        stream.writeUnsigned(static_cast<unsigned int>(team), kTeamBits);
    }
    template <class L>
    std::int32_t read(io::BitStream& stream, bool&, const L&) const {
        const unsigned int team = stream.readUnsigned(kTeamBits);
        return team == kNoTeamOnWire ? -1 : static_cast<std::int32_t>(team);
    }
};

// One group's fields, all under its own bit of the manager's mask (whose width is the number of groups, so
// the manager writes it); a group travels as a whole.
constexpr unsigned int kGroupBit = 0x1;
const Rows kGroupRows{0, row(kGroupBit, &GroupState::team, GroupTeam{}), row(kGroupBit, &GroupState::usable, Flag{}),
    row(kGroupBit, &GroupState::x, Bits{8}), row(kGroupBit, &GroupState::z, Bits{8})};

// Moves the group's bit down to bit 0, so the one row table serves every group: mask 4 gives 1 for
// group 2 and 0 for the others.
unsigned int groupMask(unsigned int mask, int group) { return (mask >> group) & kGroupBit; }

}  // namespace

// This count is also the width of the mask on the wire, so sender and receiver must hold the same
// number of groups or every later field is read from the wrong place.
int GWSpawnPointManager::replicatedCount() const {
    return static_cast<int>(std::min<std::size_t>(mGroups.size(), kReplicatedGroups));
}

GWSpawnPointManager::GroupState GWSpawnPointManager::quantise(GWSpawnGroup& group) const {
    GroupState state;
    state.team = group.team;
    state.usable = group.getActive(false);
    const Vec3& position = group.getPos();
    state.x = quantiseAxis(position.x, terrainSizeX());
    state.z = quantiseAxis(position.z, terrainSizeZ());
    return state;
}

// An entry's index is the group's place in the iteration order of mGroups. setNetUpdate walks the
// groups in the same order, and bit i of the mask means the same entry i.
void GWSpawnPointManager::fillSnapshot(GroupState* entries) {
    int i = 0;
    for (auto it = mGroups.begin(); it != mGroups.end() && i < kReplicatedGroups; ++it, ++i)
        entries[i] = quantise(*it->second);
}

bool GWSpawnPointManager::init(IObject*) {
    // One block holds all snapshots of the ring, kReplicatedGroups entries each. A failed
    // allocation gives null instead of throwing; init then fails, and the update methods test the
    // pointer before they use it.
    mSnapshots.reset(new (std::nothrow) GroupState[kRingSize * kReplicatedGroups]);
    if (!mSnapshots)
        return false;
    mCurrent = 0;
    // The first updateStateMask compares against this snapshot, so it reports only what changed
    // since init.
    fillSnapshot(snapshot(0));
    return true;
}

void GWSpawnPointManager::updateStateMask(unsigned int* mask) {
    if (!mSnapshots || !mask)
        return;
    // Taken before mCurrent moves on: the old snapshot has to stay intact beside the new one for
    // the comparison.
    const GroupState* previous = snapshot(mCurrent);
    mCurrent = (mCurrent + 1) % kRingSize;
    GroupState* now = snapshot(mCurrent);
    fillSnapshot(now);
    const int count = replicatedCount();
    // Bits already set in the caller's mask stay set. All fields of a group share one bit, so a
    // change of team, position or both in group 3 adds just the value 8.
    for (int i = 0; i < count; ++i)
        *mask |= kGroupRows.changedBits(now[i], previous[i]) << i;
}

bool GWSpawnPointManager::getNetUpdate(io::BitStream& stream, world::BaseLineData*, unsigned int mask, int, bool) {
    if (!mSnapshots)
        return false;
    const int count = replicatedCount();
    // Drops bits that belong to no group: with 3 groups a mask of all ones becomes 7, and the
    // popcount below counts only groups that are really written.
    mask &= lowBits(count);
    if (mask != 0) {
        const unsigned int changed = static_cast<unsigned int>(__builtin_popcount(mask));
        // The room is tested before the first write, so a block that does not fit leaves the
        // stream untouched. With 5 groups of which 2 changed it takes 5 bits of mask and twice
        // kBitsPerGroup.
        if (stream.getAvailableBits() < static_cast<unsigned int>(count) + kBitsPerGroup * changed)
            return false;
    }
    // The mask goes out even when it is zero, because the reader always expects it; with no groups
    // neither side touches the stream.
    if (count > 0)
        stream.writeUnsigned(mask, count);
    // What is sent is the snapshot of the last updateStateMask or init, not the live groups.
    const GroupState* current = snapshot(mCurrent);
    for (int i = 0; i < count; ++i)
        kGroupRows.writeFields(stream, current[i], groupMask(mask, i));
    if (stream.getError()) {
        stream.resetError();
        return false;
    }
    return true;
}

bool GWSpawnPointManager::setNetUpdate(io::BitStream& stream, float, bool reset, world::BaseLineData*, bool) {
    if (!mSnapshots)
        return false;
    const unsigned int start = stream.getBitPosition();
    // The new snapshot starts as a copy of an earlier one when the ring names one, since the
    // stream carries only changed groups and the rest must keep their last known values.
    if (const int from = world::advanceSnapshotRing(reset, mFirstUpdate, mCurrent, mOldest, mCount, kRingSize);
        from >= 0)
        std::copy_n(snapshot(from), kReplicatedGroups, snapshot(mCurrent));
    GroupState* current = snapshot(mCurrent);
    const int count = replicatedCount();
    const unsigned int mask = count > 0 ? stream.readUnsigned(count) & lowBits(count) : 0u;
    bool valid = true;
    for (int i = 0; i < count; ++i)
        kGroupRows.readFields(stream, current[i], groupMask(mask, i), valid);
    const bool read = !stream.getError();
    if (!read) {
        debugError() << "spawn groups: read error";
        stream.resetError();
    }
    // The bits are counted after a read error too.
    m_bitsReadThisFrame += static_cast<int>(stream.getBitPosition() - start);
    if (mask == 0)
        return read;
    int i = 0;
    for (auto it = mGroups.begin(); it != mGroups.end() && i < count; ++it, ++i) {
        if (!(mask & (1u << i)))
            continue;
        GWSpawnGroup& group = *it->second;
        // A group that may not change its team keeps it, though the snapshot still records the
        // team that was received.
        if (group.enableToChangeTeam)
            group.team = current[i].team;
        group.active = current[i].usable;
        // Reverses quantiseAxis against the local terrain's size, so both ends need the same
        // terrain. The height is not sent and becomes 0.
        group.position = Vec3(static_cast<float>(current[i].x) / 255.0f * terrainSizeX(), 0.0f,
            static_cast<float>(current[i].z) / 255.0f * terrainSizeZ());
    }
    return read;
}

}  // namespace quor::gw
