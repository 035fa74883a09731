// The video options page on the Direct3D 8 renderer over the emulated device without a display: the list shows
// the modes the renderer offers, and the menus' display mode gives an 800 x 600 back buffer.
#include "game/menu/options/VideoOptions.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "tests/game/menu/options/OptionsPagesFixture.h"
#include "tests/support/HeadlessRenderer.h"

#include <set>
#include <string>

namespace tarvos::test {
namespace {

// Checks the video page against a real renderer object instead of a fake: the modes the renderer
// reports are filtered and formatted by the test, then compared with the rows the page built from
// them. Afterwards the page sets the menus' mode, and the result is read from both the renderer's
// mode and its present parameters.
class VideoOptionsHeadless : public OptionsPagesFixture {
protected:
    quor::gw::menu::VideoOptions& page() {
        return *static_cast<quor::gw::menu::VideoOptions*>(manager.getVideoOptionsPage());
    }
    HeadlessRenderer headless;
};

TEST_F(VideoOptionsHeadless, TheListShowsTheRenderersModesAndTheMenuModeIsEightHundredBySixHundred) {
    // Without software OpenGL the renderer cannot start, so the test is skipped and not failed.
    if (!headless.started())
        GTEST_SKIP() << "no software OpenGL";
    page().loadVideoOptions();
    quor::vyne::GwListBoxData& list = *page().getDisplayModeList();
    const quor::tal2::rend::VIDEOMODE* modes = headless.renderer().getVideoModes();
    ASSERT_GT(headless.renderer().getNumVideoModes(), 0);
    // A set drops modes that differ only in refresh rate and ignores order, so the row count is
    // checked separately below to catch a size listed twice.
    std::set<std::string> offered;
    for (int i = 0; i < headless.renderer().getNumVideoModes(); ++i)
        if (modes[i].width >= 640 && modes[i].height >= 480)
            offered.insert(std::to_string(modes[i].width) + "x" + std::to_string(modes[i].height) + "x" +
                           std::to_string(modes[i].bitDepth));
    std::set<std::string> shown;
    for (int row = 0; row < list.getNumberOfRows(); ++row)
        shown.insert(list.getCellData(0, row));
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(shown, offered);
    EXPECT_EQ(size_t(list.getNumberOfRows()), shown.size()) << "one row a size";

    page().setMenuDisplayMode();
    EXPECT_EQ(headless.renderer().getVideoMode()->width, 800u);
    EXPECT_EQ(headless.renderer().getVideoMode()->height, 600u);
    EXPECT_EQ(headless.renderer().presentParameters().BackBufferWidth, 800u);
    EXPECT_EQ(headless.renderer().presentParameters().BackBufferHeight, 600u);
}

}  // namespace
}  // namespace tarvos::test
