// The picture buttons: where the pointer counts, which picture each shows and paints over its rectangle, what a
// press fires (the game's functions "Test/Fire1" and "Test/Fire2") and which presses are used up.
#include "game/menu/widgets/GwButtonNode.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "menu/Button.h"
#include "menu/EffectPipe.h"
#include "menu/Function.h"
#include "menu/FunctionAction.h"
#include "menu/Mode.h"
#include "menu/ValueData.h"
#include "tests/game/menu/widgets/WidgetFixture.h"

namespace quor::vyne::test {
namespace {

// Builds picture buttons in a menu made in code, loads it into the fixture's system, moves a
// simulated pointer over it and reads back the painted pictures and two counters. The constructor
// publishes the functions and the click variable before a test loads its menu, so the loaded
// buttons' named actions and data lead back to this object. The tests of press handling and of the
// navigation pair use no menu: they call the nodes' handlers directly with a rectangle and mode of
// their own.
class Buttons : public WidgetTest {
protected:
    // Where a node placed at (100, 100) in the menu lands on the screen; pointer positions and
    // painted corners are given from here.
    static constexpr float kX = CodeMenu::kLeft + 100, kY = CodeMenu::kTop + 100;

    Buttons() {
        gw::menu::MenuPublisher publish(system);
        publish.function("Test", "Fire1", this, &Buttons::fire1);
        publish.function("Test", "Fire2", this, &Buttons::fire2);
        // The loaded buttons write to this published variable, not to the FloatData a test makes
        // under the same path, so clicks are read through this pointer.
        clicked = publish.data<FloatData>("Test", "Clicked", 0.0f);
    }
    bool fire1() { return ++fired1, true; }
    bool fire2() { return ++fired2, true; }
    Action* call(const char* path) {
        auto* action = new CallFunctionAction();
        // The Function made here only carries the path; after loading, a call reaches the
        // published function of that name, which is how the counters rise.
        action->function = menu.named(path, new Function());
        return action;
    }
    int picture(const char* name) { return menu.writer().pictureHandle(name); }
    // The picture names the last frame painted, in order.
    std::vector<std::string> shown() {
        std::vector<std::string> names;
        // A quad without a named picture still adds an entry, so an unexpected quad makes the
        // comparison fail instead of going unseen.
        for (const PaintedQuad& q : paintFrame(system))
            names.push_back(q.picture && system.pictureName(q.handle) ? system.pictureName(q.handle) : "?");
        return names;
    }

    CodeMenu menu;
    FloatData* clicked = nullptr;
    int fired1 = 0, fired2 = 0;
};

TEST_F(Buttons, APlainButtonReactsOnlyInsideItsWidthAndHeightEdgesExcludedYetPaintsItsWholeRectangle) {
    // The node's rectangle is 60 x 40, but the button's own width and height stay at their default
    // of 20, so the two areas differ.
    auto* button = menu.place(new GwButtonNode(), 100, 100, 60, 40);
    button->picture = picture("up.tga");
    button->mouseOverPicture = picture("over.tga");
    button->action = call("Test/Fire1");
    ASSERT_TRUE(menu.loadInto(system));
    struct Case {
        const char* what;
        float x, y;
        bool inside;
    };
    // Offsets from the node's top left corner. At (30, 10) the pointer is within the 60 x 40
    // rectangle but past the 20 units, so nothing fires and the normal picture shows.
    const Case cases[] = {
        {"on the left edge", 0, 10, false},
        {"on the top edge", 10, 0, false},
        {"inside the default 20 x 20", 10, 10, true},
        {"in the rectangle beyond the 20 units", 30, 10, false},
        {"on the right edge of the 20 units", 20, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fired1 = 0;
        driver.pointTo(kX + c.x, kY + c.y);
        driver.update(0.01f);
        driver.press(Button::SELECT);
        driver.release(Button::SELECT);
        EXPECT_EQ(fired1, c.inside ? 1 : 0);
        EXPECT_EQ(shown(), std::vector<std::string>{c.inside ? "over.tga" : "up.tga"});
        // Vertex 0 is the top left corner and vertex 2 the bottom right; they span 60 x 40 in each
        // case, hovered or not.
        const PaintData& d = system.painted[0].data;
        EXPECT_FLOAT_EQ(d.vertices[0].x, kX);
        EXPECT_FLOAT_EQ(d.vertices[2].x, kX + 60);
        EXPECT_FLOAT_EQ(d.vertices[2].y, kY + 40);
        EXPECT_TRUE(d.blend);
    }
}

TEST_F(Buttons, TwoSelectButtonsSharingAVariableShowWhichWasClickedAndASelectedOneFiresNothing) {
    auto* first = menu.place(new GwSelectButtonNode(), 100, 100, 20, 20);
    auto* second = menu.place(new GwSelectButtonNode(), 200, 100, 20, 20);
    const char* pictures[2][3] = {{"1.tga", "1over.tga", "1clicked.tga"}, {"2.tga", "2over.tga", "2clicked.tga"}};
    GwSelectButtonNode* buttons[2] = {first, second};
    Data* shared = menu.named("Test/Clicked", new FloatData());
    for (int i = 0; i < 2; ++i) {
        buttons[i]->own.picture = picture(pictures[i][0]);
        buttons[i]->own.mouseOverPicture = picture(pictures[i][1]);
        buttons[i]->own.clickedPicture = picture(pictures[i][2]);
        // Indexes count from 1 because the shared variable starts at 0, which then names neither
        // button.
        buttons[i]->own.index = i + 1;
        buttons[i]->own.currentClickedIndex = shared;
        buttons[i]->own.action = call(i ? "Test/Fire2" : "Test/Fire1");
    }
    ASSERT_TRUE(menu.loadInto(system));
    // The second button starts 100 units right of the first, so 110 is 10 units inside it; its
    // index, 2, is what the variable must hold.
    driver.click(kX + 110, kY + 10);
    EXPECT_EQ(clicked->value(system), 2.0f);
    EXPECT_EQ(fired2, 1);
    // The pointer still rests on the second button, yet it shows its clicked picture: being
    // selected goes before being hovered.
    driver.update(0.01f);
    EXPECT_EQ(shown(), (std::vector<std::string>{"1.tga", "2clicked.tga"}));
    driver.pointTo(kX + 10, kY + 10);
    driver.update(0.01f);
    EXPECT_EQ(shown(), (std::vector<std::string>{"1over.tga", "2clicked.tga"}));
    driver.click(kX + 110, kY + 10);
    EXPECT_EQ(fired2, 1) << "the selected button fires nothing";
    EXPECT_EQ(fired1, 0);
}

TEST_F(Buttons, ASelectButtonUsesUpEveryPressANavigationButtonPassesOnAllButSelect) {
    GwSelectButtonNode select;
    GwNavigationButtonNode navigation;
    Rectangle r;
    Mode mode(Mode::NORMAL, Mode::NORMAL, false);
    system.pointerPosition() = {500, 500};  // outside both
    for (int button : {int(Button::SELECT), int(Button::CANCEL), int(Button::UPWARDS)}) {
        SCOPED_TRACE(button);
        EXPECT_TRUE(select.onButtonPress(system, r, mode, button, 0, 1));
        // The answer tells whether the press is used up. The pointer is outside both nodes, so the
        // answers depend on the button pressed and not on a hit.
        EXPECT_EQ(navigation.onButtonPress(system, r, mode, button, 0, 1), button == Button::SELECT);
    }
}

// A mouse-over button and a plain one of the same index over the same three variables, updated and painted
// as a page would: the plain one first.
TEST_F(Buttons, TheMouseOverAndPlainNavigationPairFollowTheStates) {
    FloatData overIndex(0), overActive(0), clickedIndex(0);
    GwNavigationButtonNode plain, highlight;
    highlight.mouseOverButton = true;
    GwNavigationButtonNode* pair[2] = {&plain, &highlight};
    for (GwNavigationButtonNode* b : pair) {
        // The picture handles are bare numbers, so a painted 1, 2 or 3 tells directly whether the
        // normal, mouse-over or clicked picture was shown.
        b->own.picture = 1, b->own.mouseOverPicture = 2, b->own.clickedPicture = 3, b->own.index = 1;
        b->currentMouseOverIndex = &overIndex;
        b->mouseOverActive = &overActive;
        b->own.currentClickedIndex = &clickedIndex;
    }
    Rectangle r;
    r.size = {20, 20};
    Mode mode(Mode::NORMAL, Mode::NORMAL, false);
    EffectPipe pipe;
    struct Case {
        const char* what;
        float pointer;  // x and y
        float clickedIndex;
        int plainState, highlightState;
        std::vector<int> painted;  // pictures, plain's first
    };
    // The pointer at 10 is inside the 20 x 20 rectangle and at 50 outside. In each case just one
    // of the pair paints: in the last, the clicked index 1 matches both nodes, the plain one goes
    // to state 3 and paints picture 3, and the highlight in state 1 paints nothing.
    const Case cases[] = {
        {"away: the plain one shows", 50, 0, 0, 0, {1}},
        // The plain one's state goes back to 0 (no clicked index names it), but it is hovered.
        {"over: the highlight shows", 10, 0, 0, 2, {2}},
        {"clicked and away: the plain one shows clicked", 50, 1, 3, 1, {3}},
        {"clicked and over: still the clicked one", 10, 1, 3, 1, {3}},
    };
    // The two mouse-over variables and the nodes' states carry over from case to case, so the
    // order of the cases matters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clickedIndex.set(system, c.clickedIndex);
        system.pointerPosition() = {c.pointer, c.pointer};
        system.painted.clear();
        for (GwNavigationButtonNode* b : pair)
            b->onUpdate(system, mode, r, 0.01f);
        // A second loop, so that both nodes have updated the shared variables before either one
        // paints.
        for (GwNavigationButtonNode* b : pair)
            b->onPaint(system, mode, r, nullptr, pipe);
        EXPECT_EQ(plain.state(), c.plainState);
        EXPECT_EQ(highlight.state(), c.highlightState);
        std::vector<int> painted;
        for (const PaintedQuad& q : system.painted)
            painted.push_back(q.handle);
        EXPECT_EQ(painted, c.painted);
    }
}

}  // namespace
}  // namespace quor::vyne::test
