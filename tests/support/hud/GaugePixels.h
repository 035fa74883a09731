#pragma once
// A bar gauge of a HUD page read back from the frame: the pixels 2 either side of its fill's edge show what the
// frame's quad log says, and differ from each other. Header only.
#include "tests/support/menu/MenuPixels.h"

#include <gtest/gtest.h>

namespace tarvos::test {

// The gauge's rectangle in menu units and the share of its width filled (its fill is 4 units short of it).
inline void expectGaugeFill(MenuPixels& pixels, float x, float width, float y, float height, float share) {
    const int row = pixels.row(y + height / 2);
    const int edge = pixels.column(x + (width - 4) * share);
    for (int column : {edge - 2, edge + 2}) {
        const Pixel found = pixels.pixel(column, row), expected = pixels.expected(column, row);
        EXPECT_TRUE(nearPixel(found, expected)) << "at " << column << ", " << row << ": "
                                                << testing::PrintToString(found) << " for "
                                                << testing::PrintToString(expected);
    }
    const Pixel inside = pixels.pixel(edge - 2, row), beyond = pixels.pixel(edge + 2, row);
    EXPECT_NE(Pixel({inside[0], inside[1], inside[2], 0}), Pixel({beyond[0], beyond[1], beyond[2], 0}));
}

}  // namespace tarvos::test
