#include "platform/mac/D3D8.h"

Direct3DCreate8Function Direct3DCreate8Slot = nullptr;

extern "C" IDirect3D8* Direct3DCreate8(UINT sdkVersion) {
    return Direct3DCreate8Slot ? Direct3DCreate8Slot(sdkVersion) : nullptr;
}

DWORD rendererFamilyOf(IDirect3DDevice8* device) {
    auto* family = dynamic_cast<IRendererFamily*>(device);
    return family ? family->rendererFamily() : kRendererFamilyUnknown;
}
