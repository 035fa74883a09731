/*
 * Locks, updates and caches index data in plain memory that the mapper supplies on the first lock.
 * The device buffer accessors only log a message.
 */
#include "rend/dx8/DX8SysmemIndexBlock.h"

#include "io/api/IStream.h"
#include "rend/dx8/DX8BlockManager.h"

namespace quor::tal2::rend {

// The mapper is tested first because setMapper(nullptr) also clears mManager.
bool DX8SysmemIndexBlock::lockRefused() { return !mMapper || mManager->isClusterInProcess(); }

bool DX8SysmemIndexBlock::nativeLock(void** data, unsigned int offset, unsigned int size) {
    if (!data)
        return false;
    const bool sysmem = (getBlockFormat() & BF_SYSTEM_MEMORY_ONLY) != 0;
    // The mapper is expected to hand over the memory during this call, so mMemory is tested again
    // below.
    if (!mMemory && sysmem && mMapper)
        mMapper->createIndexBuffer();
    if (!sysmem)
        return true;
    if (!mMemory) {
        blockError() << "m_pDX8SysmemIndexBuffer is NULL";
        return false;
    }
    // The range is checked within the block, then moved to the block's place: with 2-byte indices,
    // start index 100 and offset 20, the data begins at byte 220.
    if (!placedRange(offset, size))
        return false;
    *data = mMemory + offset + byteStart();
    return true;
}

bool DX8SysmemIndexBlock::update(const void* source, unsigned int offset, unsigned int size) {
    blockError() << "Update called Why??";
    return RefCountedOn::update(source, offset, size);
}

IDirect3DIndexBuffer8* DX8SysmemIndexBlock::getDX8IndexBuffer() {
    blockError() << "cannot get indexbuffer on sysmem";
    return nullptr;
}

void DX8SysmemIndexBlock::setDX8IndexBuffer(IDirect3DIndexBuffer8*) {
    blockError() << "cannot set indexbuffer on sysmem";
}

bool DX8SysmemIndexBlock::doCachingOld(io::IStream* stream, bool load) {
    blockError() << "No caching on these Babies";
    void* data = nullptr;
    // nativeLock skips the writable and open-cluster rules of lock(). Size 0 takes the whole
    // block.
    if (!stream || !nativeLock(&data, 0, 0) || !data)
        return false;
    const unsigned int bytes = getSizeBytes();
    return (load ? stream->read(data, bytes) : stream->write(data, bytes)) == bytes;
}

bool DX8SysmemIndexBlock::doCaching(io::IAsyncMultiStream* stream, int& offset, bool load) {
    blockError() << "No caching on these Babies";
    void* data = nullptr;
    if (!nativeLock(&data, 0, 0) || !data)
        return false;
    return queueCachedBytes(stream, data, offset, getSizeBytes(), load);
}

}  // namespace quor::tal2::rend
