#pragma once
// What the Direct3D 8 renderer reads of an adapter: its chip maker's generations, the bit size of a display
// format, and the device creation flag of a device behaviour.
#include "platform/mac/D3D8Types.h"

namespace quor::tal2::rend {

// The Direct3D version the renderer is built for.
unsigned int getDXVersion();
bool isNVIDIA(const D3DADAPTER_IDENTIFIER8& identifier);
// The chip generation (8: the GeForce4 MX family, 9: the GeForce4 Go family); 0 for any other adapter.
int getNVidiaVersion(const D3DADAPTER_IDENTIFIER8& identifier);
// Bits per pixel of a display mode format; 0 for the formats the renderer does not run in.
unsigned int getBitSize(D3DFORMAT format);
// 0xFFFFFFFF for a value that is no behaviour.
unsigned int mapDeviceBehaviour(unsigned int behaviour);

}  // namespace quor::tal2::rend
