/*
 * Builds the list of adapters once, in the constructor, and answers the game's questions about
 * them from it. Each display becomes one adapter with its own modes, while memory sizes and
 * capabilities come from a single probe of the renderer. The query methods check the index and the
 * out pointer before reading the list; the current display mode is instead asked of the host on
 * each call. Device creation hands the new device this object and the adapter index, and returns
 * it only once its own setup has succeeded.
 */
#include "platform/mac/dx8/d3d8/Direct3DMac.h"

#include "platform/mac/GameDisplay.h"
#include "platform/mac/PSL.h"
#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"
#include "platform/mac/dx8/d3d8/InterfaceIds.h"
#include "platform/mac/dx8/d3d8/RendererCaps.h"

#include <cstdio>
#include <cstring>

namespace {

// The renderer's name by its id, as the identifier reports it.
void rendererName(std::uint32_t id, char* out, std::size_t size) {
    const char* name = nullptr;
    switch (id) {
    case 0x20200:
        name = "Generic Renderer";
        break;
    case 0x20600:
        name = "Software Renderer";
        break;
    case 0x21000:
    case 0x21200:
    case 0x21400:
    case 0x21600:
        name = "ATI Renderer";
        break;
    case 0x22000:
    case 0x22200:
    case 0x280000:
        name = "NVidia Renderer";
        break;
    case 0x22400:
        name = "3DFX Renderer";
        break;
    case 0x40000:
        name = "Mesa 3DFX Renderer";
        break;
    default:
        break;
    }
    // An id outside the switch is still reported, as eight hex digits: 0x1234 becomes "Unknown
    // Renderer 0x00001234". snprintf cuts a long name to size and keeps the terminating zero.
    if (name)
        std::snprintf(out, size, "%s", name);
    else
        std::snprintf(out, size, "Unknown Renderer 0x%08X", id);
}

}  // namespace

IDirect3D_Mac::IDirect3D_Mac() {
    GameDisplay::GameDisplayInfo preferred;
    GameDisplay::GetPreferences(&preferred, nullptr);
    const bool fullScreen = preferred.mode == GameDisplay::kModeFullScreen;
    // One OpenGL renderer serves every display; it is probed once.
    const std::optional<dx8::RendererFacts> facts = dx8::probeRenderer();
    for (unsigned long id : dx8::adapterDisplays(preferred.displayID)) {
        MacAdapter adapter;
        adapter.displayID = id;
        adapter.modes = std::make_shared<const std::vector<dx8::MacDisplayMode>>(dx8::displayModes(id, fullScreen));
        // Without a successful probe the adapter is still listed with its modes, but its memory
        // sizes stay 0 and its caps stay empty, which GetDeviceCaps reports as
        // D3DERR_NOTAVAILABLE.
        if (facts) {
            adapter.videoMemory = facts->videoMemory;
            adapter.textureMemory = facts->textureMemory;
            // The list's size before push_back is the index this adapter is about to get: 0 for
            // the first, 1 for the second.
            adapter.caps = dx8::buildRendererCaps(*facts, static_cast<UINT>(mAdapters.size()));
        }
        mAdapters.push_back(std::move(adapter));
    }
}

HRESULT IDirect3D_Mac::QueryInterface(REFIID id, void** object) {
    return dx8::queryInterface<IDirect3D8>(this, id, object);
}
HRESULT IDirect3D_Mac::RegisterSoftwareDevice(void*) { return D3D_OK; }
UINT IDirect3D_Mac::GetAdapterCount() { return static_cast<UINT>(mAdapters.size()); }

HRESULT IDirect3D_Mac::GetAdapterIdentifier(UINT adapter, DWORD, D3DADAPTER_IDENTIFIER8* identifier) {
    if (!inRange(adapter) || !identifier)
        return D3DERR_INVALIDCALL;
    // Every field not filled is zero: the vendor rules read the ids.
    *identifier = D3DADAPTER_IDENTIFIER8{};
    // Driver and Description carry the same name. The sizeof is right only because both fields are
    // arrays inside the structure.
    rendererName(mAdapters[adapter].rendererID, identifier->Driver, sizeof identifier->Driver);
    rendererName(mAdapters[adapter].rendererID, identifier->Description, sizeof identifier->Description);
    identifier->WHQLLevel = 1;
    return D3D_OK;
}

const MacAdapter* IDirect3D_Mac::modeSource(UINT adapter) const {
    // Counts down without the unsigned index wrapping: for adapter 2 the body sees 2, 1, then 0,
    // and the test ends the loop. The adapter must already be in range.
    for (UINT i = adapter + 1; i-- > 0;)
        if (mAdapters[i].modeCount() > 0)
            return &mAdapters[i];
    return nullptr;
}

UINT IDirect3D_Mac::GetAdapterModeCount(UINT adapter) {
    if (!inRange(adapter))
        return static_cast<UINT>(D3DERR_INVALIDCALL);
    // A display without any mode has a count of none: its failure code read as a count would be billions.
    const MacAdapter* source = modeSource(adapter);
    return source ? static_cast<UINT>(source->modeCount()) : 0;
}

HRESULT IDirect3D_Mac::EnumAdapterModes(UINT adapter, UINT mode, D3DDISPLAYMODE* out) {
    // Uses the same modeSource as GetAdapterModeCount, so indexes below that count are valid here
    // even when the modes are borrowed from a lower adapter.
    const MacAdapter* source = inRange(adapter) && out ? modeSource(adapter) : nullptr;
    if (!source || mode >= source->modeCount())
        return D3DERR_INVALIDCALL;
    const dx8::MacDisplayMode& m = (*source->modes)[mode];
    out->Width = static_cast<UINT>(m.width);
    out->Height = static_cast<UINT>(m.height);
    // The whole hertz sit above the low 16 bits and the fraction is dropped: 0x003C0000 gives 60.
    out->RefreshRate = static_cast<UINT>(m.refresh >> 16);
    out->Format = (m.formatFlags & dx8::kMode32Bit) ? D3DFMT_A8R8G8B8 : D3DFMT_A1R5G5B5;
    return D3D_OK;
}

HRESULT IDirect3D_Mac::GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* out) {
    if (!inRange(adapter) || !out)
        return D3DERR_INVALIDCALL;
    // Reads the display as it is now, not the stored mode list, so the answer follows a mode
    // change.
    const int screen = GameDisplayHost::ScreenOf(mAdapters[adapter].displayID);
    const tarvos::host::ScreenRect bounds = tarvos::host::display().screenBounds(screen);
    out->Width = static_cast<UINT>(bounds.width());
    out->Height = static_cast<UINT>(bounds.height());
    // No rate is looked up for the current mode, so it is reported as 0.
    out->RefreshRate = 0;
    out->Format = tarvos::host::display().currentMode(screen).bitsPerPixel == 32 ? D3DFMT_A8R8G8B8 : D3DFMT_A1R5G5B5;
    return D3D_OK;
}

HRESULT IDirect3D_Mac::GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS8* caps) {
    if (!inRange(adapter) || !caps)
        return D3DERR_INVALIDCALL;
    const std::optional<D3DCAPS8>& record = mAdapters[adapter].caps;
    // The empty record is tested before its DeviceType is read. A type other than the recorded one
    // is refused, since there is only one set of capabilities per adapter.
    if (type == D3DDEVTYPE_REF || !record || record->DeviceType != type)
        return D3DERR_NOTAVAILABLE;
    *caps = *record;
    return D3D_OK;
}

HMONITOR IDirect3D_Mac::GetAdapterMonitor(UINT) { return nullptr; }

HRESULT IDirect3D_Mac::CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviorFlags,
    D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice8** device) {
    if (!focusWindow || !parameters || !device)
        return D3DERR_INVALIDCALL;
    if (!inRange(adapter))
        return D3DERR_INVALIDCALL;
    auto* made = new IDirect3DDevice8_Mac();
    // The reference is taken before Create, so the device is already counted while it sets itself
    // up. On failure the Release below gives it back and *device is left as it was; on success it
    // belongs to the caller.
    made->AddRef();
    HRESULT result = made->Create(this, adapter, type, focusWindow, behaviorFlags, parameters);
    if (result != D3D_OK) {
        made->Release();
        return result;
    }
    *device = made;
    return D3D_OK;
}

// Returns the stored adapter itself, not a copy, so a change made to its caps through this
// reference shows in later GetDeviceCaps calls.
MacAdapter& IDirect3D_Mac::GetMacAdapter(UINT adapter) {
    if (!inRange(adapter))
        PSL::ErrorDie("kErrFatalErrorNotCaught", "IDirect3D_Mac::GetDeviceCaps: invalid adapter");
    return mAdapters[adapter];
}
