// The Direct3D object's answers about device types, formats, samples and depth buffers.
#include "platform/mac/dx8/d3d8/Direct3DMac.h"

#include "platform/mac/dx8/d3d8/DeviceRules.h"

namespace {

bool oneOf(D3DFORMAT format, std::initializer_list<D3DFORMAT> formats) {
    for (D3DFORMAT f : formats)
        if (f == format)
            return true;
    return false;
}

// The same four ids share one name in rendererName, so the two lists should change together.
bool atiRenderer(std::uint32_t id) { return id == 0x21000 || id == 0x21200 || id == 0x21400 || id == 0x21600; }

}  // namespace

// Only the reference device is turned down; the formats and the windowed flag play no part in the
// answer.
HRESULT IDirect3D_Mac::CheckDeviceType(UINT adapter, D3DDEVTYPE type, D3DFORMAT, D3DFORMAT, BOOL) {
    if (!inRange(adapter))
        return D3DERR_INVALIDCALL;
    return type == D3DDEVTYPE_REF ? D3DERR_NOTAVAILABLE : D3D_OK;
}

// The device type is ignored. A bad adapter index gives D3DERR_INVALIDCALL, while a format the
// rules refuse gives D3DERR_NOTAVAILABLE, so callers can tell the two apart.
HRESULT IDirect3D_Mac::CheckDeviceFormat(UINT adapter, D3DDEVTYPE, D3DFORMAT adapterFormat, DWORD usage,
    D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) {
    if (!inRange(adapter))
        return D3DERR_INVALIDCALL;
    return dx8::adapterTakesFormat(adapterFormat, usage, resourceType, checkFormat) ? D3D_OK : D3DERR_NOTAVAILABLE;
}

HRESULT IDirect3D_Mac::CheckDeviceMultiSampleType(UINT adapter, D3DDEVTYPE type, D3DFORMAT surfaceFormat, BOOL windowed,
    D3DMULTISAMPLE_TYPE samples) {
    // The range test must stay ahead of the mAdapters lookup: && stops at the first false term, so
    // a bad index is never used.
    const bool fits = inRange(adapter) && type == D3DDEVTYPE_HAL && !windowed &&
                      oneOf(surfaceFormat, {D3DFMT_A8R8G8B8, D3DFMT_A1R5G5B5}) &&
                      atiRenderer(mAdapters[adapter].rendererID) &&
                      (samples == D3DMULTISAMPLE_2_SAMPLES || samples == D3DMULTISAMPLE_4_SAMPLES);
    return fits ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT IDirect3D_Mac::CheckDepthStencilMatch(UINT adapter, D3DDEVTYPE type, D3DFORMAT, D3DFORMAT renderTargetFormat,
    D3DFORMAT depthStencilFormat) {
    if (!inRange(adapter) || type != D3DDEVTYPE_HAL)
        return D3DERR_INVALIDCALL;
    // Accepted pairs of target and depth format; the adapter format is not consulted. For example
    // X8R8G8B8 goes with D24S8 or D32, but A8R8G8B8 with D24S8 is refused, and A1R5G5B5 takes D16
    // alone.
    const bool match = (renderTargetFormat == D3DFMT_A8R8G8B8 && depthStencilFormat == D3DFMT_D32) ||
                       (renderTargetFormat == D3DFMT_X8R8G8B8 &&
                           (depthStencilFormat == D3DFMT_D24S8 || depthStencilFormat == D3DFMT_D32)) ||
                       (renderTargetFormat == D3DFMT_A1R5G5B5 && depthStencilFormat == D3DFMT_D16);
    return match ? D3D_OK : D3DERR_INVALIDCALL;
}
