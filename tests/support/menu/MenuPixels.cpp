/*
 * Draws menu frames through the engine's own system on a headless renderer and works out
 * separately which colour a pixel should have. Pictures, fonts and menu files go into an in-memory
 * disk first, load() then starts the page, and frame() updates, paints and refills the quad log.
 * The geometry helpers and expected() read that log, so they describe the latest frame only. The
 * colours given for pictures and fonts are kept by name beside the files, which lets expected()
 * work without decoding a texture.
 */
#include "tests/support/menu/MenuPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "rend/texture/TextureHandlerTarga.h"
#include "rend/view/RenderView.h"
#include "core/StringHelpers.h"
#include "tests/support/menu/CodeMenu.h"
#include "tests/support/menu/FontWriter.h"
#include "tests/support/menu/SolidPicture.h"

namespace tarvos::test {

using quor::vyne::test::PaintedQuad;
using quor::vyne::test::paintedQuad;

namespace {

// The quad's corners' box within its clip, in menu units from the menu's top left: left, top, right, bottom.
std::array<float, 4> shownBox(const PaintedQuad& quad) {
    const quor::vyne::Vertex* v = quad.data.vertices;
    // Taking the least and greatest of all four corners makes the box independent of the order or
    // turn of the vertices.
    std::array<float, 4> box{std::min({v[0].x, v[1].x, v[2].x, v[3].x}), std::min({v[0].y, v[1].y, v[2].y, v[3].y}),
        std::max({v[0].x, v[1].x, v[2].x, v[3].x}), std::max({v[0].y, v[1].y, v[2].y, v[3].y})};
    // The box is cut down to the clip rectangle. When the two do not meet, right ends up less than
    // left (or bottom less than top), and covers() then finds no pixel in it.
    if (quad.clipped) {
        const quor::vyne::Rectangle& c = quad.clip;
        box = {std::max(box[0], c.position.x), std::max(box[1], c.position.y),
            std::min(box[2], c.position.x + c.size.x), std::min(box[3], c.position.y + c.size.y)};
    }
    using quor::vyne::test::CodeMenu;
    return {box[0] - CodeMenu::kLeft, box[1] - CodeMenu::kTop, box[2] - CodeMenu::kLeft, box[3] - CodeMenu::kTop};
}

}  // namespace

// Logged before the base call, so the entry holds the data as it arrived, and the log's order is
// the paint order that expected() blends in.
bool PixelMenuSystem::charPaint(int character, int font, quor::vyne::PaintData& data) {
    painted.push_back(paintedQuad(false, character, font, data));
    return Tal2System::charPaint(character, font, data);
}

bool PixelMenuSystem::picturePaint(int picture, quor::vyne::PaintData& data) {
    painted.push_back(paintedQuad(true, picture, 0, data));
    return Tal2System::picturePaint(picture, data);
}

MenuPixels::MenuPixels(int width, int height, quor::tal2::rend::Color32 clear)
    : mWidth(width), mHeight(height), mClear(clear) {
    // Leaving here keeps mSystem null, which is what started() reports. The other methods that use
    // mSystem need it to be set.
    if (!mHeadless.started())
        return;
    // Made after the file manager's registry, which it joins.
    mViews.reset(new FakeClasses({{quor::tal2::rend::CID_RenderView, "quor.tal2.rend.RenderView.Standard",
        &quor::tal2::standardFactory<quor::tal2::rend::RenderView>}}));
    mTextures->setMipmapFilter(nullptr);
    SmartPtr<quor::tal2::rend::ITextureHandler> targa(new quor::tal2::rend::TextureHandlerTarga());
    mTextures->addHandler(targa.get());
    mSystem = new PixelMenuSystem();
    mSystem->init();
}

// The system goes first, then the textures are unloaded while the renderer, a member, still
// exists. The unloading also runs when no system was made.
MenuPixels::~MenuPixels() {
    if (mSystem) {
        mSystem->exit();
        mSystem->kill();
    }
    mTextures->unloadAll();
}

// The file gets the folder in front, but the colour is kept under the bare name, because
// pictureColour() looks it up by what the system's pictureName() returns.
void MenuPixels::picture(const std::string& name, quor::tal2::rend::Color32 colour) {
    mDisk.add("Menu/Texture/" + name, quor::vyne::test::solidTga(colour));
    mColours[name] = colour;
}

// All the files are on the disk before the page is loaded, so the page can refer to any of them.
// Needs started().
bool MenuPixels::load(quor::vyne::test::CodeMenu& menu) {
    for (const auto& [name, bytes] : menu.save())
        mDisk.add("menu/" + name, std::string(bytes.begin(), bytes.end()));
    return mSystem->load(menu.page(), nullptr);
}

// The log is emptied after the update and just before painting, so it holds this frame's quads
// alone. The returned reference is to the live log, which the next call overwrites.
const std::vector<PaintedQuad>& MenuPixels::frame(float seconds) {
    mSystem->update(seconds);
    mSystem->painted.clear();
    mHeadless.beginFrame(mClear.deviceValue());
    mHeadless.renderer().setViewport(0, 0, static_cast<unsigned int>(mWidth), static_cast<unsigned int>(mHeight));
    // A failed paint is reported without leaving the function, so the frame begun above is still
    // ended.
    EXPECT_TRUE(mSystem->paint());
    mHeadless.endFrame();
    return mSystem->painted;
}

// This leaves the log of mSystem as it was. Compare such a frame through the expected() that takes
// the painting system.
void MenuPixels::frameOf(const std::function<void()>& paint) {
    mHeadless.beginFrame(mClear.deviceValue());
    mHeadless.renderer().setViewport(0, 0, static_cast<unsigned int>(mWidth), static_cast<unsigned int>(mHeight));
    paint();
    mHeadless.endFrame();
}

// With 128 pixels over 800 units a pixel is 6.25 units wide. A box from 100 to 200 spans pixel
// edges 16 to 32: left is ceil(15.5) + 2 = 18 and right is floor(31.5) - 2 = 29. A box covering
// fewer than five pixel centres in a direction makes the two sides cross, so the result is no
// longer 2 inside.
std::array<int, 2> MenuPixels::inside(const PaintedQuad& quad, int corner) const {
    const float kUnitsX = unitsX(), kUnitsY = unitsY();
    const std::array<float, 4> box = shownBox(quad);
    // The first and last pixels whose centres lie in the box, then 2 further in.
    const int left = static_cast<int>(std::ceil(box[0] / kUnitsX - 0.5f)) + 2;
    const int top = static_cast<int>(std::ceil(box[1] / kUnitsY - 0.5f)) + 2;
    const int right = static_cast<int>(std::floor(box[2] / kUnitsX - 0.5f)) - 2;
    const int bottom = static_cast<int>(std::floor(box[3] / kUnitsY - 0.5f)) - 2;
    // Corners run clockwise from the top left, so 1 and 2 are on the right, 2 and 3 at the bottom.
    const bool onRight = corner == 1 || corner == 2, below = corner >= 2;
    return {onRight ? right : left, below ? bottom : top};
}

std::array<int, 2> MenuPixels::centre(const PaintedQuad& quad) const {
    const std::array<float, 4> box = shownBox(quad);
    return {column((box[0] + box[2]) / 2), row((box[1] + box[3]) / 2)};
}

// The pixel's centre is turned into menu units and compared with both edges included, so a centre
// exactly on an edge shared by two quads counts for both.
bool MenuPixels::covers(const PaintedQuad& quad, int x, int y) const {
    const float cx = (static_cast<float>(x) + 0.5f) * unitsX(), cy = (static_cast<float>(y) + 0.5f) * unitsY();
    const std::array<float, 4> box = shownBox(quad);
    return box[0] <= cx && cx <= box[2] && box[1] <= cy && cy <= box[3];
}

void MenuPixels::solidFont(const std::string& name, int width) {
    const quor::tal2::rend::Color32 white(255, 255, 255, 255);
    quor::vyne::test::FontDescription font;
    font.texture = "Font/" + name + ".tga";
    // Runs from '!' to '~', 94 characters with names such as "0x41" for 'A'; the space gets no
    // entry.
    for (int c = 0x21; c < 0x7F; ++c)
        font.characters.push_back({quor::tal2::formatString("0x%02X", c), 0, 0, width});
    file(font.texture, quor::vyne::test::solidTga(white, 64));
    file("Font/" + name + ".font", quor::vyne::test::writeFontText(font));
    // Registered without the "Font/" folder, since glyphColour() searches by the name the system
    // gives for the font.
    solidGlyphs(name + ".font", white);
}

// No picture, a handle without a name and a name never given to picture() all yield the default
// Color32.
quor::tal2::rend::Color32 MenuPixels::pictureColour(PixelMenuSystem& system, int handle) const {
    if (handle == 0)
        return {};
    const char* name = system.pictureName(handle);
    const auto found = name ? mColours.find(name) : mColours.end();
    return found == mColours.end() ? quor::tal2::rend::Color32() : found->second;
}

quor::tal2::rend::Color32 MenuPixels::glyphColour(PixelMenuSystem& system, int font) const {
    const char* name = system.fontName(font);
    const auto found = name ? mGlyphColours.find(name) : mGlyphColours.end();
    return found == mGlyphColours.end() ? quor::tal2::rend::Color32() : found->second;
}

Pixel MenuPixels::expected(int x, int y) const { return expected(*mSystem, x, y); }

// Replays the log in paint order, in floats from 0 to 1, and rounds only at the end so that errors
// do not build up over several layers.
Pixel MenuPixels::expected(PixelMenuSystem& system, int x, int y) const {
    float shown[4] = {mClear.red / 255.0f, mClear.green / 255.0f, mClear.blue / 255.0f, mClear.alpha / 255.0f};
    for (const PaintedQuad& quad : system.painted) {
        if (!covers(quad, x, y))
            continue;
        // The first corner's colour stands for the whole quad, so the result holds for quads whose
        // four corners share one colour.
        const quor::vyne::Color& corner = quad.data.vertices[0].color;
        const quor::tal2::rend::Color32 texel = quad.picture ? pictureColour(system, quad.handle) : glyphColour(system, quad.font);
        const float source[4] = {corner.red * texel.red / 255.0f, corner.green * texel.green / 255.0f,
            corner.blue * texel.blue / 255.0f, corner.alpha * texel.alpha / 255.0f};
        // An unblended quad replaces what lies below. A blended white one with alpha 0.5 over
        // opaque black gives 0.5 in red, green and blue, which rounds to 128; alpha is blended the
        // same way, 0.5 * 0.5 + 0.5 = 0.75, giving 191.
        const float a = quad.data.blend ? source[3] : 1.0f;
        for (int i = 0; i < 4; ++i)
            shown[i] = source[i] * a + shown[i] * (1.0f - a);
    }
    Pixel pixel;
    for (int i = 0; i < 4; ++i)
        pixel[static_cast<std::size_t>(i)] = static_cast<int>(std::lround(std::clamp(shown[i], 0.0f, 1.0f) * 255.0f));
    return pixel;
}

}  // namespace tarvos::test
