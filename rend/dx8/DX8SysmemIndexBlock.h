/*
 * Declares the index block whose data the CPU reaches through a pointer, with no device buffer
 * behind it.
 */
#pragma once
// An index block in its mapper's plain memory.
#include "core/RefCounted.h"
#include "rend/dx8/DX8IndexBlockBase.h"

namespace quor::tal2::rend {

// The base supplies lock, unlock and the writable rule; this class supplies the native steps they
// call.
class DX8SysmemIndexBlock : public RefCountedOn<DX8IndexBlockBase<IDX8SysmemIndexBlockImpl>, IDX8SysmemIndexBlockImpl> {
public:
    using RefCountedOn::RefCountedOn;

    bool update(const void* source, unsigned int offset, unsigned int size) override;
    IDirect3DIndexBuffer8* getDX8IndexBuffer() override;
    void setDX8IndexBuffer(IDirect3DIndexBuffer8* buffer) override;
    bool doCachingOld(io::IStream* stream, bool load) override;
    bool doCaching(io::IAsyncMultiStream* stream, int& offset, bool load) override;
    bool nativeLock(void** data, unsigned int offset, unsigned int size) override;
    // Nothing was locked on a device, so there is nothing to undo.
    bool nativeUnlock() override { return true; }
    unsigned char* getDX8SysmemIndexBuffer() override { return mMemory; }
    void setDX8SysmemIndexBuffer(unsigned char* memory) override { mMemory = memory; }

protected:
    ~DX8SysmemIndexBlock() override = default;
    bool lockRefused() override;

private:
    // Null until the mapper sets it. This class never frees it.
    unsigned char* mMemory = nullptr;
};

}  // namespace quor::tal2::rend
