/*
 * Declares the vertex block that fills in the base's native steps with plain pointer access.
 */
#pragma once
// A vertex block in its mapper's plain memory: the CPU writes it directly, nothing is locked on the device.
#include "core/RefCounted.h"
#include "rend/dx8/DX8VertexBlockBase.h"

namespace quor::tal2::rend {

class DX8SysmemVertexBlock
    : public RefCountedOn<DX8VertexBlockBase<IDX8SysmemVertexBlockImpl>, IDX8SysmemVertexBlockImpl> {
public:
    using RefCountedOn::RefCountedOn;

    // Finishes the base's staging work before the block counts as filled.
    bool unlock(bool releaseEngineFormatData) override;
    void setDX8VertexBuffer(IDirect3DVertexBuffer8* buffer) override;
    IDirect3DVertexBuffer8* getDX8VertexBuffer() override;
    bool doCachingOld(io::IStream* stream, bool load) override;
    bool doCaching(io::IAsyncMultiStream* stream, int& offset, bool load) override;
    bool nativeLock(void** data, unsigned int offset, unsigned int size) override;
    // Locking only computes an address, so unlocking has nothing to do.
    bool nativeUnlock() override { return true; }
    // Plain memory survives a lost device, so neither pass has work here and the stream is not
    // used.
    bool validate(bool, io::IStream*) override { return true; }
    void setDX8SysMemVertexBuffer(unsigned char* memory) override { mMemory = memory; }
    unsigned char* getDX8SysMemVertexBuffer() override { return mMemory; }

protected:
    ~DX8SysmemVertexBlock() override = default;
    bool lockRefused() override;
    bool ensureBuffer() override;

private:
    // Set by the mapper and never freed here; null means that no memory has been supplied yet.
    unsigned char* mMemory = nullptr;
};

}  // namespace quor::tal2::rend
