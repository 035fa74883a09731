/*
 * Turns red-green-blue pixels into blue-green-red in place, and copies a drawn surface into a
 * level of a texture. The swap takes sixteen pixels a step where the processor has byte shuffles
 * and finishes the rest one by one; the two paths share a count of pixels done. The copy only
 * checks its arguments here, surfaces first, then the store, then the rectangles, and hands the
 * work to the render targets of the device that owns the destination's store.
 */
#include "platform/mac/dx8/d3d8/D3DXSurface.h"

#include "platform/mac/CpuFeatures.h"

#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"
#include "platform/mac/dx8/d3d8/TextureStore.h"

#include <cstddef>
#if defined(__x86_64__)
#include <tmmintrin.h>
#endif
#include <utility>

namespace {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TARVOS_SWAP_SSSE3 1
// Sixteen pixels (three 16-byte words) a step: each word's bytes shuffled in place, the few whose partner is in
// the next or previous word brought from there. All three are read before any is written.
__attribute__((target("ssse3"))) std::size_t swapSixteens(BYTE* at, std::size_t pixels) {
    // A mask byte with its top bit set makes the shuffle write zero, so each output word is the OR
    // of shuffles that fill different bytes. Pixel 5 spans bytes 15 to 17: firstFromSecond puts
    // byte 1 of the second word (17) at 15, and secondFromFirst puts byte 15 at 17.
    const __m128i z = _mm_set1_epi8(-128);
    const __m128i first = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, -128);
    const __m128i firstFromSecond = _mm_insert_epi16(z, 0x0180, 7);
    const __m128i second = _mm_setr_epi8(0, -128, 4, 3, 2, 7, 6, 5, 10, 9, 8, 13, 12, 11, -128, 15);
    const __m128i secondFromFirst = _mm_insert_epi16(z, 0x0F80, 0);
    const __m128i secondFromThird = _mm_insert_epi16(z, static_cast<short>(0x8000), 7);
    const __m128i third = _mm_setr_epi8(-128, 3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10, 15, 14, 13);
    const __m128i thirdFromSecond = _mm_insert_epi16(z, static_cast<short>(0x800E), 0);
    std::size_t done = 0;
    // Stops while fewer than sixteen pixels are left, so no load passes the end: 20 pixels take
    // one step and leave 4 to the caller.
    for (; done + 16 <= pixels; done += 16, at += 48) {
        auto* words = reinterpret_cast<__m128i*>(at);
        const __m128i a = _mm_loadu_si128(words), b = _mm_loadu_si128(words + 1), c = _mm_loadu_si128(words + 2);
        const __m128i outA = _mm_or_si128(_mm_shuffle_epi8(a, first), _mm_shuffle_epi8(b, firstFromSecond));
        const __m128i outB =
            _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(b, second), _mm_shuffle_epi8(a, secondFromFirst)),
                _mm_shuffle_epi8(c, secondFromThird));
        const __m128i outC = _mm_or_si128(_mm_shuffle_epi8(c, third), _mm_shuffle_epi8(b, thirdFromSecond));
        _mm_storeu_si128(words, outA);
        _mm_storeu_si128(words + 1, outB);
        _mm_storeu_si128(words + 2, outC);
    }
    return done;
}
#endif

}  // namespace

void SwapR8G8B8toRGB(BYTE* data, UINT length) {
    if (!data)
        return;
    // The length is in bytes: 10 gives 3 pixels, and byte 9 is left as it was.
    const std::size_t pixels = length / 3;
    std::size_t done = 0;
#if defined(TARVOS_SWAP_SSSE3)
    // swapSixteens is compiled for SSSE3 whatever the rest is built for, so the processor is asked
    // before it is called.
    if (tarvos::hasByteShuffles())
        done = swapSixteens(data, pixels);
#endif
    for (BYTE* at = data + done * 3; done < pixels; ++done, at += 3)
        std::swap(at[0], at[2]);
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
    const RECT levelRect{0, 0, static_cast<LONG>(store->levelWidth(level)),
        static_cast<LONG>(store->levelHeight(level))};
    const RECT toRect = destinationRect ? *destinationRect : levelRect;
    // Together with nonEmpty this bounds all four edges: left is below right, and right is at most
    // the level's width.
    const bool toInside =
        toRect.left >= 0 && toRect.top >= 0 && toRect.right <= levelRect.right && toRect.bottom <= levelRect.bottom;
    if (!nonEmpty(fromRect) || !from->inside(fromRect) || !nonEmpty(toRect) || !toInside)
        return D3DERR_INVALIDCALL;
    // Comes after every check, so a refused call leaves the texture untouched.
    store->ensureLevelImage(level);
    store->device()->renderTargets().copyFromTarget(*from, fromRect, *store, level, toRect);
    return D3D_OK;
}
