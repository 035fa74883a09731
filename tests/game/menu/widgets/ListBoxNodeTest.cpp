// The list box in a menu file over the recording System (glyphs 1 + 8 + 1 wide, 12 high, their tops 10 above
// the baseline): where it paints rows, cuts, the highlight, the thumb and the tool tip, and how Select, Enter,
// the track and the thumb drive it, read from the quads it paints and the actions it runs.
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "menu/Button.h"
#include "menu/ValueData.h"
#include "menu/VariableAction.h"
#include "tests/fakes/FakeInputDevices.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/ScopedSlot.h"

namespace quor::vyne::test {
namespace {

// Loads a list box from a menu built in code and judges it by the quads a frame paints and by
// counters that its actions raise. load registers the list and the counters, loads the menu and
// hands back the loaded node; the tests then mix driver.update, paintFrame and pointer or button
// input. Rows and focus live in the list, the scroll index and the thumb in the node, so a test
// often changes the one and reads the other after an update or a paint.
class ListBox : public WidgetTest {
protected:
    static constexpr float kAtX = 100, kAtY = 100, kW = 300, kH = 200;
    static constexpr float kX = CodeMenu::kLeft + kAtX, kY = CodeMenu::kTop + kAtY;

    // The game's list "Test/List" with rows of column 0 named "row 0" ..., shown by a list box at (kAtX, kAtY)
    // whose select and focus actions add 1 to "Test/Selected" and "Test/Focused".
    GwNewListBoxNode* load(int rows, const std::function<void(GwNewListBoxNode&)>& shape = nullptr) {
        // Registered before the menu loads, so that the names the menu carries find these objects
        // and not the placeholders written with it; the check on loaded->data() below confirms
        // this for the list.
        list = static_cast<GwListBoxData*>(system.registerData(new GwListBoxData("List"), "Test"));
        selected = static_cast<FloatData*>(system.registerData(new FloatData(0, "Selected"), "Test"));
        focused = static_cast<FloatData*>(system.registerData(new FloatData(0, "Focused"), "Test"));
        for (int r = 0; r < rows; ++r)
            list->addCellData(0, "row " + std::to_string(r), 0.9f, 0.8f, 0.7f, 0.6f);
        CodeMenu menu;
        auto* node = menu.place(new GwNewListBoxNode(), kAtX, kAtY, kW, kH);
        node->setData(menu.named("Test/List", new GwListBoxData()));
        node->selectAction = adding(menu, "Test/Selected");
        node->focusAction = adding(menu, "Test/Focused");
        node->selectSound = menu.writer().soundHandle("select.wav");
        node->failedSelectSound = menu.writer().soundHandle("failed.wav");
        node->stepSound = menu.writer().soundHandle("step.wav");
        if (shape)
            shape(*node);
        EXPECT_TRUE(menu.loadInto(system));
        auto* loaded = menu.loaded<GwNewListBoxNode>(system, 0);
        EXPECT_NE(loaded, nullptr);
        EXPECT_EQ(loaded ? loaded->data() : nullptr, list) << "the published list is the one shown";
        return loaded;
    }
    // Steps of 1 from 0, with a limit of 1000, so the variable's value counts how often the action
    // ran.
    static Action* adding(CodeMenu& menu, const char* path) {
        auto* add = new ModifyVariableAction();
        add->variable = menu.named(path, new FloatData(0));
        add->modifyValue = 1;
        add->limitValue = 1000;
        return add;
    }
    // The quads of a frame whose first corner lies at that y, solid or glyph.
    static std::vector<PaintedQuad> at(const std::vector<PaintedQuad>& quads, float top) {
        // Compared exactly, with no tolerance: a top that is off by a rounding error is left out,
        // and the caller's count then fails.
        std::vector<PaintedQuad> found;
        for (const PaintedQuad& q : quads)
            if (q.data.vertices[0].y == top)
                found.push_back(q);
        return found;
    }
    static int glyphs(const std::vector<PaintedQuad>& quads) {
        int n = 0;
        for (const PaintedQuad& q : quads)
            n += !q.picture;
        return n;
    }
    // Moves the pointer first, since the press acts on what lies under it. The button stays down
    // until the test releases it.
    void pressAt(float x, float y, int button = Button::SELECT) {
        driver.pointTo(x, y);
        driver.press(button);
    }
    // The centre of a row's text, in the System's space.
    static float rowY(int shown) { return kY + 24 + 12 * float(shown) - 5; }

    GwListBoxData* list = nullptr;
    FloatData* selected = nullptr;
    FloatData* focused = nullptr;
};

// Row 0 has its baseline at y + 24, and its highlight runs from 10 above that to 2 below. Text
// stops before y + 188, but the background of row 30 is still painted, at y + 24 + 168 - 3 = y +
// 189.
TEST_F(ListBox, RowsStartTwoRowsDownAndStopAtTheBottomButRowBackgroundsDoNot) {
    GwNewListBoxNode* node = load(40, [](GwNewListBoxNode& n) { n.border = false; });
    ASSERT_NE(node, nullptr);
    list->addBackgroundToRow(30, 0.5f, 0.5f, 0.5f, 1, 0, -3, 4, 0);
    list->maximumRows = 40;
    driver.update(0.1f);
    const std::vector<PaintedQuad>& quads = paintFrame(system);
    const std::vector<PaintedQuad> first = at(quads, kY + 14);
    ASSERT_EQ(first.size(), 1u + 5) << "the highlight and the five glyphs of row 0";
    EXPECT_TRUE(first[0].picture);
    EXPECT_FLOAT_EQ(first[0].data.vertices[2].y, kY + 26);
    EXPECT_FLOAT_EQ(first[0].data.vertices[0].x, kX + 2);
    EXPECT_FLOAT_EQ(first[0].data.vertices[2].x, kX + kW - 4 - 8 - 4);
    EXPECT_FLOAT_EQ(first[0].data.vertices[0].color.blue, 0.539f);
    EXPECT_FLOAT_EQ(first[1].data.vertices[0].x, kX + 10 + 1);
    EXPECT_FLOAT_EQ(first[1].data.vertices[0].color.red, 0.9f);
    // Baselines y + 24 ... y + 180 fit (y + h - rh = y + 188): 14 rows; the rest paint nothing.
    EXPECT_EQ(node->visibleRows(), 14);
    // Rows 0 to 9 have five characters and rows 10 to 13 six, spaces included: 50 + 24 = 74.
    EXPECT_EQ(glyphs(quads), 5 * 10 + 6 * 4);
    // Row 30's background lies at the baseline where painting stopped.
    EXPECT_EQ(at(quads, kY + 24 + 12 * 14 - 3).size(), 1u);
}

// The cut comes after the glyph that passes the column's width, so glyphs of 10 units in a width
// of 50 leave six, not five. The tool tip is measured and painted from the uncut text: ten glyphs,
// 100 units.
TEST_F(ListBox, ATextWiderThanItsColumnIsCutAndItsToolTipShowsAfterTheRestingSecond) {
    GwNewListBoxNode* node = load(0, [](GwNewListBoxNode& n) {
        n.showToolTip = true;
        n.border = false;
    });
    ASSERT_NE(node, nullptr);
    list->addColumn(60);  // column 0 keeps 60 - 10 = 50 units: the sixth glyph passes it
    list->addCellData(0, std::string("abcdefghij"), 1, 1, 1, 1);
    list->addCellData(1, std::string("x"), 1, 1, 1, 1);
    driver.update(0.1f);
    EXPECT_EQ(glyphs(at(paintFrame(system), kY + 14)), 6 + 1);

    driver.pointTo(kX + 30, rowY(0));
    driver.update(0.6f);
    EXPECT_FALSE(node->toolTipShown());
    driver.update(0.5f);
    ASSERT_TRUE(node->toolTipShown());
    const std::vector<PaintedQuad>& quads = paintFrame(system);
    const float px = kX + 30, py = rowY(0);
    const std::vector<PaintedQuad> box = at(quads, py + 19);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_FLOAT_EQ(box[0].data.vertices[2].x, px + 100 + 4) << "the whole text is measured";
    const std::vector<PaintedQuad> grey = at(quads, py + 20);
    ASSERT_EQ(grey.size(), 1u);
    EXPECT_FLOAT_EQ(grey[0].data.vertices[0].color.red, 0.8f);
    EXPECT_EQ(glyphs(at(quads, py + 20 + 12 - 4 - 10)), 10);
    driver.pointTo(kX + 31, rowY(0));
    EXPECT_FALSE(node->toolTipShown());
}

// The thumb's height is the track times the rows shown over the rows there are: 151 * 14 / 40 =
// 52.85. For 2000 rows that gives about 1.06, which is raised to 4. Three rows all fit, and the
// thumb fills 200 - 25 - 23 = 152.
TEST_F(ListBox, TheThumbIsWhiteAtLeastFourHighAndAbsentWithoutRows) {
    struct Case {
        const char* what;
        int rows;
        float height;  // 0: no thumb
    };
    const Case cases[] = {
        {"no rows", 0, 0},
        {"all rows shown", 3, kH - 25 - (18 + 5)},
        {"many rows: at least 4", 2000, 4},
        {"40 rows, 14 shown", 40, (kH - 25 - 24) * 14 / 40},
    };
    ASSERT_NE(load(0, [](GwNewListBoxNode& n) { n.border = false; }), nullptr);
    list->maximumRows = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->clearAll();
        for (int r = 0; r < c.rows; ++r)
            list->addCellData(0, std::string("r"), 1, 1, 1, 1);
        driver.update(0.1f);
        const std::vector<PaintedQuad>& quads = paintFrame(system);
        std::vector<PaintedQuad> thumbs;
        for (const PaintedQuad& q : quads)
            if (q.picture && q.data.vertices[0].x == kX + kW - 8)
                thumbs.push_back(q);
        if (c.height == 0) {
            EXPECT_TRUE(thumbs.empty());
            continue;
        }
        ASSERT_EQ(thumbs.size(), 1u);
        EXPECT_FLOAT_EQ(thumbs[0].data.vertices[0].y, kY + 25);
        EXPECT_FLOAT_EQ(thumbs[0].data.vertices[2].y - thumbs[0].data.vertices[0].y, c.height);
        EXPECT_FLOAT_EQ(thumbs[0].data.vertices[2].x, kX + kW - 4);
        EXPECT_EQ(thumbs[0].data.vertices[0].color.red + thumbs[0].data.vertices[0].color.alpha, 2.0f);
    }
}

// A press selects the row and plays one sound; the focus action and the double click are checked
// after the release. A clicked row is remembered for a second, so the waits decide which clicks
// belong together.
TEST_F(ListBox, SelectPressesAndReleasesSelectOnceFocusAndDoubleClickTheRowUnderThePointer) {
    GwNewListBoxNode* node = load(10);
    ASSERT_NE(node, nullptr);
    driver.update(0.1f);
    paintFrame(system);
    const float focusedBefore = focused->value(system);
    pressAt(kX + 50, rowY(2));
    EXPECT_EQ(list->getActiveRow(), 2);
    EXPECT_EQ(system.played.size(), 1u);
    pressAt(kX + 50, rowY(3));
    EXPECT_EQ(list->getActiveRow(), 2) << "a second press without a release does nothing";
    EXPECT_EQ(system.played.size(), 1u);
    driver.release(Button::SELECT);
    driver.update(0.2f);
    EXPECT_GT(focused->value(system), focusedBefore);
    // Once the first click's row has expired, the second pair within a second completes the double click; a
    // third release does not repeat it.
    driver.update(1.1f);
    // A pair takes 0.2 s, so the three fall within one second: the counter reads 0 after the
    // first, 1 after the second and still 1 after the third.
    for (int pair = 0; pair < 3; ++pair) {
        pressAt(kX + 50, rowY(3));
        driver.update(0.1f);
        driver.release(Button::SELECT);
        driver.update(0.1f);
        EXPECT_EQ(selected->value(system), pair == 0 ? 0 : 1) << pair;
    }
    EXPECT_EQ(list->getActiveRow(), 3);
}

// Rows taller than the 12 units the bounds were first made for take a press anywhere on them: the first row at
// its top, its foot and its middle, and the last whole row at its foot; nothing above the first row or below the
// rows.
TEST_F(ListBox, TallRowsTakeAPressAnywhereOnThem) {
    constexpr float kRow = 30;
    GwNewListBoxNode* node = load(10, [](GwNewListBoxNode& shaped) { shaped.rowHeight = kRow; });
    ASSERT_NE(node, nullptr);
    driver.update(0.1f);
    paintFrame(system);
    struct Case {
        float y;
        int row;
    };
    // Row r lies from kY + 30 (r + 1) to kY + 30 (r + 2); five whole rows fit the 200 units.
    for (const Case& c : {Case{kY + kRow + 2, 0}, Case{kY + 2 * kRow - 2, 0}, Case{kY + 3 * kRow + 1, 2},
             Case{kY + kH - kRow - 2, 4}, Case{kY + 1.5f * kRow, 0}}) {
        list->setFocusIndex(-1);
        pressAt(kX + 50, c.y);
        driver.release(Button::SELECT);
        // More than a second, so that two cases in a row on row 0 don't add up to a double click.
        driver.update(1.1f);
        EXPECT_EQ(list->getActiveRow(), c.row) << "a press at " << c.y - kY;
    }
    // 28 lies above row 0, which begins at 30. 172 lies just past kH - kRow = 170, whereas 168 in
    // the cases above still picks row 4.
    for (const float y : {kY + kRow - 2, kY + kH - kRow + 2}) {
        list->setFocusIndex(3);
        pressAt(kX + 50, y);
        driver.release(Button::SELECT);
        driver.update(1.1f);
        EXPECT_EQ(list->getActiveRow(), 3) << "a press at " << y - kY << " picks no row";
    }
}

// Enter over the box sets a latch that swallows one Select press. Row 0, active since the first
// update, is therefore still active after it.
TEST_F(ListBox, EnterWithFocusLatchesAndEatsTheNextSelect) {
    GwNewListBoxNode* node = load(10);
    ASSERT_NE(node, nullptr);
    driver.update(0.1f);
    paintFrame(system);
    driver.pointTo(kX + 50, rowY(4));
    driver.press(Button::ENTER);
    driver.press(Button::SELECT);
    EXPECT_EQ(list->getActiveRow(), 0) << "eaten";
    // The swallowed press has to be released too: without that the next one would be a second
    // press of a held button and do nothing. Enter itself is left down.
    driver.release(Button::SELECT);
    pressAt(kX + 50, rowY(4));
    EXPECT_EQ(list->getActiveRow(), 4);
}

// With createNewAction set, row 0 is treated apart. Row 1 is pressed first as the ordinary case,
// which plays the select sound.
TEST_F(ListBox, SelectingRowZeroRunsTheCreateNewActionAndPlaysTheFailedSound) {
    GwNewListBoxNode* node = load(10);
    ASSERT_NE(node, nullptr);
    auto* created = static_cast<FloatData*>(system.registerData(new FloatData(0, "Created"), "Test"));
    auto* add = new ModifyVariableAction();
    add->variable = created;
    add->modifyValue = 1;
    add->limitValue = 10;
    list->createNewAction = add;
    driver.update(0.1f);
    paintFrame(system);
    pressAt(kX + 50, rowY(1));
    ASSERT_EQ(system.played.size(), 1u);
    EXPECT_EQ(system.played[0], std::make_pair(system.soundHandle("select.wav"), 1.0f));
    driver.release(Button::SELECT);
    pressAt(kX + 50, rowY(0));
    EXPECT_EQ(created->value(system), 1);
    ASSERT_EQ(system.played.size(), 2u);
    EXPECT_EQ(system.played[1], std::make_pair(system.soundHandle("failed.wav"), 1.0f));
    // The test made the action and deletes it, so it takes it off the list first; otherwise the
    // list would keep a pointer to freed memory.
    list->createNewAction = nullptr;
    delete add;
}

// A press on the track pages by the 14 rows shown. A drag scrolls by whole rows and lives on until
// a timed check, 0.25 s apart, finds the mouse button up.
TEST_F(ListBox, TheTrackPagesAboveAndBelowTheThumbAndTheThumbDragsUntilTheMouseIsUp) {
    tarvos::test::FakeAxisDevice mouse;
    tarvos::test::FakeInputDeviceManager devices;
    devices.devices[tal2::io::IDFMouse] = &mouse;
    tarvos::test::ScopedSlot<tal2::io::IInputDeviceManager*> slot(tal2::io::inputDeviceManager, &devices);
    GwNewListBoxNode* node = load(40);
    ASSERT_NE(node, nullptr);
    driver.update(0.1f);
    paintFrame(system);
    const float track = kX + kW - 6;
    pressAt(track, kY + kH - 30);
    driver.release(Button::SELECT);
    EXPECT_EQ(node->scrollIndex(), 14) << "below the thumb: a page down";
    paintFrame(system);
    pressAt(track, kY + 30);
    driver.release(Button::SELECT);
    EXPECT_EQ(node->scrollIndex(), 0) << "above it: a page up";
    paintFrame(system);

    // The drag ends by what the mouse device reports, not by a release of Select, so the fake has
    // to show the button down before the thumb is pressed.
    mouse.buttons = 1;
    const float step = (25 + kY + kH) / 40;  // the drag step factor is 1
    // Each move scrolls a row per whole step; what is left of a step is not carried to the next move.
    float py = node->thumbY() + 2;
    pressAt(track, py);
    // Moves of 3.5, 2.5 and 2.5 steps bring the index to 3, 5 and 7. Carrying the halves over
    // would give 3, 6 and 8.
    driver.pointTo(track, py += 3.5f * step);
    EXPECT_EQ(node->scrollIndex(), 3);
    driver.update(0.3f);
    driver.pointTo(track, py += 2.5f * step);
    EXPECT_EQ(node->scrollIndex(), 5) << "still held at the check after 0.25 s";
    mouse.buttons = 0;
    // 0.1 s after the last check the next is not yet due; the 0.2 s that follow make it 0.3 s, and
    // the drag ends.
    driver.update(0.1f);
    driver.pointTo(track, py += 2.5f * step);
    EXPECT_EQ(node->scrollIndex(), 7) << "the button is up but not yet checked";
    driver.update(0.2f);
    driver.pointTo(track, py += 2.5f * step);
    EXPECT_EQ(node->scrollIndex(), 7) << "the check found the button up";
    driver.pointTo(track, py -= 5.5f * step);
    EXPECT_EQ(node->scrollIndex(), 7);
}

// A scroll request waits in the list until a paint hands it to the node, which limits it to the
// rows less those shown: 100 becomes 40 - 14 = 26. A new focus can move the index as well, in
// onPreShow.
TEST_F(ListBox, ScrollRequestsAndTheFocusFollowTheDataAtTheNextUpdateOrPaint) {
    GwNewListBoxNode* node = load(40);
    ASSERT_NE(node, nullptr);
    driver.update(0.1f);
    paintFrame(system);
    list->setScrollIndex(100);
    driver.update(0.1f);
    EXPECT_EQ(node->scrollIndex(), 0) << "applied at the paint";
    paintFrame(system);
    EXPECT_EQ(node->scrollIndex(), 40 - 14);

    list->setFocusIndexQuick(-1);
    driver.update(0.1f);
    EXPECT_EQ(list->getActiveRow(), 0);
    // By default an update turns a missing focus into row 0. With this set it stays -1, which the
    // cases below with focus -1 rely on.
    list->noAutomaticFocus = true;
    list->setFocusIndexQuick(-1);
    driver.update(0.1f);
    EXPECT_EQ(list->getActiveRow(), -1);

    struct Case {
        int scroll, focus, expected;
    };
    // 200 / 12 = 16.7 rows: a focus at scroll + 14.7 or later scrolls to focus - 13; no focus keeps the index.
    const Case cases[] = {{10, 4, 4}, {10, 24, 10}, {10, 25, 12}, {0, 39, 26}, {10, -1, 10}, {0, -1, 0}};
    Rectangle r;
    r.size = {kW, kH};
    Mode mode(Mode::FOCUS, Mode::FOCUS, false);
    for (const Case& c : cases) {
        list->setScrollIndex(c.scroll);
        driver.update(0);
        paintFrame(system);
        ASSERT_EQ(node->scrollIndex(), c.scroll);
        // A focus above the index becomes the first row shown: 4 at index 10 gives 4. Below, 24 is
        // under 10 + 14.67 and changes nothing, while 25 passes it and gives 12, which makes row
        // 25 the last of the 14 shown.
        list->setFocusIndexQuick(c.focus);
        node->onPreShow(system, r, mode);
        EXPECT_EQ(node->scrollIndex(), c.expected) << c.scroll << " " << c.focus;
    }
}

// The two outlines differ in order: the plain one paints its copies before the text, the chat one
// paints each glyph first and its eight copies after it, at a depth of -0.001.
TEST_F(ListBox, OutlinedTextHasSevenBlackCopiesAndChatOutlinedTextEightNearerOnes) {
    GwNewListBoxNode* node = load(0, [](GwNewListBoxNode& n) { n.border = false; });
    ASSERT_NE(node, nullptr);
    list->addColumn(100);
    list->addCellData(0, std::string("a"), 0.9f, 0.8f, 0.7f, 0.6f);
    list->addCellData(1, std::string("bc"), 0.9f, 0.8f, 0.7f, 0.6f);
    list->setOutline(true);
    driver.update(0.1f);
    std::vector<PaintedQuad> quads;
    for (const PaintedQuad& q : paintFrame(system))
        if (!q.picture && q.handle == 'a')
            quads.push_back(q);
    ASSERT_EQ(quads.size(), 8u);
    const float gx = kX + 11, gy = kY + 14;
    // In paint order, and not symmetrical: there is a (2, 0) and a (1, 2) but no (1, 0). The text
    // follows at index 7 and so lies over the copies.
    const float offsets[7][2] = {{0, -1}, {-1, 0}, {2, 0}, {1, -1}, {1, 1}, {0, 1}, {1, 2}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(quads[i].data.vertices[0].x, gx + offsets[i][0]) << i;
        EXPECT_FLOAT_EQ(quads[i].data.vertices[0].y, gy + offsets[i][1]) << i;
        EXPECT_EQ(quads[i].data.vertices[0].color.red, 0);
        EXPECT_FLOAT_EQ(quads[i].data.vertices[0].color.alpha, 0.6f);
        EXPECT_TRUE(quads[i].data.blend);
    }
    EXPECT_FLOAT_EQ(quads[7].data.vertices[0].x, gx);
    EXPECT_FLOAT_EQ(quads[7].data.vertices[0].color.red, 0.9f);

    list->setOutline(false);
    list->setChatOutline(true);
    list->alphaTestFunc = 6;
    list->screenWidth = 1600;
    std::vector<PaintedQuad> chat;
    for (const PaintedQuad& q : paintFrame(system))
        if (!q.picture && q.handle != 'a')
            chat.push_back(q);
    ASSERT_EQ(chat.size(), 18u) << "two glyphs, each with eight copies";
    const float cx = kX + 10 + 100 + 1;
    EXPECT_FLOAT_EQ(chat[0].data.vertices[0].x, cx);
    EXPECT_FALSE(chat[0].data.blend);
    EXPECT_EQ(chat[0].data.alphaTest, 6);
    EXPECT_EQ(chat[0].data.depthTest, 2);
    const float eighths[8][2] = {{1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}};
    for (int i = 0; i < 8; ++i) {
        const Vertex& v = chat[1 + i].data.vertices[0];
        EXPECT_FLOAT_EQ(v.x, cx + 0.5f * eighths[i][0]) << i;
        EXPECT_FLOAT_EQ(v.y, gy + 0.5f * eighths[i][1]) << i;
        EXPECT_FLOAT_EQ(v.z, -0.001f);
        EXPECT_EQ(v.color.green, 0);
        EXPECT_EQ(chat[1 + i].data.depthTest, 2);
    }
    // By its width alone the second glyph would start at cx + 10; outlined for chat it starts at
    // cx + 10.5.
    EXPECT_FLOAT_EQ(chat[9].data.vertices[0].x, cx + 10 + 0.5f) << "the pen moves half a unit more per glyph";
}

// Two nodes share one list, but the list links back to one of them. Both orders of killing are
// run, since neither side may keep a pointer to the other once it is gone.
TEST_F(ListBox, DataAndNodeUnlinkEachOtherWhicheverGoesFirst) {
    for (const bool dataFirst : {true, false}) {
        SCOPED_TRACE(dataFirst);
        auto* data = new GwListBoxData("Gone");
        auto* node = new GwNewListBoxNode();
        auto* other = new GwNewListBoxNode();
        node->setData(data);
        other->setData(data);
        EXPECT_EQ(data->node(), other) << "the last node takes the link";
        // Killing the linked node leaves the list with no node; the link does not fall back to the
        // earlier one. scrollUp then has nothing to scroll and returns false.
        other->kill();
        EXPECT_EQ(data->node(), nullptr);
        EXPECT_FALSE(data->scrollUp());
        if (dataFirst) {
            data->kill();
            // The list's own link was already null, yet the node must not keep its pointer to the
            // killed list.
            EXPECT_EQ(node->data(), nullptr);
            node->kill();
        } else {
            node->kill();
            data->setFocusIndex(3);
            data->kill();
        }
    }
}

}  // namespace
}  // namespace quor::vyne::test
