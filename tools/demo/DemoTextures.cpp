// The demo mod's textures: the default texture that names without a file fall back to (a DDS with stored
// levels), the white texture of the render settings and the flag texture a level load pre-caches (TGA), the
// walls' sandstone blocks and the water's layers and normal map (DXT1 DDS files with their mip-map chains) and
// the smoke's round puff (TGA with alpha).
#include "tools/content/TextureFileWriter.h"
#include "tools/demo/DemoParts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace quor::tal2::tool {

namespace {

// A DXT1 chain from 8 x 8 down to 1 x 1: every block the two colours' halves of a magenta and grey check.
std::string defaultTexture() {
    // Colour 0 magenta (RGB 565 0xF81F), colour 1 grey (0x8410), indexes alternating by row.
    const std::string block("\x1F\xF8\x10\x84\x00\x55\x00\x55", 8);
    const std::string texels = block + block + block + block + block + block + block;  // 4 + 1 + 1 + 1 blocks
    return content::writeDds({8, 8, 0, 4, "DXT1", 0, 0, false, texels});
}

// Sandstone blocks across a 16 x 16 DXT1 chain down to 1 x 1 (5 levels, 16 + 4 + 1 + 1 + 1 blocks): each block
// three rows of stone (RGB 565 0x5247, red 82, green 72, blue 57) over one of mortar (0x2923, 41, 36, 24), dark
// enough that the sun's light does not wash them out.
std::string wallTexture() {
    const std::string block("\x47\x52\x23\x29\x00\x00\x00\x55", 8);
    std::string texels;
    for (int i = 0; i < 23; ++i)
        texels += block;
    return content::writeDds({16, 16, 0, 5, "DXT1", 0, 0, false, texels});
}

// A 16 x 16 DXT1 chain down to 1 x 1 (5 levels, 23 blocks) whose rows alternate between the two RGB 565 colours;
// the first is the greater, so that the blocks take four colours and none is transparent.
std::string stripedDxt1(std::uint16_t first, std::uint16_t second) {
    const std::string block{char(first & 0xFF), char(first >> 8), char(second & 0xFF), char(second >> 8), '\x00',
        '\x55', '\x00', '\x55'};
    std::string texels;
    for (int i = 0; i < 23; ++i)
        texels += block;
    return content::writeDds({16, 16, 0, 5, "DXT1", 0, 0, false, texels});
}

std::string plainTga(std::uint16_t edge, const std::string& bgr) {
    content::TgaImage image;
    image.width = edge;
    image.height = edge;
    for (unsigned int i = 0; i < unsigned(edge) * edge; ++i)
        image.texels += bgr;
    return content::writeTga(image);
}

// A white disc 16 texels across whose alpha falls from opaque at its centre to nothing at its rim, so that the
// smoke's square sprites show as soft round puffs.
std::string puffTexture() {
    constexpr int kEdge = 16;
    content::TgaImage image;
    image.depth = 32;
    image.descriptor = 0x28;
    image.width = kEdge;
    image.height = kEdge;
    for (int y = 0; y < kEdge; ++y)
        for (int x = 0; x < kEdge; ++x) {
            const float dx = (float(x) + 0.5f) / (kEdge / 2.0f) - 1.0f, dy = (float(y) + 0.5f) / (kEdge / 2.0f) - 1.0f;
            const float alpha = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            image.texels += std::string{'\xFF', '\xFF', '\xFF', char(std::lround(alpha * 255.0f))};
        }
    return content::writeTga(image);
}

// The paints the vehicles' and weapons' shaders lay on their boxes (red, green, blue).
constexpr std::pair<const char*, const char*> kPaints[] = {
    {"olive", "\x47\x75\x6B"},   // 107, 117, 71
    {"rubber", "\x28\x28\x28"},  // 40, 40, 40
    {"grey", "\x98\x91\x8C"},    // 140, 145, 152
    {"light", "\xB6\xAF\xAA"},   // 170, 175, 182
    {"wood", "\x32\x50\x6E"},    // 110, 80, 50
    {"steel", "\x42\x3E\x3C"},   // 60, 62, 66
    {"bright", "\xBA\xB6\xB4"},  // 180, 182, 186
};

}  // namespace

bool DemoParts::addPaints() {
    bool added = true;
    for (const auto& [name, bgr] : kPaints)
        added = added && addFile(std::string("Mods/TARVOS/texture/demo_paint_") + name + ".tga", plainTga(4, bgr));
    return added;
}

bool DemoParts::addTextures() {
    return addFile("Mods/TARVOS/texture/defaultTexture.dds", defaultTexture()) &&
           addFile("Mods/TARVOS/texture/white.tga", plainTga(4, "\xFF\xFF\xFF")) &&
           addFile("Mods/TARVOS/texture/flags_o.tga", plainTga(8, "\x20\x40\xC0")) &&
           // The soldier's olive drab cloth (110, 125, 70), which his skinned body's shader lays on.
           addFile("Mods/TARVOS/texture/demo_soldier.tga", plainTga(4, "\x46\x7D\x6E")) &&
           addFile("Mods/TARVOS/texture/demo_wall.dds", wallTexture()) &&
           addPaints() &&
           add("Mods/TARVOS/Archives/texture.tpa", "texture/demo_puff.tga", puffTexture()) &&
           // The water's two colour layers, which its shader multiplies with the depth colours: light blue (120,
           // 180, 220 and 100, 160, 205) and nearly white (235, 245, 250 and 215, 230, 240); its flat normal map
           // (128, 128, 255: straight up). Startup.con names them.
           addFile("Mods/TARVOS/texture/demo_water1.dds", stripedDxt1(0x7DBB, 0x6519)) &&
           addFile("Mods/TARVOS/texture/demo_water2.dds", stripedDxt1(0xEFBF, 0xD73E)) &&
           addFile("Mods/TARVOS/texture/demo_water_normal.dds", stripedDxt1(0x841F, 0x841E));
}

}  // namespace quor::tal2::tool
