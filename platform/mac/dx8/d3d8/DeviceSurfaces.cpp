/*
 * Changes the device's surface slots and hands surfaces out, keeping the reference counts in step.
 */
#include "platform/mac/dx8/d3d8/DeviceSurfaces.h"

namespace dx8 {

void DeviceSurfaces::hold(IDirect3DSurface8_Mac*& slot, IDirect3DSurface8_Mac* surface) {
    // Before the release, so that setting the surface already held cannot free it.
    if (surface)
        surface->AddRef();
    if (slot)
        slot->Release();
    slot = surface;
}

void DeviceSurfaces::clear() {
    setRenderTarget(nullptr);
    setDepthStencil(nullptr);
    setBackBuffer(nullptr);
}

HRESULT DeviceSurfaces::handOut(IDirect3DSurface8_Mac* surface, IDirect3DSurface8** out) {
    if (!surface || !out)
        return D3DERR_INVALIDCALL;
    surface->AddRef();
    *out = surface;
    return D3D_OK;
}

}  // namespace dx8
