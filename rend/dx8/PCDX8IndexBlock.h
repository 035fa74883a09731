#pragma once
// An index block in a device buffer that its mapper shares with the other blocks of its formats; dynamic
// blocks run a ring over their mapper's buffer.
#include "core/RefCounted.h"
#include "rend/dx8/DX8IndexBlockBase.h"

namespace quor::tal2::rend {

class PCDX8IndexBlock : public RefCountedOn<DX8IndexBlockBase<IDX8IndexBlockImpl>, IDX8IndexBlockImpl> {
public:
    using RefCountedOn::RefCountedOn;

    IDirect3DIndexBuffer8* getDX8IndexBuffer() override { return mBuffer; }
    void setDX8IndexBuffer(IDirect3DIndexBuffer8* buffer) override { mBuffer = buffer; }
    bool doCachingOld(io::IStream* stream, bool load) override;
    bool doCaching(io::IAsyncMultiStream* stream, int& offset, bool load) override;
    bool nativeLock(void** data, unsigned int offset, unsigned int size) override;
    bool nativeUnlock() override;

protected:
    ~PCDX8IndexBlock() override = default;
    bool lockRefused() override;

private:
    bool dynamicLock(void** data, unsigned int size);

    IDirect3DIndexBuffer8* mBuffer = nullptr;
};

}  // namespace quor::tal2::rend
