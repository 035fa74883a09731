/*
 * Serves locks and cache transfers of vertex data straight from the mapper's memory, which
 * ensureBuffer requests when it is first needed.
 */
#include "rend/dx8/DX8SysmemVertexBlock.h"

#include "io/api/IStream.h"

namespace quor::tal2::rend {

// Refuses a lock without a mapper or while a cluster is open.
bool DX8SysmemVertexBlock::lockRefused() { return !mMapper || mManager->isClusterInProcess(); }

// Only a block with BF_SYSTEM_MEMORY_ONLY asks its mapper for memory. The result tells whether
// there is memory now.
bool DX8SysmemVertexBlock::ensureBuffer() {
    if (!mMemory && mMapper && (getBlockFormat() & BF_SYSTEM_MEMORY_ONLY))
        mMapper->createVertexBuffer();
    return mMemory != nullptr;
}

bool DX8SysmemVertexBlock::nativeLock(void** data, unsigned int offset, unsigned int size) {
    // The offset counts from the block's own start: start index 10, stride 32 and offset 64 give
    // byte 384 of the memory.
    if (!data || !ensureBuffer() || !clampBlockRange(getSizeBytesNative(), offset, size))
        return false;
    *data = mMemory + offset + getStartIndex() * getVertexStride();
    return true;
}

bool DX8SysmemVertexBlock::unlock(bool releaseEngineFormatData) {
    // A failed staging step leaves the block unmarked as filled.
    if (!unlockStaging(releaseEngineFormatData))
        return false;
    markFilled();
    return true;
}

void DX8SysmemVertexBlock::setDX8VertexBuffer(IDirect3DVertexBuffer8*) {
    blockError() << "cannot set vertexbuffer on sysmem";
}

IDirect3DVertexBuffer8* DX8SysmemVertexBlock::getDX8VertexBuffer() {
    blockError() << "cannot get vertexbuffer on sysmem";
    return nullptr;
}

bool DX8SysmemVertexBlock::doCachingOld(io::IStream* stream, bool load) {
    void* data = nullptr;
    if (!stream || !nativeLock(&data, 0, 0))
        return false;
    const unsigned int bytes = getSizeBytesNative();
    // A short read or write counts as failure.
    const bool moved = (load ? stream->read(data, bytes) : stream->write(data, bytes)) == bytes;
    nativeUnlock();
    return moved;
}

bool DX8SysmemVertexBlock::doCaching(io::IAsyncMultiStream* stream, int& offset, bool load) {
    void* data = nullptr;
    if (!stream || !nativeLock(&data, 0, 0) || !data)
        return false;
    return queueCachedBytes(stream, data, offset, getSizeBytesNative(), load);
}

}  // namespace quor::tal2::rend
