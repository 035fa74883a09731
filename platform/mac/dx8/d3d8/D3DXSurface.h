#pragma once
// The two helpers the texture loaders call: turning red-green-blue texels into blue-green-red and back, and
// copying a drawn surface (the back buffer or a render target) into a texture's level.
#include "platform/mac/D3D8.h"

// Swaps the first and third byte of each whole 3-byte pixel; a trailing partial pixel stays.
void SwapR8G8B8toRGB(BYTE* data, UINT length);

// The source's buffer (or its region) into the destination's texture at the destination surface's level
// (level 0 for a render-target surface), row 0 on top, scaled linearly when the regions' sizes differ.
// Palettes, filter and colour key are not applied. Other surface pairs: 0x8876086C.
HRESULT D3DXLoadSurfaceFromSurface(IDirect3DSurface8* destination, const PALETTEENTRY* destinationPalette,
    const RECT* destinationRect, IDirect3DSurface8* source, const PALETTEENTRY* sourcePalette, const RECT* sourceRect,
    DWORD filter, D3DCOLOR colourKey);
