/*
 * The calls that take a number check it first, then grow the list up to it, and only then look at
 * the pointer. A call refused for a null pointer therefore still leaves the list longer, which
 * count() shows.
 */
#include "platform/mac/dx8/d3d8/Palettes.h"

#include <algorithm>

namespace dx8 {

void Palettes::growTo(UINT number) {
    if (number < mTables.size())
        return;
    Table blank;
    blank.fill(PALETTEENTRY{0xFF, 0xFF, 0xFF, 0xFF});
    // Number is itself an index, hence the + 1: asking for 5 on an empty list makes six tables, 0
    // to 5. Tables already there keep their entries.
    mTables.resize(number + 1, blank);
}

HRESULT Palettes::SetPaletteEntries(UINT number, const PALETTEENTRY* entries) {
    if (number >= kNone)
        return D3DERR_INVALIDCALL;
    growTo(number);
    if (!entries)
        return D3DERR_INVALIDCALL;
    std::copy(entries, entries + 256, mTables[number].begin());
    return D3D_OK;
}

HRESULT Palettes::GetPaletteEntries(UINT number, PALETTEENTRY* entries) {
    if (number >= kNone)
        return D3DERR_INVALIDCALL;
    growTo(number);
    if (!entries)
        return D3DERR_INVALIDCALL;
    std::copy(mTables[number].begin(), mTables[number].end(), entries);
    return D3D_OK;
}

HRESULT Palettes::SetCurrentTexturePalette(UINT number) {
    if (number >= kNone)
        return D3DERR_INVALIDCALL;
    growTo(number);
    mCurrent = number;
    return D3D_OK;
}

HRESULT Palettes::GetCurrentTexturePalette(UINT* number) {
    // Asking before a palette was chosen selects palette 0 and makes its table, even if the
    // pointer then proves null.
    if (mCurrent == kNone)
        SetCurrentTexturePalette(0);
    if (!number)
        return D3DERR_INVALIDCALL;
    *number = mCurrent;
    return D3D_OK;
}

}  // namespace dx8
