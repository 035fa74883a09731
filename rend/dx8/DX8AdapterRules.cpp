/*
 * Turns raw adapter, format and behaviour numbers into the small values the Direct3D 8 renderer
 * branches on. The lookups keep no state and answer 0 for what they do not list, except the
 * behaviour map, which answers 0xFFFFFFFF. Only deviceATIVersion looks beyond its arguments: it
 * goes from the global renderer to its device, asks for adapter 0 and then applies the same table
 * as getATIVersion.
 */
#include "rend/dx8/DX8AdapterRules.h"

#include "platform/mac/D3D8.h"
#include "platform/mac/D3D8Constants.h"
#include "rend/api/IRenderer.h"

namespace quor::tal2::rend {

namespace {

bool isNVidiaBoard(const D3DADAPTER_IDENTIFIER8& identifier) {
    return identifier.VendorId == 0x12D2 && (identifier.DeviceId == 0x18 || identifier.DeviceId == 0x19);
}

struct DeviceRange {
    DWORD first, last;
    int version;
};

// Both ends of a range are included and no two ranges overlap, so their order does not affect the
// answer. Device 0x2A lies in 0x28 to 0x2E and gives 3, while 0x173 falls between two ranges and
// gives 0.
constexpr DeviceRange kNVidiaRanges[] = {{0x20, 0x20, 2}, {0x28, 0x2E, 3}, {0x100, 0x103, 4}, {0x110, 0x113, 5},
    {0x150, 0x153, 6}, {0x200, 0x203, 7}, {0x170, 0x172, 8}, {0x174, 0x179, 9}, {0x250, 0x253, 10}};

}  // namespace

unsigned int getDXVersion() { return 0x801; }

bool isNVIDIA(const D3DADAPTER_IDENTIFIER8& identifier) {
    return identifier.VendorId == 0x10DE || isNVidiaBoard(identifier);
}

int getNVidiaVersion(const D3DADAPTER_IDENTIFIER8& identifier) {
    // Tested before the vendor check below, because these boards carry vendor 0x12D2 and would
    // otherwise leave with 0.
    if (isNVidiaBoard(identifier))
        return 1;
    if (identifier.VendorId != 0x10DE)
        return 0;
    for (const DeviceRange& range : kNVidiaRanges)
        if (identifier.DeviceId >= range.first && identifier.DeviceId <= range.last)
            return range.version;
    return 0;
}

unsigned int getBitSize(D3DFORMAT format) {
    switch (format) {
    case D3DFMT_R8G8B8:
        return 24;
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
        return 32;
    case D3DFMT_R5G6B5:
    case D3DFMT_X4R4G4B4:
        return 16;
    case D3DFMT_A8:
        return 8;
    case D3DFMT_DXT1:
    case D3DFMT_DXT2:
    case D3DFMT_DXT3:
    case D3DFMT_DXT4:
    case D3DFMT_DXT5:
        return 4;
    default:
        return 0;
    }
}

unsigned int mapDeviceBehaviour(unsigned int behaviour) {
    switch (behaviour) {
    case 1:
        return D3DCREATE_HARDWARE_VERTEXPROCESSING;
    case 2:
        return D3DCREATE_MIXED_VERTEXPROCESSING;
    case 3:
        return D3DCREATE_PUREDEVICE;
    case 4:
        return D3DCREATE_SOFTWARE_VERTEXPROCESSING;
    default:
        return 0xFFFFFFFFu;
    }
}

int getATIVersion(const D3DADAPTER_IDENTIFIER8& identifier) {
    if (identifier.VendorId != 0x1002)
        return 0;
    switch (identifier.DeviceId) {
    case 0x5159:
    case 0x515A:
        return 1;
    case 0x5144:
    case 0x5145:
    case 0x5146:
    case 0x5147:
        return 2;
    case 0x5157:
        return 3;
    case 0x514C:
    case 0x514E:
    case 0x514F:
    case 0x4242:
        return 4;
    default:
        return 0;
    }
}

int deviceATIVersion() {
    if (!renderer || !renderer->queryInterface(IID_IPCDX8Renderer))
        return 0;
    auto* impl = static_cast<IDX8RendererImpl*>(renderer->queryInterface(IID_IDX8RendererImpl));
    IDirect3DDevice8* device = impl ? impl->getDX8Device() : nullptr;
    IDirect3D8* direct3d = nullptr;
    if (!device || device->GetDirect3D(&direct3d) != D3D_OK || !direct3d)
        return 0;
    // Value-initialised, so an adapter that fills nothing names no vendor.
    D3DADAPTER_IDENTIFIER8 identifier{};
    direct3d->GetAdapterIdentifier(0, 0, &identifier);
    // GetDirect3D hands out a counted reference, so it is given back here. The identifier is a
    // local copy and stays usable afterwards.
    direct3d->Release();
    return getATIVersion(identifier);
}

}  // namespace quor::tal2::rend
