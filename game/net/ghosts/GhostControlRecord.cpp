/*
 * Carries a player's control object from server to client as action number, flag, position, id and
 * state. On the server update picks the object and action, transmit writes the record, and
 * delivered notes which full baseline the client holds, so that later records can be deltas
 * against it. On the client read takes the fields in the order writeState put them, so the two
 * must change together. Both sides keep eight baseline slots, and a slot number must mean the same
 * state on each.
 */
#include "game/net/ghosts/GhostControlRecord.h"

#include "core/Debug.h"
#include "game/api/IGameClient.h"
#include "game/api/SimulationRate.h"
#include "game/rules/ActionBuffer.h"
#include "game/net/ghosts/GhostRecords.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "io/net/BitStream.h"
#include "world/api/IPlayerObject.h"
#include "world/object/ObjectTree.h"
#include "world/template/FreeCamera.h"

#include <new>

namespace quor::gw {

using namespace quor::tal2;
using io::BitStream;
using io::BSPosition;

namespace {

constexpr int kSizeBits = 12;
constexpr int kIndexBits = 3;

// 0 stands for no object or one that is not networkable; update treats it as having no vehicle.
unsigned short networkIdOf(const world::IObject* object) {
    return object && object->mNetworkable ? object->mNetworkable->mNetworkId : 0;
}

}  // namespace

// A failed allocation leaves the pointer null: write then sends nothing and readState skips the
// record.
GhostControlRecord::GhostControlRecord()
    : mBaselines(new (std::nothrow) std::array<world::BaseLineData, kBaselineCount>()) {
    if (!mBaselines)
        debugError() << "Failed to allocate baseLine date";
}

void GhostControlRecord::update(GWPlayer* player) {
    mControlObjectKnown = true;
    const ActionBuffer* buffer = player ? player->getActionBuffer() : nullptr;
    const unsigned short id = player ? networkIdOf(player->getVehicle()) : 0;
    if (!buffer || id == 0) {
        // Without a vehicle there is nothing to correct; the next one starts with a full baseline.
        mPendingActionSequence = -1;
        mControlObjectId = 0;
        mAckedBaselineIndex = -1;
        return;
    }
    mPendingActionSequence = buffer->getNextIndex();
    // A baseline of the previous object is no base for this one, so full states go out until one
    // is acknowledged.
    if (id != mControlObjectId)
        mAckedBaselineIndex = -1;
    mControlObjectId = id;
    // The newest action has already been handled, so transmit finds nothing pending.
    if (mLastSentActionSequence != -1 && mLastSentActionSequence == mPendingActionSequence)
        mPendingActionSequence = -1;
}

// The list is filled only for a written record; a delta leaves its baseline index at -1.
bool GhostControlRecord::transmit(BitStream& stream, const GhostableIds& ghostable, SaveListEntry& list) {
    mSentBaselineIndex = -1;
    if (!mControlObjectKnown || mPendingActionSequence == -1)
        return false;
    stream.resetCompressionVector();
    const bool written = write(stream, ghostable);
    if (written) {
        list.mNetworkId = mControlObjectId;
        list.mActionSequence = mPendingActionSequence;
        list.mBaselineIndex = mSentBaselineIndex;
    }
    // Noted even when the write failed, so update does not offer the same action again.
    mLastSentActionSequence = mPendingActionSequence;
    mPendingActionSequence = -1;
    return written;
}

// The id check drops a late report about a previous object, whose slot must not become the base
// for the current one.
void GhostControlRecord::delivered(const SaveListEntry& list) {
    if (list.mBaselineIndex != -1 && list.mNetworkId == mControlObjectId)
        mAckedBaselineIndex = list.mBaselineIndex;
}

// The record is written whole or not at all: a failure in writeState rolls back the stream, the
// block's reference and the flag that writeState clears.
bool GhostControlRecord::write(BitStream& stream, const GhostableIds& ghostable) {
    io::INetworkManager* network = io::networkManager;
    if (mPendingActionSequence == -1 || !ghostable.test(mControlObjectId) || !network || !mBaselines)
        return false;
    stream.beginWrite();
    const bool flag = mSpecialEventFlag;
    if (writeState(stream, *network) && !stream.getError()) {
        stream.endWrite();
        return true;
    }
    stream.cancelWrite();
    stream.resetCompressionVector();
    mBlockHasReference = false;
    // The bit goes out with the next record that is written.
    mSpecialEventFlag = flag;
    return false;
}

bool GhostControlRecord::writeState(BitStream& stream, io::INetworkManager& network) {
    BSPosition size;
    // The length is known only at the end, so its 12 bits are left open here and filled in below.
    stream.getPosition(size);
    stream.skipBits(kSizeBits);
    stream.writeSigned(mPendingActionSequence, 32);
    stream.writeBool(mSpecialEventFlag);
    mSpecialEventFlag = false;
    io::NetworkableDescriptor* descriptor = network.getDescriptor(mControlObjectId);
    world::IObject* object = network.getObject(mControlObjectId);
    if (!descriptor || !object) {
        debugError() << "Control object not found";
        return false;
    }
    stream.resetCompressionVector();
    const Pos3 position = world::getRootParent(object)->getAbsolutePosition();
    stream.writeCompressedVector(position, 1.0f);
    // Set before the state is written, as its vectors travel relative to this position; the client
    // does the same after reading it.
    stream.setCompressionVector(position);
    mBlockHasReference = true;
    mBlockReference = position;
    stream.writeUnsigned(mControlObjectId, 16);
    std::array<world::BaseLineData, kBaselineCount>& baselines = *mBaselines;
    // With 5 deltas per baseline, an acknowledged baseline serves five records and the next is
    // full again. Until that one is acknowledged, deltas still use the older slot.
    if (mAckedBaselineIndex == -1 || mDeltasLeft <= 0) {
        stream.writeBool(false);
        // If the last slot was 2 and slot 3 is the acknowledged one, 4 is taken; after 7 comes 0.
        int slot = (mLastBaselineIndex + 1) % kBaselineCount;
        // The acknowledged baseline stays as the client holds it while this one may still be lost.
        if (slot == mAckedBaselineIndex)
            slot = (slot + 1) % kBaselineCount;
        if (!network.getBaseLine(baselines[slot], descriptor)) {
            debugError() << "Failed to get baseLine";
            return false;
        }
        stream.writeUnsigned(static_cast<unsigned int>(slot), kIndexBits);
        if (!network.getNetUpdate(stream, descriptor, nullptr, 3, false))
            return false;
        mLastBaselineIndex = slot;
        mSentBaselineIndex = slot;
        mDeltasLeft = static_cast<int>(sNumDeltasPerBaseLine);
    } else {
        stream.writeBool(true);
        stream.writeUnsigned(static_cast<unsigned int>(mAckedBaselineIndex), kIndexBits);
        if (!network.getNetUpdateDelta(stream, descriptor, baselines[mAckedBaselineIndex], nullptr, 3, false))
            return false;
        --mDeltasLeft;
    }
    // Counts what follows the size field: a field at bit 100 and a stream now at 412 give 300.
    const unsigned int bits = stream.getBitPosition() - size.bitPosition - kSizeBits;
    if (bits > kMaxRecordBits) {
        // The size field could not tell the client where the record ends.
        debugError() << "control object size is to big!!! " << bits;
        return false;
    }
    stream.setWritePosition(size);
    stream.writeUnsigned(bits, kSizeBits);
    stream.resetWritePosition();
    return true;
}

// Whatever readState consumed, the stream ends up at start + size unless it has an error. With
// size 300, having read 280 skips 20, and having read 310 goes back 10.
bool GhostControlRecord::read(BitStream& stream, GWPlayer* player, unsigned int tick, double time) {
    const unsigned int size = stream.readUnsigned(kSizeBits);
    if (stream.getError())
        return false;
    const unsigned int start = stream.getBitPosition();
    const bool read = readState(stream, size, start, player, tick, time);
    if (stream.getError())
        return false;
    const unsigned int bits = stream.getBitPosition() - start;
    if (bits == size)
        return read;
    if (read)
        debugError() << "Size differs bits read " << bits << " indicated size " << size;
    // The entries follow where the server's record ended (a skip past the block fails the block).
    if (bits < size)
        return stream.skipBits(size - bits) && read;
    stream.setPosition(BSPosition{start + size, io::BS_READ});
    return read;
}

bool GhostControlRecord::readState(BitStream& stream, unsigned int size, unsigned int start, GWPlayer* player,
    unsigned int tick, double time) {
    const int sequence = stream.readSigned(32);
    mSpecialEventFlag = stream.readBool();
    stream.resetCompressionVector();
    const Vec3 position = stream.readCompressedVector(1.0f);
    stream.setCompressionVector(position);
    const auto id = static_cast<unsigned short>(stream.readUnsigned(16));
    if (stream.getError())
        return false;
    // The reset is left out only for a dead player whose default camera is the control object,
    // while the free camera is off.
    bool reset = true;
    if (!world::FreeCamera::getEnableFreeCamera() && player && !player->getIsAlive() &&
        networkIdOf(player->getDefaultCamera()) == id)
        reset = false;
    io::INetworkManager* network = io::networkManager;
    // An unknown object does not fail the block: the rest of the record is skipped and the entries
    // after it can still be read.
    if (!network || !network->getObject(id) || !mBaselines) {
        debugError() << "Control object not found!!! id " << id;
        const unsigned int done = stream.getBitPosition() - start;
        return done >= size || stream.skipBits(size - done);
    }
    const bool delta = stream.readBool();
    const unsigned int slot = stream.readUnsigned(kIndexBits);
    if (stream.getError())
        return false;
    // Three bits give 0 to 7, so the slot always lies within the eight baselines.
    world::BaseLineData& baseline = (*mBaselines)[slot];
    const auto milliseconds = static_cast<float>(1000.0 * time);
    if (delta) {
        network->setNetUpdateDelta(stream, id, baseline, milliseconds, reset, true);
    } else {
        // The full state is applied first and then captured into the slot the server named, giving
        // later deltas the same base on both sides.
        network->setNetUpdate(stream, id, milliseconds, reset, true);
        if (!network->getBaseLine(baseline, id)) {
            debugError() << "Failed to get baseLine";
            return false;
        }
    }
    if (stream.getError())
        return false;
    // Without a game client the state still counts as read; otherwise the correction decides the
    // result. The last argument is the length of a tick in seconds.
    IGameClient* client = getGameClient();
    return !client || client->handleCorrection(&stream, id, sequence, tick, 1.0f / g_simulationFps);
}

}  // namespace quor::gw
