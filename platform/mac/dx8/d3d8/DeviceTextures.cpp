// The device's textures: making 2D, cube and volume textures with their render-target surfaces, and copying
// the written levels of one texture into another.
#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"
#include "platform/mac/dx8/d3d8/TexturesMac.h"

namespace {

// Shared end of the three texture creators. The texture arrives with one reference: on failure
// that reference is dropped and *out stays untouched, on success it passes to the caller.
template <class Texture, class Interface>
HRESULT handOut(Texture* texture, HRESULT made, Interface** out) {
    if (made != D3D_OK) {
        texture->Release();
        return made;
    }
    *out = texture;
    return D3D_OK;
}

}  // namespace

// Gives a render-target texture the surface it is drawn through. A back-buffer-sized texture takes
// the device's own back buffer surface and is attached with kBufferBack; any other size gets a new
// surface and kBufferAux0.
HRESULT IDirect3DDevice8_Mac::attachTarget(IDirect3DBaseTexture8* texture, dx8::TextureStore& store,
    bool backBufferSized) {
    IDirect3DSurface8_Mac* surface = backBufferSized ? mSurfaces.backBuffer() : new IDirect3DSurface8_Mac();
    if (!surface)
        return D3DERR_INVALIDCALL;
    // Taken before attaching, so that the Release on failure balances it; on success this function
    // does not give it back.
    surface->AddRef();
    const DWORD buffer = backBufferSized ? IDirect3DSurface8_Mac::kBufferBack : IDirect3DSurface8_Mac::kBufferAux0;
    if (!mTargets.attach(*surface, this, store, texture, buffer)) {
        surface->Release();
        return D3DERR_INVALIDCALL;
    }
    // Filed under the surface's interface id, so the surface can be looked up from the texture's
    // store. This comes last, so a failed attach leaves no entry behind.
    store.privateData().set(IID_IDirect3DSurface8, static_cast<IDirect3DSurface8*>(surface));
    return D3D_OK;
}

HRESULT IDirect3DDevice8_Mac::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
    D3DPOOL pool, IDirect3DTexture8** out) {
    if (!out)
        return D3DERR_INVALIDCALL;
    auto* texture = new IDirect3DTexture8_Mac();
    texture->AddRef();
    HRESULT made = texture->Create(this, width, height, levels, usage, format, pool);
    // Both sides must match to use the back buffer: with a 1024x768 back buffer, a 1024x512 target
    // gets a surface of its own.
    if (made == D3D_OK && (usage & D3DUSAGE_RENDERTARGET))
        made = attachTarget(texture, texture->store(),
            width == mParameters.BackBufferWidth && height == mParameters.BackBufferHeight);
    return handOut(texture, made, out);
}

HRESULT IDirect3DDevice8_Mac::CreateCubeTexture(UINT edge, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
    IDirect3DCubeTexture8** out) {
    if (!out)
        return D3DERR_INVALIDCALL;
    auto* texture = new IDirect3DCubeTexture8_Mac();
    texture->AddRef();
    HRESULT made = texture->Create(this, edge, levels, usage, format, pool);
    // Passing false means a cube texture never takes the back buffer, whatever its edge.
    if (made == D3D_OK && (usage & D3DUSAGE_RENDERTARGET))
        made = attachTarget(texture, texture->store(), false);
    return handOut(texture, made, out);
}

HRESULT IDirect3DDevice8_Mac::CreateVolumeTexture(UINT width, UINT height, UINT depth, UINT levels, DWORD usage,
    D3DFORMAT format, D3DPOOL pool, IDirect3DVolumeTexture8** out) {
    if (!out)
        return D3DERR_INVALIDCALL;
    auto* texture = new IDirect3DVolumeTexture8_Mac();
    texture->AddRef();
    // No target surface is attached here, even when usage asks for a render target; usage only
    // goes on to Create.
    return handOut(texture, texture->Create(this, width, height, depth, levels, usage, format, pool), out);
}

HRESULT IDirect3DDevice8_Mac::UpdateTexture(IDirect3DBaseTexture8* source, IDirect3DBaseTexture8* destination) {
    // The casts let only 2D textures through: a null, cube or volume texture gives null and is
    // refused, as is copying a texture onto itself.
    auto* from = dynamic_cast<IDirect3DTexture8_Mac*>(source);
    auto* to = dynamic_cast<IDirect3DTexture8_Mac*>(destination);
    if (!from || !to || from == to)
        return D3DERR_INVALIDCALL;
    const dx8::TextureStore& a = from->store();
    dx8::TextureStore& b = to->store();
    // Format and top-level size must agree before any level is copied; level counts are not
    // compared here.
    if (a.format() != b.format() || a.width() != b.width() || a.height() != b.height())
        return D3DERR_INVALIDCALL;
    b.copyLevelsFrom(a);
    return D3D_OK;
}
