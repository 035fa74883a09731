// The device's frame: showing and clearing it, gamma, what it tells of itself, its surfaces and palettes.
#include "platform/mac/dx8/d3d8/ClearTarget.h"
#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"
#include "platform/mac/dx8/d3d8/Direct3DMac.h"

// The rectangles, window and region are ignored: the frame is always shown as a whole, to the
// device's own target.
HRESULT IDirect3DDevice8_Mac::Present(const RECT*, const RECT*, HWND, const RGNDATA*) {
    mGL.present();
    // Showing the frame leaves the back buffer bound: drawing goes on in the current target.
    if (mGL.exists())
        mTargets.bindCurrent();
    return D3D_OK;
}

HRESULT IDirect3DDevice8_Mac::Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z,
    DWORD stencil) {
    // Rectangles given but none counted: nothing is cleared.
    if (!mGL.exists() || (count == 0 && rects))
        return D3D_OK;
    std::vector<dx8::ClearRect> list;
    // A count without rectangles leaves the list empty, just as a count of 0 with a null pointer
    // does; neither is an error.
    if (count && rects)
        for (DWORD i = 0; i < count; ++i)
            list.push_back({rects[i].x1, rects[i].y1, rects[i].x2, rects[i].y2});
    dx8::ClearRequest request;
    // Each flag chooses its buffer independently, so the colour, depth and stencil values are
    // passed along even when their buffer is not to be cleared.
    request.colour = flags & D3DCLEAR_TARGET;
    request.depth = flags & D3DCLEAR_ZBUFFER;
    request.stencil = flags & D3DCLEAR_STENCIL;
    request.rgba = color;
    request.z = z;
    request.stencilValue = stencil;
    // Without texture clears, the scissored clear does it.
    request.colourTexture = mFeatures.clearTexture ? mTargets.colourTexture(mSurfaces.renderTarget()) : 0;
    dx8::clearTarget(gl(), list, request, drawnSize());
    // Rectangles leave scissoring off: the viewport's clipping comes back.
    if (!list.empty())
        applyViewport();
    return D3D_OK;
}

// The flags are ignored and a null ramp changes nothing. Direct3D gives this method no result, so
// a screen that refuses the ramp goes unreported.
void IDirect3DDevice8_Mac::SetGammaRamp(DWORD, const D3DGAMMARAMP* ramp) {
    if (ramp)
        mGamma.setRamp(ramp->red, ramp->green, ramp->blue);
}

void IDirect3DDevice8_Mac::GetGammaRamp(D3DGAMMARAMP*) {}

UINT IDirect3DDevice8_Mac::GetAvailableTextureMem() {
    return static_cast<UINT>(mD3D->GetMacAdapter(mAdapter).textureMemory);
}

HRESULT IDirect3DDevice8_Mac::GetDirect3D(IDirect3D8** d3d) {
    if (!d3d)
        return D3DERR_INVALIDCALL;
    // The caller gets a reference of its own and must release it.
    mD3D->AddRef();
    *d3d = mD3D;
    return D3D_OK;
}

HRESULT IDirect3DDevice8_Mac::GetDeviceCaps(D3DCAPS8* caps) { return mD3D->GetDeviceCaps(mAdapter, mType, caps); }

// Answers with the back buffer's size from the device's parameters, not by asking the screen; the
// other fields stay zero.
HRESULT IDirect3DDevice8_Mac::GetDisplayMode(D3DDISPLAYMODE* mode) {
    if (!mode)
        return D3DERR_INVALIDCALL;
    *mode = D3DDISPLAYMODE{};
    mode->Width = mParameters.BackBufferWidth;
    mode->Height = mParameters.BackBufferHeight;
    return D3D_OK;
}

// The index and type are ignored: every request is answered with the same back buffer.
HRESULT IDirect3DDevice8_Mac::GetBackBuffer(UINT, D3DBACKBUFFER_TYPE, IDirect3DSurface8** backBuffer) {
    return dx8::DeviceSurfaces::handOut(mSurfaces.backBuffer(), backBuffer);
}

HRESULT IDirect3DDevice8_Mac::GetRenderTarget(IDirect3DSurface8** target) {
    return dx8::DeviceSurfaces::handOut(mSurfaces.renderTarget(), target);
}

HRESULT IDirect3DDevice8_Mac::GetDepthStencilSurface(IDirect3DSurface8** surface) {
    return dx8::DeviceSurfaces::handOut(mSurfaces.depthStencil(), surface);
}

// The multisample type is ignored. A null result pointer is refused before anything is made, so
// nothing is left without an owner.
HRESULT IDirect3DDevice8_Mac::CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE,
    IDirect3DSurface8** surface) {
    if (!surface)
        return D3DERR_INVALIDCALL;
    auto* made = new IDirect3DSurface8_Mac();
    // The reference is taken before Create, so the surface is already held while it is being set
    // up, and it passes to the caller, who must release it.
    made->AddRef();
    made->Create(this, D3DRTYPE_SURFACE, D3DUSAGE_DEPTHSTENCIL, nullptr, format, width, height);
    *surface = made;
    return D3D_OK;
}

// Made like the depth surface above, but with usage 0, which is what tells the two kinds apart
// here; the caller owns the reference in the same way.
HRESULT IDirect3DDevice8_Mac::CreateImageSurface(UINT width, UINT height, D3DFORMAT format,
    IDirect3DSurface8** surface) {
    if (!surface)
        return D3DERR_INVALIDCALL;
    auto* made = new IDirect3DSurface8_Mac();
    made->AddRef();
    made->Create(this, D3DRTYPE_SURFACE, 0, nullptr, format, width, height);
    *surface = made;
    return D3D_OK;
}

// This and the three methods below keep no state in the device itself: entries and the current
// choice both go through mPalettes, whose result is returned unchanged.
HRESULT IDirect3DDevice8_Mac::SetPaletteEntries(UINT palette, const PALETTEENTRY* entries) {
    return mPalettes.SetPaletteEntries(palette, entries);
}
HRESULT IDirect3DDevice8_Mac::GetPaletteEntries(UINT palette, PALETTEENTRY* entries) {
    return mPalettes.GetPaletteEntries(palette, entries);
}
HRESULT IDirect3DDevice8_Mac::SetCurrentTexturePalette(UINT palette) {
    return mPalettes.SetCurrentTexturePalette(palette);
}
HRESULT IDirect3DDevice8_Mac::GetCurrentTexturePalette(UINT* palette) {
    return mPalettes.GetCurrentTexturePalette(palette);
}
