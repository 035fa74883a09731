/*
 * Checks which displays the adapter layer picks and which modes it lists for them, against the
 * fixture's fake display. Each test may add a screen, calls the dx8 functions with a display id,
 * and compares the result in order; mode lists are first turned into strings so that a mismatch is
 * readable.
 */
#include "platform/mac/dx8/d3d8/AdapterModes.h"

#include "tests/platform/DisplayFixture.h"

namespace {

using dx8::MacDisplayMode;

class AdapterModes : public DisplayTest {
protected:
    static std::vector<std::string> text(const std::vector<MacDisplayMode>& modes) {
        std::vector<std::string> lines;
        for (const MacDisplayMode& m : modes)
            lines.push_back(std::to_string(m.width) + "x" + std::to_string(m.height) + "@" + std::to_string(m.refresh) +
                            "/" + std::to_string(m.formatFlags));
        return lines;
    }
};

TEST_F(AdapterModes, APreferredDisplayIsUsedAloneElseEveryDisplayWithTheMainOneFirst) {
    mDisplay.addScreen(800, 600);
    EXPECT_EQ(dx8::adapterDisplays(2), std::vector<unsigned long>{2});
    EXPECT_EQ(dx8::adapterDisplays(0), (std::vector<unsigned long>{1, 2}));
    // An id no display has: all of them.
    EXPECT_EQ(dx8::adapterDisplays(3), (std::vector<unsigned long>{1, 2}));
}

// Only sizes that fit the display are listed, so a 320x240 screen, smaller than the smallest
// built-in size, gets an empty list.
TEST_F(AdapterModes, AWindowListsTheBuiltInSizesThatFitAtRefreshZero) {
    EXPECT_EQ(text(dx8::displayModes(1, false)),
        (std::vector<std::string>{"640x480@0/2", "800x600@0/2", "1024x768@0/2"}));
    mDisplay.addScreen(320, 240);
    EXPECT_TRUE(dx8::displayModes(2, false).empty());
}

// Refresh is 16.16 fixed point here: 60 Hz is 60 * 65536 = 3932160.
TEST_F(AdapterModes, FullScreenListsTheDisplaysOwn32BitModesInItsOrder) {
    // The fake screen lists 1024 x 768, 800 x 600, 640 x 480 at 60 Hz.
    EXPECT_EQ(text(dx8::displayModes(1, true)),
        (std::vector<std::string>{"1024x768@3932160/2", "800x600@3932160/2", "640x480@3932160/2"}));
    std::vector<MacDisplayMode> modes = dx8::displayModes(1, true);
    EXPECT_EQ(modes[2].index, 2u);
}

}  // namespace
