#pragma once
// The emulated Direct3D object: one adapter per host display (its OpenGL renderer), their modes and
// capabilities, the format checks, and the devices it makes.
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/d3d8/AdapterModes.h"
#include "platform/mac/dx8/IUnknownMac.h"

#include <memory>
#include <optional>
#include <vector>

struct MacAdapter {
    unsigned long displayID = 0;
    std::uint32_t rendererID = 0;
    // Shared by the adapters of one display.
    std::shared_ptr<const std::vector<dx8::MacDisplayMode>> modes;
    std::uint64_t videoMemory = 0;
    std::uint64_t textureMemory = 0;
    // None when the renderer could not be probed; device creation amends it.
    std::optional<D3DCAPS8> caps;
    std::size_t modeCount() const { return modes ? modes->size() : 0; }
};

class IDirect3D_Mac final : public CountedInterface<IDirect3D8> {
public:
    IDirect3D_Mac();

    HRESULT QueryInterface(REFIID riid, void** object) override;
    HRESULT RegisterSoftwareDevice(void* initializeFunction) override;
    UINT GetAdapterCount() override;
    HRESULT GetAdapterIdentifier(UINT adapter, DWORD flags, D3DADAPTER_IDENTIFIER8* identifier) override;
    UINT GetAdapterModeCount(UINT adapter) override;
    HRESULT EnumAdapterModes(UINT adapter, UINT mode, D3DDISPLAYMODE* out) override;
    HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* out) override;
    HRESULT CheckDeviceType(UINT adapter, D3DDEVTYPE type, D3DFORMAT displayFormat, D3DFORMAT backBufferFormat,
        BOOL windowed) override;
    HRESULT CheckDeviceFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, DWORD usage,
        D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) override;
    HRESULT CheckDeviceMultiSampleType(UINT adapter, D3DDEVTYPE type, D3DFORMAT surfaceFormat, BOOL windowed,
        D3DMULTISAMPLE_TYPE samples) override;
    HRESULT CheckDepthStencilMatch(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, D3DFORMAT renderTargetFormat,
        D3DFORMAT depthStencilFormat) override;
    HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS8* caps) override;
    HMONITOR GetAdapterMonitor(UINT adapter) override;
    HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviorFlags,
        D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice8** device) override;

    // An index out of range ends the program.
    MacAdapter& GetMacAdapter(UINT adapter);

private:
    bool inRange(UINT adapter) const { return adapter < mAdapters.size(); }
    // The adapter itself or the nearest lower one that has modes; null when none has.
    const MacAdapter* modeSource(UINT adapter) const;

    std::vector<MacAdapter> mAdapters;
};

// The emulation's Direct3DCreate8: an object with one reference for the SDK version 220, else null.
extern "C" IDirect3D8* Direct3DCreate8_Mac(UINT sdkVersion);
