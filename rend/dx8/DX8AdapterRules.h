#pragma once
// What the Direct3D 8 renderer reads of an adapter: its chip makers' generations (the ATI family is what
// rend/api/AdapterVersion.h answers while the render module runs), the bit size of a display format, and the
// device creation flag of a device behaviour.
#include "platform/mac/D3D8Types.h"

namespace quor::tal2::rend {

// The Direct3D version the renderer is built for.
unsigned int getDXVersion();
bool isNVIDIA(const D3DADAPTER_IDENTIFIER8& identifier);
// The chip generation (8: the GeForce4 MX family, 9: the GeForce4 Go family); 0 for any other adapter.
int getNVidiaVersion(const D3DADAPTER_IDENTIFIER8& identifier);
// 1 to 4 for the ATI families the terrain and water shader paths know, 0 for every other adapter.
int getATIVersion(const D3DADAPTER_IDENTIFIER8& identifier);
// The family of adapter 0 of the Direct3D 8 renderer's device; 0 without that renderer or its device.
int deviceATIVersion();
// Bits per pixel of a display mode format; 0 for the formats the renderer does not run in.
unsigned int getBitSize(D3DFORMAT format);
// 0xFFFFFFFF for a value that is no behaviour.
unsigned int mapDeviceBehaviour(unsigned int behaviour);

}  // namespace quor::tal2::rend
