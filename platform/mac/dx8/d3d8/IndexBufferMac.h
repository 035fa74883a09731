#pragma once
// An index buffer: 16-bit indexes in system memory; its format is kept, not consulted.
#include "platform/mac/dx8/d3d8/BufferResource.h"

#include <cstdint>
#include <map>
#include <utility>

class IDirect3DIndexBuffer8_Mac final : public BufferResource<IDirect3DIndexBuffer8> {
public:
    ~IDirect3DIndexBuffer8_Mac() override;
    HRESULT Create(IDirect3DDevice8_Mac* device, UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool);

    HRESULT Lock(UINT offset, UINT size, BYTE** data, DWORD flags) override;
    HRESULT Unlock() override { return D3D_OK; }
    HRESULT GetDesc(D3DINDEXBUFFER_DESC* desc) override;
    D3DRESOURCETYPE GetType() override { return D3DRTYPE_INDEXBUFFER; }

    UINT indexCount() const { return mLength / 2; }
    // The largest of count indexes from start (within the buffer), kept until the next lock: blocks sharing
    // the buffer each ask for their own range.
    std::uint16_t maxIndex(UINT start, UINT count);

private:
    D3DFORMAT mFormat = D3DFMT_INDEX16;
    std::map<std::pair<UINT, UINT>, std::uint16_t> mMaxima;
};
