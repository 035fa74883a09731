/*
 * Drives one slider directly, with no node tree around it: the fixture puts the pointer's x into
 * the system and hands press, release and update the same track and mode. Results are read from
 * three places, the cursor position, the bound FloatData and the system's focus lock count, which
 * goes up when a drag starts and must be back at zero when it ends. A value set from outside shows
 * in the cursor after the next update or release, so cases set the value, update, and then press.
 */
#include <cmath>

#include "menu/Button.h"
#include "menu/EventData.h"
#include "menu/SliderNode.h"
#include "menu/ValueData.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

// A slider from 0 to 10, one unit visible, on a track at (100, 50) 110 wide: its cursor is 11 wide.
class Sliders : public Framework {
protected:
    void SetUp() override {
        Framework::SetUp();
        slider.minimumValue = 0;
        slider.maximumValue = 10;
        slider.data = &value;
        focused.setFocus(system, true);
    }
    bool press(float x, int button = Button::SELECT, int repeat = 1) {
        // The press takes no pointer argument, so the position has to be in the system before the
        // call.
        system.pointerPosition().x = x;
        return slider.onButtonPress(system, track, focused, button, 1, repeat);
    }
    bool release(bool outside = false) {
        return outside ? slider.onButtonReleaseOutside(system, track, focused, Button::SELECT, 1)
                       : slider.onButtonRelease(system, track, focused, Button::SELECT, 1);
    }
    bool update() { return slider.onUpdate(system, focused, track, 0.1f); }

    Rectangle track{{100, 50}, {110, 10}, 0};
    Mode focused{Mode::FOCUS, Mode::FOCUS, true};  // the slider's area under the pointer
    // Declared before the slider that points to it, and so destroyed after it.
    FloatData value{5.0f};
    SliderNode slider;
};

TEST_F(Sliders, TheCursorIsAsWideAsTheVisiblePartAndSitsWhereTheValueLies) {
    // One visible unit of ten takes a tenth of 110, which leaves the cursor 99 of travel; the
    // value 5 then lies at 5 / 10 * 99 = 49.5.
    EXPECT_EQ(slider.sliderWidth(track.size), 11.0f);
    EXPECT_TRUE(update());
    EXPECT_FLOAT_EQ(slider.cursorPosition(), 49.5f);
    Rectangle cursor = track;
    // The rectangle goes in as the track and comes back as the cursor: x moves by 49.5 and the
    // width shrinks, while y and height stay.
    slider.calculateCursorRectangleFromNodeRect(cursor);
    EXPECT_FLOAT_EQ(cursor.position.x, 149.5f);
    EXPECT_EQ(cursor.position.y, 50.0f);
    EXPECT_EQ(cursor.size.x, 11.0f);
    EXPECT_EQ(cursor.size.y, 10.0f);
}

TEST_F(Sliders, APressPagesByWholeCursorWidthsTowardsThePointerAndStopsAtTheTrackEnd) {
    value.set(system, 0.0f);
    // Paging starts from where the cursor stands, so the new value has to reach it before the
    // press.
    update();
    // 40 from the track's start: three widths, the pointer then 7 into the cursor.
    EXPECT_TRUE(press(140));
    EXPECT_FLOAT_EQ(slider.cursorPosition(), 33.0f);
    EXPECT_EQ(system.focusLockCount(), 1);
    EXPECT_FLOAT_EQ(value.value(system), 33.0f * 10 / 99);  // the drag follows at once
    release();

    value.set(system, 0.0f);
    update();
    // The pointer is 109 along the track; nine widths make 99, which is also the end of the
    // travel.
    EXPECT_TRUE(press(209));  // in the last width: the cursor stops at the end
    EXPECT_FLOAT_EQ(slider.cursorPosition(), 99.0f);
    release();

    value.set(system, 10.0f);
    update();
    EXPECT_TRUE(press(101));
    EXPECT_EQ(slider.cursorPosition(), 0.0f);
    release();

    // A pointer beyond either end pages a bounded number of times.
    for (const float x : {60.0f, 1e30f}) {
        // Steps of 11 would not arrive at 1e30 in any useful time, and a float soon gets too
        // coarse to take them, so the paging needs a bound of its own.
        EXPECT_TRUE(press(x));
        EXPECT_TRUE(std::isfinite(slider.cursorPosition())) << x;
        release();
    }
    EXPECT_EQ(system.focusLockCount(), 0);
}

TEST_F(Sliders, OnlyAFirstSelectPressIsTaken) {
    EXPECT_FALSE(press(150, Button::SELECT, 2));
    EXPECT_FALSE(press(150, Button::LEFTWARDS));
    EXPECT_EQ(system.focusLockCount(), 0);
    EXPECT_TRUE(press(150));
    // Taking this press too would raise the lock a second time, and the single release below would
    // leave it held.
    EXPECT_FALSE(press(150));  // a drag is under way
    EXPECT_EQ(system.focusLockCount(), 1);
    release();
}

TEST_F(Sliders, AReleaseOverOrOutsideEndsTheDragSnapsToTheValueAndIsNotConsumed) {
    for (const bool outside : {false, true}) {
        value.set(system, 5.0f);
        update();
        ASSERT_TRUE(press(200));
        EXPECT_EQ(system.focusLockCount(), 1);
        // The value changes during the drag with no update after it, so the cursor can reach 0
        // only if the release itself reads the value again.
        value.set(system, 0.0f);
        EXPECT_FALSE(release(outside));
        EXPECT_EQ(system.focusLockCount(), 0) << outside;
        EXPECT_EQ(slider.cursorPosition(), 0.0f);
    }
}

TEST_F(Sliders, AReleaseWithoutItsOwnPressLeavesAnotherSlidersDragAlone) {
    SliderNode other;
    other.data = &value;
    system.pointerPosition().x = 150;
    ASSERT_TRUE(other.onButtonPress(system, track, focused, Button::SELECT, 1, 1));
    // This slider took no press. If its release lowered the count all the same, focus would be
    // free while the other slider is still being dragged.
    EXPECT_FALSE(release());
    EXPECT_EQ(system.focusLockCount(), 1);
    EXPECT_TRUE(other.dragging());
    other.onButtonRelease(system, track, focused, Button::SELECT, 1);
    EXPECT_EQ(system.focusLockCount(), 0);
}

TEST_F(Sliders, WithoutDataUpdatesKeepTheCursorWhilePressesStillPage) {
    slider.data = nullptr;
    EXPECT_TRUE(update());
    EXPECT_EQ(slider.cursorPosition(), 0.0f);
    EXPECT_TRUE(press(140));
    EXPECT_FLOAT_EQ(slider.cursorPosition(), 33.0f);
    EXPECT_EQ(system.focusLockCount(), 1);
    // With no data there is nothing to place the cursor by, so the update leaves the paged
    // position alone.
    EXPECT_TRUE(update());
    EXPECT_FLOAT_EQ(slider.cursorPosition(), 33.0f);
    release();
}

TEST_F(Sliders, DuringADragTheValueFollowsThePointerClampedToTheTrack) {
    value.set(system, 5.0f);
    update();
    ASSERT_TRUE(press(155));  // 5.5 into the cursor at 49.5
    struct Case {
        float pointer, value;
    };
    // The grip of 5.5 is kept through the drag: pointer 166 is 66 along the track, so the cursor
    // goes to 60.5 and the value to 60.5 / 99 * 10. The other two run off the ends and give the
    // range's limits.
    for (const Case c : {Case{166, 60.5f * 10 / 99}, Case{1000, 10.0f}, Case{-50, 0.0f}}) {
        system.pointerPosition().x = c.pointer;
        update();
        EXPECT_FLOAT_EQ(value.value(system), c.value) << c.pointer;
    }
    release();
}

TEST_F(Sliders, AnEmptyRangeGivesACursorAsWideAsTheTrackAndWritesNothing) {
    // Minimum and maximum are now both 0, so neither the width nor the position may divide by the
    // range, and a cursor of 110 has no travel left.
    slider.maximumValue = 0;
    value.set(system, 3.0f);
    EXPECT_EQ(slider.sliderWidth(track.size), 110.0f);
    update();
    EXPECT_EQ(slider.cursorPosition(), 0.0f);
    ASSERT_TRUE(press(150));
    update();
    // 3 lies outside the range and still survives, so the drag does not even clamp it.
    EXPECT_EQ(value.value(system), 3.0f);
    EXPECT_EQ(slider.cursorPosition(), 0.0f);
    release();
}

TEST_F(Sliders, HidingOrDestroyingASliderMidDragGivesTheLockBack) {
    ASSERT_TRUE(press(150));
    slider.onPreHide(system, track, focused);
    EXPECT_EQ(system.focusLockCount(), 0);
    // The hide has already ended the drag, so this release finds nothing to give back.
    EXPECT_FALSE(release());
    EXPECT_EQ(system.focusLockCount(), 0);

    auto* doomed = new SliderNode();
    system.pointerPosition().x = 150;
    ASSERT_TRUE(doomed->onButtonPress(system, track, focused, Button::SELECT, 1, 1));
    EXPECT_EQ(system.focusLockCount(), 1);
    // No system is passed here, so the slider has to find its own way back to the lock it holds.
    RuntimeObject::destroy(doomed);
    EXPECT_EQ(system.focusLockCount(), 0);
}

}  // namespace
}  // namespace quor::vyne::test
