/*
 * Hands out a new Direct3D object holding one reference, which the caller must release.
 */
#include "platform/mac/dx8/d3d8/Direct3DMac.h"

namespace {
constexpr UINT kSdkVersion = 220;
}

extern "C" IDirect3D8* Direct3DCreate8_Mac(UINT sdkVersion) {
    if (sdkVersion != kSdkVersion)
        return nullptr;
    auto* d3d = new IDirect3D_Mac();
    d3d->AddRef();
    return d3d;
}
