#pragma once
// An index buffer: 16-bit indexes in system memory; its format is kept, not consulted. An OpenGL element buffer
// mirrors that memory, filled on unlock, so indexed array draws do not hand the driver indices to copy and scan.
#include "platform/mac/dx8/d3d8/BufferResource.h"

#include <GL/gl.h>

#include <cstdint>
#include <map>
#include <utility>

class IDirect3DIndexBuffer8_Mac final : public BufferResource<IDirect3DIndexBuffer8> {
public:
    ~IDirect3DIndexBuffer8_Mac() override;
    HRESULT Create(IDirect3DDevice8_Mac* device, UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool);

    HRESULT Lock(UINT offset, UINT size, BYTE** data, DWORD flags) override;
    HRESULT Unlock() override;
    HRESULT GetDesc(D3DINDEXBUFFER_DESC* desc) override;
    D3DRESOURCETYPE GetType() override { return D3DRTYPE_INDEXBUFFER; }

    UINT indexCount() const { return mLength / 2; }
    // The largest of count indexes from start (within the buffer), kept until the next lock: blocks sharing
    // the buffer each ask for their own range.
    std::uint16_t maxIndex(UINT start, UINT count);
    GLuint elementBuffer() const { return mElementBuffer; }

private:
    D3DFORMAT mFormat = D3DFMT_INDEX16;
    std::map<std::pair<UINT, UINT>, std::uint16_t> mMaxima;
    GLuint mElementBuffer = 0;
    dx8::LockRange mLock;
};
