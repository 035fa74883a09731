// The sliders: the cursor's size and place from the value, paging and dragging under the slider's own share of
// the focus lock, the value held in range and stepped by the fixed slider, the drag that ends when the mouse is
// found up, the settings that leave a slider inert, and the cursor chain laid out in the cursor's rectangle.
#include <limits>

#include "game/menu/widgets/GwSliderNode.h"
#include "menu/Button.h"
#include "menu/EffectPipe.h"
#include "menu/Mode.h"
#include "menu/ValueData.h"
#include "tests/fakes/FakeInputDevices.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/ScopedSlot.h"

namespace quor::vyne::test {
namespace {

class Sliders : public WidgetTest {
protected:
    // Range 0 to 100, a tenth visible, on a track 220 wide at (0, 0): the cursor is 22 wide, 198 left to move in.
    Sliders() {
        // Both sliders write to the same value, so a test should drive one at a time.
        for (GwSlider* s : {static_cast<GwSlider*>(&slider), static_cast<GwSlider*>(&fixed)}) {
            s->minimum = 0, s->maximum = 100, s->numberVisible = 10;
            s->value = &value;
        }
        rect.size = {220, 20};
        mode.setFocus(system, true);  // the pointer is over the slider
    }
    void pointAt(float x) { system.pointerPosition() = {x, 10}; }
    // The pointer has to move first, since the press reads its place from the system rather than
    // from an argument.
    bool pressAt(GwSlider& s, float x, int button = Button::SELECT, int repeat = 1) {
        pointAt(x);
        return s.onButtonPress(system, rect, mode, button, 1, repeat);
    }
    // The short default step keeps the quarter-second check of the mouse out of tests that are not
    // about it.
    void update(GwSlider& s, float seconds = 0.01f) { s.onUpdate(system, mode, rect, seconds); }

    GwSliderNode slider;
    GwFixedSliderNode fixed;
    FloatData value{50};
    Rectangle rect;
    Mode mode{Mode::NORMAL, Mode::NORMAL, true};
};

TEST_F(Sliders, TheCursorCoversTheVisiblePartOfTheRangeWhereTheValueLies) {
    EXPECT_FLOAT_EQ(slider.sliderWidth(rect.size), 22);
    update(slider);
    // Half of the range puts the cursor at half of the free track: 50 / 100 * 198 = 99.
    EXPECT_FLOAT_EQ(slider.cursorPosition(), 99);
    // The rectangle is changed in place, so a copy goes in and the slider's own stays whole for
    // later use.
    Rectangle cursor = rect;
    slider.calculateCursorRectangleFromNodeRect(cursor);
    EXPECT_FLOAT_EQ(cursor.position.x, 99);
    EXPECT_FLOAT_EQ(cursor.size.x, 22);
    EXPECT_FLOAT_EQ(cursor.size.y, 20);
}

TEST_F(Sliders, APressPagesTheCursorTowardsThePointerByWholeWidthsAndStartsADrag) {
    struct Case {
        float x;
        float cursor, grab;
    };
    // The cursor starts at 99 and ends at 121. For x = 49, three widths of 22 are the fewest that
    // reach the pointer: 99 - 66 = 33, and the grab is 49 - 33 = 16. For x = 200, four widths give
    // 187. For x = 219, five would give 209, which is held at 198.
    const Case cases[] = {
        {49, 33, 16},    // 50 left of the cursor: three widths
        {5, 0, 5},       // beyond the track's start
        {110, 99, 11},   // on the cursor: it stays
        {200, 187, 13},  // four widths right
        {219, 198, 21},  // beyond the track's end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // The press of the previous case moved the value, so each case puts the cursor back at 99
        // first.
        value.set(system, 50.0f);
        update(slider);
        EXPECT_TRUE(pressAt(slider, c.x));
        EXPECT_FLOAT_EQ(slider.cursorPosition(), c.cursor);
        EXPECT_FLOAT_EQ(slider.grabOffset(), c.grab);
        EXPECT_EQ(system.focusLockCount(), 1);
        EXPECT_NEAR(value.value(system), c.cursor * 100 / 198, 1e-4) << "the drag writes the value";
        // The release ends the drag and gives the lock back, yet answers false; the lock count is
        // what tells.
        EXPECT_FALSE(slider.onButtonRelease(system, rect, mode, Button::SELECT, 1));
        EXPECT_EQ(system.focusLockCount(), 0);
    }
}

TEST_F(Sliders, TheCursorFollowsThePointerWithinTheTrackWhileDragged) {
    update(slider);
    pressAt(slider, 110);  // on the cursor, 11 into it
    struct Case {
        float x, cursor;
    };
    // The grab of 11 is taken off the pointer: 60 gives 49, -50 gives -61 and is held at 0, 500
    // gives 489 and is held at 198.
    for (const Case& c : {Case{60, 49}, Case{-50, 0}, Case{500, 198}}) {
        pointAt(c.x);
        update(slider);
        EXPECT_FLOAT_EQ(slider.cursorPosition(), c.cursor) << c.x;
    }
    EXPECT_FLOAT_EQ(value.value(system), 100);
}

TEST_F(Sliders, EveryUpdateHoldsTheValueInRange) {
    value.set(system, 150.0f);
    update(slider);
    EXPECT_EQ(value.value(system), 100);
    value.set(system, -3.0f);
    update(slider);
    EXPECT_EQ(value.value(system), 0);
    // The result is that of applying the maximum first and the minimum last: 50 goes down to 0,
    // then up to 100.
    slider.minimum = 100, slider.maximum = 0;
    for (float v : {50.0f, -10.0f, 300.0f}) {
        value.set(system, v);
        update(slider);
        EXPECT_EQ(value.value(system), 100) << "a minimum above the maximum wins: " << v;
    }
}

TEST_F(Sliders, TheFixedSliderStepsUpToWholeIntervals) {
    struct Case {
        float interval, raw, stepped;
    };
    // The result is the smallest whole number of intervals not below the raw value, so 6 in steps
    // of 2.5 gives 7.5 and an exact 3 stays 3. Below zero this still rounds upwards, from -0.5 to
    // 0.
    const Case cases[] = {
        {1, 2.1f, 3},
        {1, 3, 3},
        {1, -0.5f, 0},
        {1, 0, 0},
        {0.1f, 0.3f, 4 * 0.1f},  // 0.3f is more than three times 0.1f
        {1, 1e8f, 1e8f},         // at once, where subtracting in single precision never ends
        {2.5f, 6, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interval << " " << c.raw);
        fixed.interval = c.interval;
        EXPECT_FLOAT_EQ(fixed.stepped(c.raw), c.stepped);
    }
    // Dragged to the raw value 2.1 of a range 0 to 10: 3.
    fixed.maximum = 10, fixed.numberVisible = 1, fixed.interval = 1;
    value.set(system, 0.0f);
    update(fixed);
    // The cursor lies at 0, so this press grabs it 11 in, and the same 11 is added to the pointer
    // below to cancel the grab.
    pressAt(fixed, 11);
    // The cursor is still 22 wide, as 1 of 10 is visible, so the free 198 spread over a range of
    // 10 makes 19.8 per unit.
    pointAt(11 + 2.1f * 19.8f);
    update(fixed);
    EXPECT_FLOAT_EQ(value.value(system), 3);
}

TEST_F(Sliders, ADragWhoseReleaseNeverCameEndsAtTheFirstCheckAfterAQuarterSecond) {
    tarvos::test::FakeAxisDevice mouse;
    tarvos::test::FakeInputDeviceManager devices;
    devices.devices[tal2::io::IDFMouse] = &mouse;
    // Declared after the manager it points to, so it is destroyed first and the slot does not
    // outlive the fake.
    tarvos::test::ScopedSlot<tal2::io::IInputDeviceManager*> slot(tal2::io::inputDeviceManager, &devices);
    mouse.buttons = 1;
    pressAt(slider, 110);
    // Longer than a quarter second, so this update does look at the mouse, finds the button down
    // and lets the drag go on.
    update(slider, 0.3f);
    EXPECT_TRUE(slider.dragging(system, mode)) << "held at the check";
    mouse.buttons = 0;
    // 0.2 seconds since the last check is too soon for another; the 0.1 that follows brings it to
    // 0.3 and the released button is found.
    update(slider, 0.2f);
    EXPECT_TRUE(slider.dragging(system, mode)) << "up, but not checked yet";
    update(slider, 0.1f);
    EXPECT_FALSE(slider.dragging(system, mode));
    EXPECT_EQ(system.focusLockCount(), 0);
}

TEST_F(Sliders, ARepeatOrAnotherButtonStartsNothing) {
    struct Case {
        int button, repeat;
    };
    // A drag needs SELECT and a repeat count of 1; each case breaks one of the two conditions.
    for (const Case& c : {Case{Button::SELECT, 2}, Case{Button::CANCEL, 1}, Case{Button::LEFTWARDS, 1}}) {
        EXPECT_FALSE(pressAt(slider, 49, c.button, c.repeat));
        EXPECT_EQ(system.focusLockCount(), 0);
        EXPECT_FLOAT_EQ(slider.grabOffset(), 0);
    }
    EXPECT_TRUE(pressAt(slider, 110));
    EXPECT_FALSE(pressAt(slider, 110)) << "the drag holds the locked focus already";
    EXPECT_EQ(system.focusLockCount(), 1);
}

TEST_F(Sliders, SettingsThatLeaveNoTrackMakeAnInertSlider) {
    struct Case {
        const char* what;
        float numberVisible, minimum, maximum, interval;
    };
    // Each case spoils one setting. The NaN is there because it compares false with everything, so
    // a plain test for zero or less would let it through.
    const Case cases[] = {
        {"nothing visible", 0, 0, 100, 1},
        {"less than nothing visible", -5, 0, 100, 1},
        {"an empty range", 10, 40, 40, 1},
        {"a fixed interval of 0", 10, 0, 100, 0},
        {"a negative fixed interval", 10, 0, 100, -1},
        {"a NaN visible", std::numeric_limits<float>::quiet_NaN(), 0, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Just the fixed slider has an interval, so a case with an interval other than 1 is meant
        // for it and the rest run on the plain one.
        GwSlider& s = c.interval == 1 ? static_cast<GwSlider&>(slider) : static_cast<GwSlider&>(fixed);
        s.numberVisible = c.numberVisible, s.minimum = c.minimum, s.maximum = c.maximum;
        fixed.interval = c.interval;
        // 150 lies outside the range of every case, so even the usual holding in range would show
        // up as a write.
        value.set(system, 150.0f);
        update(s);
        EXPECT_FLOAT_EQ(s.sliderWidth(rect.size), 220);
        EXPECT_FLOAT_EQ(s.cursorPosition(), 0);
        EXPECT_FALSE(pressAt(s, 49));
        EXPECT_EQ(system.focusLockCount(), 0);
        // A second update after the refused press makes sure no drag was left running that would
        // write the value.
        update(s);
        EXPECT_EQ(value.value(system), 150) << "nothing written";
    }
}

TEST_F(Sliders, AReleaseEndsOnlyThisSlidersOwnDrag) {
    // The lock is a count shared by the whole system. A slider that lowered it without a drag of
    // its own would take away the lock of another widget.
    system.increaseLockCount();  // an edit box's
    mode.setFocus(system, false);
    EXPECT_FALSE(slider.onButtonRelease(system, rect, mode, Button::SELECT, 1));
    EXPECT_FALSE(slider.onButtonReleaseOutside(system, rect, mode, Button::SELECT, 1));
    EXPECT_EQ(system.focusLockCount(), 1);
    system.decreaseLockCount();

    mode.setFocus(system, true);
    pressAt(slider, 110);
    // A release of another button must not end the drag that SELECT began.
    EXPECT_FALSE(slider.onButtonRelease(system, rect, mode, Button::CANCEL, 1));
    EXPECT_EQ(system.focusLockCount(), 1);
    slider.onPreHide(system, rect, mode);
    EXPECT_EQ(system.focusLockCount(), 0) << "hidden mid-drag, it gives its lock back";
    {
        // The inner block ends this slider's life in the middle of its drag. Without the lock
        // given back at that point, the focus would stay locked with nobody left to free it.
        GwSliderNode gone;
        gone.value = &value;
        gone.numberVisible = 10, gone.maximum = 100;
        pointAt(110);
        gone.onButtonPress(system, rect, mode, Button::SELECT, 1, 1);
        EXPECT_EQ(system.focusLockCount(), 1);
    }
    EXPECT_EQ(system.focusLockCount(), 0) << "and so when it goes";
}

TEST_F(Sliders, TheCursorChainIsLaidOutAndUpdatedInTheCursorRectangleUnderItsOwnMode) {
    auto* cursor = new RecordingNode();
    cursor->picture = 7;
    slider.cursor = cursor;
    EXPECT_EQ(slider.nextNode(1), cursor);
    slider.setNextNode(2, nullptr);
    EXPECT_EQ(slider.nextNode(1), cursor) << "other links write nothing";
    // Stands for the slider's mode and is focused throughout, so the changes seen below come from
    // the separate mode the slider keeps for its cursor.
    Mode over(Mode::NORMAL, Mode::NORMAL, true);
    // Puts the cursor at 99 to 121 before its chain is laid out; 110 then lies on it and 20 beside
    // it, though both are on the track.
    update(slider);
    pointAt(110);
    EXPECT_TRUE(slider.iterateUpdate(system, over, rect, 0.01f));
    EXPECT_EQ(cursor->updates, 1);
    EXPECT_TRUE(slider.cursorMode().focused()) << "the pointer over the cursor";
    pointAt(20);
    slider.iterateUpdate(system, over, rect, 0.01f);
    EXPECT_FALSE(slider.cursorMode().focused()) << "the pointer on the track beside it";

    EffectPipe pipe;
    system.painted.clear();
    slider.iteratePaint(system, over, rect, nullptr, pipe);
    ASSERT_EQ(system.painted.size(), 1u);
    EXPECT_FLOAT_EQ(system.painted[0].data.vertices[0].x, 99);
    EXPECT_FLOAT_EQ(system.painted[0].data.vertices[2].x, 121);
    cursor->updateAnswer = false;
    EXPECT_FALSE(slider.iterateUpdate(system, over, rect, 0.01f)) << "a cursor chain that stops the pass stops it";
    // Unlinked before the node is killed, so the slider holds no pointer to it when it is
    // destroyed itself.
    slider.cursor = nullptr;
    cursor->kill();
}

}  // namespace
}  // namespace quor::vyne::test
