/*
 * Builds two ordered lists of picture names as plain strings; no picture is opened here. The main
 * menu's list is written out whole, while the in-game one grows group by group through a helper
 * that joins a shared start, a varying middle and a shared ending. Each group is appended behind
 * the last, so the order of the calls is the order of the finished list.
 */
#include "game/menu/PreloadedPictures.h"

#include <initializer_list>

namespace quor::gw::menu {

namespace {

// Each name between the prefix and the suffix, in order.
void names(std::vector<std::string>& list, const std::string& prefix, std::initializer_list<const char*> middle,
    const char* suffix) {
    // Appends without clearing, so repeated calls fill one list. No separator is put in and
    // duplicates are not looked for: slashes, underscores and the extension must come from the
    // three parts.
    for (const char* name : middle)
        list.push_back(prefix + name + suffix);
}

}  // namespace

// These are complete names, folder and extension included, so they need no joining.
std::vector<std::string> mainMenuPictures() {
    return {"Menu/serverInfo/serverInfo_rirez2.tga", "Menu/serverInfo/serverInfo_rirez1.tga",
        "Menu/serverInfo/unknown_game.tga"};
}

std::vector<std::string> inGamePictures() {
    std::vector<std::string> list;
    // The first name comes out as "Ammo/Icon_artillery.tga". Some middles carry a picture size and
    // others do not, so the size cannot move to the ending.
    names(list, "Ammo/Icon_",
        {"artillery", "bazooka_64x32", "bomb", "bullet", "cannon", "demokit", "depthcharge", "grenadeallies_64x32",
            "grenadeaxis_64x32", "landmine_64x64", "medkit_64x32", "repairkit_64x32", "rocket", "torpedo"},
        ".tga");
    // All the class pictures share one size, so it sits in the ending: "dead" becomes
    // "Debriefing/classes/dead_16x16.tga".
    names(list, "Debriefing/classes/",
        {"bot_dead", "class_assault", "class_at", "class_bot_assault", "class_bot_at", "class_bot_engineer",
            "class_bot_medic", "class_bot_scout", "class_engineer", "class_medic", "class_scout", "dead"},
        "_16x16.tga");
    // Two sizes are mixed here, 8x8 and, for the XL medals, 32x32, so each middle names its own.
    names(list, "Debriefing/medals/",
        {"allied_bronze_8x8", "allied_gold_8x8", "allied_silver_8x8", "allied_XL_bronze_32x32", "allied_XL_gold_32x32",
            "allied_XL_silver_32x32", "axis_bronze_8x8", "axis_gold_8x8", "axis_silver_8x8", "axis_XL_bronze_32x32",
            "axis_XL_gold_32x32", "axis_XL_silver_32x32", "empty_8x8"},
        ".tga");
    names(list, "Weapon/Icon_",
        {"alliesKnife", "axisKnife", "bar1918", "bazooka", "binoculars", "colt", "demokit", "grenadeallies",
            "grenadeaxis", "japMg", "K98", "knife", "landmine", "m98", "m98_scope", "medpack", "mp40", "no4",
            "no4_scope", "p38", "panzerschreck", "repairpack", "sg44", "thompson", "walter"},
        ".tga");
    names(list, "Vehicle/Icon_",
        {"aichival", "allies86", "b17", "bf109", "Browning", "ChiHa", "corsair", "defgun", "dai-hatsu", "enterprise",
            "flak38", "fletcher", "gato", "hanomag", "hatsuzuki", "ju87", "katyusha", "kubel", "lcvp", "M10", "m3a1",
            "MG42", "mustang", "panzeriv", "priest", "princeow", "sbd", "sherman", "shokaku", "spitfire", "subVIIC",
            "t34", "t34_85", "tiger", "wespe", "willy", "yak9", "yamato", "zero"},
        ".tga");
    // The size is part of each name. The health bar has an empty and a full picture for each of
    // five soldier classes, besides one empty picture without a class.
    names(list, "",
        {"Ammobar_empty_32x64", "Ammobar_full_32x64", "Ammobar_soldier_panel_64x64", "Ammobar_vehicle_panel_64x64",
            "Healthbar_empty_32x64", "Healthbar_empty_assault_64x64", "Healthbar_empty_at_64x64",
            "Healthbar_empty_engineer_64x64", "Healthbar_empty_medic_64x64", "Healthbar_empty_scout_64x64",
            "Healthbar_full_assault_64x64", "Healthbar_full_at_64x64", "Healthbar_full_engineer_64x64",
            "Healthbar_full_medic_64x64", "Healthbar_full_scout_64x64", "Heatbar_empty_32x64", "Heatbar_full_32x64",
            "Magbar_Bar_empty_32x64", "Magbar_Bar_full_32x64", "Magbar_Pistol_empty_32x64", "Magbar_Pistol_full_32x64",
            "Magbar_Rifle_empty_32x64", "Magbar_Rifle_full_32x64", "Magbar_Sg44_empty_32x64", "Magbar_Sg44_full_32x64",
            "Magbar_SMG_empty_32x64", "Magbar_SMG_full_32x64", "Medicbar_empty_32x64", "Medicbar_full_32x64",
            "ReloadTimebar_empty_32x64", "ReloadTimebar_full_32x64", "Staminabar_empty_64x32", "Staminabar_full_64x32",
            "Vehicle_healthbar_empty_32x64", "Vehicle_healthbar_full_32x64"},
        ".tga");
    names(list, "baseflag_conp_", {"brit", "ger", "jp", "rus", "us"}, ".tga");
    // This group has a "neutral" picture; the "baseflag_conp_" group before it has none.
    names(list, "conp_", {"brit", "ger", "jp", "neutral", "rus", "us"}, ".tga");
    names(list, "flag_", {"brit", "ger", "jp", "rus", "us"}, ".tga");
    names(list, "flag_ticket_", {"brit", "ger", "jp", "rus", "us"}, ".tga");
    names(list, "Icon_vehicledot_", {"empty", "enemy", "friend", "local"}, ".tga");
    // The extension stays with each name because "player_16x16" is a .dds file while the others
    // are .tga.
    names(list, "Menu/serverinfo/menu_icon_",
        {"password_16x16.tga", "dedicated_16x16.tga", "dedicated_green_16x16.tga", "dedicated_yellow_16x16.tga",
            "dedicated_red_16x16.tga", "player_16x16.dds", "linux_16x16.tga", "linux_green_16x16.tga",
            "linux_yellow_16x16.tga", "linux_red_16x16.tga", "mac_player_16x16.tga"},
        "");
    // The kit becomes part of the start, so every pass adds two names, allies before axis, ten in
    // all; the first is "Kits/Icon_antitank_allies_selected.tga". The explicit std::string is
    // needed because two character pointers cannot be added.
    for (const char* kit : {"antitank", "assault", "engineer", "medic", "scout"})
        names(list, std::string("Kits/Icon_") + kit, {"_allies_selected", "_axis_selected"}, ".tga");
    names(list, "", {"empty", "hk"}, ".tga");
    return list;
}

}  // namespace quor::gw::menu
