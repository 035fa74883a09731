/*
 * Sends pad input through a system and checks which player number reaches a focused leaf. Input
 * calls only queue messages; an update delivers them to the leaf, whose recorded events are then
 * read and emptied. The lock and unlock actions are run directly with a press event and change how
 * the pointer numbers the pads. Some tests swap the numbering pointer for a plain one or for none,
 * to show what the rest of the system does without it.
 */
#include "menu/DynamicIndexPointer.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

// A focused area with a leaf below it under a System whose pointer numbers the pads.
class Pads : public Framework {
protected:
    void SetUp() override {
        Framework::SetUp();
        Object* old = system.pointer();
        // The system lets go of its pointer before the object is cleared, so that it does not hold
        // a destroyed object in between.
        system.pointer() = nullptr;
        Object::clear(system, old);
        ASSERT_TRUE(Object::create(system, pointer, DynamicIndexPointer::absoluteClass()));
        system.pointer() = pointer;
        area = showFocusedArea(leaf);
        // Showing the area has already sent the leaf events, which would otherwise be mixed with
        // those of the test.
        leaf->events.clear();
    }
    // The input index of every press and release delivered, in order.
    std::vector<int> delivered() {
        // Nothing reaches the leaf before this update, so all input since the last call arrives
        // here in one batch.
        EXPECT_TRUE(system.update(0));
        std::vector<int> out;
        for (const EventData& e : leaf->events)
            if (e.type == EVENT_BUTTON_PRESS || e.type == EVENT_BUTTON_RELEASE)
                out.push_back(e.inputIndex);
        leaf->events.clear();
        return out;
    }
    bool runOn(Action& action) {
        EventData press(EVENT_BUTTON_PRESS, 1, 1, 1);
        return action.onEvent(system, system.clipRect(), system.mode(), press);
    }

    // The system holds this same object. A test that clears the system's pointer must not use this
    // field afterwards.
    DynamicIndexPointer* pointer = nullptr;
    ModeNode* area = nullptr;
    RecordingNode* leaf = nullptr;
    PlayerInputIndexData players;
};

TEST_F(Pads, LockedPadsAreNumberedInTheOrderOfTheirFirstPress) {
    LockPointerAction lock;
    EXPECT_FALSE(runOn(lock));
    ASSERT_TRUE(pointer->locked());
    for (int pad : {3, 1, 3})
        system.buttonPress(1, pad, 1);
    system.buttonRelease(1, 1);
    // Pad 3 presses first and becomes player 1, pad 1 becomes player 2, and pad 3 keeps 1 when it
    // presses again. The release of pad 1 carries its number 2.
    EXPECT_EQ(delivered(), (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(players.indexCount(system), 4);
    EXPECT_EQ(players.value(system, 0), 2.0f);  // player 1 is pad 3, counted from 0
    EXPECT_EQ(players.value(system, 1), 0.0f);  // player 2 is pad 1
    // Index 4 is past the four players and reads 0, the same value as pad 1, so a 0 alone does not
    // tell the two apart.
    EXPECT_EQ(players.value(system, 4), 0.0f);
    EXPECT_EQ(players.character(system, 0, 0), 0);

    UnlockPointerAction unlock;
    EXPECT_FALSE(runOn(unlock));
    EXPECT_FALSE(pointer->locked());
    EXPECT_EQ(players.value(system, 0), 0.0f);
}

TEST_F(Pads, UnlockedEveryPressIsPlayerOneAndTheLastPadToPressIsPlayerOne) {
    for (int pad : {2, 4})
        system.buttonPress(1, pad, 1);
    system.buttonRelease(1, 4);
    EXPECT_EQ(delivered(), (std::vector<int>{1, 1, 1}));
    // Pad indices count from 0, so pad 4 is 3. Had the first press counted, this would be 1 for
    // pad 2.
    EXPECT_EQ(pointer->padIndex(0), 3);
    EXPECT_EQ(players.value(system, 0), 3.0f);
    // Characters keep the physical input index.
    system.unicodePress('x', 4, 1);
    ASSERT_TRUE(system.update(0));
    ASSERT_FALSE(leaf->events.empty());
    EXPECT_EQ(leaf->events.back().inputIndex, 4);
}

TEST_F(Pads, AnInputIndexOutsideOneToFourIsNoParticularPad) {
    pointer->lock(true);
    // Pad 2 takes player 1 first, with pad index 1, so that there is a number for the later
    // presses to clear.
    system.buttonPress(1, 2, 1);
    for (int index : {7, -1, 0, 5})
        system.buttonPress(1, index, 1);
    system.buttonRelease(1, 7);
    // Each such press clears the numbers, as a press from index 0 does.
    EXPECT_EQ(delivered(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    for (int player = 0; player < 4; ++player)
        EXPECT_EQ(pointer->padIndex(player), 0) << player;
}

TEST_F(Pads, TheLockActionsLeaveAPlainPointerAlone) {
    Object* held = system.pointer();
    system.pointer() = nullptr;
    Object::clear(system, held);
    Pointer* plain = nullptr;
    ASSERT_TRUE(Object::create(system, plain, Pointer::absoluteClass()));
    system.pointer() = plain;
    LockPointerAction lock;
    EXPECT_FALSE(runOn(lock));
    EXPECT_EQ(players.value(system, 0), 0.0f);
    system.buttonPress(1, 3, 1);
    // The plain pointer passes the pad through: 3 stays 3, where a numbering pointer would have
    // given 1.
    EXPECT_EQ(delivered(), (std::vector<int>{3}));
}

TEST_F(Pads, WithoutAPointerEveryInputEntryAnswersTrueAndPostsNothing) {
    Object* held = system.pointer();
    system.pointer() = nullptr;
    Object::clear(system, held);
    EXPECT_TRUE(system.buttonPress(1, 1, 1));
    EXPECT_TRUE(system.buttonRelease(1, 1));
    EXPECT_TRUE(system.unicodePress('a', 1, 1));
    EXPECT_TRUE(system.unicodeRelease('a', 1));
    EXPECT_TRUE(system.pointerMove(5, 5));
    // The queue is checked before the update, which would empty it and hide a posted message.
    EXPECT_EQ(system.messageManager()->queuedCount(), 0);
    EXPECT_TRUE(system.update(0.1f));
    EXPECT_TRUE(system.paint());
    EXPECT_TRUE(leaf->events.empty());
    EXPECT_EQ(players.value(system, 0), 0.0f);
}

TEST_F(Pads, APointerWithoutAGraphicalNodePaintsNothingAndStillMovesTheOldPosition) {
    system.pointerMove(412, 300);
    ASSERT_TRUE(system.paint());
    EXPECT_TRUE(system.painted.empty());
    ASSERT_TRUE(system.update(0.1f));
    EXPECT_EQ(system.pointerOldPosition().x, 412);
    EXPECT_EQ(system.pointerOldPosition().y, 300);
}

}  // namespace
}  // namespace quor::vyne::test
