// The map on a headless frame of 640 x 480 showing the 800 x 600 menu space, cleared to a known colour: a map
// picture of four coloured quadrants at each quadrant's centre, north-up and turned, then full screen over the
// clear colour. The minimap's frame is a picture with a transparent centre; the ring and the soldier icon are
// transparent, so only the map shows where the pixels are read.
#include "tests/game/menu/hud/MapNodeFixture.h"
#include "tests/support/menu/MenuPixels.h"
#include "tools/content/TextureFileWriter.h"

#include <gtest/gtest.h>

#include <numbers>
#include <optional>

namespace quor::vyne::test {
namespace {

using tal2::rend::Color32;
using tarvos::test::Pixel;

// Quadrant colours whose four bytes differ, top left, top right, bottom left, bottom right.
const Color32 kQuadrants[4] = {Color32(200, 40, 10, 255), Color32(20, 180, 60, 255), Color32(30, 70, 220, 255),
    Color32(230, 210, 50, 255)};
const Color32 kClear(90, 20, 140, 255);

// An edge x edge 32-bit Targa, top row first, from the texel's colour by column and row.
template <class Texel>
std::string tga(int edge, Texel texel) {
    tal2::content::TgaImage image;
    image.depth = 32;
    image.descriptor = 0x28;
    image.width = image.height = static_cast<std::uint16_t>(edge);
    for (int y = 0; y < edge; ++y)
        for (int x = 0; x < edge; ++x) {
            const Color32 c = texel(x, y);
            image.texels += {char(c.blue), char(c.green), char(c.red), char(c.alpha)};
        }
    return tal2::content::writeTga(image);
}

class MapPixels : public MapNodeTest {
protected:
    MapPixels() {
        pixels.emplace(640, 480, kClear);
        if (!pixels->started())
            return;
        pixels->file("Menu/Texture/quadrants.tga",
            tga(8, [](int x, int y) { return kQuadrants[(y >= 4 ? 2 : 0) + (x >= 4 ? 1 : 0)]; }));
        pixels->file("Menu/Texture/Minimap/Icon_mapbar_small.tga", tga(16, [](int x, int y) {
            const bool border = x == 0 || y == 0 || x == 15 || y == 15;
            return border ? Color32(255, 255, 255, 255) : Color32(0, 0, 0, 0);
        }));
        for (const char* clear : {"Minimap/minimap_icon_ring_32x32.tga", "Minimap/minimap_icon_soldier_16x16.tga"})
            pixels->file(std::string("Menu/Texture/") + clear, tga(4, [](int, int) { return Color32(0, 0, 0, 0); }));
        map.emplace(pixels->system(), root, reach, links());
        root.mapNode = &*map;
        map->setLocalPlayerId(static_cast<unsigned int>(pat->getId()));
        map->setPicture("quadrants.tga");
        map->setZoom(0.0f);
        map->set(0.5f, -0.5f, 0.0f);
        map->update(100.0f);
        pixels->system().firstNode() = &*map;
    }
    ~MapPixels() override {
        if (pixels && pixels->started())
            pixels->system().firstNode() = nullptr;
    }
    // The pixel at the map square's centre offset by (dx, dy) menu units.
    Pixel at(float dx, float dy) {
        const float cx = map->position().x + map->size().x / 2, cy = map->position().y + map->size().y / 2;
        return pixels->pixel(pixels->column(cx + dx), pixels->row(cy + dy));
    }
    static Pixel of(Color32 c) { return Pixel{c.red, c.green, c.blue, 255}; }
    static Pixel blended(Color32 c, float alpha) {
        auto mix = [alpha](int a, int b) { return static_cast<int>(std::lround(a * alpha + b * (1.0f - alpha))); };
        return Pixel{mix(c.red, kClear.red), mix(c.green, kClear.green), mix(c.blue, kClear.blue), 255};
    }
    static void expectNear(Pixel found, Pixel expected, const char* what) {
        found[3] = 255;
        EXPECT_TRUE(tarvos::test::nearPixel(found, expected)) << what << ": " << ::testing::PrintToString(found)
                                                              << " for " << ::testing::PrintToString(expected);
    }

    std::optional<tarvos::test::MenuPixels> pixels;
    std::optional<gw::MenuMapNode> map;
};

TEST_F(MapPixels, TheMinimapShowsEachQuadrantAtItsCentreNorthUpAndTurnedByTheHeading) {
    ASSERT_TRUE(pixels->started()) << "no headless renderer";
    // Zoom level 0: scale 2.3^0.5, a quadrant's centre 0.25 x 1.517 x 175 = 66 units from the square's.
    const float d = 0.25f * std::pow(2.3f, 0.5f) * 175.0f;
    ASSERT_NEAR(d, 66.0f, 0.5f);
    pixels->frame();
    expectNear(at(-d, -d), of(kQuadrants[0]), "top left");
    expectNear(at(d, -d), of(kQuadrants[1]), "top right");
    expectNear(at(-d, d), of(kQuadrants[2]), "bottom left");
    expectNear(at(d, d), of(kQuadrants[3]), "bottom right");

    // Heading east: the map turns so that east points up; the north-east quadrant comes to the top left.
    map->set(0.5f, -0.5f, std::numbers::pi_v<float> / 2);
    map->update(0.016f);
    pixels->frame();
    expectNear(at(-d, -d), of(kQuadrants[1]), "turned: top left");
    expectNear(at(d, -d), of(kQuadrants[3]), "turned: top right");
    expectNear(at(-d, d), of(kQuadrants[0]), "turned: bottom left");
    expectNear(at(d, d), of(kQuadrants[2]), "turned: bottom right");
}

TEST_F(MapPixels, TheFullScreenMapShowsTheWholePictureAt512OverTheClearColour) {
    ASSERT_TRUE(pixels->started()) << "no headless renderer";
    map->setFullscreen(true);
    map->update(100.0f);
    ASSERT_EQ(map->size().x, 512.0f);
    pixels->frame();
    // Opacity 0.8 x alpha x modifier, both 1 here.
    const float d = 128.0f;
    expectNear(at(-d, -d), blended(kQuadrants[0], 0.8f), "top left");
    expectNear(at(d, -d), blended(kQuadrants[1], 0.8f), "top right");
    expectNear(at(-d, d), blended(kQuadrants[2], 0.8f), "bottom left");
    expectNear(at(d, d), blended(kQuadrants[3], 0.8f), "bottom right");
}

}  // namespace
}  // namespace quor::vyne::test
