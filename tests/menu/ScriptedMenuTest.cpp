/*
 * Plays through a two-page menu by feeding buttons, characters and pointer moves into the system
 * and updating it in fixed steps, so that timed phases fall on known updates. The pages' nodes
 * write the events they receive to a shared journal, from which the page changes are read in
 * order. The pointer decides which control gets a button, so tests aim at a tabstop before they
 * press. The last test saves the menu and loads it into a second system.
 */
#include <string>

#include "menu/Button.h"
#include "menu/EditNode.h"
#include "menu/NameNode.h"
#include "menu/PathNode.h"
#include "menu/SliderNode.h"
#include "menu/ValueData.h"
#include "tests/menu/Framework.h"
#include "tests/support/menu/TwoPageMenu.h"

namespace quor::vyne::test {
namespace {

// The generated two-page menu driven as a player would: buttons, typed characters and pointer moves, each
// followed by an update of a quarter second.
class ScriptedMenu : public Framework {
protected:
    void SetUp() override {
        Framework::SetUp();
        menu = TwoPageMenu::build(system);
        // Each test starts with the pointer on the first tabstop, and the update lets the menu
        // react to it before any button is pressed.
        moveTo(0);
        step();
    }
    void TearDown() override {
        // The first node is let go before the base tears the system down, so that the system does
        // not still point into the menu.
        system.firstNode() = nullptr;
        Framework::TearDown();
    }
    void step() { ASSERT_TRUE(system.update(0.25f)); }
    // One press takes two updates, half a second in all. Tests that need to look between press and
    // release call the system directly.
    void press(int button) {
        system.buttonPress(button, 1, 1);
        step();
        system.buttonRelease(button, 1);
        step();
    }
    void moveTo(int tabstop) {
        const Coordinate2 c = TwoPageMenu::centre(system, tabstop);
        system.pointerMove(c.x, c.y);
    }
    // The comparison is exact because an arrow key puts the pointer on the very centre computed
    // here, not just near it.
    bool at(int tabstop) {
        const Coordinate2 c = TwoPageMenu::centre(system, tabstop);
        return system.pointerPosition().x == c.x && system.pointerPosition().y == c.y;
    }
    // The path events that reached the pages' recording nodes since the last call.
    std::vector<std::string> pathEvents() {
        std::vector<std::string> out;
        for (const std::string& line : RecordingNode::journal)
            for (const int type : {EVENT_PRE_SHOW, EVENT_POST_SHOW, EVENT_PRE_HIDE, EVENT_POST_HIDE,
                     EVENT_PRE_WAIT_SHOW, EVENT_PRE_WAIT_HIDE})
                if (line.find(" event " + std::to_string(type)) != std::string::npos &&
                    line.size() == line.find(" event ") + 7 + std::to_string(type).size())
                    out.push_back(line);
        RecordingNode::journal.clear();
        return out;
    }

    TwoPageMenu menu;
};

using Lines = std::vector<std::string>;

TEST_F(ScriptedMenu, ArrowsMoveThePointerBetweenTabstopCentres) {
    press(Button::DOWNWARDS);
    EXPECT_TRUE(at(1));
    press(Button::DOWNWARDS);
    EXPECT_TRUE(at(2));
    press(Button::DOWNWARDS);  // nothing further down
    EXPECT_TRUE(at(2));
    press(Button::UPWARDS);
    EXPECT_TRUE(at(1));
}

TEST_F(ScriptedMenu, SelectPushesPageBInTimedPhasesAndBackPopsToPageA) {
    // Throws away the events left by the first showing of page A during set-up.
    pathEvents();
    system.buttonPress(Button::SELECT, 1, 1);
    step();
    EXPECT_EQ(menu.path->destination(), menu.pageB);
    EXPECT_EQ(menu.path->stackSize(), 1);
    // No waits: the pages' hide and show phases start together in the pass after the press and each takes
    // half a second.
    EXPECT_EQ(pathEvents(), (Lines{"PageA event 18", "PageA event 15", "PageB event 17", "PageB event 13"}));
    system.buttonRelease(Button::SELECT, 1);
    step();
    // Only a quarter second has passed since the phases began, so neither page has finished. The
    // next step reaches half a second and ends both.
    EXPECT_EQ(pathEvents(), Lines{});
    step();
    EXPECT_EQ(pathEvents(), (Lines{"PageA event 16", "PageB event 14"}));

    press(Button::BACK);
    // With the two updates of the press this makes three, as many as the select above needed, so
    // the start and the end of the phases come in one list.
    step();
    EXPECT_EQ(menu.path->destination(), menu.pageA);
    EXPECT_EQ(menu.path->stackSize(), 0);
    EXPECT_EQ(pathEvents(), (Lines{"PageB event 18", "PageB event 15", "PageA event 17", "PageA event 13",
                                "PageB event 16", "PageA event 14"}));
}

TEST_F(ScriptedMenu, TheSliderDragsUnderTheLockAndTheEditNodeTakesTypedText) {
    moveTo(1);
    step();
    system.buttonPress(Button::SELECT, 1, 1);
    step();
    // The slider holds the focus lock for as long as the button is down; the release below gives
    // it back.
    EXPECT_EQ(system.focusLockCount(), 1);
    EXPECT_TRUE(menu.slider->dragging());
    const Coordinate2 c = TwoPageMenu::centre(system, 1);
    system.pointerMove(c.x + 18, c.y);
    step();
    EXPECT_FLOAT_EQ(menu.volume->value(system), 6.0f);
    system.buttonRelease(Button::SELECT, 1);
    step();
    EXPECT_EQ(system.focusLockCount(), 0);

    moveTo(2);
    step();
    // Select is not released before typing: the press alone starts editing, and the next press of
    // the same button ends it.
    system.buttonPress(Button::SELECT, 1, 1);
    step();
    EXPECT_TRUE(menu.edit->editing());
    for (const char ch : std::string("ab")) {
        // Each character gets its own updates for press and release, so the letters arrive one at
        // a time and in order.
        system.unicodePress(ch, 1, 1);
        step();
        system.unicodeRelease(ch, 1);
        step();
    }
    press(Button::SELECT);
    EXPECT_FALSE(menu.edit->editing());
    EXPECT_EQ(system.focusLockCount(), 0);
    EXPECT_EQ(text(*menu.player), "ab");
}

TEST_F(ScriptedMenu, TheMenuSavesAndReloadsToTheSameBytes) {
    ASSERT_TRUE(system.saveNamedObjects());
    for (const char* file : {"Menu", "PageA", "PageB"})
        EXPECT_EQ(system.files.count(file), 1u) << file;

    // The host binds its data before it loads the menu that refers to them.
    RecordingSystem second;
    // The path and name must match those the saved menu refers to. The pointer is kept to check
    // below which object the slider is bound to.
    auto* volume = second.registerData(new FloatData(5.0f, "Volume"), "Settings");
    second.registerData(new StringData("", "Player"), "Settings");
    second.files = system.files;
    ASSERT_TRUE(second.load("Menu", nullptr));
    auto* path = classCast<StackPathNode>(second.findNamedObject("Menu"));
    ASSERT_NE(path, nullptr);
    ASSERT_NE(classCast<NameNode>(path->next()), nullptr);
    EXPECT_STREQ(path->next()->name(), "PageA");
    EXPECT_NE(second.findNamedObject("PageB"), nullptr);
    // Page A: manager, then the second row's tabstop and what follows it.
    Node* row = path->next()->next()->next()->next();
    auto* slider = classCast<SliderNode>(row ? row->nextNode(1)->next() : nullptr);
    ASSERT_NE(slider, nullptr);
    // The loaded slider must use the very object the host registered, not a new one with the same
    // value.
    EXPECT_EQ(slider->data, volume);
    EXPECT_EQ(slider->maximumValue, 10.0f);

    // Saving the loaded menu must give back the files written at the start of this test.
    expectSavesTheSame(second, system.files);
}

}  // namespace
}  // namespace quor::vyne::test
