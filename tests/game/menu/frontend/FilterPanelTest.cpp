// The demo's filter panel as the build writes it, over the filter page: the main menu's internet button shows it,
// text typed into the server box and the apply button apply the filter, and a click on a mod's row picks it.
#include "game/menu/widgets/GwEditData.h"
#include "game/menu/widgets/GwEditNode.h"
#include "menu/Button.h"
#include "menu/PathNode.h"
#include "tests/game/menu/frontend/FilterFixture.h"
#include "tests/game/menu/widgets/DemoRootMenus.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;
using namespace quor::vyne;

class FilterPanelTest : public FilterFixture {
protected:
    void SetUp() override {
        page();
        filter.initFilter();
        path = menus.show();
        panel = classCast<NameNode>(system.findNamedObject("FilterMenu"));
        ASSERT_TRUE(path && panel);
    }
    void TearDown() override {
        menus.hide();
        FilterFixture::TearDown();
    }
    void settle() { menus.settle(); }
    void click(float x, float y) { menus.click(x, y); }
    // The quads of the last frame in the list box's highlight colour, by their top edge.
    std::vector<float> highlights() {
        system.painted.clear();
        system.paint();
        std::vector<float> tops;
        for (const quor::vyne::test::PaintedQuad& quad : system.painted) {
            const Color& c = quad.data.vertices[0].color;
            if (std::abs(c.blue - 0.539f) < 0.01f && std::abs(c.green - 0.1875f) < 0.01f)
                tops.push_back(quad.data.vertices[0].y);
        }
        return tops;
    }

    DemoRootMenus menus{system, driver};
    PathNode* path = nullptr;
    NameNode* panel = nullptr;
};

TEST_F(FilterPanelTest, TheInternetButtonShowsThePanelWhoseApplyButtonAppliesWhatWasTyped) {
    click(510, 305);
    ASSERT_EQ(path->destination(), panel) << "the internet button";
    click(310, 105);
    auto* server = classCast<GwEditData>(system.findNamedObject("Filter/FilterServerEditData"));
    ASSERT_TRUE(server && server->currentNode());
    EXPECT_TRUE(filter.getFilterIsFocused());
    driver.type(L"ab", DemoRootMenus::kInput);
    settle();
    click(450, 510);
    EXPECT_EQ(take(), (CallLog{"internet.reGetAllServers"})) << "the browser asked once";
    EXPECT_EQ(filter.text(quor::gw::menu::Filter::ServerName), "ab");
    EXPECT_TRUE(filter.getJustApplied()) << "the expression was built";
    EXPECT_FALSE(filter.getFilterIsFocused());
}

TEST_F(FilterPanelTest, AClickOnAModsRowPicksItAndTheRowShowsTheHighlight) {
    click(510, 305);
    ASSERT_EQ(path->destination(), panel);
    const std::vector<float> before = highlights();
    ASSERT_EQ(before.size(), 1u) << "the first row, all mods, is highlighted";
    click(400, 400);
    EXPECT_EQ(filter.selectedCustomGame(), "Desert_War");
    EXPECT_EQ(customGameText(), L"Desert War");
    const std::vector<float> after = highlights();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_FLOAT_EQ(after[0] - before[0], 20.0f) << "one row further down";
    // Back leaves the panel.
    click(450, 565);
    EXPECT_EQ(path->destination(), system.findNamedObject("TarvosMenu"));
}

}  // namespace
}  // namespace tarvos::test
