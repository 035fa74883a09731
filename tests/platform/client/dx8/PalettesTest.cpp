/*
 * Checks the texture palette table: reading, writing or selecting a palette number creates it and
 * those below it, and refused numbers leave the table as it was. count() and current() show the
 * side effects that the returned codes do not.
 */
#include "platform/mac/dx8/d3d8/Palettes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

using dx8::Palettes;

// peFlags is compared as well, so a fresh palette has to be filled in all four bytes of an entry.
bool allBytes(const Palettes::Table& table, unsigned char value) {
    for (const PALETTEENTRY& e : table)
        if (e.peRed != value || e.peGreen != value || e.peBlue != value || e.peFlags != value)
            return false;
    return true;
}

TEST(Palettes, ReadingAPaletteMakesItAndTheOnesBelowItWithFullBytes) {
    Palettes palettes;
    Palettes::Table table{};
    ASSERT_EQ(palettes.GetPaletteEntries(3, table.data()), D3D_OK);
    EXPECT_EQ(palettes.count(), 4u);
    EXPECT_TRUE(allBytes(table, 0xFF));
    for (UINT n = 0; n < 3; ++n) {
        // Zeroed before each read; otherwise the 0xFF bytes left from the previous palette would
        // pass the check even if nothing were written.
        table.fill({});
        ASSERT_EQ(palettes.GetPaletteEntries(n, table.data()), D3D_OK);
        EXPECT_TRUE(allBytes(table, 0xFF)) << n;
    }

    Palettes::Table written;
    // Red rises while green falls, and blue and flags differ, so swapped channels or shifted
    // entries would fail the comparison.
    for (int i = 0; i < 256; ++i)
        written[i] = {static_cast<BYTE>(i), static_cast<BYTE>(255 - i), 7, 9};
    ASSERT_EQ(palettes.SetPaletteEntries(1, written.data()), D3D_OK);
    ASSERT_EQ(palettes.GetPaletteEntries(1, table.data()), D3D_OK);
    EXPECT_EQ(std::memcmp(table.data(), written.data(), sizeof table), 0);
    EXPECT_EQ(palettes.count(), 4u);
    EXPECT_EQ(palettes.SetPaletteEntries(0, nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(palettes.GetPaletteEntries(0, nullptr), D3DERR_INVALIDCALL);
}

TEST(Palettes, NumbersFromTheNoPaletteMarkUpAreRefusedAndChangeNothing) {
    Palettes palettes;
    ASSERT_EQ(palettes.SetCurrentTexturePalette(2), D3D_OK);
    Palettes::Table table{};
    // The last two numbers have low halves of 0 and 0xFFFF: cut to 16 bits, 0x10000 would pass for
    // palette 0.
    for (UINT number : {0xFFFFu, 0x10000u, 0x1FFFFu}) {
        EXPECT_EQ(palettes.SetPaletteEntries(number, table.data()), D3DERR_INVALIDCALL) << number;
        EXPECT_EQ(palettes.GetPaletteEntries(number, table.data()), D3DERR_INVALIDCALL) << number;
        EXPECT_EQ(palettes.SetCurrentTexturePalette(number), D3DERR_INVALIDCALL) << number;
    }
    EXPECT_EQ(palettes.count(), 3u);
    UINT current = 0;
    ASSERT_EQ(palettes.GetCurrentTexturePalette(&current), D3D_OK);
    EXPECT_EQ(current, 2u);
}

TEST(Palettes, AskingForTheCurrentPaletteWithNoneMakesPaletteZeroCurrent) {
    Palettes palettes;
    EXPECT_EQ(palettes.current(), Palettes::kNone);
    // The null pointer is refused, yet palette 0 has already been created and made current by
    // then, as the next two checks show.
    EXPECT_EQ(palettes.GetCurrentTexturePalette(nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(palettes.current(), 0u);
    EXPECT_EQ(palettes.count(), 1u);
    UINT current = 9;
    ASSERT_EQ(palettes.GetCurrentTexturePalette(&current), D3D_OK);
    EXPECT_EQ(current, 0u);
}

}  // namespace
