/*
 * Gives one block access to its part of a vertex buffer that the mapper owns. The first native
 * lock has the mapper create the buffer, which comes back through setDX8VertexBuffer; later locks
 * use the stored pointer. Placed blocks lock the fixed range that starts at their start index,
 * while dynamic blocks get a new range from the mapper at each lock. Both caching methods move the
 * block's bytes through the same native lock.
 */
#include "rend/dx8/PCDX8VertexBlock.h"

#include "io/api/IStream.h"
#include "platform/mac/D3D8.h"

namespace quor::tal2::rend {

PCDX8VertexBlock::PCDX8VertexBlock(DX8BlockManager* manager, unsigned int blockFormat, unsigned int vertexFormat,
    unsigned int vertexCount)
    : RefCountedOn(manager, blockFormat, vertexFormat, vertexCount) {
    count(1);
}

PCDX8VertexBlock::~PCDX8VertexBlock() { count(-1); }

// A block adds to the count of each kind its format names. The constructor and destructor pass 1
// and -1, which cancel out as long as the block format stays the same in between.
void PCDX8VertexBlock::count(int count) {
    if (!mManager)
        return;
    BlockStatistics& statistics = mManager->statistics();
    const unsigned int format = getBlockFormat();
    if (format & BF_STATIC)
        statistics.addNumStaticVertexBlocks(count);
    if (format & BF_SEMISTATIC)
        statistics.addNumSemiStaticVertexBlocks(count);
    if (format & BF_DYNAMIC)
        statistics.addNumDynamicVertexBlocks(count);
}

void PCDX8VertexBlock::setMapper(IDX8VertexBlockMapperImpl* mapper) {
    DX8VertexBlockBase::setMapper(mapper);
    // Kept so that a dynamic lock need not query for it; a null mapper clears it, and nativeLock
    // then refuses dynamic blocks.
    mDynamicLock =
        mapper ? static_cast<IDX8VertexBlockMapperImpl2*>(mapper->queryInterface(IID_IDX8VertexBlockMapperImpl2))
               : nullptr;
}

bool PCDX8VertexBlock::lockRefused() { return !mMapper || mMapper->getCluster()->isClusterInProcess(); }

// The mapper's createVertexBuffer hands the buffer to its blocks, which sets mBuffer during the
// call; hence the second test.
bool PCDX8VertexBlock::ensureBuffer() { return mBuffer || (mMapper && mMapper->createVertexBuffer() && mBuffer); }

bool PCDX8VertexBlock::nativeLock(void** data, unsigned int offset, unsigned int size) {
    if (!data || !ensureBuffer())
        return false;
    if (placed()) {
        if (!clampBlockRange(getSizeBytesNative(), offset, size))
            return false;
        BYTE* bytes = nullptr;
        // The offset counts from the block's start, the lock from the buffer's: start index 100,
        // stride 32 and offset 64 lock at byte 3264.
        if (mBuffer->Lock(offset + getStartIndex() * getVertexStride(), size, &bytes, 0) < 0)
            return false;
        *data = bytes;
        return true;
    }
    if (dynamic()) {
        // Size 0 means the whole block. The offset plays no part, as the range is new.
        size = size ? size : getSizeBytesNative();
        unsigned int start = 0, end = 0;
        if (size == 0 || !mDynamicLock || !mDynamicLock->dynamicLock(data, size, start, end))
            return false;
        takeDynamicRange(start, end, size);
        return true;
    }
    // Other blocks succeed with data left untouched, which is why the caching methods test the
    // pointer separately.
    return true;
}

bool PCDX8VertexBlock::nativeUnlock() { return !mBuffer || mBuffer->Unlock() >= 0; }

// The block is marked as filled after all steps succeeded; a static one is already read-only if
// the device unlock fails.
bool PCDX8VertexBlock::unlock(bool releaseEngineFormatData) {
    if (!unlockStaging(releaseEngineFormatData))
        return false;
    if (getBlockFormat() & BF_STATIC)
        makeReadOnly();
    if (!nativeUnlock())
        return false;
    markFilled();
    return true;
}

bool PCDX8VertexBlock::doCachingOld(io::IStream* stream, bool load) {
    void* data = nullptr;
    if (!nativeLock(&data, 0, 0)) {
        blockError() << "doCachingOld1";
        return false;
    }
    if (!data) {
        blockError() << "doCachingOld2";
        return false;
    }
    const unsigned int bytes = getSizeBytesNative();
    // A short transfer or a null stream gives false, but the block is unlocked either way.
    const bool moved = stream && (load ? stream->read(data, bytes) : stream->write(data, bytes)) == bytes;
    nativeUnlock();
    return moved;
}

bool PCDX8VertexBlock::doCaching(io::IAsyncMultiStream* stream, int& offset, bool load) {
    void* data = nullptr;
    if (!nativeLock(&data, 0, 0)) {
        blockError() << "doCaching1";
        return false;
    }
    if (!data) {
        blockError() << "doCaching2";
        return false;
    }
    // The block stays locked until the cluster's load ends.
    return queueCachedBytes(stream, data, offset, getSizeBytesNative(), load);
}

bool PCDX8VertexBlock::validate(bool, io::IStream*) {
    blockError() << "Should not be used anymore due to managed blocks";
    return true;
}

}  // namespace quor::tal2::rend
