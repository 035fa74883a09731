/*
 * Locks an index block's bytes in the device buffer its mapper shares out, and moves cached data
 * through the same lock. Placed blocks lock their fixed range, while dynamic ones take the next
 * range of the mapper's ring and move there. The buffer pointer is borrowed from the mapper, which
 * creates and releases the buffer.
 */
#include "rend/dx8/PCDX8IndexBlock.h"

#include "io/api/IStream.h"
#include "platform/mac/D3D8.h"

namespace quor::tal2::rend {

bool PCDX8IndexBlock::lockRefused() { return !mMapper || mMapper->getCluster()->isClusterInProcess(); }

bool PCDX8IndexBlock::nativeLock(void** data, unsigned int offset, unsigned int size) {
    if (!data)
        return false;
    // The mapper answers by calling setDX8IndexBuffer on its blocks, which is what fills mBuffer
    // here.
    if (!mBuffer && mMapper)
        mMapper->createIndexBuffer();
    // Succeeds without touching data, so the caching methods start from a null pointer and test it
    // too.
    if (!placed() && !dynamic())
        return true;
    if (!mBuffer)
        return false;
    // The offset plays no part for a dynamic block, and size 0 means the whole block.
    if (dynamic())
        return dynamicLock(data, size ? size : getSizeBytes());
    if (!placedRange(offset, size))
        return false;
    BYTE* bytes = nullptr;
    if (mBuffer->Lock(offset + byteStart(), size, &bytes, 0) < 0)
        return false;
    *data = bytes;
    return true;
}

bool PCDX8IndexBlock::dynamicLock(void** data, unsigned int size) {
    const unsigned int used = mMapper->getIndexBufferUsageBytes();
    const unsigned int capacity = mMapper->getIndexBufferAllocatedSizeBytes();
    const unsigned int stride = getIndexStride();
    if (size == 0 || size > capacity)
        return false;
    // With 1048000 of 1048576 bytes used, 576 are left, so a lock of 1000 wraps to 0. Discarding
    // then gives fresh memory while the device may still read the old; otherwise
    // D3DLOCK_NOOVERWRITE promises to leave earlier ranges alone.
    const bool wrap = size > capacity - used;
    const unsigned int start = wrap ? 0 : used;
    BYTE* bytes = nullptr;
    if (mBuffer->Lock(start, size, &bytes, wrap ? D3DLOCK_DISCARD : D3DLOCK_NOOVERWRITE) < 0)
        return false;
    // Changed only after the lock succeeded, so a failed one leaves block and ring position as
    // they were.
    resize(size);
    setStartIndex(start / stride);
    setEndIndex((start + size) / stride - 1);
    mMapper->setIndexBufferUsageBytes(start + size);
    *data = bytes;
    return true;
}

bool PCDX8IndexBlock::nativeUnlock() {
    if (mBuffer)
        mBuffer->Unlock();
    return true;
}

bool PCDX8IndexBlock::doCachingOld(io::IStream* stream, bool load) {
    void* data = nullptr;
    if (!stream || !nativeLock(&data, 0, 0) || !data)
        return false;
    const unsigned int bytes = getSizeBytes();
    // A short transfer counts as failure, but the block is unlocked either way.
    const bool moved = (load ? stream->read(data, bytes) : stream->write(data, bytes)) == bytes;
    nativeUnlock();
    return moved;
}

bool PCDX8IndexBlock::doCaching(io::IAsyncMultiStream* stream, int& offset, bool load) {
    void* data = nullptr;
    if (!nativeLock(&data, 0, 0) || !data)
        return false;
    // The block stays locked until the cluster's load ends.
    return queueCachedBytes(stream, data, offset, getSizeBytes(), load);
}

}  // namespace quor::tal2::rend
