// The text edit box: what keys and characters do to its text, cursor and the focus lock, which characters it
// refuses, how it pastes and takes double input, and how it places, scrolls, blinks and paints its cursor.
#include "game/api/IClipboard.h"
#include "game/menu/widgets/GwEditData.h"
#include "game/menu/widgets/GwEditNode.h"
#include "tests/fakes/FakePages.h"
#include "tests/game/menu/widgets/EditFixture.h"
#include "tests/support/ScopedSlot.h"

namespace quor::vyne::test {
namespace {

// Calls the text box's handlers directly and follows its text, cursor, focus and the system's lock
// count. Input takes two ways in: presses and characters handed straight to the box, and input
// left pending by a setter until the next update. Nearly all of it needs focus, which a Select
// press inside gives together with the lock, while the edit data or the focus flag give focus
// without it. Later tests age the box by updates and read the order of glyphs and cursor bars from
// the recorded paint.
class EditNode : public EditTest {
protected:
    EditNode() { box.text = &text; }
    // Focus by a Select press inside, at the text's start.
    void open() {
        // One unit inside the left edge, within the first glyph, so the cursor lands at 0 whatever
        // the text. A test that types after this inserts at the start.
        pointInside(101);
        press(box, Button::SELECT);
    }

    GwEditNode box;
};

TEST_F(EditNode, KeysAndCharactersEditTheTextAtTheCursorUnderTheLock) {
    struct Step {
        const char* what;
        bool character;  // else a button
        int code;
        int inputIndex;
        bool used;
        const char* text;
        int cursor;
        int locks;
    };
    // One running session: each step starts from the text, cursor and locks the step before it
    // left, so a step cannot be moved or dropped alone. End goes to the last character, not past
    // it: in "bc" the cursor stands at 1, and one more Rightwards takes it to 2. Presses count
    // from input 1 only, characters from input 2 as well.
    const Step steps[] = {
        {"Select inside: focus and the lock", false, Button::SELECT, 1, true, "", 0, 1},
        {"a", true, 'a', 1, true, "a", 1, 1},
        {"b", true, 'b', 1, true, "ab", 2, 1},
        {"c", true, 'c', 1, true, "abc", 3, 1},
        {"Home", false, Button::HOME, 1, true, "abc", 0, 1},
        {"Delete", false, Button::DELETE, 1, true, "bc", 0, 1},
        {"End: on the last character", false, Button::END, 1, true, "bc", 1, 1},
        {"Rightwards", false, Button::RIGHTWARDS, 1, true, "bc", 2, 1},
        {"Rightwards at the end", false, Button::RIGHTWARDS, 1, true, "bc", 2, 1},
        {"Backspace", false, Button::BACKSPACE, 1, true, "b", 1, 1},
        {"Leftwards", false, Button::LEFTWARDS, 1, true, "b", 0, 1},
        {"Backspace at 0", false, Button::BACKSPACE, 1, true, "b", 0, 1},
        {"Leftwards at 0", false, Button::LEFTWARDS, 1, true, "b", 0, 1},
        {"a press from input 2", false, Button::DELETE, 2, false, "b", 0, 1},
        {"a character from input 2 counts", true, 'x', 2, true, "xb", 1, 1},
        {"Tab", false, Button::TAB, 1, true, "xb", 1, 1},
        {"Upwards changes nothing", false, Button::UPWARDS, 1, true, "xb", 1, 1},
        {"Enter without a select action keeps the focus", false, Button::ENTER, 1, true, "xb", 1, 1},
    };
    pointInside(101);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const bool used = s.character ? box.onUnicodePress(system, rect, mode, s.code, s.inputIndex, 1)
                                      : box.onButtonPress(system, rect, mode, s.code, s.inputIndex, 1);
        EXPECT_EQ(used, s.used);
        EXPECT_EQ(shown(), s.text);
        EXPECT_EQ(box.cursor(), s.cursor);
        EXPECT_EQ(locks(), s.locks);
    }
    // No press was queued for the menu again, as the focus was not lost along the way.
    EXPECT_EQ(handedBack(), 0);
}

TEST_F(EditNode, TheMaximumRefusesTheCharacterThatWouldPassItZeroAndBelowHaveNone) {
    // With 5 the sixth character is refused and reported as unused; 0 and -1 both mean no maximum.
    for (int maximum : {5, 0, -1}) {
        SCOPED_TRACE(maximum);
        text.set(system, "");
        box.maxCharacters = maximum;
        open();
        typeText(box, "abcde");
        EXPECT_EQ(type(box, 'f'), maximum != 5);
        EXPECT_EQ(shown(), maximum == 5 ? "abcde" : "abcdef");
        // The box must lose focus and lock here, so that the next round opens it from the same
        // state.
        box.releaseFocus(system);
    }
}

TEST_F(EditNode, RefusedCharactersChangeNothing) {
    open();
    typeText(box, "ab");
    // Carriage return, escape and 0 are control codes, and the two large ones do not fit into a
    // single byte.
    for (int code : {13, 27, 256, 0x20AC, 0}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(type(box, code));
        EXPECT_EQ(shown(), "ab");
        EXPECT_EQ(box.cursor(), 2);
    }
    box.releaseFocus(system);
    EXPECT_FALSE(type(box, 'c')) << "without focus";
    box.text = nullptr;
    // Sets focus without a press, so that the missing text is the one reason left for refusing.
    box.setFocusFlag(true);
    EXPECT_FALSE(type(box, 'c')) << "without a text";
    EXPECT_FALSE(press(box, Button::HOME));
}

TEST_F(EditNode, DoubleInputKeepsTheFirstOfEachPairAndAPasteFeedsEveryByte) {
    tarvos::test::FakeClipboard clipboard;
    tarvos::test::ScopedSlot<gw::IClipboard*> slot(gw::clipboard, &clipboard);
    box.doubleInput = true;
    open();
    // Each second character of a pair is dropped, so "aabb" leaves "ab".
    typeText(box, "aabb");
    EXPECT_EQ(shown(), "ab");
    clipboard.text = "xy";
    // A paste suspends double input while its bytes go in, or "xy" would lose its y. It is
    // reported as unused even though the text changed.
    EXPECT_FALSE(type(box, 22)) << "a paste is not used up";
    EXPECT_EQ(shown(), "abxy");
    EXPECT_EQ(box.cursor(), 4);
    EXPECT_TRUE(box.doubleInput);
    typeText(box, "zz");
    EXPECT_EQ(shown(), "abxyz") << "double input again after the paste";

    // The control-V byte inside the pasted text adds nothing and does not read the clipboard
    // again. That keeps the count at 3 below: one read for each of the three pastes, the empty one
    // included.
    clipboard.text = std::string("p") + char(22) + "q";
    type(box, 22);
    EXPECT_EQ(shown(), "abxyzpq") << "a control-V pasted pastes nothing more";
    clipboard.text.clear();
    type(box, 22);
    EXPECT_EQ(shown(), "abxyzpq");
    EXPECT_EQ(clipboard.reads, 3);
}

TEST_F(EditNode, WithTheWidthLimitACharacterThatWouldReachTheWidthIsDropped) {
    // The fourth character would bring the text to 40, equal to the width, and is dropped already
    // at equality. Three make 30 and fit.
    rect.size.x = 40;  // four advances of 10
    for (bool limit : {true, false}) {
        SCOPED_TRACE(limit);
        text.set(system, "");
        box.widthLimit = limit;
        open();
        typeText(box, "abcd");
        EXPECT_EQ(shown(), limit ? "abc" : "abcd");
        box.releaseFocus(system);
    }
}

TEST_F(EditNode, EnterFiresTheSelectActionAndLeavesTheBox) {
    CountingAction action;
    box.selectAction = &action;
    open();
    EXPECT_EQ(locks(), 1);
    // With an action set, Enter fires it, drops the focus and is reported as unused; without one
    // it is used up and the focus stays.
    EXPECT_FALSE(press(box, Button::ENTER));
    ASSERT_EQ(action.events.size(), 1u);
    EXPECT_EQ(action.events[0].type, EVENT_BUTTON_PRESS);
    EXPECT_EQ(action.events[0].value, 0.0f);
    EXPECT_FALSE(box.focus());
    EXPECT_EQ(locks(), 0);
    // The action does not ask for focus, so a second Enter adds a second event although the box
    // was left.
    EXPECT_FALSE(press(box, Button::ENTER)) << "fired without focus too";
    EXPECT_EQ(action.events.size(), 2u);
}

TEST_F(EditNode, ASelectOutsideLeavesAFocusedBoxAndGoesBackToTheMenuOnce) {
    // The box has no focus yet, so a click elsewhere must neither touch the lock nor be queued.
    pointOutside();
    EXPECT_FALSE(press(box, Button::SELECT));
    EXPECT_EQ(locks(), 0);
    EXPECT_EQ(handedBack(), 0) << "outside a box without focus nothing changes";

    open();
    ASSERT_TRUE(box.focus());
    pointOutside();
    // The click that leaves the box is queued for the menu again, once, so that whatever lies
    // under the pointer can still get it.
    EXPECT_FALSE(press(box, Button::SELECT));
    EXPECT_FALSE(box.focus());
    EXPECT_EQ(locks(), 0);
    EXPECT_EQ(handedBack(), 1);
}

// The game's chat line opens its box without the lock, while another box or a slider may hold it.
TEST_F(EditNode, ABoxGivesBackOnlyTheLockItTook) {
    GwEditData data("Chat");
    box.editData = &data;
    data.bind(&box);
    system.increaseLockCount();  // someone else's
    // Gives focus but takes no lock: the count stays at the 1 from above.
    data.setLocked(true);
    EXPECT_TRUE(box.focus());
    pointOutside();
    press(box, Button::SELECT);
    EXPECT_FALSE(box.focus());
    // The remaining lock belongs to the other holder. Lowering the count on every loss of focus
    // would take it away from them, be it by a click outside or by releaseFocus.
    EXPECT_EQ(locks(), 1);
    data.setLocked(true);
    box.releaseFocus(system);
    EXPECT_EQ(locks(), 1);

    // From here on the box takes a lock of its own, so hiding it has to bring the count back to 0.
    system.decreaseLockCount();
    open();
    press(box, Button::SELECT);  // inside, still focused: no second lock
    EXPECT_EQ(locks(), 1);
    Mode hidden(Mode::NORMAL, Mode::NORMAL, false);
    box.onPostHide(system, rect, hidden);
    EXPECT_FALSE(box.focus());
    EXPECT_EQ(locks(), 0);
}

TEST_F(EditNode, PendingInputIsHandledByTheNextUpdateAsFromInputOne) {
    open();
    box.setUnicode('q');
    // The setter just stores the character; the text changes in the update that follows.
    EXPECT_EQ(shown(), "");
    box.onUpdate(system, mode, rect, 0.0f);
    EXPECT_EQ(shown(), "q");
    box.setButton(Button::HOME);
    box.onUpdate(system, mode, rect, 0.0f);
    EXPECT_EQ(box.cursor(), 0);
    box.onUpdate(system, mode, rect, 0.0f);
    box.clear(system);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(box.cursor(), 0);
}

TEST_F(EditNode, ASelectPressPlacesTheCursorAtTheCharacterWhoseRunningWidthReachesThePointer) {
    text.set(system, "abcdef");  // advances of 10 from x 100
    open();
    struct Case {
        float x;
        int cursor;
    };
    // The cursor goes to the first character whose right edge reaches the pointer. At 120 that is
    // b, whose edge is 100 + 20, so a pointer right on the border still belongs to the character
    // before it. At 125 it is c, and at 180 no edge reaches, which puts the cursor at the end, 6.
    for (const Case& c : {Case{105, 0}, Case{120, 1}, Case{125, 2}, Case{159, 5}, Case{180, 6}}) {
        SCOPED_TRACE(c.x);
        pointInside(c.x);
        press(box, Button::SELECT);
        EXPECT_EQ(box.cursor(), c.cursor);
    }
}

TEST_F(EditNode, ALongTextScrollsToKeepTheCursorInSight) {
    rect.size.x = 50;
    open();
    typeText(box, "abcdefgh");
    // The box holds five advances of 10. With e as the first visible character, four glyphs take
    // 40 and leave room for the bar; starting at d would fill all 50.
    EXPECT_EQ(box.firstVisible(), 4);
    // The bar starts out hidden, and 0.4 s is just enough to bring it on.
    box.onUpdate(system, mode, rect, 0.4f);  // the cursor shows
    EXPECT_EQ(painted(box), "efgh|");
    press(box, Button::HOME);
    EXPECT_EQ(box.firstVisible(), 0);
    EXPECT_EQ(painted(box), "a|bcde") << "the cursor after its glyph; stopped at the right edge";
}

TEST_F(EditNode, TheCursorBlinksFromOffForPointFourOrWithDoubleInputPointEightSeconds) {
    for (bool doubled : {false, true}) {
        SCOPED_TRACE(doubled);
        // A new box each round, so that the blink starts from its beginning. The text is empty,
        // which leaves the bar as the one thing to paint.
        GwEditNode blinking;
        blinking.text = &text;
        blinking.doubleInput = doubled;
        blinking.setFocusFlag(true);
        std::string shows;
        for (int frame = 0; frame < 9; ++frame) {
            // Painted before the update, so the first digit stands for 0 s. At 0.25 s the bar is
            // still hidden, and at 0.5 s it is past the 0.4 s and shows as the third digit.
            shows += painted(blinking) == "|" ? '1' : '0';
            blinking.onUpdate(system, mode, rect, 0.25f);
        }
        EXPECT_EQ(shows, doubled ? "001110000" : "001100110");
    }
}

TEST_F(EditNode, TheNotPaintFlagHidesTheCharactersNotTheCursor) {
    GwEditData data;
    box.editData = &data;
    data.bind(&box);
    open();
    typeText(box, "pw");
    box.onUpdate(system, mode, rect, 0.4f);
    // The flag reaches the box through the data, so the box must point to the data and be bound to
    // it as well.
    data.notPaint(true);
    EXPECT_EQ(painted(box), "|");
    data.notPaint(false);
    EXPECT_EQ(painted(box), "pw|");
    // Index 0 is the p and index 2 the bar of the paint just made. The references hold until the
    // next paint, which clears the list.
    const PaintedQuad& glyph = system.painted[0];
    EXPECT_FLOAT_EQ(glyph.data.vertices[0].x, 100);
    EXPECT_FLOAT_EQ(glyph.data.vertices[0].y, 100 + RecordingSystem::kLineHeight - RecordingSystem::kAscent);
    EXPECT_TRUE(glyph.clipped) << "glyphs clip to the box";
    EXPECT_FLOAT_EQ(glyph.clip.size.x, 200);
    const PaintedQuad& bar = system.painted[2];
    EXPECT_FALSE(bar.clipped);
    // The bar stands after two advances, 100 + 2 * 10, is 2 wide and as high as the line.
    EXPECT_FLOAT_EQ(bar.data.vertices[0].x, 120);
    EXPECT_FLOAT_EQ(bar.data.vertices[2].x, 122);
    EXPECT_FLOAT_EQ(bar.data.vertices[2].y, 100 + RecordingSystem::kLineHeight);
}

TEST_F(EditNode, ARefusedCharacterPaintEndsTheFramesPaint) {
    open();
    typeText(box, "abc");
    // At 0 the bar would follow the first glyph directly, as in "a|bc", so its absence shows that
    // painting stopped at the refusal.
    press(box, Button::HOME);
    box.onUpdate(system, mode, rect, 0.4f);
    // The system still records the quad it refuses, which is why the a appears in the result.
    system.paintAnswer = false;
    EXPECT_EQ(painted(box), "a") << "no further glyph and no cursor";
}

}  // namespace
}  // namespace quor::vyne::test
