#pragma once
// A Direct3D 8 object as the renderer's adapter queries meet it: the test owns it, sets the adapter
// identifier, and counts the references handed out; every other call is not available.
#include "platform/mac/D3D8.h"

namespace tarvos::test {

class FakeDirect3D : public IDirect3D8 {
public:
    HRESULT QueryInterface(REFIID, void** object) override {
        if (object)
            *object = nullptr;
        return D3DERR_NOTAVAILABLE;
    }
    ULONG AddRef() override { return ULONG(++references); }
    ULONG Release() override { return ULONG(--references); }
    HRESULT RegisterSoftwareDevice(void*) override { return D3DERR_NOTAVAILABLE; }
    UINT GetAdapterCount() override { return 1; }
    HRESULT GetAdapterIdentifier(UINT adapter, DWORD, D3DADAPTER_IDENTIFIER8* out) override {
        if (adapter != 0 || !out)
            return D3DERR_INVALIDCALL;
        *out = identifier;
        return D3D_OK;
    }
    UINT GetAdapterModeCount(UINT) override { return 0; }
    HRESULT EnumAdapterModes(UINT, UINT, D3DDISPLAYMODE*) override { return D3DERR_NOTAVAILABLE; }
    HRESULT GetAdapterDisplayMode(UINT, D3DDISPLAYMODE*) override { return D3DERR_NOTAVAILABLE; }
    HRESULT CheckDeviceType(UINT, D3DDEVTYPE, D3DFORMAT, D3DFORMAT, BOOL) override { return D3DERR_NOTAVAILABLE; }
    HRESULT CheckDeviceFormat(UINT, D3DDEVTYPE, D3DFORMAT, DWORD, D3DRESOURCETYPE, D3DFORMAT) override {
        return D3DERR_NOTAVAILABLE;
    }
    HRESULT CheckDeviceMultiSampleType(UINT, D3DDEVTYPE, D3DFORMAT, BOOL, D3DMULTISAMPLE_TYPE) override {
        return D3DERR_NOTAVAILABLE;
    }
    HRESULT CheckDepthStencilMatch(UINT, D3DDEVTYPE, D3DFORMAT, D3DFORMAT, D3DFORMAT) override {
        return D3DERR_NOTAVAILABLE;
    }
    HRESULT GetDeviceCaps(UINT, D3DDEVTYPE, D3DCAPS8*) override { return D3DERR_NOTAVAILABLE; }
    HMONITOR GetAdapterMonitor(UINT) override { return nullptr; }
    HRESULT CreateDevice(UINT, D3DDEVTYPE, HWND, DWORD, D3DPRESENT_PARAMETERS*, IDirect3DDevice8** device) override {
        if (device)
            *device = nullptr;
        return D3DERR_NOTAVAILABLE;
    }

    D3DADAPTER_IDENTIFIER8 identifier{};
    int references = 0;
};

}  // namespace tarvos::test
