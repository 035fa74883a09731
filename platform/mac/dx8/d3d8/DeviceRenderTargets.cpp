// The device's render targets: making one, and drawing into it until the next one takes its place.
#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"
#include "platform/mac/dx8/d3d8/TexturesMac.h"

HRESULT IDirect3DDevice8_Mac::CreateRenderTarget(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE, BOOL,
    IDirect3DSurface8** out) {
    if (!out)
        return D3DERR_INVALIDCALL;
    IDirect3DTexture8* made = nullptr;
    if (HRESULT result = CreateTexture(width, height, 1, D3DUSAGE_RENDERTARGET, format, D3DPOOL_DEFAULT, &made);
        result != D3D_OK)
        return result;
    auto* texture = static_cast<IDirect3DTexture8_Mac*>(made);
    IDirect3DSurface8_Mac* surface = texture->store().renderTargetSurface();
    surface->AddRef();
    // The surface alone is handed out: it keeps the texture alive, and the texture lets go of it, so that the
    // two are freed with the caller's last reference.
    texture->FreePrivateData(IID_IDirect3DSurface8);
    surface->holdContainer(texture);
    *out = surface;
    return D3D_OK;
}

HRESULT IDirect3DDevice8_Mac::SetRenderTarget(IDirect3DSurface8* target, IDirect3DSurface8*) {
    auto* next = dynamic_cast<IDirect3DSurface8_Mac*>(target);
    if (!next || next->usage() != D3DUSAGE_RENDERTARGET)
        return D3DERR_INVALIDCALL;
    if (IDirect3DSurface8_Mac* current = mSurfaces.renderTarget();
        current && current->buffer() != IDirect3DSurface8_Mac::kBufferBack)
        mTargets.FinishRenderTarget(*current);
    mTargets.MakeRenderTarget(*next);
    mSurfaces.setRenderTarget(next);
    mViewport.X = 0;
    mViewport.Y = 0;
    mViewport.Width = next->width();
    mViewport.Height = next->height();
    applyViewport();
    return D3D_OK;
}
