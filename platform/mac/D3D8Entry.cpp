/*
 * Holds the slot through which Direct3D objects are created, and asks a device for its renderer
 * family.
 */
#include "platform/mac/D3D8.h"

Direct3DCreate8Function Direct3DCreate8Slot = nullptr;

const GUID IID_IDirect3DSurface8 = {0xB96EEBCA, 0xB326, 0x4EA5, {0x88, 0x2F, 0x2F, 0xF5, 0xBA, 0xE0, 0x21, 0xDD}};

extern "C" IDirect3D8* Direct3DCreate8(UINT sdkVersion) {
    return Direct3DCreate8Slot ? Direct3DCreate8Slot(sdkVersion) : nullptr;
}

// The cast gives null both for a null device and for one without IRendererFamily.
DWORD rendererFamilyOf(IDirect3DDevice8* device) {
    auto* family = dynamic_cast<IRendererFamily*>(device);
    return family ? family->rendererFamily() : kRendererFamilyUnknown;
}
