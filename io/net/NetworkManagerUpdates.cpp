// Writing and reading a descriptor's updates and baselines, group by group.
#include "io/net/BitStream.h"
#include "io/net/NetworkManager.h"
#include "io/net/NetworkableStateMask.h"
#include "world/api/INetworkable.h"

namespace quor::tal2::io {

// The first member of each group writes for the whole group. Nothing is written here to mark where
// a group begins, so the reading side needs the same groups in the same order. If a later group
// fails, the stream has already been passed to the earlier ones, so false does not mean it is
// unchanged.
bool NetworkManager::writeGroups(BitStream& stream, NetworkableDescriptor* descriptor, world::BaseLineData* baseline,
    NetworkableStateMask* masks, int level, bool ghost) {
    // Group i uses mask word i, so more groups than words would index past the masks.
    if (!descriptor || descriptor->mGroups.size() > NetworkableStateMask::kWords)
        return false;
    // The sign is tested first because a negative size would turn into a huge unsigned number in
    // the comparison.
    if (descriptor->mMinimumBitSize > 0 &&
        stream.getAvailableBits() < static_cast<unsigned int>(descriptor->mMinimumBitSize))
        return false;
    if (baseline)
        baseline->mFillCount = 0;
    for (std::size_t i = 0; i < descriptor->mGroups.size(); ++i) {
        world::INetworkable* first = descriptor->mGroups[i].mNetworkables.front();
        // A ghost update keeps only the bits its ghost mask allows: 0110 with a ghost mask of 0011
        // leaves 0010. Without masks, a ghost sends its whole ghost mask at the given level, and a
        // non-ghost update sends every bit at level 3.
        unsigned int mask = 0xFFFFFFFFu;
        int groupLevel = level;
        bool fullPrecision = !ghost;
        if (masks)
            mask = ghost ? masks->mMasks[i] & first->getGhostStateMask() : masks->mMasks[i];
        else if (ghost)
            mask = first->getGhostStateMask();
        else
            groupLevel = 3;
        if (!first->getNetUpdate(stream, baseline, mask, groupLevel, fullPrecision))
            return false;
    }
    return true;
}

// For a group of three at bit 40 whose members each read 24 bits, the stream goes back to 40
// before each member and the next group starts at 64. That start is wherever the last member
// stopped, so the members of a group have to read the same number of bits.
void NetworkManager::readGroups(BitStream& stream, NetworkableDescriptor* descriptor, world::BaseLineData* baseline,
    float time, bool reset, bool fullPrecision) {
    if (baseline)
        baseline->mFillCount = 0;
    for (const UniqueNetProperty& group : descriptor->mGroups) {
        // Every member reads the group's bits, and against the group's baseline record.
        BSPosition start;
        stream.getPosition(start);
        const unsigned short fill = baseline ? baseline->mFillCount : 0;
        for (world::INetworkable* member : group.mNetworkables) {
            stream.setPosition(start);
            if (baseline)
                baseline->mFillCount = fill;
            member->setNetUpdate(stream, time, reset, baseline, fullPrecision);
        }
    }
}

bool NetworkManager::getNetUpdate(BitStream& stream, unsigned short id, NetworkableStateMask* masks, int level,
    bool ghost) {
    // An id with no descriptor becomes null here, and writeGroups turns that into false.
    return getNetUpdate(stream, getDescriptor(id), masks, level, ghost);
}

bool NetworkManager::getNetUpdate(BitStream& stream, NetworkableDescriptor* descriptor, NetworkableStateMask* masks,
    int level, bool ghost) {
    return writeGroups(stream, descriptor, nullptr, masks, level, ghost);
}

bool NetworkManager::setNetUpdate(BitStream& stream, NetworkableDescriptor* descriptor, float time, bool reset,
    bool fullPrecision) {
    if (!descriptor)
        return false;
    readGroups(stream, descriptor, nullptr, time, reset, fullPrecision);
    // True says only that there was a descriptor; readGroups reports no result of its own.
    return true;
}

bool NetworkManager::setNetUpdate(BitStream& stream, unsigned short id, float time, bool reset, bool fullPrecision) {
    return setNetUpdate(stream, getDescriptor(id), time, reset, fullPrecision);
}

bool NetworkManager::getBaseLine(world::BaseLineData& baseline, unsigned short id) {
    return getBaseLine(baseline, getDescriptor(id));
}

bool NetworkManager::getBaseLine(world::BaseLineData& baseline, NetworkableDescriptor* descriptor) {
    if (!descriptor)
        return false;
    // Starts at 0 and takes the groups in order, as writeGroups and readGroups do, so that the
    // baseline records line up with the groups.
    baseline.mFillCount = 0;
    for (const UniqueNetProperty& group : descriptor->mGroups)
        if (!group.mNetworkables.front()->getBaseLine(baseline))
            return false;
    return true;
}

bool NetworkManager::getNetUpdateDelta(BitStream& stream, NetworkableDescriptor* descriptor,
    world::BaseLineData& baseline, NetworkableStateMask* masks, int level, bool ghost) {
    return writeGroups(stream, descriptor, &baseline, masks, level, ghost);
}

bool NetworkManager::getNetUpdateDelta(BitStream& stream, unsigned short id, world::BaseLineData& baseline,
    NetworkableStateMask* masks, int level, bool ghost) {
    return getNetUpdateDelta(stream, getDescriptor(id), baseline, masks, level, ghost);
}

bool NetworkManager::setNetUpdateDelta(BitStream& stream, NetworkableDescriptor* descriptor,
    world::BaseLineData& baseline, float time, bool reset, bool fullPrecision) {
    if (!descriptor)
        return false;
    readGroups(stream, descriptor, &baseline, time, reset, fullPrecision);
    return true;
}

bool NetworkManager::setNetUpdateDelta(BitStream& stream, unsigned short id, world::BaseLineData& baseline, float time,
    bool reset, bool fullPrecision) {
    return setNetUpdateDelta(stream, getDescriptor(id), baseline, time, reset, fullPrecision);
}

bool NetworkManager::updateStateMask(const NetworkableDescriptor* descriptor, NetworkableStateMask* masks) {
    if (!descriptor || !masks)
        return false;
    // Word i belongs to group i, the same pairing writeGroups uses. Groups beyond the last word
    // are passed over, and the result is still true.
    for (std::size_t i = 0; i < descriptor->mGroups.size() && i < NetworkableStateMask::kWords; ++i)
        descriptor->mGroups[i].mNetworkables.front()->updateStateMask(&masks->mMasks[i]);
    return true;
}

}  // namespace quor::tal2::io
