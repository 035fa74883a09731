#pragma once
// A vertex buffer: its vertices in system memory, laid out by its FVF code. A buffer with a range also has an
// OpenGL buffer object filled from that memory, flushed on unlock, and its own vertex array object, so the
// arrays set for it stay true from draw to draw.
#include "platform/mac/dx8/d3d8/BufferResource.h"
#include "platform/mac/dx8/d3d8/FvfLayout.h"
#include "platform/mac/dx8/d3d8/VertexArrays.h"

#include <GL/gl.h>

class IDirect3DVertexBuffer8_Mac final : public BufferResource<IDirect3DVertexBuffer8> {
public:
    // Range states.
    static constexpr int kNoRange = 0;
    static constexpr int kRangeMade = 1;
    static constexpr int kFlushed = 2;
    static constexpr int kStreamSet = 3;
    // Usage bit that keeps a buffer in system memory.
    static constexpr DWORD kUsageNoRange = 0x20000000;

    ~IDirect3DVertexBuffer8_Mac() override;
    HRESULT Create(IDirect3DDevice8_Mac* device, UINT length, DWORD usage, DWORD fvf, D3DPOOL pool);
    // A changed code forgets the base vertex index the arrays were set for.
    void SetFVF(DWORD fvf);

    HRESULT Lock(UINT offset, UINT size, BYTE** data, DWORD flags) override;
    HRESULT Unlock() override;
    HRESULT GetDesc(D3DVERTEXBUFFER_DESC* desc) override;
    D3DRESOURCETYPE GetType() override { return D3DRTYPE_VERTEXBUFFER; }

    DWORD fvf() const { return mFVF; }
    const dx8::FvfLayout& layout() const { return mLayout; }
    int rangeState() const { return mRangeState; }
    bool hasRange() const { return mRangeState != kNoRange; }
    void setAsStream() {
        if (hasRange())
            mRangeState = kStreamSet;
    }
    GLuint vertexArray() const { return mVertexArray; }
    GLuint bufferObject() const { return mBufferObject; }

    // What this buffer's vertex array object was last given.
    dx8::ArrayCache arrays;

private:
    bool wantsRange() const;
    void makeRange();
    void flush();

    DWORD mFVF = 0;
    bool mFvfSet = false;
    dx8::FvfLayout mLayout;
    int mRangeState = kNoRange;
    GLuint mVertexArray = 0;
    GLuint mBufferObject = 0;
    dx8::LockRange mLock;
};
