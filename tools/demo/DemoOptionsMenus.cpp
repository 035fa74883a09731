#include "tools/demo/DemoOptionsMenus.h"

#include "game/menu/widgets/GwTextNode.h"
#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/NameNode.h"
#include "menu/PictureNode.h"
#include "tools/demo/DemoHudBuilder.h"
#include "tools/demo/DemoMenuNodes.h"

#include <string>
#include <vector>

namespace quor::tal2::tool {

using namespace vyne;

namespace optionsMenus {

// The buttons right of their words, top down from the first, the last one back.
constexpr float kWordsX = 120, kButtonsX = 360;
// The controls each group page shows, by the key data's number (slot + 1): the first six of the group; the
// infantry's moves, its action, fire and the wheel pair over the items.
struct Group {
    const char* name;   // the page's name node
    const char* title;
    const char* folder;  // below "Options/Controls/"
    int keys[6];
};
constexpr Group kGroups[] = {
    {"OptionsCommonMenu", "COMMON", "Common", {1, 2, 3, 4, 5, 6}},
    {"OptionsInfantryMenu", "INFANTRY", "Infantry", {7, 9, 11, 14, 17, 18}},
    {"OptionsLandSeaMenu", "LAND AND SEA", "LandSea", {27, 28, 29, 30, 31, 32}},
    {"OptionsAirMenu", "AIR", "Air", {44, 45, 46, 47, 48, 49}},
};

struct Labelled {
    const char* words;
    Press press;
};

NameNode* newPage(System& system, const char* name) {
    auto* page = new NameNode(name);
    return system.registerObject(page, nullptr) ? page : nullptr;
}

Node* backdrop(HudBuilder& hud, const float (&colour)[3]) {
    auto* fill = new EffectNode(new ColorEffect(colour[0], colour[1], colour[2], 1.0f));
    fill->setNextNode(0, new PictureNode());
    return hud.screen(fill);
}

// The game's narrow text (a profile's name) in the pages' style.
Node* narrowLabel(HudBuilder& hud, const HudRect& rect, const char* path) {
    auto* node = new GwTextNode();
    node->string = hud.narrowText(path);
    node->type = hud.value("Plain", 0);
    node->style = hud.style();
    return hud.at(rect, node);
}

void addButtons(System& system, HudBuilder& hud, std::vector<Node*>& chain, const std::vector<Labelled>& buttons,
    float top, float step) {
    std::vector<Row> made;
    float y = top;
    for (const Labelled& button : buttons) {
        chain.push_back(hud.words({kWordsX, y + 15, 220, 30}, button.words));
        made.push_back({tool::button(system, button.press), true});
        y += step;
    }
    chain.push_back(hud.screen(rows(made, kButtonsX, top, step)));
}

// A page of a backdrop, a title, the nodes given and its buttons.
bool fillPage(System& system, HudBuilder& hud, NameNode* page, const float (&colour)[3], const char* title,
    std::vector<Node*> nodes, const std::vector<Labelled>& buttons, float top, float step) {
    std::vector<Node*> chain{backdrop(hud, colour), hud.words({kWordsX, 30, 300, 30}, title)};
    chain.insert(chain.end(), nodes.begin(), nodes.end());
    addButtons(system, hud, chain, buttons, top, step);
    if (!page || !hud.ok())
        return false;
    linkPage(system, *page, buttons.back().press, chain);
    return true;
}

bool profilePage(System& system, NameNode* page, const Press& leave, Function* sound) {
    HudBuilder hud(system);
    std::vector<Node*> nodes{narrowLabel(hud, {400, 30, 300, 30}, "Options/Profile"),
        hud.pickList({kWordsX, 90, 560, 180}, "Profile/ProfileList", "Profile/SelectProfile", 30),
        hud.words({kWordsX, 296, 170, 30}, "NAME"), hud.edit({300, 290, 300, 30}, "Profile/ProfileName"),
        hud.shownWhen("Profile/ShowProfileError", 1, hud.words({kWordsX, 330, 560, 30}, "NO PROFILE OF THAT NAME"))};
    return fillPage(system, hud, page, kDemoProfileBack, "PROFILE", nodes,
        {{"USE", {sound, nullptr, nullptr, nullptr, hud.function("Profile/UseProfile")}},
            {"NEW", {sound, nullptr, nullptr, nullptr, hud.function("Profile/NewProfile")}},
            {"DELETE", {sound, nullptr, nullptr, nullptr, hud.function("Profile/DeleteProfile")}}, {"BACK", leave}},
        370, 55);
}

// A group's first controls: the number, the primary and the alternate key of each, and a button beside them
// that makes the page wait for the key that binds the primary (a click: the left mouse button binds nothing).
bool groupPage(System& system, const Group& group, NameNode* page, const Press& leave, Function* sound) {
    HudBuilder hud(system);
    Data* activeKey = hud.number("Options/Controls/Key/ActiveKey");
    Data* waitForKey = hud.number("Options/Controls/WaitForKey");
    constexpr float kTop = 90, kStep = 55;
    std::vector<std::string> numbers;
    for (int key : group.keys)
        numbers.push_back(std::to_string(key));
    std::vector<Node*> nodes;
    std::vector<Labelled> buttons;
    float y = kTop;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int key = group.keys[i];
        const std::string folder = std::string("Options/Controls/") + group.folder;
        const std::string primary = folder + "/Primary/Key" + numbers[i];
        const std::string alternate = folder + "/Alternate/AltKey" + numbers[i];
        nodes.push_back(hud.label({kWordsX + 60, y + 15, 170, 30}, primary.c_str()));
        nodes.push_back(hud.label({kButtonsX + 320, y + 15, 110, 30}, alternate.c_str()));
        // The key data's number is the slot's plus one.
        buttons.push_back({numbers[i].c_str(),
            {sound, nullptr, nullptr, nullptr, nullptr, {{activeKey, key - 1}, {waitForKey, 1}}}});
        y += kStep;
    }
    buttons.push_back({"BACK", leave});
    return fillPage(system, hud, page, kDemoControlsBack, group.title, nodes, buttons, kTop, kStep);
}

bool controlsPage(System& system, NameNode* page, PathNode* path, const Press& leave, Function* sound) {
    HudBuilder hud(system);
    std::vector<Labelled> buttons;
    for (const Group& group : kGroups) {
        NameNode* shown = newPage(system, group.name);
        if (!shown || !groupPage(system, group, shown, {sound, nullptr, page, path}, sound))
            return false;
        buttons.push_back({group.title, {sound, nullptr, shown, path}});
    }
    buttons.push_back({"SAVE", {sound, nullptr, nullptr, nullptr, hud.function("Options/Controls/SaveAllControls")}});
    buttons.push_back(
        {"DEFAULTS", {sound, nullptr, nullptr, nullptr, hud.function("Options/Controls/DefaultAllControls")}});
    buttons.push_back({"BACK", leave});
    return fillPage(system, hud, page, kDemoControlsBack, "CONTROLS", {}, buttons, 90, 65);
}

// The general, sound or video page: its nodes, then save, defaults and back.
bool settingsPage(System& system, NameNode* page, const Press& leave, Function* sound, const char* title,
    const char* group, const std::string& suffix, const std::vector<Node*>& nodes, HudBuilder& hud) {
    const std::string save = std::string(group) + "/Save" + suffix, defaults = std::string(group) + "/Default" + suffix;
    const float (&colour)[3] = kDemoOptionsBack;
    return fillPage(system, hud, page, colour, title, nodes,
        {{"SAVE", {sound, nullptr, nullptr, nullptr, hud.function(save.c_str())}},
            {"DEFAULTS", {sound, nullptr, nullptr, nullptr, hud.function(defaults.c_str())}}, {"BACK", leave}},
        380, 65);
}

}  // namespace optionsMenus

bool buildDemoOptionsMenu(System& system, NameNode* page, PathNode* path, Function* sound, NameNode* back) {
    using namespace optionsMenus;
    HudBuilder hud(system);
    const Press home{sound, nullptr, page, path};
    NameNode* profile = newPage(system, "OptionsProfileMenu");
    NameNode* controls = newPage(system, "OptionsControlsMenu");
    NameNode* general = newPage(system, "OptionsGeneralMenu");
    NameNode* soundPage = newPage(system, "OptionsSoundMenu");
    NameNode* video = newPage(system, "OptionsVideoMenu");
    HudBuilder generalHud(system), soundHud(system), videoHud(system);
    const bool pages = profile && controls && general && soundPage && video &&
                       profilePage(system, profile, home, sound) && controlsPage(system, controls, path, home, sound) &&
                       settingsPage(system, general, home, sound, "GENERAL", "Options/General", "GeneralOptions",
                           {generalHud.words({kWordsX, 96, 170, 30}, "PLAYER NAME"),
                               generalHud.edit({300, 90, 300, 30}, "Options/General/PlayerName")},
                           generalHud) &&
                       settingsPage(system, soundPage, home, sound, "SOUND", "Options/Sound", "SoundOptions", {},
                           soundHud) &&
                       settingsPage(system, video, home, sound, "VIDEO", "Options/Video", "VideoOptions",
                           {videoHud.pickList({kWordsX, 90, 560, 240}, "Options/Video/DisplayModeList",
                               "Options/Video/SelectDisplayModeList", 30)},
                           videoHud);
    if (!pages)
        return false;
    return fillPage(system, hud, page, kDemoOptionsBack, "OPTIONS", {},
        {{"PROFILE", {sound, nullptr, profile, path, hud.function("Profile/InitProfile")}},
            {"CONTROLS", {sound, nullptr, controls, path}},
            {"GENERAL", {sound, nullptr, general, path, hud.function("Options/General/LoadGeneralOptions")}},
            {"SOUND", {sound, nullptr, soundPage, path, hud.function("Options/Sound/LoadSoundOptions")}},
            {"VIDEO", {sound, nullptr, video, path, hud.function("Options/Video/LoadVideoOptions")}},
            {"BACK", {sound, nullptr, back, path}}},
        90, 70);
}

Node* demoMainMenuProfile(System& system) {
    HudBuilder hud(system);
    Node* shown = hud.shownWhen("Profile/ShowMainProfile", 1,
        hud.chain({hud.words({560, 30, 200, 30}, "PROFILE"),
                                        optionsMenus::narrowLabel(hud, {560, 60, 200, 30}, "Options/Profile")}));
    return hud.ok() ? shown : nullptr;
}

}  // namespace quor::tal2::tool
