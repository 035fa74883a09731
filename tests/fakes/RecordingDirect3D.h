#pragma once
// The recording device's Direct3D object: one adapter, and format checks answered as the emulated device
// answers them, less the formats a test takes away. Other calls answer as on a device without modes.
#include "platform/mac/D3D8.h"

#include <set>

namespace tarvos::test {

class RecordingDirect3D final : public IDirect3D8 {
public:
    RecordingDirect3D() = default;
    RecordingDirect3D(const RecordingDirect3D&) = delete;
    RecordingDirect3D& operator=(const RecordingDirect3D&) = delete;
    ~RecordingDirect3D() = default;

    // Owned by its device: references are counted for the tests to check, never the end of it.
    HRESULT QueryInterface(REFIID, void**) override { return D3D_OK; }
    ULONG AddRef() override { return ++references; }
    ULONG Release() override { return --references; }
    HRESULT RegisterSoftwareDevice(void*) override { return D3DERR_INVALIDCALL; }
    UINT GetAdapterCount() override { return 1; }
    HRESULT GetAdapterIdentifier(UINT, DWORD, D3DADAPTER_IDENTIFIER8*) override { return D3DERR_INVALIDCALL; }
    UINT GetAdapterModeCount(UINT) override { return 0; }
    HRESULT EnumAdapterModes(UINT, UINT, D3DDISPLAYMODE*) override { return D3DERR_INVALIDCALL; }
    HRESULT GetAdapterDisplayMode(UINT, D3DDISPLAYMODE*) override { return D3DERR_INVALIDCALL; }
    HRESULT CheckDeviceType(UINT, D3DDEVTYPE, D3DFORMAT, D3DFORMAT, BOOL) override { return D3DERR_INVALIDCALL; }
    HRESULT CheckDeviceFormat(UINT adapter, D3DDEVTYPE deviceType, D3DFORMAT adapterFormat, DWORD usage,
        D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) override;
    HRESULT CheckDeviceMultiSampleType(UINT, D3DDEVTYPE, D3DFORMAT, BOOL, D3DMULTISAMPLE_TYPE) override {
        return D3DERR_INVALIDCALL;
    }
    HRESULT CheckDepthStencilMatch(UINT, D3DDEVTYPE, D3DFORMAT, D3DFORMAT, D3DFORMAT) override {
        return D3DERR_INVALIDCALL;
    }
    HRESULT GetDeviceCaps(UINT, D3DDEVTYPE, D3DCAPS8*) override { return D3DERR_INVALIDCALL; }
    HMONITOR GetAdapterMonitor(UINT) override { return nullptr; }
    HRESULT CreateDevice(UINT, D3DDEVTYPE, HWND, DWORD, D3DPRESENT_PARAMETERS*, IDirect3DDevice8** device) override {
        if (device)
            *device = nullptr;
        return D3DERR_INVALIDCALL;
    }

    // Texture formats this adapter refuses although the emulated one takes them.
    std::set<D3DFORMAT> refusedTextureFormats;
    ULONG references = 0;
    int checks = 0;  // CheckDeviceFormat calls
};

}  // namespace tarvos::test
