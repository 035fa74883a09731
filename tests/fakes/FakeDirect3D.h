#pragma once
// A Direct3D 8 object as the renderer's adapter queries and start-up meet it: the test owns it, scripts its
// adapters' identifiers, capabilities, display modes and depth formats, hands out its device (failing the
// creations a test asks to fail), and counts the references handed out. Without a script every call is not
// available and it has no modes.
#include "platform/mac/D3D8.h"

#include <functional>
#include <optional>
#include <set>
#include <vector>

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
    UINT GetAdapterCount() override { return adapterCount; }
    HRESULT GetAdapterIdentifier(UINT adapter, DWORD, D3DADAPTER_IDENTIFIER8* out) override {
        if (adapter >= adapterCount || !out)
            return D3DERR_INVALIDCALL;
        if (fillsIdentifier)
            *out = identifier;
        return D3D_OK;
    }
    UINT GetAdapterModeCount(UINT adapter) override {
        return modeCountAnswer ? *modeCountAnswer : adapter == 0 ? UINT(modes.size()) : 0;
    }
    HRESULT EnumAdapterModes(UINT adapter, UINT index, D3DDISPLAYMODE* out) override {
        if (adapter != 0 || index >= modes.size() || !out)
            return D3DERR_INVALIDCALL;
        *out = modes[index];
        return D3D_OK;
    }
    HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* out) override {
        if (adapter != 0 || !out || !desktop)
            return D3DERR_NOTAVAILABLE;
        *out = *desktop;
        return D3D_OK;
    }
    HRESULT CheckDeviceType(UINT, D3DDEVTYPE, D3DFORMAT, D3DFORMAT, BOOL) override { return D3DERR_NOTAVAILABLE; }
    HRESULT CheckDeviceFormat(UINT, D3DDEVTYPE, D3DFORMAT, DWORD usage, D3DRESOURCETYPE type,
        D3DFORMAT format) override {
        const bool depth = usage == D3DUSAGE_DEPTHSTENCIL && type == D3DRTYPE_SURFACE;
        const std::set<D3DFORMAT>& accepted = depth ? depthFormats : textureFormats;
        return (depth || type == D3DRTYPE_TEXTURE) && accepted.count(format) ? D3D_OK : D3DERR_NOTAVAILABLE;
    }
    HRESULT CheckDeviceMultiSampleType(UINT, D3DDEVTYPE, D3DFORMAT, BOOL, D3DMULTISAMPLE_TYPE) override {
        return D3DERR_NOTAVAILABLE;
    }
    HRESULT CheckDepthStencilMatch(UINT, D3DDEVTYPE, D3DFORMAT, D3DFORMAT, D3DFORMAT) override {
        return D3DERR_NOTAVAILABLE;
    }
    HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE, D3DCAPS8* out) override {
        if (!hasCaps || adapter >= adapterCount || !out)
            return D3DERR_NOTAVAILABLE;
        *out = caps;
        return D3D_OK;
    }
    HMONITOR GetAdapterMonitor(UINT) override { return nullptr; }
    HRESULT CreateDevice(UINT, D3DDEVTYPE, HWND, DWORD flags, D3DPRESENT_PARAMETERS* parameters,
        IDirect3DDevice8** out) override {
        if (out)
            *out = nullptr;
        creations.push_back({flags, parameters ? *parameters : D3DPRESENT_PARAMETERS{}});
        if (!device || !out || !parameters || (refuseDevice && refuseDevice(flags, *parameters)))
            return D3DERR_NOTAVAILABLE;
        *out = device;
        device->AddRef();
        return D3D_OK;
    }

    // Adapter 0's identifier, given to every adapter; with fillsIdentifier clear the call leaves it as it was.
    D3DADAPTER_IDENTIFIER8 identifier{};
    bool fillsIdentifier = true;
    UINT adapterCount = 1;
    D3DCAPS8 caps{};
    bool hasCaps = false;
    std::vector<D3DDISPLAYMODE> modes;
    // The desktop's mode (none: the adapter cannot tell).
    std::optional<D3DDISPLAYMODE> desktop;
    // What the mode count answers instead of the number of modes (an adapter out of range: the failure code).
    std::optional<UINT> modeCountAnswer;
    // The depth-stencil surface formats CheckDeviceFormat accepts.
    std::set<D3DFORMAT> depthFormats;
    // The texture formats it accepts, for every usage.
    std::set<D3DFORMAT> textureFormats;
    // What CreateDevice hands out (null: creation fails), unless refuseDevice refuses these flags and
    // parameters.
    IDirect3DDevice8* device = nullptr;
    std::function<bool(DWORD flags, const D3DPRESENT_PARAMETERS&)> refuseDevice;
    struct Creation {
        DWORD flags;
        D3DPRESENT_PARAMETERS parameters;
    };
    std::vector<Creation> creations;
    int references = 0;
};

}  // namespace tarvos::test
