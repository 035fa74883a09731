/*
 * Manages the memory and bookkeeping that the networkable kinds build on. Two pools supply the
 * blocks, one for the networkables and one for their snapshot rings, and initMemory has to run
 * before either can be used. For each update the stream position is marked first and the bits are
 * counted at the end, so the start and finish calls belong in pairs. Both finish methods clear a
 * stream error before they report it.
 */
#include "world/replication/NetworkableBase.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "core/MemoryPool.h"
#include "io/net/BitStream.h"

namespace quor::tal2::world {

IMemoryPool* NetworkableBase::mMemoryPool = nullptr;
IMemoryPool* NetworkableBase::mUpdateMemoryPool = nullptr;

bool NetworkableBase::initMemory() {
    // Without the class registry nothing is created, and the answer depends on whether both pools
    // exist already.
    if (!classManager)
        return mMemoryPool && mUpdateMemoryPool;
    if (!mMemoryPool)
        mMemoryPool = createMemoryPool(static_cast<int>(g_memBlockSize),
            static_cast<int>(g_memBlockSize) * kNetworkablesPerChunk, false, 0);
    if (!mUpdateMemoryPool)
        mUpdateMemoryPool = createMemoryPool(static_cast<int>(kUpdateBlockSize),
            static_cast<int>(kUpdateBlockSize) * kRingsPerChunk, false, 0);
    return mMemoryPool && mUpdateMemoryPool;
}

void* NetworkableBase::operator new(std::size_t size) noexcept {
    // Must use the same size test as operator delete, or a block would go back to the wrong
    // allocator. Being noexcept, a null result makes the new expression yield null, which create
    // checks for.
    if (size >= g_memBlockSize)
        return ::operator new(size, std::nothrow);
    return allocPoolBlock(mMemoryPool, size);
}

void NetworkableBase::operator delete(void* p, std::size_t size) noexcept {
    if (size >= g_memBlockSize)
        ::operator delete(p);
    else
        freePoolBlock(mMemoryPool, p);
}

bool NetworkableBase::init(IObject* object) {
    mObject = object;
    mNetworkableObject = this;
    return true;
}

io::PredictionMode NetworkableBase::predictionMode() const { return mInfo ? mInfo->getPredictionMode() : io::PMNone; }

void* NetworkableBase::allocRing() { return allocPoolBlock(mUpdateMemoryPool, kUpdateBlockSize); }

void NetworkableBase::freeRing(void* ring) { freePoolBlock(mUpdateMemoryPool, ring); }

int NetworkableBase::stepReceivedRing(io::BitStream& stream, bool& reset, bool consultMode) {
    mBitMark = stream.getBitPosition();
    reset = reset || mFirstUpdate;
    mFirstUpdate = false;
    if (reset || (consultMode && predictionMode() == io::PMUsePhysics))
        mSnapshotCount = 0;
    // Taken before a restart can move mNewest. A reset at slot 5 goes to slot 0 and returns 5; a
    // reset at slot 0 returns -1, as that slot already holds the last values.
    const int previous = mNewest;
    if (mSnapshotCount == 0) {
        mNewest = mOldest = 0;
    } else {
        // With 16 held, oldest 3 and newest 2, the oldest becomes 4 and the count 15. The new
        // snapshot then takes slot 3 and the count is 16 again.
        if (mSnapshotCount == kSnapshotRingSize) {
            mOldest = (mOldest + 1) % kSnapshotRingSize;
            mSnapshotCount = kSnapshotRingSize - 1;
        }
        mNewest = (mNewest + 1) % kSnapshotRingSize;
    }
    ++mSnapshotCount;
    // Groups absent from the update keep their last received values, also across a restart.
    return previous != mNewest ? previous : -1;
}

bool NetworkableBase::finishReceive(io::BitStream& stream, unsigned int& bitsRead, const char* message, bool valid) {
    if (stream.getError() || !valid) {
        debugError() << message;
        stream.resetError();
        return false;
    }
    bitsRead += stream.getBitPosition() - mBitMark;
    return true;
}

void NetworkableBase::startWrite(io::BitStream& stream) { mBitMark = stream.getBitPosition(); }

bool NetworkableBase::finishWrite(io::BitStream& stream, unsigned int& bitsWritten) {
    if (stream.getError()) {
        stream.resetError();
        return false;
    }
    bitsWritten += stream.getBitPosition() - mBitMark;
    return true;
}

}  // namespace quor::tal2::world
