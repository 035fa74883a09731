// Writing the ghost block of a packet: the control-object record, the removals to send again, then up to 40
// ghosts in the send order, each entry in a write transaction of its own.
#include "core/Debug.h"
#include "game/net/ghosts/GhostManager.h"
#include "io/api/INetworkManager.h"
#include "io/net/BitStream.h"

namespace quor::gw {

using namespace quor::tal2;
using io::BitStream;
using io::BSPosition;
using io::NetworkableStateMask;

namespace {

// These widths must match the reads in readData. An update also has a one-bit flag before its
// length, and 11 bits of length can state at most 2047.
constexpr int kActionBits = 2;
constexpr int kIdBits = 16;
constexpr int kLengthBits = 11;
// A block that cannot take another entry once this few bytes are left.
constexpr unsigned int kMinBytesLeft = 3;

unsigned int bitsFrom(const BitStream& stream, const BSPosition& start) {
    return stream.getBitPosition() - start.bitPosition;
}

}  // namespace

// Returns the bytes the block added, 0 if nothing was written. A byteBudget of 0 adds no limit,
// and another value can only tighten the one set: with 100 bytes in the stream and a budget of
// 200, a limit of 400 becomes 300 but one of 250 stays.
int GhostManager::transmit(BitStream* stream, PacketStatus& status, unsigned int byteBudget) {
    const unsigned int startBytes = stream->getByteSize();
    const unsigned int oldLimit = stream->getByteSizeLimit();
    if (byteBudget != 0 && (oldLimit == 0 || startBytes + byteBudget < oldLimit))
        stream->setByteSizeLimit(startBytes + byteBudget);
    // The header's room is taken first because the entry count is known only once the entries are
    // written; its values are filled in afterwards.
    BSPosition header;
    stream->getPosition(header);
    stream->beginWrite();
    if (!stream->skipBits(kHeaderBits)) {
        stream->cancelWrite();
        stream->setByteSizeLimit(oldLimit);
        return 0;
    }
    stream->endWrite();

    mEntryCount = 0;
    mCurrentSaveList = takeSaveList();
    bool recordWritten = false;
    if (mCurrentSaveList) {
        recordWritten = mControl.transmit(*stream, mGhostable, *mCurrentSaveList);
        writeEntries(*stream);
    }

    // The save list goes to mSaveLists only with a block that is kept. Otherwise it is freed, and
    // position and size go back so that the empty header leaves the packet.
    if (recordWritten || mEntryCount > 0) {
        mSaveLists.push_back(mCurrentSaveList);
        stream->setWritePosition(header);
        stream->writeUnsigned(mTick, 32);
        stream->writeUnsigned(static_cast<unsigned int>(mEntryCount), 8);
        stream->writeBool(recordWritten);
        stream->resetWritePosition();
    } else {
        if (mCurrentSaveList)
            freeSaveList(mCurrentSaveList);
        stream->setPosition(header);
        stream->setByteSize(startBytes);
    }
    mCurrentSaveList = nullptr;
    status.mGhostEntryCount = static_cast<unsigned int>(mEntryCount);
    removeOldGhosts(false);
    // processReceivedPacket resets its compression vector at the end of the block too, so both
    // sides go on without the block's reference.
    stream->resetCompressionVector();
    mControl.endBlock();
    stream->setByteSizeLimit(oldLimit);
    return static_cast<int>(stream->getByteSize() - startBytes);
}

// Needs mCurrentSaveList, which saveEntry appends to. Removals go first; one that does not fit
// stays at the front of the queue and ends the writing.
void GhostManager::writeEntries(BitStream& stream) {
    while (!mResendQueue.empty() && mEntryCount < kMaxEntries) {
        const ResendQueueEntry removal = mResendQueue.front();
        // A ghost made again since then has its own first entry coming; the old removal would hide it.
        if (const GhostObject* ghost = findGhost(removal.mNetworkId); ghost && mGhosts.state(*ghost) == GAUpdate) {
            mResendQueue.pop_front();
            continue;
        }
        stream.beginWrite();
        if (writeData(stream, GARemove, removal.mNetworkId, nullptr, nullptr) < 0) {
            stream.cancelWrite();
            return;
        }
        stream.endWrite();
        mResendQueue.pop_front();
        saveEntry(GARemove, 0, removal.mNetworkId, nullptr, 0);
        ++mEntryCount;
    }
    for (int attempt = 0; attempt < kAttemptsPerPacket && !mSendOrder.empty() && mEntryCount < kMaxEntries;
         ++attempt) {
        GhostObject* ghost = popSendOrder();
        NetworkableStateMask carried = ghost->mStateMasks;
        const bool written = writeGhost(stream, *ghost, carried);
        // A split may have dropped groups too long to send, even when nothing went out.
        if (!written) {
            mGhosts.setPending(*ghost, ghost->mStateMasks.any());
            // With 24 bits or more left the next ghost is tried, as it may be shorter. The failed
            // one keeps its boost, to which gatherDirty adds its priority: 1.5 and a priority of
            // 0.5 make 2.0.
            if (stream.getAvailableBits() < kMinBytesLeft * 8u)
                return;
            continue;
        }
        saveEntry(mGhosts.state(*ghost), ghost->mGhostId, ghost->mNetworkId, &carried, ghost->mGroupCount);
        // Only the bits that went out are cleared: 0111 pending with 0101 carried leaves 0010. For
        // a removal carried is still the full copy, so nothing stays pending.
        for (std::size_t i = 0; i < NetworkableStateMask::kWords; ++i)
            ghost->mStateMasks.mMasks[i] &= ~carried.mMasks[i];
        mGhosts.setPending(*ghost, ghost->mStateMasks.any());
        ++mEntryCount;
        mGhosts.setBoost(*ghost, 0.0f);
        ++ghost->mTimesSent;
    }
}

// carried comes in as a copy of the pending masks and after a split holds what splitMasks chose. A
// negative result is given up at once; an update that is merely too long is split and tried once
// more.
bool GhostManager::writeGhost(BitStream& stream, GhostObject& ghost, NetworkableStateMask& carried) {
    NetworkableStateMask* masks = mGhosts.state(ghost) == GAUpdate ? &carried : nullptr;
    stream.beginWrite();
    const int bits = writeData(stream, mGhosts.state(ghost), ghost.mNetworkId, mGhosts.descriptor(ghost), masks);
    if (bits >= 0 && static_cast<unsigned int>(bits) <= kMaxDataBits) {
        stream.endWrite();
        return true;
    }
    stream.cancelWrite();
    if (bits < 0 || !masks)
        return false;
    // Too long for the length field: the groups that fit go now, the rest stay pending.
    splitMasks(ghost, carried);
    stream.beginWrite();
    const int split = writeData(stream, mGhosts.state(ghost), ghost.mNetworkId, mGhosts.descriptor(ghost), masks);
    if (split >= 0 && static_cast<unsigned int>(split) <= kMaxDataBits) {
        stream.endWrite();
        return true;
    }
    stream.cancelWrite();
    return false;
}

// Returns the data bits after the length field, 0 for a removal, -1 on failure. The caller must
// have begun a write and must cancel it on -1 or on too long a result, since part of the entry may
// already be in the stream.
int GhostManager::writeData(BitStream& stream, GhostAction action, unsigned short networkId,
    NetworkableDescriptor* descriptor, NetworkableStateMask* masks) {
    stream.writeUnsigned(static_cast<unsigned int>(action), kActionBits);
    stream.writeUnsigned(networkId, kIdBits);
    int bits = 0;
    if (action == GAUpdate) {
        stream.writeBool(false);
        BSPosition length;
        stream.getPosition(length);
        stream.skipBits(kLengthBits);
        if (stream.getError() || !io::networkManager ||
            !io::networkManager->getNetUpdate(stream, descriptor, masks, 2, true))
            return -1;
        // The field itself is not counted: 311 bits from its start less 11 gives 300. An overlong
        // 2100 would be masked to 52 in the field, but the caller gets 2100 and cancels.
        bits = static_cast<int>(bitsFrom(stream, length)) - kLengthBits;
        stream.setWritePosition(length);
        stream.writeUnsigned(static_cast<unsigned int>(bits) & ((1u << kLengthBits) - 1u), kLengthBits);
        stream.resetWritePosition();
    }
    if (stream.getError())
        return -1;
    return bits;
}

// Adds groups in index order while the whole fits. If groups 0 and 1 need 1500 bits together and
// group 2 brings them to 2300, the first two go now and group 2 stays pending with those after it.
void GhostManager::splitMasks(GhostObject& ghost, NetworkableStateMask& carried) {
    NetworkableStateMask chosen;
    chosen.clear();
    const std::size_t groups = mGhosts.descriptor(ghost) ? mGhosts.descriptor(ghost)->mGroups.size() : 0;
    for (std::size_t i = 0; i < groups && i < NetworkableStateMask::kWords; ++i) {
        if (!ghost.mStateMasks.mMasks[i])
            continue;
        NetworkableStateMask trial = chosen;
        trial.mMasks[i] = ghost.mStateMasks.mMasks[i];
        if (measureData(mGhosts.descriptor(ghost), trial) >= 0) {
            chosen = trial;
            continue;
        }
        NetworkableStateMask alone;
        alone.clear();
        alone.mMasks[i] = ghost.mStateMasks.mMasks[i];
        if (measureData(mGhosts.descriptor(ghost), alone) < 0) {
            debugError() << "Ghost " << ghost.mNetworkId << ": group " << i
                         << " alone needs 2048 bits or more; its changes are dropped";
            // Left pending, the group would fail again each time this ghost is split.
            ghost.mStateMasks.mMasks[i] = 0;
            continue;
        }
        break;
    }
    // Words past the descriptor's groups write nothing; they go with this entry so that none stays pending.
    for (std::size_t i = groups; i < NetworkableStateMask::kWords; ++i)
        chosen.mMasks[i] = ghost.mStateMasks.mMasks[i];
    carried = chosen;
}

// Uses the same arguments and reference vector as the real write, so that the sizes can agree.
// networkManager needs no check here: a split follows only a writeData that has used it.
int GhostManager::measureData(NetworkableDescriptor* descriptor, NetworkableStateMask& masks) {
    // Room for one bit more than the length field takes: what overruns it is too long.
    BitStream scratch((kMaxDataBits + 1) / 8 + 1);
    scratch.setByteSizeLimit((kMaxDataBits + 1) / 8);
    if (const Vec3* reference = mControl.reference())
        scratch.setCompressionVector(*reference);
    if (!io::networkManager->getNetUpdate(scratch, descriptor, &masks, 2, true) || scratch.getError())
        return -1;
    const unsigned int bits = scratch.getBitPosition();
    return bits <= kMaxDataBits ? static_cast<int>(bits) : -1;
}

// Entries lie in the list's vector, not in a pool, so their count is raised by hand.
void GhostManager::saveEntry(GhostAction action, unsigned short ghostId, unsigned short networkId,
    const NetworkableStateMask* masks, int groupCount) {
    GhostSaveBufferEntry& entry = mCurrentSaveList->mEntries.emplace_back();
    ++GhostSaveBufferEntry::sAlive;
    entry.mAction = action;
    entry.mGhostId = ghostId;
    entry.mNetworkId = networkId;
    if (masks)
        entry.mStateMasks = *masks;
    else
        entry.mStateMasks.clear();
    entry.mGroupCount = groupCount;
}

}  // namespace quor::gw
