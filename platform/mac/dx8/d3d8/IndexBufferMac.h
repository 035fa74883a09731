#pragma once
// An index buffer: 16-bit indexes in system memory; its format is kept, not consulted. An OpenGL element buffer
// mirrors that memory, filled on unlock, so indexed array draws do not hand the driver indices to copy and scan.
#include "platform/mac/dx8/d3d8/BufferResource.h"

#include <GL/gl.h>

#include <cstdint>
#include <vector>

class IDirect3DIndexBuffer8_Mac final : public BufferResource<IDirect3DIndexBuffer8> {
public:
    ~IDirect3DIndexBuffer8_Mac() override;
    HRESULT Create(IDirect3DDevice8_Mac* device, UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool);

    HRESULT Lock(UINT offset, UINT size, BYTE** data, DWORD flags) override;
    HRESULT Unlock() override;
    HRESULT GetDesc(D3DINDEXBUFFER_DESC* desc) override;
    D3DRESOURCETYPE GetType() override { return D3DRTYPE_INDEXBUFFER; }

    UINT indexCount() const { return mLength / 2; }
    // The largest of count indexes from start (within the buffer). Blocks sharing the buffer each ask for their
    // own range at each draw: the buffer keeps the largest index of each run of kRun indexes, made again for the
    // runs a lock touched at the first question after it, so an answer reads the range's ends and one value a run.
    std::uint16_t maxIndex(UINT start, UINT count);
    static constexpr UINT kRun = 64;
    GLuint elementBuffer() const { return mElementBuffer; }

private:
    D3DFORMAT mFormat = D3DFMT_INDEX16;
    // The runs [mStaleBegin, mStaleEnd) are to be made again.
    void markStale(UINT byteOffset, UINT byteEnd);
    std::uint16_t largestIn(UINT start, UINT count);
    std::vector<std::uint16_t> mRunMaxima;
    UINT mStaleBegin = 0;
    UINT mStaleEnd = 0;
    // The last answer, which a draw asks for twice, until a lock.
    struct LastAnswer {
        UINT start = 0, count = 0;
        std::uint16_t largest = 0;
        bool valid = false;
    } mLast;
    GLuint mElementBuffer = 0;
    dx8::LockRange mLock;
};
