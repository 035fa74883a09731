/*
 * Swaps colour bytes in place and copies a drawn render target into a level of an uncompressed
 * texture. The copy checks both surfaces and both rectangles before it touches the texture, then
 * leaves the pixel work to the device's render targets.
 */
#include "platform/mac/dx8/D3DXSurface.h"

#include "platform/mac/dx8/Direct3DDevice8Mac.h"
#include "platform/mac/dx8/TextureStore.h"

#include <utility>

void SwapR8G8B8toRGB(BYTE* data, UINT length) {
    if (!data)
        return;
    // Bytes after the last whole pixel stay as they are: a length of 8 swaps two pixels and leaves
    // two bytes.
    const UINT pixels = length / 3;
    for (UINT i = 0; i < pixels; ++i)
        std::swap(data[i * 3], data[i * 3 + 2]);
}

namespace {

bool nonEmpty(const RECT& rect) { return rect.left < rect.right && rect.top < rect.bottom; }

}  // namespace

HRESULT D3DXLoadSurfaceFromSurface(IDirect3DSurface8* destination, const PALETTEENTRY*, const RECT* destinationRect,
    IDirect3DSurface8* source, const PALETTEENTRY*, const RECT* sourceRect, DWORD, D3DCOLOR) {
    auto* from = dynamic_cast<IDirect3DSurface8_Mac*>(source);
    auto* to = dynamic_cast<IDirect3DSurface8_Mac*>(destination);
    // The source is drawn in a buffer; the destination stands for a level of an uncompressed 2D texture.
    if (!from || !to || from->hasPixels() || from->usage() != D3DUSAGE_RENDERTARGET)
        return D3DERR_INVALIDCALL;
    dx8::TextureStore* store = to->containerStore();
    if (!store || store->kind() != dx8::TextureStore::Kind::Plain || !store->device())
        return D3DERR_INVALIDCALL;
    const dx8::TextureFormat* table = dx8::textureFormat(store->format());
    const UINT level = to->level();
    if (!table || table->compressed || !store->levelInRange(level))
        return D3DERR_INVALIDCALL;
    const RECT fromRect =
        sourceRect ? *sourceRect : RECT{0, 0, static_cast<LONG>(from->width()), static_cast<LONG>(from->height())};
    // Bounds come from the destination's own level, which may be smaller than level 0.
    const RECT levelRect{0, 0, static_cast<LONG>(store->levelWidth(level)),
        static_cast<LONG>(store->levelHeight(level))};
    const RECT toRect = destinationRect ? *destinationRect : levelRect;
    // Right and bottom are exclusive, so they may equal the level's size. Rectangles that reach
    // outside are refused, not clipped.
    const bool toInside =
        toRect.left >= 0 && toRect.top >= 0 && toRect.right <= levelRect.right && toRect.bottom <= levelRect.bottom;
    if (!nonEmpty(fromRect) || !from->inside(fromRect) || !nonEmpty(toRect) || !toInside)
        return D3DERR_INVALIDCALL;
    // The level needs its image before the copy can write into it.
    store->ensureLevelImage(level);
    store->device()->renderTargets().copyToTexture(from->buffer(), fromRect, from->targetHeight(), *store, level,
        toRect);
    return D3D_OK;
}
