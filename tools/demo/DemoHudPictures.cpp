// The HUD's pictures: every name the root pre-loads when it loads "InGame", in its order, each a flat 4 x 4
// Targa picture tinted by what it stands for (a side's flag in the side's colour, a medal in its metal), white
// otherwise, so that the colours the pages give them are what shows.
#include "tools/demo/DemoHud.h"

#include <cstring>
#include <initializer_list>

namespace quor::tal2::tool {

namespace {

// Each stem with each of the parts between a head and a tail.
void spell(std::vector<std::string>& names, const char* head, std::initializer_list<const char*> parts,
    const char* tail) {
    for (const char* part : parts)
        names.push_back(std::string(head) + part + tail);
}

std::vector<std::string> preloadedNames() {
    std::vector<std::string> names;
    spell(names, "Ammo/Icon_",
        {"artillery", "bazooka_64x32", "bomb", "bullet", "cannon", "demokit", "depthcharge", "grenadeallies_64x32",
            "grenadeaxis_64x32", "landmine_64x64", "medkit_64x32", "repairkit_64x32", "rocket", "torpedo"},
        ".tga");
    spell(names, "Debriefing/classes/",
        {"bot_dead", "class_assault", "class_at", "class_bot_assault", "class_bot_at", "class_bot_engineer",
            "class_bot_medic", "class_bot_scout", "class_engineer", "class_medic", "class_scout", "dead"},
        "_16x16.tga");
    spell(names, "Debriefing/medals/",
        {"allied_bronze_8x8", "allied_gold_8x8", "allied_silver_8x8", "allied_XL_bronze_32x32", "allied_XL_gold_32x32",
            "allied_XL_silver_32x32", "axis_bronze_8x8", "axis_gold_8x8", "axis_silver_8x8", "axis_XL_bronze_32x32",
            "axis_XL_gold_32x32", "axis_XL_silver_32x32", "empty_8x8"},
        ".tga");
    spell(names, "Weapon/Icon_",
        {"alliesKnife", "axisKnife", "bar1918", "bazooka", "binoculars", "colt", "demokit", "grenadeallies",
            "grenadeaxis", "japMg", "K98", "knife", "landmine", "m98", "m98_scope", "medpack", "mp40", "no4",
            "no4_scope", "p38", "panzerschreck", "repairpack", "sg44", "thompson", "walter"},
        ".tga");
    spell(names, "Vehicle/Icon_",
        {"aichival", "allies86", "b17", "bf109", "Browning", "ChiHa", "corsair", "defgun", "dai-hatsu", "enterprise",
            "flak38", "fletcher", "gato", "hanomag", "hatsuzuki", "ju87", "katyusha", "kubel", "lcvp", "M10", "m3a1",
            "MG42", "mustang", "panzeriv", "priest", "princeow", "sbd", "sherman", "shokaku", "spitfire", "subVIIC",
            "t34", "t34_85", "tiger", "wespe", "willy", "yak9", "yamato", "zero"},
        ".tga");
    spell(names, "",
        {"Ammobar_empty_32x64", "Ammobar_full_32x64", "Ammobar_soldier_panel_64x64", "Ammobar_vehicle_panel_64x64",
            "Healthbar_empty_32x64", "Healthbar_empty_assault_64x64", "Healthbar_empty_at_64x64",
            "Healthbar_empty_engineer_64x64", "Healthbar_empty_medic_64x64", "Healthbar_empty_scout_64x64",
            "Healthbar_full_assault_64x64", "Healthbar_full_at_64x64", "Healthbar_full_engineer_64x64",
            "Healthbar_full_medic_64x64", "Healthbar_full_scout_64x64", "Heatbar_empty_32x64", "Heatbar_full_32x64",
            "Magbar_Bar_empty_32x64", "Magbar_Bar_full_32x64", "Magbar_Pistol_empty_32x64",
            "Magbar_Pistol_full_32x64", "Magbar_Rifle_empty_32x64", "Magbar_Rifle_full_32x64",
            "Magbar_Sg44_empty_32x64", "Magbar_Sg44_full_32x64", "Magbar_SMG_empty_32x64", "Magbar_SMG_full_32x64",
            "Medicbar_empty_32x64", "Medicbar_full_32x64", "ReloadTimebar_empty_32x64", "ReloadTimebar_full_32x64",
            "Staminabar_empty_64x32", "Staminabar_full_64x32", "Vehicle_healthbar_empty_32x64",
            "Vehicle_healthbar_full_32x64"},
        ".tga");
    spell(names, "baseflag_conp_", {"brit", "ger", "jp", "rus", "us"}, ".tga");
    spell(names, "conp_", {"brit", "ger", "jp", "neutral", "rus", "us"}, ".tga");
    spell(names, "flag_", {"brit", "ger", "jp", "rus", "us"}, ".tga");
    spell(names, "flag_ticket_", {"brit", "ger", "jp", "rus", "us"}, ".tga");
    spell(names, "Icon_vehicledot_", {"empty", "enemy", "friend", "local"}, ".tga");
    spell(names, "Menu/serverinfo/menu_icon_",
        {"password_16x16.tga", "dedicated_16x16.tga", "dedicated_green_16x16.tga", "dedicated_yellow_16x16.tga",
            "dedicated_red_16x16.tga", "player_16x16.dds", "linux_16x16.tga", "linux_green_16x16.tga",
            "linux_yellow_16x16.tga", "linux_red_16x16.tga", "mac_player_16x16.tga"},
        "");
    for (const char* kit : {"antitank", "assault", "engineer", "medic", "scout"})
        spell(names, (std::string("Kits/Icon_") + kit).c_str(), {"_allies_selected", "_axis_selected"}, ".tga");
    spell(names, "", {"empty", "hk"}, ".tga");
    return names;
}

struct Tint {
    const char* part;
    std::uint8_t colour[4];
};

// The first tint whose part the name holds; white without one. The bytes of a tint differ from each other, so
// that a channel read in the wrong place shows.
constexpr Tint kTints[] = {
    {"Vehicle/Icon_", {0x98, 0x74, 0x3C, 0xF0}},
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
    for (const std::string& name : preloadedNames()) {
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
