// A page of edit boxes and a slider drawn as the game draws its menus and driven as the player drives it: a
// text box, a numeric box, two boxes navigated by one index and a slider whose cursor is a picture. Typed text
// is read from the quad log, the slider's cursor from the pixels at the centres of its old and new places; the
// focus lock is free again at the end of every sequence.
#include "game/menu/widgets/GwEditData.h"
#include "game/menu/widgets/GwEditNode.h"
#include "game/menu/widgets/GwEditNodeNew.h"
#include "game/menu/widgets/GwSliderNode.h"
#include "menu/Button.h"
#include "menu/PictureNode.h"
#include "menu/ValueData.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/menu/FontWriter.h"
#include "tests/support/menu/MenuPixels.h"
#include "tests/support/menu/SolidPicture.h"

namespace quor::vyne::test {
namespace {

using quor::tal2::rend::Color32;
using tarvos::test::MenuPixels;
using tarvos::test::nearPixel;
using tarvos::test::Pixel;

// Registers live data with the System behind the pixels, then builds a menu whose nodes name the
// same paths, so that loading it ties the nodes to objects the test still holds pointers to. The
// driver then sends clicks and keys, frames are drawn between the steps, and results are read back
// from the data, the glyph quads and the pixels. The order matters: check that the renderer
// started, build, load, draw a frame, then send input.
class EditPagePixels : public WidgetTest {
protected:
    static constexpr float kSliderX = 50, kSliderY = 400, kSliderWidth = 400, kSliderHeight = 80;
    static constexpr float kAwayX = 650, kAwayY = 300;  // nothing there

    EditPagePixels() : pixels(256, 192) {
        // Without a renderer the data pointers stay null, so a test has to assert pixels.started()
        // before it uses them.
        if (!pixels.started())
            return;
        pixels.picture("knob.tga", Color32(210, 90, 40, 255));
        pixels.file("Font/page.tga", solidTga(Color32(255, 255, 255, 255), 64));
        FontDescription font;
        font.texture = "Font/page.tga";
        // The codes of H, i, 4, 2 and a to d, the characters the test types.
        for (const char* code : {"0x48", "0x69", "0x34", "0x32", "0x61", "0x62", "0x63", "0x64"})
            font.characters.push_back({code, 0, 0, 8});
        pixels.file("Font/page.font", writeFontText(font));
        // This is the System the menu is loaded into, not the fixture's own system; data
        // registered with the other one would not be found by the nodes.
        System& s = pixels.system();
        edit = static_cast<GwEditData*>(s.registerData(new GwEditData("Edit"), "Test"));
        number = s.registerData(new FloatData(0, "Number"), "Test");
        index = s.registerData(new FloatData(0, "Index"), "Test");
        volume = s.registerData(new FloatData(0, "Volume"), "Test");
        // No pointers are kept to these strings; held() looks them up by path.
        for (const char* name : {"Text", "Digits", "First", "Second"})
            s.registerData(new StringData("", name), "Test");
    }

    void build() {
        const int font = menu.writer().fontHandle("page.font");
        auto* text = menu.place(new GwEditNode(), 50, 40, 300, 30);
        text->font = font;
        // The object made here supplies the name for the file. After loading, the node works on
        // the one the constructor registered under that path, which is why number, index and
        // volume see what the player does.
        text->text = menu.named("Test/Text", new StringData(""));
        text->editData = menu.named("Test/Edit", new GwEditData());
        auto* digits = menu.place(new GwEditNodeInt(), 50, 90, 100, 30);
        digits->font = font;
        digits->text = menu.named("Test/Digits", new StringData(""));
        digits->number = menu.named("Test/Number", new FloatData());
        // Both boxes share this one Data, so changing it moves the focus from one to the other.
        Data* current = menu.named("Test/Index", new FloatData());
        for (int i = 0; i < 2; ++i) {
            auto* box = menu.place(new GwEditNodeNew(), 50, 140 + 50 * i, 300, 30);
            box->font = font;
            box->text = menu.named(i ? "Test/Second" : "Test/First", new StringData(""));
            // Indices start at 1, which leaves 0 to mean that neither box is current.
            box->index = i + 1, box->maxIndex = 2, box->currentIndex = current;
        }
        auto* slider = menu.place(new GwSliderNode(), kSliderX, kSliderY, kSliderWidth, kSliderHeight);
        slider->value = menu.named("Test/Volume", new FloatData());
        // 25 of 100 visible on a slider 400 wide gives the cursor 400 * 25 / 100 = 100 units, and
        // leaves it 300 units to travel.
        slider->minimum = 0, slider->maximum = 100, slider->numberVisible = 25;  // a cursor 100 wide
        slider->cursor = new PictureNode(menu.writer().pictureHandle("knob.tga"));
    }
    // The pointer to (x, y) of the menu, from its top left.
    void pointTo(float x, float y) { driver.pointTo(CodeMenu::kLeft + x, CodeMenu::kTop + y); }
    void clickAt(float x, float y) {
        pointTo(x, y);
        driver.press(Button::SELECT);
        driver.release(Button::SELECT);
    }
    // The glyphs of the next frame.
    std::string glyphs() {
        // Draws a frame to get its quads, so each call also moves the menu on by 0.01 seconds.
        // Characters come in paint order: text box, numeric box, first and second indexed box.
        std::string out;
        for (const PaintedQuad& q : pixels.frame(0.01f))
            if (!q.picture)
                out += char(q.handle);
        return out;
    }
    // The path must be one of the strings registered in the constructor, as the lookup is not
    // checked for null.
    const char* held(const char* path) {
        return static_cast<StringData*>(pixels.system().findNamedObject(path))->text();
    }
    int locks() { return pixels.system().focusLockCount(); }
    // Makes two checks on one pixel at the slider's mid height: that it matches what the quad log
    // predicts, and that it has the knob's colour exactly when shown is true. It reads the last
    // drawn frame, so draw one after any change.
    void expectKnobAt(float x, bool shown, const char* what) {
        const int column = pixels.column(x), row = pixels.row(kSliderY + kSliderHeight / 2);
        const Pixel p = pixels.pixel(column, row);
        EXPECT_TRUE(nearPixel(p, pixels.expected(column, row))) << what << " against the quad log";
        // The pixel's own alpha is put into the expected colour, so that red, green and blue alone
        // decide.
        EXPECT_EQ(nearPixel(p, Pixel{210, 90, 40, p[3]}), shown) << what << ": " << testing::PrintToString(p);
    }

    // Must stay declared before driver, whose initializer reads it. If the renderer did not start,
    // the driver is given the fixture's system instead.
    MenuPixels pixels;
    MenuDriver driver{pixels.started() ? static_cast<System&>(pixels.system()) : static_cast<System&>(system)};
    CodeMenu menu;
    GwEditData* edit = nullptr;
    Data* number = nullptr;
    Data* index = nullptr;
    Data* volume = nullptr;
};

TEST_F(EditPagePixels, TypedTextShowsTabMovesBetweenTheIndexedBoxesAndADragMovesTheSlider) {
    ASSERT_TRUE(pixels.started());
    build();
    ASSERT_TRUE(pixels.load(menu));
    // The pointer is parked over empty space, so the first frame is drawn with no widget under it.
    pointTo(kAwayX, kAwayY);
    pixels.frame(0.01f);
    ASSERT_NE(edit->currentNode(), nullptr) << "the box bound to the game's data as it loaded";

    clickAt(60, 55);
    EXPECT_EQ(locks(), 1);
    driver.type(L"Hi");
    // The 0 is the numeric box showing its initial value. The indexed boxes are still empty, and
    // the slider's cursor is a picture, which glyphs() skips.
    EXPECT_EQ(glyphs(), "Hi0");
    clickAt(kAwayX, kAwayY);
    EXPECT_EQ(locks(), 0) << "the text box";

    clickAt(140, 105);
    // Removes the 0 the box already shows, so that the text becomes 42 alone.
    driver.press(Button::BACKSPACE);
    driver.type(L"42");
    // Read while the box still has the focus: the number follows the typing and does not wait for
    // the click elsewhere.
    EXPECT_EQ(number->value(pixels.system()), 42);
    clickAt(kAwayX, kAwayY);
    EXPECT_EQ(glyphs(), "Hi42");
    EXPECT_EQ(locks(), 0) << "the numeric box";

    // Setting the index from code, with no click, is enough to make the first box take the typing.
    // The frames after it let the nodes update with the new index before a key arrives.
    index->set(pixels.system(), 1);
    pixels.frame(0.01f);
    pixels.frame(0.01f);
    driver.type(L"ab");
    // Moves the index from 1 to 2, so the next letters go to the second box.
    driver.press(Button::TAB);
    pixels.frame(0.01f);
    pixels.frame(0.01f);
    driver.type(L"cd");
    EXPECT_STREQ(held("Test/First"), "ab");
    EXPECT_STREQ(held("Test/Second"), "cd");
    EXPECT_EQ(glyphs(), "Hi42abcd");
    clickAt(kAwayX, kAwayY);
    // A click outside puts the shared index back to 0, so neither box is current.
    EXPECT_EQ(index->value(pixels.system()), 0);
    EXPECT_EQ(locks(), 0) << "the indexed boxes";

    pixels.frame(0.01f);
    // At value 0 the cursor covers 50 to 150, so its centre is at kSliderX + 50. After a drag of
    // 200 it covers 250 to 350, with its centre at kSliderX + 250.
    expectKnobAt(kSliderX + 50, true, "the cursor at 0");
    expectKnobAt(kSliderX + 250, false, "its place to be");
    pointTo(kSliderX + 50, kSliderY + 40);
    driver.press(Button::SELECT);
    EXPECT_EQ(locks(), 1);
    // No frame is drawn between press and release; the pointer's move alone has to carry the
    // cursor.
    pointTo(kSliderX + 250, kSliderY + 40);
    driver.release(Button::SELECT);
    EXPECT_EQ(locks(), 0) << "the slider";
    // 200 of the 300 units of travel, on a range of 0 to 100, is 66.67.
    EXPECT_NEAR(volume->value(pixels.system()), 200.0f / 3.0f, 1e-3);
    // The pixels still show the cursor's old place until another frame is drawn.
    pixels.frame(0.01f);
    expectKnobAt(kSliderX + 50, false, "the cursor's old place");
    expectKnobAt(kSliderX + 250, true, "its new place");
}

}  // namespace
}  // namespace quor::vyne::test
