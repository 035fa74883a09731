// The demo's options menu as the build writes it, over the real options pages: the main menu's OPTIONS button and
// the options page's PROFILE button reach the profile page, whose box takes a typed name that USE makes a profile
// of, shown as a new row of the list.
#include "menu/NameNode.h"
#include "menu/PathNode.h"
#include "tests/game/menu/options/ProfileFixture.h"
#include "tests/game/menu/widgets/DemoRootMenus.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::vyne;

// The profile list's rows in the 800 x 600 menu space: 30 high, the first one's text a little below the list's top
// at 90, across its 560 wide.
constexpr float kListLeft = 120, kFirstRowTop = 125, kListRight = 680, kRowHeight = 30;

class ProfileMenuTest : public ProfileFixture {
protected:
    void SetUp() override {
        writeProfiles();
        startMenus();
        manager->initProfile();
        path = menus.show();
        ASSERT_NE(path, nullptr);
    }
    void TearDown() override { menus.hide(); }
    void settle() { menus.settle(); }
    void click(float x, float y) { menus.click(x, y); }
    Node* page(const char* name) { return classCast<Node>(system.findNamedObject(name)); }
    // The characters the last frame painted in the list's row.
    int charactersInRow(int row) {
        system.painted.clear();
        system.paint();
        const float top = kFirstRowTop + kRowHeight * float(row), bottom = top + kRowHeight;
        int count = 0;
        for (const quor::vyne::test::PaintedQuad& quad : system.painted) {
            // The painted quads count from the screen's centre.
            const float x = quad.data.vertices[0].x + 400, y = quad.data.vertices[0].y + 300;
            count += !quad.picture && x >= kListLeft && x < kListRight && y >= top && y < bottom;
        }
        return count;
    }

    DemoRootMenus menus{system, driver};
    PathNode* path = nullptr;
};

TEST_F(ProfileMenuTest, ATypedNameUsedOnTheProfilePageBecomesANewRow) {
    click(510, 485);
    ASSERT_EQ(path->destination(), page("OptionsMenu")) << "the main menu's OPTIONS button";
    click(510, 115);
    ASSERT_EQ(path->destination(), page("OptionsProfileMenu")) << "the options page's PROFILE button";
    EXPECT_EQ(column(1), (std::vector<std::string>{"Bob", "Custom", "Zed"}));
    EXPECT_GT(charactersInRow(2), 0) << "Zed's row";
    EXPECT_EQ(charactersInRow(3), 0) << "no fourth row yet";

    // NEW empties the box first.
    click(510, 450);
    EXPECT_EQ(text("Profile/ProfileName"), "");
    click(450, 305);
    driver.type(L"Two Words", DemoRootMenus::kInput);
    settle();
    EXPECT_EQ(text("Profile/ProfileName"), "Two Words");
    // The first click takes the focus from the box, the second presses USE.
    click(510, 395);
    click(510, 395);
    EXPECT_EQ(profile().getProfile(), "Two_Words");
    EXPECT_EQ(column(1), (std::vector<std::string>{"Bob", "Custom", "Two_Words", "Zed"}));
    EXPECT_GT(charactersInRow(3), 0) << "the fourth row";
    EXPECT_TRUE(exists("Settings/Profiles/Two_Words/Marker.con"));
}

}  // namespace
}  // namespace tarvos::test
