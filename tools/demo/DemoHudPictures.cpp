// The HUD's pictures: every name the root pre-loads when it loads "InGame", in its order, each a flat 4 x 4
// Targa picture tinted by what it stands for (a side's flag in the side's colour, a medal in its metal, the medic's
// health bar in his red), white otherwise, so that the colours the pages give them are what shows.
#include "tools/demo/DemoHud.h"

#include "game/menu/PreloadedPictures.h"

#include <cstring>

namespace quor::tal2::tool {

namespace {

struct Tint {
    const char* part;
    std::uint8_t colour[4];
};

// The first tint whose part the name holds; white without one. The bytes of a tint differ from each other, so
// that a channel read in the wrong place shows.
constexpr Tint kTints[] = {
    {"Vehicle/Icon_", {0x98, 0x74, 0x3C, 0xF0}},
    {"Healthbar_full_medic", {0xD8, 0x2C, 0x64, 0xFF}},
    {"_brit", {0x30, 0x50, 0xC8, 0xFF}},
    {"_us", {0x28, 0x60, 0xB0, 0xFF}},
    {"_ger", {0x70, 0x78, 0x68, 0xFF}},
    {"_jp", {0xD0, 0x30, 0x38, 0xFF}},
    {"_rus", {0xB8, 0x20, 0x28, 0xFF}},
    {"_neutral", {0xA0, 0xA0, 0xA0, 0xFF}},
    {"gold", {0xE0, 0xB8, 0x30, 0xFF}},
    {"silver", {0xC0, 0xC4, 0xC8, 0xFF}},
    {"bronze", {0xB0, 0x70, 0x38, 0xFF}},
    {"dot_enemy", {0xE0, 0x30, 0x20, 0xFF}},
    {"dot_friend", {0x30, 0xD0, 0x40, 0xFF}},
    {"dot_local", {0xF0, 0xE0, 0x40, 0xFF}},
    {"_empty", {0x40, 0x40, 0x40, 0x80}},
    {"empty.tga", {0x00, 0x00, 0x00, 0x00}},
};

}  // namespace

std::vector<DemoHudPicture> demoHudPictures() {
    std::vector<DemoHudPicture> pictures;
    for (const std::string& name : quor::gw::menu::inGamePictures()) {
        // The kits' pictures are drawn signs of their own (demoKitPictureFiles).
        if (name.rfind("Kits/", 0) == 0)
            continue;
        DemoHudPicture picture{name, {0xFF, 0xFF, 0xFF, 0xFF}};
        for (const Tint& tint : kTints)
            if (name.find(tint.part) != std::string::npos) {
                std::memcpy(picture.colour, tint.colour, sizeof picture.colour);
                break;
            }
        pictures.push_back(picture);
    }
    return pictures;
}

}  // namespace quor::tal2::tool
