// The device's vertex and index buffers: making them, and the stream and index slots that hold them.
#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"
#include "platform/mac/dx8/d3d8/IndexBufferMac.h"
#include "platform/mac/dx8/d3d8/VertexBufferMac.h"

namespace {

// Passes on the one reference the caller took with AddRef: to the game on success, or released
// here on failure, in which case *out is not written.
template <class Buffer, class Interface>
HRESULT handOutBuffer(Buffer* buffer, HRESULT made, Interface** out) {
    if (made != D3D_OK) {
        buffer->Release();
        return made;
    }
    *out = buffer;
    return D3D_OK;
}

}  // namespace

HRESULT IDirect3DDevice8_Mac::CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
    IDirect3DVertexBuffer8** out) {
    if (!out)
        return D3DERR_INVALIDCALL;
    auto* buffer = new IDirect3DVertexBuffer8_Mac();
    // Taken before Create runs, so handOutBuffer has a reference to release if it fails.
    buffer->AddRef();
    return handOutBuffer(buffer, buffer->Create(this, length, usage, fvf, pool), out);
}

HRESULT IDirect3DDevice8_Mac::CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
    IDirect3DIndexBuffer8** out) {
    if (!out)
        return D3DERR_INVALIDCALL;
    auto* buffer = new IDirect3DIndexBuffer8_Mac();
    buffer->AddRef();
    return handOutBuffer(buffer, buffer->Create(this, length, usage, format, pool), out);
}

HRESULT IDirect3DDevice8_Mac::SetStreamSource(UINT index, IDirect3DVertexBuffer8* buffer, UINT stride) {
    if (index >= mStreams.streams.size())
        return D3DERR_INVALIDCALL;
    auto& stream = mStreams.streams[index];
    // The slot is emptied before the new buffer is looked at, so a null buffer clears it, and one
    // of another class is refused and leaves it empty too.
    stream = {};
    if (!buffer)
        return D3D_OK;
    auto* own = dynamic_cast<IDirect3DVertexBuffer8_Mac*>(buffer);
    if (!own)
        return D3DERR_INVALIDCALL;
    stream = {own, stride};
    own->setAsStream();
    return D3D_OK;
}

HRESULT IDirect3DDevice8_Mac::GetStreamSource(UINT index, IDirect3DVertexBuffer8** buffer, UINT* stride) {
    if (index >= mStreams.streams.size() || !buffer || !stride)
        return D3DERR_INVALIDCALL;
    *buffer = mStreams.streams[index].buffer;
    *stride = mStreams.streams[index].stride;
    return D3D_OK;
}

// A null buffer clears the slot and succeeds; one of another class also clears it but returns an
// error. The base index is stored in each case, and DrawIndexedPrimitive moves its first vertex by
// it.
HRESULT IDirect3DDevice8_Mac::SetIndices(IDirect3DIndexBuffer8* buffer, UINT baseVertexIndex) {
    auto* own = dynamic_cast<IDirect3DIndexBuffer8_Mac*>(buffer);
    mStreams.indices = own;
    mStreams.baseVertexIndex = baseVertexIndex;
    return (own || !buffer) ? D3D_OK : D3DERR_INVALIDCALL;
}
