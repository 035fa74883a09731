#pragma once
// The device's texture palettes: tables of 256 entries, grown on demand (new tables hold 0xFF bytes), and
// the current one. Numbers from 0xFFFF up are refused: the count and the current number are 16-bit, and
// 0xFFFF means no palette.
#include "platform/mac/D3D8.h"

#include <array>
#include <cstdint>
#include <vector>

namespace dx8 {

class Palettes {
public:
    static constexpr UINT kNone = 0xFFFF;
    using Table = std::array<PALETTEENTRY, 256>;

    HRESULT SetPaletteEntries(UINT number, const PALETTEENTRY* entries);
    HRESULT GetPaletteEntries(UINT number, PALETTEENTRY* entries);
    HRESULT SetCurrentTexturePalette(UINT number);
    HRESULT GetCurrentTexturePalette(UINT* number);

    std::size_t count() const { return mTables.size(); }
    UINT current() const { return mCurrent; }

private:
    void growTo(UINT number);

    std::vector<Table> mTables;
    UINT mCurrent = kNone;
};

}  // namespace dx8
