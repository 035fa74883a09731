#pragma once
// The fake Direct3D 8 adapter over a recording device, as the renderer's benchmarks start it: hardware transform,
// one 640 x 480 mode, a D24S8 depth buffer and the texture formats given; Direct3DCreate8 answers it.
#include "tests/fakes/FakeDirect3D.h"
#include "tests/fakes/RecordingDevice.h"

#include <set>

namespace bench {

inline tarvos::test::FakeDirect3D*& fakeAdapter() {
    static tarvos::test::FakeDirect3D* adapter = nullptr;
    return adapter;
}

inline void useFakeAdapter(tarvos::test::FakeDirect3D& direct3d, tarvos::test::RecordingDevice& device,
    std::set<D3DFORMAT> textureFormats) {
    fakeAdapter() = &direct3d;
    direct3d.device = &device;
    direct3d.hasCaps = true;
    direct3d.caps.DevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT;
    direct3d.caps.VertexShaderVersion = 0xFFFE0101;
    direct3d.modes = {{640, 480, 60, D3DFMT_X8R8G8B8}};
    direct3d.depthFormats = {D3DFMT_D24S8};
    direct3d.textureFormats = std::move(textureFormats);
    device.direct3d = &direct3d;
    Direct3DCreate8Slot = [](UINT) -> IDirect3D8* {
        fakeAdapter()->AddRef();
        return fakeAdapter();
    };
}

}  // namespace bench
