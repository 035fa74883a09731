#pragma once
// The device's surfaces: the back buffer, the current render target and the depth-stencil surface, each
// held with a reference of the device's own.
#include "platform/mac/dx8/d3d8/SurfaceMac.h"

namespace dx8 {

class DeviceSurfaces {
public:
    DeviceSurfaces() = default;
    ~DeviceSurfaces() { clear(); }
    DeviceSurfaces(const DeviceSurfaces&) = delete;
    DeviceSurfaces& operator=(const DeviceSurfaces&) = delete;

    // Each takes a reference of its own; null holds none.
    void setBackBuffer(IDirect3DSurface8_Mac* surface) { hold(mBackBuffer, surface); }
    void setRenderTarget(IDirect3DSurface8_Mac* surface) { hold(mRenderTarget, surface); }
    void setDepthStencil(IDirect3DSurface8_Mac* surface) { hold(mDepthStencil, surface); }
    IDirect3DSurface8_Mac* backBuffer() const { return mBackBuffer; }
    IDirect3DSurface8_Mac* renderTarget() const { return mRenderTarget; }
    IDirect3DSurface8_Mac* depthStencil() const { return mDepthStencil; }
    void clear();

    // The surface with one more reference for the caller, or 0x8876086C without one.
    static HRESULT handOut(IDirect3DSurface8_Mac* surface, IDirect3DSurface8** out);

private:
    static void hold(IDirect3DSurface8_Mac*& slot, IDirect3DSurface8_Mac* surface);

    IDirect3DSurface8_Mac* mBackBuffer = nullptr;
    IDirect3DSurface8_Mac* mRenderTarget = nullptr;
    IDirect3DSurface8_Mac* mDepthStencil = nullptr;
};

}  // namespace dx8
