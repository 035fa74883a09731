#include "menu/Button.h"
#include "menu/Message.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

using J = std::vector<std::string>;

// A focused area (a ModeNode wanting focus) with a leaf below it, shown under the System.
class Messages : public Framework {
protected:
    void SetUp() override {
        Framework::SetUp();
        area = showFocusedArea(leaf);
        ASSERT_TRUE(area->ownMode.focused());
        ASSERT_EQ(area->ownMode.state(), Mode::FOCUS);
        RecordingNode::journal.clear();
        leaf->events.clear();
        area->events.clear();
    }
    ModeNode* area = nullptr;
    RecordingNode* leaf = nullptr;
};

TEST_F(Messages, PressesPostedBeforeAnUpdateArriveInOrderEachFollowedByAZeroSecondPass) {
    for (int button : {5, 6, 7})
        ASSERT_TRUE(system.buttonPress(button, 2, 1));
    EXPECT_TRUE(leaf->events.empty()) << "posting delivers nothing";
    ASSERT_TRUE(system.update(0.25f));
    // The area runs its child chain before its own update; a press reaches the deepest node first.
    J expected = {"leaf update 0.25", "area update 0.25"};
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), {"leaf event 1", "area event 1", "leaf update 0", "area update 0"});
    EXPECT_EQ(RecordingNode::journal, expected);
    ASSERT_EQ(leaf->events.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(leaf->events[i].value, 5 + i);
        EXPECT_EQ(leaf->events[i].inputIndex, 2);
        EXPECT_EQ(leaf->events[i].repeatCount, 1);
    }
}

TEST_F(Messages, AQueueBeyondTheSparesTakesOneMoreRecordAndKeepsIt) {
    MessageManager& manager = *system.messageManager();
    ASSERT_EQ(manager.spareCount(), 11);
    AllocationCounter allocations;
    for (int i = 0; i < 12; ++i)
        system.unicodePress('a' + i, 1, 1);
    EXPECT_EQ(allocations.count(), 1u);
    EXPECT_EQ(manager.queuedCount(), 12);
    ASSERT_TRUE(system.update(0));
    EXPECT_EQ(manager.queuedCount(), 0);
    EXPECT_EQ(manager.spareCount(), 12);
    EXPECT_EQ(leaf->events.size(), 12u);
}

TEST_F(Messages, OnlyAFirstPressOfSelectWithoutTheLockSelects) {
    struct Case {
        int button, repeat, lock;
        float state;
    } cases[] = {{1, 1, 0, Mode::PRESSED}, {1, 2, 0, Mode::FOCUS}, {2, 1, 0, Mode::FOCUS}, {1, 1, 1, Mode::FOCUS}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " repeat " << c.repeat << " lock " << c.lock);
        leaf->events.clear();
        area->ownMode.setState(Mode::FOCUS);
        for (int i = 0; i < c.lock; ++i)
            system.increaseLockCount();
        MessageManager::buttonPress(system, c.button, 3, c.repeat);
        EXPECT_EQ(area->ownMode.state(), c.state);
        ASSERT_EQ(leaf->events.size(), 1u) << "the press still arrives";
        EXPECT_EQ(leaf->events[0].type, EVENT_BUTTON_PRESS);
        EXPECT_EQ(leaf->events[0].value, c.button);
        EXPECT_EQ(leaf->events[0].repeatCount, c.repeat);
        EXPECT_EQ(leaf->events[0].inputIndex, 3);
        for (int i = 0; i < c.lock; ++i)
            system.decreaseLockCount();
    }
}

TEST_F(Messages, TheDeepestNodeThatHandlesAPressEndsItsDelivery) {
    leaf->handlesPress = true;
    EXPECT_TRUE(MessageManager::buttonPress(system, 4, 0, 1));
    EXPECT_EQ(types(*leaf), std::vector<int>{EVENT_BUTTON_PRESS});
    EXPECT_TRUE(area->events.empty());
    leaf->handlesPress = false;
    EXPECT_FALSE(MessageManager::buttonPress(system, 4, 0, 1));
    EXPECT_EQ(area->events.size(), 1u);
}

TEST_F(Messages, UnderTheLockASelectReleaseOutsideReachesTheFocusedNodeAndUnpresses) {
    MessageManager::buttonPress(system, Button::SELECT, 0, 1);
    ASSERT_EQ(area->ownMode.state(), Mode::PRESSED);
    system.increaseLockCount();
    area->wantFocus = false;
    ASSERT_TRUE(system.update(0.1f));
    ASSERT_FALSE(area->ownMode.inside());
    ASSERT_TRUE(area->ownMode.focused());
    leaf->events.clear();
    MessageManager::buttonRelease(system, Button::SELECT, 1);
    ASSERT_EQ(types(*leaf), std::vector<int>{EVENT_BUTTON_RELEASE_OUTSIDE});
    EXPECT_EQ(leaf->events[0].value, Button::SELECT);
    EXPECT_EQ(area->ownMode.state(), Mode::FOCUS);
    system.decreaseLockCount();
}

TEST_F(Messages, CharacterReleasesKeepTheirInputIndexAndNameInsideOrOutside) {
    system.unicodeRelease('x', 4);
    ASSERT_TRUE(system.update(0));
    ASSERT_EQ(types(*leaf), std::vector<int>{EVENT_UNICODE_RELEASE});
    EXPECT_EQ(leaf->events[0].inputIndex, 4);
    EXPECT_EQ(leaf->events[0].value, 'x');
    area->ownMode.setInside(false);
    leaf->events.clear();
    MessageManager::unicodeRelease(system, 'y', 2);
    EXPECT_EQ(types(*leaf), std::vector<int>{EVENT_UNICODE_RELEASE_OUTSIDE});
}

TEST_F(Messages, UnknownMessageTypesAreDroppedAndNodesOutsideTheFocusHearNothing) {
    system.postMessage(3, 0, 1, 1, 0);
    system.postMessage(99, 0, 1, 1, 0);
    ASSERT_TRUE(system.update(0));
    EXPECT_TRUE(leaf->events.empty());
    EXPECT_EQ(system.messageManager()->spareCount(), 11);
    area->wantFocus = false;
    ASSERT_TRUE(system.update(0));
    ASSERT_FALSE(area->ownMode.focused());
    leaf->events.clear();
    area->events.clear();
    system.buttonPress(8, 0, 1);
    ASSERT_TRUE(system.update(0));
    EXPECT_TRUE(leaf->events.empty());
    EXPECT_EQ(types(*area), std::vector<int>{EVENT_BUTTON_PRESS}) << "the area itself sits under the System's focus";
}

TEST(Buttons, NamesCoverZeroToTwentyAndEachNamedButtonHasItsNumber) {
    EXPECT_STREQ(Button::buttonName(0), "No button");
    EXPECT_STREQ(Button::buttonName(1), "Select");
    EXPECT_STREQ(Button::buttonName(20), "Scroll down");
    EXPECT_EQ(Button::buttonName(21), nullptr);
    EXPECT_EQ(Button::buttonName(-1), nullptr);
    const std::pair<int, const char*> named[] = {{Button::NONE, "No button"}, {Button::SELECT, "Select"},
        {Button::CANCEL, "Cancel"}, {Button::BACK, "Back"}, {Button::EDIT, "Edit"}, {Button::LEFTWARDS, "Leftwards"},
        {Button::UPWARDS, "Upwards"}, {Button::RIGHTWARDS, "Rightwards"}, {Button::DOWNWARDS, "Downwards"},
        {Button::HOME, "Home"}, {Button::END, "End"}, {Button::PAGEUP, "PageUp"}, {Button::PAGEDOWN, "PageDown"},
        {Button::INSERT, "Insert"}, {Button::DELETE, "Delete"}, {Button::BACKSPACE, "Backspace"}, {Button::TAB, "Tab"},
        {Button::START, "Start"}, {Button::ENTER, "Enter"}, {Button::SCROLLUP, "Scroll up"},
        {Button::SCROLLDOWN, "Scroll down"}};
    for (const auto& [button, name] : named)
        EXPECT_STREQ(Button::buttonName(button), name) << button;
    EXPECT_EQ(Button::LAST, Button::SCROLLDOWN);
}

}  // namespace
}  // namespace quor::vyne::test
