#pragma once
// The Direct3D 8 interface the engine's drawing code is written against: types, constants and interfaces,
// the entry point's slot and the renderer family a device may tell.
#include "platform/mac/D3D8Interfaces.h"

// The emulation's entry: for the SDK version 220 a Direct3D object with one reference, else null. Reached
// through Direct3DCreate8Slot, which the emulation fills and tests set to fakes; empty, it answers null.
using Direct3DCreate8Function = IDirect3D8* (*)(UINT sdkVersion);
extern Direct3DCreate8Function Direct3DCreate8Slot;
extern "C" IDirect3D8* Direct3DCreate8(UINT sdkVersion);

// The interface ids, with their published values: QueryInterface answers them, and render-target textures keep
// their surface under the surface's.
extern const GUID IID_IUnknown;
extern const GUID IID_IDirect3D8;
extern const GUID IID_IDirect3DDevice8;
extern const GUID IID_IDirect3DResource8;
extern const GUID IID_IDirect3DBaseTexture8;
extern const GUID IID_IDirect3DTexture8;
extern const GUID IID_IDirect3DCubeTexture8;
extern const GUID IID_IDirect3DVolumeTexture8;
extern const GUID IID_IDirect3DVertexBuffer8;
extern const GUID IID_IDirect3DIndexBuffer8;
extern const GUID IID_IDirect3DSurface8;

// The graphics vendor family a device tells the renderer's vendor rules: 2 ATI, 1 NVIDIA, 0xFFFF unknown.
inline constexpr DWORD kRendererFamilyUnknown = 0xFFFF;
class IRendererFamily {
public:
    virtual DWORD rendererFamily() = 0;

protected:
    ~IRendererFamily() = default;
};
// The device's family; kRendererFamilyUnknown for a device that does not tell one (or none).
DWORD rendererFamilyOf(IDirect3DDevice8* device);
