// A page of the game's widgets drawn as the game draws its menus and driven as the player drives it: a
// navigation group of three buttons (each a plain button and its mouse-over partner over one set of shared
// variables), a text node over a locale string (English, then German after a reload) and a transform that
// "Test/Y" moves. Button pictures are read at each button's centre, the text from the quad log.
#include "game/menu/widgets/GwButtonNode.h"
#include "game/menu/widgets/GwLocaleData.h"
#include "game/menu/widgets/GwLocaleNode.h"
#include "game/menu/widgets/GwLocaleStringData.h"
#include "game/menu/widgets/GwStyles.h"
#include "game/menu/widgets/GwTextNode.h"
#include "game/menu/widgets/GwTransformNode.h"
#include "io/api/GamePath.h"
#include "menu/Button.h"
#include "menu/PictureNode.h"
#include "menu/ValueData.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/menu/FontWriter.h"
#include "tests/support/menu/MenuPixels.h"
#include "tests/support/menu/SolidPicture.h"
#include "tools/content/LexiconWriter.h"

namespace quor::vyne::test {
namespace {

using quor::tal2::rend::Color32;
using tarvos::test::MenuPixels;
using tarvos::test::nearPixel;
using tarvos::test::Pixel;

// Draws one page built in code and compares the pixels with the colours of the pictures that
// should show. The constructor puts pictures, a font, a lexicon and the shared variables in place;
// build describes the page, and loading it ties its named data to those variables. The driver then
// moves the pointer or presses a button, and the next frame paints what changed. The locale must
// be loaded and the page built before the page is loaded, and nothing works unless the pixel
// system has started, which is checked first.
class PagePixels : public WidgetTest {
protected:
    // Positions in the page's own units. The buttons are 200 apart and 120 wide, so 80 units
    // between them belong to none. The centre of the second is at (360, 140).
    static constexpr float kButtonX[3] = {100, 300, 500};
    static constexpr float kButtonY = 100, kButtonWidth = 120, kButtonHeight = 80;

    PagePixels() {
        // Without a started pixel system there is nowhere to put files or data. valid and locale
        // then stay null, so a test has to check started() before it uses them.
        if (!pixels.started())
            return;
        // The button colours differ widely in each channel, so a near match can fit one state
        // only.
        pixels.picture("up.tga", Color32(210, 60, 30, 255));
        pixels.picture("over.tga", Color32(40, 190, 120, 255));
        pixels.picture("clicked.tga", Color32(90, 20, 230, 255));
        pixels.picture("child.tga", Color32(250, 160, 70, 255));
        pixels.file("Font/page.tga", solidTga(Color32(255, 255, 255, 255), 64));
        FontDescription font;
        font.texture = "Font/page.tga";
        // The codes for H, e, l, o and a, all that "Hello" and "Hallo" need. Another word in the
        // lexicon needs its letters added here.
        for (const char* code : {"0x48", "0x65", "0x6C", "0x6F", "0x61"})
            font.characters.push_back({code, 0, 0, 8});
        pixels.file("Font/page.font", writeFontText(font));
        using tal2::tool::LexiconWriter;
        pixels.file("Localization/menu.dat", LexiconWriter({LexiconWriter::row({"Key", "English", "German"}),
                                                               LexiconWriter::row({"HELLO", "Hello", "Hallo"})})
                                                 .bytes());
        System& s = pixels.system();
        // Registered before the page is loaded, so the page's data of the same names and the
        // test's own writes meet in one variable.
        for (const char* name : {"Over", "Active", "Clicked", "Y"})
            s.registerData(new FloatData(0, name), "Test");
        valid = s.registerData(new FloatData(0, "Valid"), "Locale");
        locale = static_cast<GwLocaleData*>(s.registerData(new GwLocaleData("Locale"), "Locale"));
        // Loading a lexicon clears this value, and the page's string and locale node use it under
        // the name "Locale/Valid".
        locale->valid = valid;
    }

    void build() {
        Data* over = menu.named("Test/Over", new FloatData());
        Data* active = menu.named("Test/Active", new FloatData());
        Data* clicked = menu.named("Test/Clicked", new FloatData());
        for (int i = 0; i < 3; ++i) {
            // Both partners lie on the same rectangle, the plain button placed first and the
            // mouse-over one after it.
            for (bool highlight : {false, true}) {
                auto* b = menu.place(new GwNavigationButtonNode(), kButtonX[i], kButtonY, kButtonWidth, kButtonHeight);
                b->mouseOverButton = highlight;
                b->own.picture = menu.writer().pictureHandle("up.tga");
                b->own.mouseOverPicture = menu.writer().pictureHandle("over.tga");
                b->own.clickedPicture = menu.writer().pictureHandle("clicked.tga");
                // Counted from 1, because the shared variables start at 0 and that must not match
                // any button.
                b->own.index = i + 1;
                b->own.width = kButtonWidth, b->own.height = kButtonHeight;
                // All six nodes share these three variables. That is how a button learns that the
                // pointer or the click has gone to another one.
                b->currentMouseOverIndex = over;
                b->mouseOverActive = active;
                b->own.currentClickedIndex = clicked;
            }
        }
        auto* named = menu.named("Locale/Locale", new GwLocaleData());
        auto* string = new GwLocaleStringData();
        string->locale = named;
        string->valid = menu.named("Locale/Valid", new FloatData());
        string->stringId = menu.named("Test/Key", new StringData("HELLO"));
        auto* text = menu.place(new GwTextNode(), 100, 300, 400, 60);
        text->string = menu.named("Test/Greeting", string);
        text->type = menu.named("Test/Type", new FloatData(0));
        text->style = menu.named("Styles/Page", new GwStyle(nullptr, menu.writer().fontHandle("page.font")));
        // The locale node is appended without a rectangle, as it has nothing to show; it is there
        // for its updates.
        auto* settle = menu.append(new GwLocaleNode());
        settle->locale = named;
        auto* transform = menu.place(new GwTransformNode(), 600, 300, 200, 200);
        transform->ySource = menu.named("Test/Y", new FloatData());
        transform->size() = {100, 100};
        transform->transformedNode = new PictureNode(menu.writer().pictureHandle("child.tga"));
    }
    // The pointer to the centre of button i (0 to 2), in the System's space.
    void pointAt(int i) {
        // The pointer works in the System's space, so the page's left and top are added. Pixel
        // lookups take page units and convert them in column and row.
        driver.pointTo(CodeMenu::kLeft + kButtonX[i] + kButtonWidth / 2, CodeMenu::kTop + kButtonY + kButtonHeight / 2);
    }
    Pixel centre(int i) {
        return pixels.pixel(pixels.column(kButtonX[i] + kButtonWidth / 2), pixels.row(kButtonY + kButtonHeight / 2));
    }
    // The frame's glyphs.
    std::string text(const std::vector<PaintedQuad>& quads) {
        std::string glyphs;
        for (const PaintedQuad& q : quads)
            if (!q.picture)
                glyphs += char(q.handle);
        return glyphs;
    }
    void expectButtons(const std::vector<Color32>& colours, const char* what) {
        for (int i = 0; i < 3; ++i) {
            const Pixel expected = pixels.expected(pixels.column(kButtonX[i] + kButtonWidth / 2),
                pixels.row(kButtonY + kButtonHeight / 2));
            const Color32& c = colours[std::size_t(i)];
            // Two checks for each button: the pixel agrees with what the quad log says was
            // painted, and it has the colour the state calls for. The first alone would pass if
            // the wrong picture were painted properly.
            EXPECT_TRUE(nearPixel(centre(i), expected)) << what << ": button " << i << " against the quad log";
            // The alpha is taken from the pixel itself, so only red, green and blue are compared.
            EXPECT_TRUE(nearPixel(centre(i), Pixel{c.red, c.green, c.blue, centre(i)[3]}))
                << what << ": button " << i << " shows " << testing::PrintToString(centre(i));
        }
    }

    MenuPixels pixels;
    // Declared after pixels, which its initialiser reads. If the pixel system did not start, the
    // fixture's own system is used so that the reference still has an object.
    MenuDriver driver{pixels.started() ? static_cast<System&>(pixels.system()) : static_cast<System&>(system)};
    CodeMenu menu;
    Data* valid = nullptr;
    GwLocaleData* locale = nullptr;
};

TEST_F(PagePixels, PointerAndSelectChangeTheButtonsTheTextFollowsTheLanguageAndTheChildMoves) {
    ASSERT_TRUE(pixels.started());
    const auto path = *tal2::io::GamePath::confine("Localization/menu.dat");
    ASSERT_TRUE(locale->load(pixels.system(), path, "English"));
    build();
    ASSERT_TRUE(pixels.load(menu));
    const Color32 up(210, 60, 30, 255), over(40, 190, 120, 255), clicked(90, 20, 230, 255);

    // The point (50, 550) lies left of and below the buttons, which cover y 100 to 180.
    driver.pointTo(CodeMenu::kLeft + 50, CodeMenu::kTop + 550);
    EXPECT_EQ(text(pixels.frame(0.01f)), "Hello");
    expectButtons({up, up, up}, "the pointer away");

    pointAt(1);
    pixels.frame(0.01f);
    expectButtons({up, over, up}, "over the second");

    // Both halves of the click arrive before the next frame; the clicked state has to last beyond
    // the release.
    driver.press(Button::SELECT);
    driver.release(Button::SELECT);
    pixels.frame(0.01f);
    // The pointer is still over the second button, so the clicked picture goes before the
    // mouse-over one.
    expectButtons({up, clicked, up}, "the second clicked");

    pointAt(2);
    pixels.frame(0.01f);
    expectButtons({up, clicked, over}, "over the third, the second still clicked");

    // The same file again, now for its German column. It is added as a second lexicon and the
    // newest is asked first, so the text changes without reloading the page.
    ASSERT_TRUE(locale->load(pixels.system(), path, "German"));
    EXPECT_EQ(text(pixels.frame(0.01f)), "Hallo");
    EXPECT_EQ(locale->lexiconCount(), 2u);

    const int x = pixels.column(650);
    // With "Test/Y" at 0 the child starts at y 300, so row 340 lies inside it.
    const Pixel before = pixels.pixel(x, pixels.row(340));
    EXPECT_TRUE(nearPixel(before, Pixel{250, 160, 70, before[3]})) << testing::PrintToString(before);

    static_cast<Data*>(pixels.system().findNamedObject("Test/Y"))->set(pixels.system(), 150.0f);
    pixels.frame(0.01f);
    // Moved down by 150 the child starts at y 450, so row 490 is now inside and row 340 is above
    // it.
    const Pixel moved = pixels.pixel(x, pixels.row(490));
    EXPECT_TRUE(nearPixel(moved, Pixel{250, 160, 70, moved[3]})) << testing::PrintToString(moved);
    const Pixel left = pixels.pixel(x, pixels.row(340));
    // The place the child left must show whatever the quad log puts there, and no trace of the
    // child's colour.
    EXPECT_TRUE(nearPixel(left, pixels.expected(x, pixels.row(340)))) << testing::PrintToString(left);
    EXPECT_FALSE(nearPixel(left, Pixel{250, 160, 70, left[3]}));
}

}  // namespace
}  // namespace quor::vyne::test
