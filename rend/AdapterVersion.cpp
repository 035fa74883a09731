/*
 * Sorts a graphics adapter into a family from 1 to 4 by its vendor and device numbers, with 0 for
 * everything else; the device query reads adapter 0's identifier from the running renderer and
 * sends it through the same table.
 */
#include "rend/AdapterVersion.h"

#include "platform/mac/D3D8.h"
#include "rend/api/IRenderer.h"

namespace quor::tal2::rend {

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
    // GetDirect3D adds a reference for its caller, so it is given back here; the identifier is a
    // local copy and outlives it.
    direct3d->Release();
    return getATIVersion(identifier);
}

}  // namespace quor::tal2::rend
