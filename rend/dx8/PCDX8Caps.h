#pragma once
// The capability record the Direct3D 8 renderer keeps from its first start: the adapter's description, and
// what a pure device needs of the vertex shaders (either valid version, at least the constant count).
#include "platform/mac/D3D8Types.h"

namespace quor::tal2::rend {

struct PCDX8Caps {
    explicit PCDX8Caps(const D3DCAPS8& adapterCaps) : caps(adapterCaps) {}

    bool hasDevCaps(DWORD bits) const { return (caps.DevCaps & bits) != 0; }

    D3DCAPS8 caps;
    DWORD mValidVertexShaderVersion10 = 0x01000000;
    DWORD mValidVertexShaderVersion11 = 0x01010000;
    DWORD mMinVertexShaderConstants = 96;
};

}  // namespace quor::tal2::rend
