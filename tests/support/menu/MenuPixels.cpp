#include "tests/support/menu/MenuPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "rend/texture/TextureHandlerTarga.h"
#include "rend/view/RenderView.h"
#include "tests/support/menu/CodeMenu.h"
#include "tests/support/menu/SolidPicture.h"

namespace tarvos::test {

using quor::vyne::test::PaintedQuad;
using quor::vyne::test::paintedQuad;

namespace {

// The quad's corners' box within its clip, in menu units from the menu's top left: left, top, right, bottom.
std::array<float, 4> shownBox(const PaintedQuad& quad) {
    const quor::vyne::Vertex* v = quad.data.vertices;
    std::array<float, 4> box{std::min({v[0].x, v[1].x, v[2].x, v[3].x}), std::min({v[0].y, v[1].y, v[2].y, v[3].y}),
        std::max({v[0].x, v[1].x, v[2].x, v[3].x}), std::max({v[0].y, v[1].y, v[2].y, v[3].y})};
    if (quad.clipped) {
        const quor::vyne::Rectangle& c = quad.clip;
        box = {std::max(box[0], c.position.x), std::max(box[1], c.position.y),
            std::min(box[2], c.position.x + c.size.x), std::min(box[3], c.position.y + c.size.y)};
    }
    using quor::vyne::test::CodeMenu;
    return {box[0] - CodeMenu::kLeft, box[1] - CodeMenu::kTop, box[2] - CodeMenu::kLeft, box[3] - CodeMenu::kTop};
}

}  // namespace

bool PixelMenuSystem::charPaint(int character, int font, quor::vyne::PaintData& data) {
    painted.push_back(paintedQuad(false, character, font, data));
    return Tal2System::charPaint(character, font, data);
}

bool PixelMenuSystem::picturePaint(int picture, quor::vyne::PaintData& data) {
    painted.push_back(paintedQuad(true, picture, 0, data));
    return Tal2System::picturePaint(picture, data);
}

MenuPixels::MenuPixels(int width, int height) : mWidth(width), mHeight(height) {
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

MenuPixels::~MenuPixels() {
    if (mSystem) {
        mSystem->exit();
        mSystem->kill();
    }
    mTextures->unloadAll();
}

void MenuPixels::picture(const std::string& name, quor::tal2::rend::Color32 colour) {
    mDisk.add("Menu/Texture/" + name, quor::vyne::test::solidTga(colour));
    mColours[name] = colour;
}

bool MenuPixels::load(quor::vyne::test::CodeMenu& menu) {
    for (const auto& [name, bytes] : menu.save())
        mDisk.add("menu/" + name, std::string(bytes.begin(), bytes.end()));
    return mSystem->load(menu.page(), nullptr);
}

const std::vector<PaintedQuad>& MenuPixels::frame(float seconds) {
    mSystem->update(seconds);
    mSystem->painted.clear();
    mHeadless.beginFrame(quor::tal2::rend::Color32(0, 0, 0, 255).deviceValue());
    mHeadless.renderer().setViewport(0, 0, static_cast<unsigned int>(mWidth), static_cast<unsigned int>(mHeight));
    EXPECT_TRUE(mSystem->paint());
    mHeadless.endFrame();
    return mSystem->painted;
}

std::array<int, 2> MenuPixels::inside(const PaintedQuad& quad, int corner) const {
    const float kUnitsX = unitsX(), kUnitsY = unitsY();
    const std::array<float, 4> box = shownBox(quad);
    // The first and last pixels whose centres lie in the box, then 2 further in.
    const int left = static_cast<int>(std::ceil(box[0] / kUnitsX - 0.5f)) + 2;
    const int top = static_cast<int>(std::ceil(box[1] / kUnitsY - 0.5f)) + 2;
    const int right = static_cast<int>(std::floor(box[2] / kUnitsX - 0.5f)) - 2;
    const int bottom = static_cast<int>(std::floor(box[3] / kUnitsY - 0.5f)) - 2;
    const bool onRight = corner == 1 || corner == 2, below = corner >= 2;
    return {onRight ? right : left, below ? bottom : top};
}

quor::tal2::rend::Color32 MenuPixels::pictureColour(int handle) const {
    if (handle == 0)
        return {};
    const char* name = mSystem->pictureName(handle);
    const auto found = name ? mColours.find(name) : mColours.end();
    return found == mColours.end() ? quor::tal2::rend::Color32() : found->second;
}

Pixel MenuPixels::expected(int x, int y) const {
    const float cx = (static_cast<float>(x) + 0.5f) * unitsX(), cy = (static_cast<float>(y) + 0.5f) * unitsY();
    float shown[4] = {0, 0, 0, 1};
    for (const PaintedQuad& quad : mSystem->painted) {
        const std::array<float, 4> box = shownBox(quad);
        if (cx < box[0] || cx > box[2] || cy < box[1] || cy > box[3])
            continue;
        const quor::vyne::Color& corner = quad.data.vertices[0].color;
        const quor::tal2::rend::Color32 texel = quad.picture ? pictureColour(quad.handle) : quor::tal2::rend::Color32();
        const float source[4] = {corner.red * texel.red / 255.0f, corner.green * texel.green / 255.0f,
            corner.blue * texel.blue / 255.0f, corner.alpha * texel.alpha / 255.0f};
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
