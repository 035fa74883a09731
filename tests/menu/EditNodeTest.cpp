#include <string>

#include "menu/Button.h"
#include "menu/EditNode.h"
#include "menu/EffectPipe.h"
#include "menu/Message.h"
#include "menu/ValueData.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

class EditNodes : public Framework {
protected:
    void SetUp() override {
        Framework::SetUp();
        edit.textData = &data;
    }
    void TearDown() override {
        edit.onPreHide(system, field, mode);
        Framework::TearDown();
    }
    bool press(int button, int input = 1) { return edit.onButtonPress(system, field, mode, button, input, 1); }
    bool type(int character, int input = 1) { return edit.onUnicodePress(system, field, mode, character, input, 1); }
    // Editing the text with the cursor at a place.
    void start(const char* text, int cursor) {
        data.set(system, text);
        if (!edit.editing())
            press(Button::SELECT);
        edit.setCursor(cursor);
    }
    std::vector<PaintedQuad> paint() {
        system.painted.clear();
        EffectPipe root;
        edit.onPaint(system, mode, field, nullptr, root);
        return system.painted;
    }
    static std::string characters(const std::vector<PaintedQuad>& quads) {
        std::string out;
        for (const PaintedQuad& q : quads)
            out += q.picture ? '|' : static_cast<char>(q.handle);
        return out;
    }

    Rectangle field{{0, 0}, {55, 20}, 0};  // five characters of 10 and a half
    Mode mode{Mode::FOCUS, Mode::FOCUS, true};
    StringData data{""};
    EditNode edit;
};

TEST_F(EditNodes, TheEditingButtonsChangeTheTextAndTheCursor) {
    struct Case {
        const char* text;
        int cursor;
        int button;
        const char* after;
        int cursorAfter;
    };
    const Case cases[] = {
        {"ab", 2, Button::BACKSPACE, "a", 1},
        {"ab", 1, Button::DELETE, "a", 1},
        {"ab", 2, Button::DOWNWARDS, "abA", 2},
        {"ab", 2, Button::UPWARDS, "abz", 2},
        {"z", 0, Button::DOWNWARDS, " ", 0},
        {" ", 0, Button::UPWARDS, "z", 0},
        {"ab", 0, Button::LEFTWARDS, "ab", 0},
        {"ab", 2, Button::RIGHTWARDS, "ab", 2},
        {"ab", 0, Button::BACKSPACE, "ab", 0},
        {"ab", 2, Button::DELETE, "ab", 2},
        {"ab", 1, Button::TAB, "ab", 1},
    };
    for (const Case& c : cases) {
        start(c.text, c.cursor);
        EXPECT_TRUE(press(c.button)) << c.text << " " << c.button;
        EXPECT_EQ(text(data), c.after) << c.text << " " << c.button;
        EXPECT_EQ(edit.cursor(), c.cursorAfter) << c.text << " " << c.button;
    }
}

TEST_F(EditNodes, TypedCharactersGoBeforeTheCursorFromEveryInput) {
    start("bc", 0);
    EXPECT_TRUE(type('a'));
    EXPECT_EQ(text(data), "abc");
    EXPECT_EQ(edit.cursor(), 1);
    EXPECT_FALSE(press(Button::RIGHTWARDS, 2));
    EXPECT_EQ(edit.cursor(), 1);
    EXPECT_TRUE(type('x', 2));
    EXPECT_EQ(text(data), "axbc");
    EXPECT_FALSE(type(0x100));  // no zero byte that would cut the text
    EXPECT_EQ(text(data), "axbc");
}

TEST_F(EditNodes, SelectEntersAndLeavesEditingWithTheFocusLock) {
    EXPECT_FALSE(type('a'));
    EXPECT_TRUE(press(Button::SELECT));
    EXPECT_TRUE(edit.editing());
    EXPECT_EQ(system.focusLockCount(), 1);
    EXPECT_FALSE(press(Button::SELECT));
    EXPECT_FALSE(edit.editing());
    EXPECT_EQ(system.focusLockCount(), 0);
    EXPECT_FALSE(press(Button::LEFTWARDS));

    edit.textData = nullptr;
    EXPECT_FALSE(press(Button::SELECT));
    EXPECT_EQ(system.focusLockCount(), 1);
    EXPECT_FALSE(type('a'));
    EXPECT_FALSE(press(Button::SELECT));
    EXPECT_EQ(system.focusLockCount(), 0);
}

// Select beside the field ends the typing and is posted again, so that the node under the pointer gets it once
// the focus has followed; back here (nothing else took the focus) it starts no typing. Select on the field
// itself only ends the typing.
TEST_F(EditNodes, SelectBesideTheFieldLeavesEditingAndPassesThePressOn) {
    ASSERT_NE(system.messageManager(), nullptr);
    const int queued = system.messageManager()->queuedCount();
    start("ab", 0);
    system.pointerPosition() = {field.size.x + 5, 5};
    EXPECT_FALSE(press(Button::SELECT));
    EXPECT_FALSE(edit.editing());
    EXPECT_EQ(system.focusLockCount(), 0);
    EXPECT_EQ(system.messageManager()->queuedCount(), queued + 1) << "the press, posted again";
    EXPECT_FALSE(press(Button::SELECT)) << "the press come back";
    EXPECT_FALSE(edit.editing());
    EXPECT_TRUE(press(Button::SELECT)) << "a press after it starts typing again";

    system.pointerPosition() = {5, 5};
    EXPECT_FALSE(press(Button::SELECT));
    EXPECT_FALSE(edit.editing());
    EXPECT_EQ(system.messageManager()->queuedCount(), queued + 1) << "nothing more posted";
    EXPECT_TRUE(press(Button::SELECT));
}

TEST_F(EditNodes, HidingOrDestroyingWhileEditingGivesTheLockBack) {
    start("ab", 0);
    ASSERT_EQ(system.focusLockCount(), 1);
    edit.onPreHide(system, field, mode);
    EXPECT_FALSE(edit.editing());
    EXPECT_EQ(system.focusLockCount(), 0);
    EXPECT_TRUE(press(Button::SELECT));  // a fresh start, not a leave
    EXPECT_EQ(system.focusLockCount(), 1);

    auto* doomed = new EditNode();
    doomed->onButtonPress(system, field, mode, Button::SELECT, 1, 1);
    EXPECT_EQ(system.focusLockCount(), 2);
    RuntimeObject::destroy(doomed);
    EXPECT_EQ(system.focusLockCount(), 1);
}

TEST_F(EditNodes, ALongTextScrollsSoTheCharactersBeforeTheCursorThatFitAreDrawn) {
    start("abcdefgh", 8);
    EXPECT_TRUE(press(Button::RIGHTWARDS));
    EXPECT_EQ(edit.scrollStart(), 3);  // d ... h: five of 10 in 55
    EXPECT_EQ(characters(paint()), "defgh");
    edit.setCursor(1);
    press(Button::LEFTWARDS);
    EXPECT_EQ(edit.scrollStart(), 0);
    const auto quads = paint();
    EXPECT_EQ(characters(quads), "abcdef");  // drawn up to the right edge
    EXPECT_EQ(quads[1].data.vertices[0].x, 10.0f);
    EXPECT_EQ(quads[1].data.vertices[0].y, RecordingSystem::kLineHeight - RecordingSystem::kAscent);
    EXPECT_EQ(quads[1].data.clipRect, &field);
}

TEST_F(EditNodes, TheCursorBlinksEveryPointFourSecondsStartingOff) {
    start("ab", 1);
    struct Step {
        float seconds;
        const char* drawn;
    };
    EXPECT_EQ(characters(paint()), "ab");
    for (const Step step :
        {Step{0.45f, "a|b"}, Step{0.3f, "a|b"}, Step{0.1f, "ab"}, Step{0.35f, "ab"}, Step{0.1f, "a|b"}}) {
        edit.onUpdate(system, mode, field, step.seconds);
        EXPECT_EQ(characters(paint()), step.drawn) << step.seconds;
    }
}

TEST_F(EditNodes, AShortenedTextKeepsTheCursorAndTheScrollInRange) {
    start("abcdefgh", 8);
    press(Button::RIGHTWARDS);
    data.set(system, "xy");
    EXPECT_EQ(characters(paint()), "");  // the scroll start is now the end
    EXPECT_TRUE(press(Button::BACKSPACE));
    EXPECT_EQ(text(data), "x");
    EXPECT_EQ(edit.cursor(), 1);
    EXPECT_TRUE(type('z'));
    EXPECT_EQ(text(data), "xz");
}

TEST_F(EditNodes, ARefusedCharacterEndsThePaint) {
    start("abc", 3);
    system.paintAnswer = false;
    EXPECT_EQ(paint().size(), 1u);
}

}  // namespace
}  // namespace quor::vyne::test
