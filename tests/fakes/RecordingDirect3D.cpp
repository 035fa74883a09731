/*
 * Answers format checks by the emulated adapter's rules, then withholds the texture formats a test
 * has listed in refusedTextureFormats.
 */
#include "tests/fakes/RecordingDirect3D.h"

#include "platform/mac/dx8/d3d8/DeviceRules.h"

namespace tarvos::test {

HRESULT RecordingDirect3D::CheckDeviceFormat(UINT adapter, D3DDEVTYPE, D3DFORMAT adapterFormat, DWORD usage,
    D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) {
    ++checks;
    if (adapter >= GetAdapterCount())
        return D3DERR_INVALIDCALL;
    // The refusal applies to D3DRTYPE_TEXTURE alone; cube and volume textures of the same format
    // follow the adapter's rules.
    const bool supported = dx8::adapterTakesFormat(adapterFormat, usage, resourceType, checkFormat) &&
                           !(resourceType == D3DRTYPE_TEXTURE && refusedTextureFormats.count(checkFormat));
    return supported ? D3D_OK : D3DERR_NOTAVAILABLE;
}

}  // namespace tarvos::test
