/*
 * Assembles three options pages from tables of settings, each page collecting its nodes in a
 * PageNodes and handing them to settingsPage, which adds the title and the bar of buttons. The
 * controls work on published "Options/..." variables, and SAVE and DEFAULTS call the group's
 * published functions, so no setting is stored here. A page's group and suffix must therefore
 * match the published names exactly. Each builder returns what fillBarPage reports.
 */
#include "tools/demo/DemoSettingsPages.h"

#include "tools/demo/DemoOptionsMenus.h"
#include "tools/demo/DemoOptionsPage.h"

#include <string>

namespace quor::tal2::tool {

using namespace vyne;
using namespace optionsMenus;

namespace {

constexpr float kLeft = 40, kTop = 70;

// The page's nodes with save, defaults and back: the group's "Save<suffix>" and "Default<suffix>".
bool settingsPage(System& system, HudBuilder& hud, NameNode* page, const char* title, const char* group,
    const char* suffix, PageNodes nodes, const Press& leave, Function* sound) {
    // For the sound page, "Options/Sound" and "SoundOptions" give "Options/Sound/SaveSoundOptions"
    // and "Options/Sound/DefaultSoundOptions".
    const std::string save = std::string(group) + "/Save" + suffix, defaults = std::string(group) + "/Default" + suffix;
    return fillBarPage(system, hud, page, kDemoOptionsBack, title, std::move(nodes),
        {{"SAVE", {sound, nullptr, nullptr, nullptr, hud.function(save.c_str())}},
            {"DEFAULTS", {sound, nullptr, nullptr, nullptr, hud.function(defaults.c_str())}}, {"BACK", leave}});
}

}  // namespace

// Each entry holds the caption, the variable, the lowest and highest value and the step. VOICES
// goes from 8 to 64 by 8, which takes in the 16, 24 and 32 that the default settings save for the
// machine classes. The order here is the order of the rows on the page.
std::vector<Setting> demoSoundSettings() {
    return {{"SOUND OFF", "Options/Sound/DisableSound", 0, 1, 1},
        {"MASTER VOLUME", "Options/Sound/MasterVolume", 0, 100, 0}, {"MUSIC", "Options/Sound/MusicOnOff", 0, 1, 1},
        {"MUSIC VOLUME", "Options/Sound/MusicVolume", 0, 100, 0}, {"VOICES", "Options/Sound/Channel", 8, 64, 8},
        {"OWN LANGUAGE", "Options/Sound/LocalizedDialog", 0, 1, 1},
        {"SOUND DETAIL", "Options/Sound/SoundDetail", 1, 3, 1}, {"QUALITY", "Options/Sound/Quality", 0, 2, 1},
        {"HARDWARE", "Options/Sound/Hardware", 0, 1, 1}};
}

// The first eight entries are the values a preset sets; FULL SCREEN is not among them. The ranges
// have to hold what the default presets save, such as texture detail 1, 3 and 5 or view distance
// 60, 80 and 100.
std::vector<Setting> demoVideoSettings() {
    return {{"TEXTURE DETAIL", "Options/Video/DetailTexture", 1, 5, 1}, {"SHADOWS", "Options/Video/Shadows", 0, 1, 1},
        {"REFLECTIONS", "Options/Video/EnvironmentMapping", 0, 1, 1},
        {"GRAPHICS", "Options/Video/GraphicsQuality", 1, 3, 1},
        {"VIEW DISTANCE", "Options/Video/Viewdistance", 0, 100, 0}, {"LIGHT MAPS", "Options/Video/Lightmaps", 0, 1, 1},
        {"EFFECTS", "Options/Video/EffectsQuality", 1, 3, 1},
        {"DRAW UNDER SPAWN", "Options/Video/RenderWhenSpawnMenu", 0, 1, 1},
        {"FULL SCREEN", "Options/Video/FullScreen", 0, 1, 1}};
}

bool buildDemoGeneralPage(System& system, NameNode* page, const Press& leave, Function* sound) {
    HudBuilder hud(system);
    PageNodes nodes;
    nodes.nodes = {hud.words({kLeft, kTop + 6, 170, 20}, "PLAYER NAME"),
        hud.edit({kLeft + kSliderX, kTop, 300, 30}, "Options/General/PlayerName")};
    return settingsPage(system, hud, page, "GENERAL", "Options/General", "GeneralOptions", std::move(nodes), leave,
        sound);
}

bool buildDemoSoundPage(System& system, NameNode* page, const Press& leave, Function* sound) {
    HudBuilder hud(system);
    PageNodes nodes;
    addSettings(system, hud, nodes, demoSoundSettings(), kLeft, kTop);
    // The 9 is the number of entries in demoSoundSettings and has to change with it, or the note
    // lands on a row or leaves a gap.
    nodes.nodes.push_back(hud.words({kLeft, kTop + 9 * kSettingRow + 14, 700, 20},
        "SOUND DETAIL AND QUALITY TAKE EFFECT AFTER A RESTART."));
    return settingsPage(system, hud, page, "SOUND", "Options/Sound", "SoundOptions", std::move(nodes), leave, sound);
}

bool buildDemoVideoPage(System& system, NameNode* page, const Press& leave, Function* sound) {
    HudBuilder hud(system);
    PageNodes nodes;
    // The presets first: each sets the level and runs its change, which sets the eight values below.
    Data* level = hud.number("Options/Video/Performance");
    Function* change = hud.function("Options/Video/ChangeVideoPerformance");
    nodes.nodes.push_back(hud.words({kLeft, kTop + 8, 150, 20}, "PRESET"));
    const char* presets[] = {"LOW", "MEDIUM", "HIGH"};
    // Level is the index plus one: LOW writes 1, MEDIUM 2, HIGH 3. The buttons start at x 150, 250
    // and 350 and are 90 wide, so the last ends at 440, clear of the display mode column at 490.
    for (int i = 0; i < 3; ++i)
        addButton(system, hud, nodes, {kLeft + 110 + 100.0f * float(i), kTop, 90, 32},
            {presets[i], {sound, nullptr, nullptr, nullptr, nullptr, {{level, i + 1}}, change}});
    const std::vector<Setting> settings = demoVideoSettings();
    addSettings(system, hud, nodes, settings, kLeft, kTop + 50);
    // Taken from the table's size, so the notes move down by themselves when a setting is added:
    // the rows start at 70 + 50 = 120, and nine of them put the first note at 130 + 9 *
    // kSettingRow.
    const float below = kTop + 50 + float(settings.size()) * kSettingRow + 10;
    nodes.nodes.push_back(hud.words({kLeft, below, 420, 20}, "A VALUE MOVED BY HAND MAKES THE PRESET CUSTOM"));
    nodes.nodes.push_back(hud.words({kLeft, below + 24, 420, 20}, "FULL SCREEN 0 IS A WINDOW, FROM THE NEXT START"));
    nodes.nodes.push_back(hud.words({490, kTop + 8, 280, 20}, "DISPLAY MODE"));
    // The list stands beside the settings, from x 490 to 770 and y 110 to 410; at 24 a row, twelve
    // modes fit whole.
    nodes.nodes.push_back(hud.pickList({490, kTop + 40, 280, 300}, "Options/Video/DisplayModeList",
        "Options/Video/SelectDisplayModeList", 24));
    return settingsPage(system, hud, page, "VIDEO", "Options/Video", "VideoOptions", std::move(nodes), leave, sound);
}

}  // namespace quor::tal2::tool
