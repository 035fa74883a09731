#pragma once
// A Direct3D object whose format checks answer as the emulated adapter's do, less the texture formats a test
// takes away; the rest as FakeDirect3D. Give it to a recording device as its direct3d.
#include "tests/fakes/FakeDirect3D.h"

#include <set>

namespace tarvos::test {

class RecordingDirect3D final : public FakeDirect3D {
public:
    HRESULT CheckDeviceFormat(UINT adapter, D3DDEVTYPE deviceType, D3DFORMAT adapterFormat, DWORD usage,
        D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) override;

    // Texture formats this adapter refuses although the emulated one takes them.
    std::set<D3DFORMAT> refusedTextureFormats;
    int checks = 0;  // CheckDeviceFormat calls
};

}  // namespace tarvos::test
