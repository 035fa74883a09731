#pragma once
// An index buffer: 16-bit indexes in system memory; its format is kept, not consulted.
#include "platform/mac/dx8/BufferResource.h"

class IDirect3DIndexBuffer8_Mac final : public BufferResource<IDirect3DIndexBuffer8> {
public:
    ~IDirect3DIndexBuffer8_Mac() override;
    HRESULT Create(IDirect3DDevice8_Mac* device, UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool);

    HRESULT Lock(UINT offset, UINT size, BYTE** data, DWORD flags) override;
    HRESULT Unlock() override { return D3D_OK; }
    HRESULT GetDesc(D3DINDEXBUFFER_DESC* desc) override;
    D3DRESOURCETYPE GetType() override { return D3DRTYPE_INDEXBUFFER; }

    // Changes with every lock: what the draws learnt of the indexes is stale.
    unsigned lockCount() const { return mLocks; }

private:
    D3DFORMAT mFormat = D3DFMT_INDEX16;
    unsigned mLocks = 0;
};
