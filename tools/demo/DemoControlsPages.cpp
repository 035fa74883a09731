/*
 * Builds the controls page, which has a button for each group of controls, and behind each button
 * a page with the group's keys and its mouse and keyboard settings. A key button binds nothing
 * itself: it stores the slot, the column and the tab in variables that all the rows share and sets
 * the one that makes the page wait for a key. The key texts shown are read from variables too, one
 * for each slot and column.
 */
#include "tools/demo/DemoControlsPages.h"

#include "tools/demo/DemoControlNames.h"
#include "tools/demo/DemoOptionsMenus.h"
#include "tools/demo/DemoOptionsPage.h"

#include <string>

namespace quor::tal2::tool {

using namespace vyne;
using namespace optionsMenus;

namespace {

// The number picks the group's slots, its settings and the tab value, so it must match the cases
// in demoGroupSlots and demoControlsSettings. The folder is used for the key texts only; the
// settings spell out their full paths.
struct Group {
    int number;        // the controls page's tab: 1 common to 4 air
    const char* name;  // the page's name node
    const char* title;
    const char* folder;  // below "Options/Controls/"
};
constexpr Group kGroups[] = {
    {1, "OptionsCommonMenu", "COMMON CONTROLS", "Common"},
    {2, "OptionsInfantryMenu", "INFANTRY CONTROLS", "Infantry"},
    {3, "OptionsLandSeaMenu", "LAND AND SEA CONTROLS", "LandSea"},
    {4, "OptionsAirMenu", "AIR CONTROLS", "Air"},
};

// The list's columns: what the control does, its primary key, its alternate key; a row each control.
constexpr float kNameX = 40, kPrimaryX = 250, kAlternateX = 420, kKeyWidth = 160, kListY = 64, kRow = 18;
// The group's mouse and keyboard settings right of the list.
constexpr float kSettingsX = 590, kSettingsY = 90;

std::string path(const Group& group, const char* name) {
    return std::string("Options/Controls/") + group.folder + "/" + name;
}

// The slot's row: its name, and each key a button that makes the page wait for the key binding it there.
void addControl(System& system, HudBuilder& hud, PageNodes& page, const Group& group, int slot, float y,
    Function* sound) {
    Data* activeKey = hud.number("Options/Controls/Key/ActiveKey");
    Data* waitForKey = hud.number("Options/Controls/WaitForKey");
    Data* alternate = hud.number("Options/Controls/Alternate");
    Data* tab = hud.number("Options/Controls/Tab");
    // The key texts count from 1, while the slot stored in ActiveKey counts from 0. For infantry
    // slot 6, "Move forward", a press stores 6, and the texts are Infantry/Primary/Key7 and
    // Infantry/Alternate/AltKey7.
    const std::string number = std::to_string(slot + 1);
    page.nodes.push_back(hud.words({kNameX, y + 1, kPrimaryX - kNameX - 10, 16}, demoControlName(slot)));
    for (const bool second : {false, true}) {
        const float x = second ? kAlternateX : kPrimaryX;
        // A press carries the whole choice, since the variables still hold what the last pressed
        // row left there: slot, column (0 primary, 1 alternate), tab, and then the wait flag.
        const Press press{sound, nullptr, nullptr, nullptr, nullptr,
            {{activeKey, slot}, {alternate, second ? 1 : 0}, {tab, group.number}, {waitForKey, 1}}};
        page.controls.push_back({button(system, press), true, x, y, kKeyWidth, kRow - 2});
        const std::string key =
            second ? path(group, ("Alternate/AltKey" + number).c_str()) : path(group, ("Primary/Key" + number).c_str());
        page.over.push_back(dataWords(hud, {x + 6, y - 1, kKeyWidth - 12, 16}, hud.text(key.c_str())));
    }
}

bool groupPage(System& system, const Group& group, NameNode* page, const Press& leave, Function* sound) {
    HudBuilder hud(system);
    PageNodes nodes;
    nodes.nodes.push_back(hud.words({kPrimaryX, kListY - 22, kKeyWidth, 16}, "KEY"));
    nodes.nodes.push_back(hud.words({kAlternateX, kListY - 22, kKeyWidth, 16}, "ALTERNATE"));
    float y = kListY;
    for (int slot : demoGroupSlots(group.number)) {
        // A slot without words gets no row, and y stays where it is, so the list shows no gap.
        if (*demoControlName(slot) == '\0')
            continue;
        addControl(system, hud, nodes, group, slot, y, sound);
        y += kRow;
    }
    const std::vector<Setting> settings = demoControlsSettings(group.number);
    // Words above each slider: the column is narrow.
    float settingY = kSettingsY;
    for (const Setting& setting : settings) {
        nodes.nodes.push_back(hud.words({kSettingsX, settingY, 180, 16}, setting.words));
        // The label is empty because the words were placed above the slider. Taking off kSliderX
        // moves the slider from its usual column to kSettingsX. With 60 pixels for each setting,
        // the words stand at 90, 150 and 210 and the sliders 16 below them.
        addSettings(system, hud, nodes, {{"", setting.variable, setting.minimum, setting.maximum, setting.interval}},
            kSettingsX - kSliderX, settingY + 16);
        settingY += 60;
    }
    return fillBarPage(system, hud, page, kDemoControlsBack, group.title, std::move(nodes),
        {{"SAVE", {sound, nullptr, nullptr, nullptr, hud.function("Options/Controls/SaveAllControls")}},
            {"DEFAULTS", {sound, nullptr, nullptr, nullptr, hud.function("Options/Controls/DefaultAllControls")}},
            {"BACK", leave}});
}

}  // namespace

// The values are the words, the variable, the minimum, the maximum and the interval. An interval
// of 1 on a range of 0 to 1 leaves INVERT MOUSE just its two ends. An unknown group has no
// settings, so its page would show none.
std::vector<Setting> demoControlsSettings(int group) {
    switch (group) {
    case 1:
        return {{"MOUSE SPEED", "Options/Controls/Common/MenuMouseSensitivity", 0, 1, 0}};
    case 2:
        return {{"MOUSE SPEED", "Options/Controls/Infantry/InfMouseSensitivity", 0, 1, 0},
            {"INVERT MOUSE", "Options/Controls/Infantry/InfMouseInvert", 0, 1, 1}};
    case 3:
        return {{"MOUSE SPEED", "Options/Controls/LandSea/LandSeaMouseSensitivity", 0, 1, 0},
            {"INVERT MOUSE", "Options/Controls/LandSea/LandSeaMouseInvert", 0, 1, 1},
            {"KEY SPEED", "Options/Controls/LandSea/LandSeaKeyboardSensitivity", 0, 1, 0}};
    case 4:
        return {{"MOUSE SPEED", "Options/Controls/Air/AirMouseSensitivity", 0, 1, 0},
            {"INVERT MOUSE", "Options/Controls/Air/AirMouseInvert", 0, 1, 1},
            {"KEY SPEED", "Options/Controls/Air/AirKeyboardSensitivity", 0, 1, 0}};
    default:
        return {};
    }
}

// Each group page is filled before the button that leads to it is added, and a failure ends the
// build at once. The caller's leave serves only this page's BACK.
bool buildDemoControlsPage(System& system, NameNode* page, PathNode* path, const Press& leave, Function* sound) {
    HudBuilder hud(system);
    PageNodes nodes;
    float y = 90;
    for (const Group& group : kGroups) {
        NameNode* shown = newPage(system, group.name);
        // The group's BACK returns to this page along the same path node. The null test comes
        // first, so groupPage is never given a missing page.
        if (!shown || !groupPage(system, group, shown, {sound, nullptr, page, path}, sound))
            return false;
        addButton(system, hud, nodes, {kNameX, y, 300, 44}, {group.title, {sound, nullptr, shown, path}});
        y += 60;
    }
    return fillBarPage(system, hud, page, kDemoControlsBack, "CONTROLS", std::move(nodes),
        {{"SAVE", {sound, nullptr, nullptr, nullptr, hud.function("Options/Controls/SaveAllControls")}},
            {"DEFAULTS", {sound, nullptr, nullptr, nullptr, hud.function("Options/Controls/DefaultAllControls")}},
            {"BACK", leave}});
}

}  // namespace quor::tal2::tool
