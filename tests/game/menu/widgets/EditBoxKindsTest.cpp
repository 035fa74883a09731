// The numeric box, the index-navigated box and the edit data: the numeric box's text and number in step and in
// range, the index-navigated box's stepped characters, Tab and focus by index, and what the data passes to which
// of its boxes, with either going first.
#include <memory>

#include "game/menu/widgets/GwEditData.h"
#include "game/menu/widgets/GwEditNode.h"
#include "game/menu/widgets/GwEditNodeNew.h"
#include "menu/DynamicIndexPointer.h"
#include "tests/game/menu/widgets/EditFixture.h"

namespace quor::vyne::test {
namespace {

// Drives the numeric box and the index-navigated box by direct calls, then two indexed boxes
// through a loaded menu, and last the edit data that passes calls on to boxes bound to it. The
// numeric box keeps a text and a number that must agree: without focus the number rules and
// updates copy it to the text, while with focus typing rules and the number follows. The indexed
// boxes share one variable naming the box that has focus, so a change of it must move focus and
// the system's lock together. The last tests cover the two-way link between data and box.
class EditNodeInt : public EditTest {
protected:
    EditNodeInt() {
        box.text = &text;
        box.number = &number;
    }
    // The short step is enough for the number and text to be brought into step; no test of this
    // box depends on elapsed time.
    void update() { box.onUpdate(system, mode, rect, 0.01f); }

    GwEditNodeInt box;
    FloatData number{0};
};

TEST_F(EditNodeInt, AnUnfocusedBoxHoldsItsNumberInRangeAndShowsIt) {
    struct Case {
        int minimum, maximum;
        float value, held;
        const char* text;
    };
    // A limit of -1 means no limit on that side: 50 stays with maximum -1, and -7 stays with
    // minimum -1 instead of being raised. With a real limit the number itself is changed, so 150
    // is held as 100 and not just shown so.
    const Case cases[] = {
        {10, -1, 50, 50, "50"},
        {10, -1, 3, 10, "10"},
        {-1, -1, 3, 3, "3"},
        {-1, -1, -7, -7, "-7"},
        {-1, 100, 150, 100, "100"},
        {10, 100, 5, 10, "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << " " << c.maximum << " " << c.value);
        box.minimum = c.minimum, box.maximum = c.maximum;
        number.set(system, c.value);
        // Number and text are compared after two updates; the cases do not ask that one be enough
        // for both.
        update();
        update();
        EXPECT_EQ(number.value(system), c.held);
        EXPECT_EQ(shown(), c.text);
    }
}

TEST_F(EditNodeInt, TheFirstUpdateShowsTheNumberAndAFocusedBoxIsNotOverwritten) {
    // The fraction is cut, not rounded: 42.9 shows as 42.
    number.set(system, 42.9f);
    update();
    EXPECT_EQ(shown(), "42");
    box.setFocusFlag(true);
    // While the box has focus this 7 has to wait, or it would wipe out what the player is typing.
    // It appears in the first update after the focus is gone.
    number.set(system, 7);
    update();
    EXPECT_EQ(shown(), "42");
    box.setFocusFlag(false);
    update();
    EXPECT_EQ(shown(), "7");
}

TEST_F(EditNodeInt, OnlyDigitsGoInAndTheNumberFollowsTheText) {
    number.set(system, 12);
    update();
    pointInside(180);  // past the text: the cursor at its end
    press(box, Button::SELECT);
    ASSERT_EQ(box.cursor(), 2);
    EXPECT_FALSE(type(box, 'a'));
    EXPECT_TRUE(type(box, '7'));
    EXPECT_EQ(shown(), "127");
    EXPECT_EQ(number.value(system), 127);
    EXPECT_TRUE(type(box, '0'));
    EXPECT_FALSE(type(box, '1')) << "four characters at most";
    // Takes the 0 off "1270" again, and the number returns to 127 with it: deleting writes the
    // number just as typing does.
    press(box, Button::BACKSPACE);
    EXPECT_EQ(number.value(system), 127);
    press(box, Button::HOME);
    press(box, Button::DELETE);
    EXPECT_EQ(shown(), "27");
    EXPECT_EQ(number.value(system), 27);
    // Two deletes take "27" to "7" and then to nothing, where the number falls to this minimum
    // while the text stays empty.
    box.minimum = 5;
    press(box, Button::DELETE);
    press(box, Button::DELETE);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(number.value(system), 5) << "an empty text counts as the minimum";
    box.number = nullptr;
    EXPECT_FALSE(type(box, '3')) << "without a number variable";
}

TEST_F(EditNodeInt, LeavingAnEmptyBoxByAClickOutsideWritesTheMinimumOrZero) {
    // With minimum 10 the empty box is left showing 10. With -1, which sets no minimum, it shows 0
    // and not -1.
    for (int minimum : {10, -1}) {
        SCOPED_TRACE(minimum);
        box.minimum = minimum;
        text.set(system, "");
        pointInside();
        press(box, Button::SELECT);
        pointOutside();
        EXPECT_FALSE(press(box, Button::SELECT));
        EXPECT_EQ(shown(), minimum == 10 ? "10" : "0");
        EXPECT_EQ(locks(), 0);
    }
}

TEST_F(EditNodeInt, TheDataLimitsItsDigitsOnlyWhenToldItHoldsANumericBox) {
    GwEditData data("Port");
    data.bind(&box);
    box.editData = &data;
    // Has no effect yet, because the data has not been told that its box is numeric; the box keeps
    // its limit of four.
    data.setIntMaxChar(5);
    EXPECT_EQ(box.maxCharacters, 4);
    data.mIntNode = true;
    data.setIntMaxChar(5);
    data.setDoubleInput(true);
    EXPECT_EQ(box.maxCharacters, 5);
    EXPECT_TRUE(box.doubleInput);
    number.set(system, 12);
    update();
    pointInside(180);
    press(box, Button::SELECT);
    ASSERT_EQ(box.cursor(), 2);
    // Had these calls arrived, Home would move the cursor to 0, the 9 would make "912", clear
    // would empty the text and the last would drop the focus.
    data.buttonPress(Button::HOME);
    data.unicodePress('9');
    data.clear(system);
    data.setLocked(false);
    // Gives input left pending a chance to be handled, so that the checks below would notice it.
    update();
    EXPECT_EQ(shown(), "12") << "the text box calls do not reach a numeric box";
    EXPECT_EQ(box.cursor(), 2);
    EXPECT_TRUE(box.focus());
    data.releaseFocus(system);
    EXPECT_FALSE(box.focus());
    EXPECT_EQ(locks(), 0);
}

class EditNodeNew : public EditTest {
protected:
    EditNodeNew() { box.text = &text; }
    GwEditNodeNew box;
};

TEST_F(EditNodeNew, UpwardsAndDownwardsStepTheCharacterAtTheCursorThroughThePrintableRange) {
    struct Case {
        const char* text;
        int moveTo;  // Home or End first
        int button;
        const char* after;
    };
    // Upwards subtracts one from the character code and Downwards adds one, so B becomes A. A
    // space going up and a z going down wrap to each other. 0x80 steps to 0x7f, which is kept,
    // while 0x81 would reach 0x80, which is out of range and becomes z. After End there is no
    // character to step, so one is appended: z upwards, A downwards.
    const Case cases[] = {
        {"AB", Button::END, Button::UPWARDS, "ABz"},
        {"AB", Button::END, Button::DOWNWARDS, "ABA"},
        {"z", Button::HOME, Button::DOWNWARDS, " "},
        {" ", Button::HOME, Button::UPWARDS, "z"},
        {"B", Button::HOME, Button::UPWARDS, "A"},
        {"\x81", Button::HOME, Button::UPWARDS, "z"},
        {"\x80", Button::HOME, Button::UPWARDS, "\x7f"},
    };
    pointInside();
    press(box, Button::SELECT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The text is swapped under a focused box, so Home or End must place the cursor anew
        // before the step.
        text.set(system, c.text);
        press(box, c.moveTo);
        EXPECT_TRUE(press(box, c.button));
        EXPECT_EQ(shown(), c.after);
    }
}

TEST_F(EditNodeNew, TabStepsTheCurrentIndexAndWrapsAboveTheMaximum) {
    FloatData current(0);
    box.index = 1, box.maxIndex = 3, box.currentIndex = &current;
    struct Case {
        float from, to;
    };
    // 2.7 counts as 2 and gives 3; adding one to the fraction would pass the maximum and wrap to
    // 1. A value far beyond the range of an int also ends at 1.
    for (const Case& c : {Case{3, 1}, Case{1, 2}, Case{2.7f, 3}, Case{0, 1}, Case{1e30f, 1}}) {
        current.set(system, c.from);
        EXPECT_TRUE(press(box, Button::TAB)) << "without focus too";
        EXPECT_EQ(current.value(system), c.to) << c.from;
    }
    // With no maximum index there is nothing to step through, and Tab is left unused for others.
    box.maxIndex = 0;
    EXPECT_FALSE(press(box, Button::TAB));
}

TEST_F(EditNodeNew, ASelectInsideAFocusedBoxComesBackAsAFreshPress) {
    FloatData current(0);
    box.index = 2, box.maxIndex = 2, box.currentIndex = &current;
    // Taking focus writes the box's own index into the shared variable. Giving it up writes 0,
    // which names no box.
    press(box, Button::SELECT);
    EXPECT_TRUE(box.focus());
    EXPECT_EQ(current.value(system), 2);
    EXPECT_EQ(locks(), 1);
    EXPECT_FALSE(press(box, Button::SELECT));
    EXPECT_FALSE(box.focus());
    EXPECT_EQ(current.value(system), 0);
    EXPECT_EQ(locks(), 0);
    EXPECT_EQ(handedBack(), 1);
}

// Two boxes navigated by one index on a page, driven through the menu's own pointer; where the pointer was
// placed is kept.
class IndexedBoxes : public WidgetTest {
protected:
    static constexpr float kAwayX = CodeMenu::kLeft + 600, kAwayY = CodeMenu::kTop + 500;

    // Notes where the pointer is placed and reports success. The coordinates are passed by
    // reference and left as they came.
    class PointerLog : public RecordingSystem {
    public:
        bool setPointerPosition(float& x, float& y) override {
            placed.push_back({x, y});
            return true;
        }
        std::vector<Coordinate2> placed;
    };

    IndexedBoxes() {
        Object::create(pages, pages.pointer(), DynamicIndexPointer::absoluteClass());
        // Registered under the name the menu's boxes refer to, "Test/Index", so the test and both
        // loaded boxes work on one variable.
        current = static_cast<FloatData*>(pages.registerData(new FloatData(0, "Index"), "Test"));
        Data* index = menu.named("Test/Index", new FloatData());
        for (int i = 0; i < 2; ++i) {
            auto* box = menu.place(new GwEditNodeNew(), 100, 100 + 100 * i, 200, 20);
            // Indices count from 1, since 0 means that no box is chosen.
            box->index = i + 1, box->maxIndex = 2, box->currentIndex = index;
            box->text = menu.named(i ? "Test/Second" : "Test/First", new StringData(""));
        }
    }
    GwEditNodeNew* box(int i) { return menu.loaded<GwEditNodeNew>(pages, i); }
    // The cast is unchecked: the path must name a text that the loaded menu holds.
    const char* held(const char* path) { return static_cast<StringData*>(pages.findNamedObject(path))->text(); }

    PointerLog pages;
    MenuDriver drive{pages};
    CodeMenu menu;
    FloatData* current = nullptr;
};

TEST_F(IndexedBoxes, TheNamedBoxTakesFocusAsAClickAtItsCentreWouldAndThePointerGoesBack) {
    ASSERT_TRUE(menu.loadInto(pages));
    ASSERT_NE(box(1), nullptr);
    drive.pointTo(kAwayX, kAwayY);
    current->set(pages, 1);
    // Forgets earlier placements, so that the log holds just those caused by the new index.
    pages.placed.clear();
    drive.updates(2, 0.01f);
    // A click posted before the box's Mode saw the pointer over it reaches no one: it is posted again.
    ASSERT_GE(pages.placed.size(), 2u);
    // All entries but the last must be the centre of the first box: 100 + 200 / 2 = 200 and 100 +
    // 20 / 2 = 110. The last one is the way back.
    for (std::size_t i = 0; i + 1 < pages.placed.size(); ++i) {
        EXPECT_FLOAT_EQ(pages.placed[i].x, CodeMenu::kLeft + 200);
        EXPECT_FLOAT_EQ(pages.placed[i].y, CodeMenu::kTop + 110);
    }
    EXPECT_FLOAT_EQ(pages.placed.back().x, kAwayX);
    EXPECT_FLOAT_EQ(pages.pointerPosition().x, kAwayX);
    EXPECT_FLOAT_EQ(pages.pointerPosition().y, kAwayY);
    EXPECT_TRUE(box(0)->focus());
    EXPECT_FALSE(box(1)->focus());
    EXPECT_EQ(pages.focusLockCount(), 1);

    // The pointer is far from both boxes by now, so the characters arrive through focus alone.
    drive.type(L"hi");
    drive.press(Button::TAB);
    EXPECT_EQ(current->value(pages), 2);
    drive.updates(2, 0.01f);
    EXPECT_FALSE(box(0)->focus()) << "another index takes focus and lock away";
    EXPECT_TRUE(box(1)->focus());
    EXPECT_EQ(pages.focusLockCount(), 1);
    drive.type(L"yo");
    EXPECT_STREQ(held("Test/First"), "hi");
    EXPECT_STREQ(held("Test/Second"), "yo");
    EXPECT_EQ(box(1)->cursor(), 2);

    Rectangle r;
    Mode m(Mode::NORMAL, Mode::NORMAL, false);
    // Unlike the plain text box, which also loses its focus when hidden, this one gives back the
    // lock and keeps its focus flag.
    box(1)->onPostHide(pages, r, m);
    EXPECT_EQ(pages.focusLockCount(), 0) << "hidden with the lock, it gives it back";
    EXPECT_TRUE(box(1)->focus());
}

class EditDataLinks : public EditTest {};

TEST_F(EditDataLinks, TheCallsReachTheCurrentTextBoxAndReleaseReachesEveryBoxInOrder) {
    GwEditData data;
    pointOutside();
    data.buttonPress(Button::HOME);  // nothing bound: nothing happens
    data.releaseFocusMultiple(system);
    GwEditNode first, second;
    for (GwEditNode* b : {&first, &second}) {
        b->text = &text;
        b->editData = &data;
        data.bind(b);
    }
    // Binding a box again makes it the current one without a second entry in the list.
    data.bind(&first);
    EXPECT_EQ(data.currentNode(), &first);
    EXPECT_EQ(data.boundNodes(), (std::vector<GwEditNode*>{&first, &second})) << "bound once, in order";
    data.setLocked(true);
    data.unicodePress('k');
    // Both boxes share one text, so updating just the first shows that the pending character went
    // to it.
    first.onUpdate(system, mode, rect, 0.0f);
    EXPECT_EQ(shown(), "k");
    data.clear(system);
    EXPECT_EQ(shown(), "");
    data.setNotLargerThanNodeRect(true);
    EXPECT_TRUE(first.widthLimit);
    EXPECT_FALSE(second.widthLimit);
    // Focus is set on the second box directly, since the data's other calls reach the current one
    // alone.
    second.setFocusFlag(true);
    data.releaseFocusMultiple(system);
    EXPECT_FALSE(first.focus());
    EXPECT_FALSE(second.focus());
}

TEST_F(EditDataLinks, DataAndBoxesUnlinkWhicheverGoesFirst) {
    // On the heap so that it outlives the data in the inner block; its link must be null
    // afterwards and not point to the destroyed data.
    auto box = std::make_unique<GwEditNode>();
    {
        GwEditData data;
        box->editData = &data;
        data.bind(box.get());
    }
    EXPECT_EQ(box->editData, nullptr);
    GwEditData data;
    {
        GwEditNode gone;
        gone.editData = &data;
        data.bind(&gone);
    }
    EXPECT_EQ(data.currentNode(), nullptr);
    EXPECT_TRUE(data.boundNodes().empty());
    // Both calls would go through a pointer to the destroyed box if it had stayed bound.
    data.buttonPress(Button::HOME);
    data.releaseFocusMultiple(system);
}

}  // namespace
}  // namespace quor::vyne::test
