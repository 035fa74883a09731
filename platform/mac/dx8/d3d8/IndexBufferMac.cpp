#include "platform/mac/dx8/d3d8/IndexBufferMac.h"

#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"
#include "platform/mac/dx8/d3d8/ImmediateRules.h"

template <class Interface>
HRESULT BufferResource<Interface>::GetDevice(IDirect3DDevice8** device) {
    if (!device)
        return D3DERR_INVALIDCALL;
    *device = mDevice;
    return D3D_OK;
}

template class BufferResource<IDirect3DIndexBuffer8>;
template class BufferResource<IDirect3DVertexBuffer8>;

IDirect3DIndexBuffer8_Mac::~IDirect3DIndexBuffer8_Mac() {
    if (!mDevice)
        return;
    mDevice->forgetBuffer(this);
    if (mElementBuffer)
        mDevice->gl().DeleteBuffers(1, &mElementBuffer);
}

HRESULT IDirect3DIndexBuffer8_Mac::Create(IDirect3DDevice8_Mac* device, UINT length, DWORD usage, D3DFORMAT format,
    D3DPOOL pool) {
    mDevice = device;
    mLength = length;
    mUsage = usage;
    mFormat = format;
    mPool = pool;
    mMemory.allocate(length, 16);
    auto& gl = device->gl();
    gl.GenBuffers(1, &mElementBuffer);
    // The element binding belongs to the bound vertex array object; outside a draw none is bound.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mElementBuffer);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, length, data(),
        (usage & D3DUSAGE_DYNAMIC) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    return D3D_OK;
}

HRESULT IDirect3DIndexBuffer8_Mac::Lock(UINT offset, UINT size, BYTE** data, DWORD flags) {
    if (!data || !dx8::lockFits(mLength, offset, size))
        return D3DERR_INVALIDCALL;
    mMaxima.clear();
    mLock.open(offset, size, flags);
    *data = this->data() + offset;
    return D3D_OK;
}

HRESULT IDirect3DIndexBuffer8_Mac::Unlock() {
    if (!mLock.close() || (mLock.flags & D3DLOCK_READONLY) || !mElementBuffer)
        return D3D_OK;
    const UINT end = mLock.endIn(mLength);
    if (end <= mLock.offset)
        return D3D_OK;
    auto& gl = mDevice->gl();
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mElementBuffer);
    gl.BufferSubData(GL_ELEMENT_ARRAY_BUFFER, mLock.offset, end - mLock.offset, data() + mLock.offset);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    return D3D_OK;
}

HRESULT IDirect3DIndexBuffer8_Mac::GetDesc(D3DINDEXBUFFER_DESC* desc) {
    if (!desc)
        return D3DERR_INVALIDCALL;
    *desc = {mFormat, D3DRTYPE_INDEXBUFFER, mUsage, mPool, mLength};
    return D3D_OK;
}

std::uint16_t IDirect3DIndexBuffer8_Mac::maxIndex(UINT start, UINT count) {
    const auto [at, made] = mMaxima.try_emplace({start, count}, 0);
    if (made)
        at->second = dx8::largestIndex(reinterpret_cast<const std::uint16_t*>(data()) + start, count);
    return at->second;
}
