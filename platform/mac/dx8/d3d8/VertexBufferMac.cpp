/*
 * Keeps a vertex buffer in system memory and, where device, pool, usage and position format allow,
 * mirrors it in an OpenGL buffer object. Lock hands out a pointer into the memory, never into the
 * mirror, and Unlock copies the locked span over. mRangeState records whether the mirror exists,
 * which decides how VertexArrays sets up a draw.
 */
#include "platform/mac/dx8/d3d8/VertexBufferMac.h"

#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"

IDirect3DVertexBuffer8_Mac::~IDirect3DVertexBuffer8_Mac() {
    if (!mDevice)
        return;
    mDevice->forgetBuffer(this, mVertexArray);
    if (hasRange()) {
        mDevice->gl().DeleteVertexArrays(1, &mVertexArray);
        mDevice->gl().DeleteBuffers(1, &mBufferObject);
    }
}

HRESULT IDirect3DVertexBuffer8_Mac::Create(IDirect3DDevice8_Mac* device, UINT length, DWORD usage, DWORD fvf,
    D3DPOOL pool) {
    mDevice = device;
    mLength = length;
    mUsage = usage;
    mPool = pool;
    SetFVF(fvf);
    // Has to follow the assignments above: wantsRange reads the device, usage, pool and FVF code.
    const bool range = wantsRange();
    mMemory.allocate(length, range ? 4096 : 16);
    // Comes after the allocation because makeRange uploads from that memory.
    if (range)
        makeRange();
    return D3D_OK;
}

bool IDirect3DVertexBuffer8_Mac::wantsRange() const {
    const DWORD position = mFVF & D3DFVF_POSITION_MASK;
    // A code without a position qualifies as well; transformed positions (D3DFVF_XYZRHW) and those
    // with blend weights do not.
    return mDevice->features().vertexArrayRange && !(mUsage & kUsageNoRange) &&
           (position == D3DFVF_XYZ || position == 0) && mPool != D3DPOOL_SYSTEMMEM;
}

void IDirect3DVertexBuffer8_Mac::makeRange() {
    auto& gl = mDevice->gl();
    GLint bound = 0;
    gl.GetIntegerv(GL_VERTEX_ARRAY_BINDING, &bound);
    gl.GenVertexArrays(1, &mVertexArray);
    gl.GenBuffers(1, &mBufferObject);
    gl.BindBuffer(GL_ARRAY_BUFFER, mBufferObject);
    gl.BufferData(GL_ARRAY_BUFFER, mLength, data(), (mUsage & D3DUSAGE_DYNAMIC) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    // Client arrays read memory only while no buffer object is bound.
    gl.BindBuffer(GL_ARRAY_BUFFER, 0);
    // Leaves the binding as it was found, which the binding cached in VertexArrays depends on.
    gl.BindVertexArray(static_cast<GLuint>(bound));
    mRangeState = kRangeMade;
}

void IDirect3DVertexBuffer8_Mac::SetFVF(DWORD fvf) {
    // Without mFvfSet, a first code of 0 would equal the initial mFVF and no layout would be
    // built.
    if (mFvfSet && fvf == mFVF)
        return;
    mFvfSet = true;
    mFVF = fvf;
    arrays.baseVertex = -1;
    mLayout = dx8::makeFvfLayout(fvf);
}

HRESULT IDirect3DVertexBuffer8_Mac::Lock(UINT offset, UINT size, BYTE** data, DWORD flags) {
    if (!data || !dx8::lockFits(mLength, offset, size))
        return D3DERR_INVALIDCALL;
    mLock.open(offset, size, flags);
    *data = this->data() + offset;
    return D3D_OK;
}

HRESULT IDirect3DVertexBuffer8_Mac::Unlock() {
    if (mLock.nesting == 0)
        return D3DERR_INVALIDCALL;
    // close() stands first so that it runs on every valid unlock, including read-only ones, which
    // then skip the upload.
    if (mLock.close() && !(mLock.flags & (D3DLOCK_READONLY | D3DLOCK_NO_DIRTY_UPDATE)) && hasRange())
        flush();
    return D3D_OK;
}

void IDirect3DVertexBuffer8_Mac::flush() {
    const UINT end = mLock.endIn(mLength);
    auto& gl = mDevice->gl();
    gl.BindBuffer(GL_ARRAY_BUFFER, mBufferObject);
    // With a lock offset of 256 and an end of 512, only those 256 bytes are copied, to the same
    // offset.
    gl.BufferSubData(GL_ARRAY_BUFFER, mLock.offset, end - mLock.offset, data() + mLock.offset);
    gl.BindBuffer(GL_ARRAY_BUFFER, 0);
    mRangeState = kFlushed;
}

HRESULT IDirect3DVertexBuffer8_Mac::GetDesc(D3DVERTEXBUFFER_DESC* desc) {
    if (!desc)
        return D3DERR_INVALIDCALL;
    *desc = {D3DFMT_VERTEXDATA, D3DRTYPE_VERTEXBUFFER, mUsage, mPool, mLength, mFVF};
    return D3D_OK;
}
