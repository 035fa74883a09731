/*
 * Builds the options page and the profile page as chains of nodes, and the main menu's line for
 * the current profile. The options page hands its own name node down as every subpage's way back,
 * and registers the five subpages before filling them, so that its buttons and theirs can point at
 * finished names. The controls, general, sound and video pages are filled by builders of their
 * own. A failed name shows up late: each builder works through a HudBuilder and asks its ok() once
 * the nodes are made.
 */
#include "tools/demo/DemoOptionsMenus.h"

#include "menu/NameNode.h"
#include "tools/demo/DemoControlsPages.h"
#include "tools/demo/DemoHudBuilder.h"
#include "tools/demo/DemoMenuNodes.h"
#include "tools/demo/DemoOptionsPage.h"
#include "tools/demo/DemoSettingsPages.h"

#include <string>
#include <vector>

namespace quor::tal2::tool {

using namespace vyne;

namespace optionsMenus {

// The buttons right of their words, top down from the first, the last one back.
constexpr float kWordsX = 120, kButtonsX = 360;

// The game's narrow text (a profile's name) in the pages' style.
Node* narrowLabel(HudBuilder& hud, const HudRect& rect, const char* path) {
    return dataLabel(hud, rect, hud.narrowText(path));
}

// The words and the buttons are two columns kept level by the same top and step: with top 370 and
// step 55 the words stand at 385, 440, 495 and 550, 15 below the y each button's row counts from.
// Changing one column's step alone would set the words beside the wrong buttons.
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
    // Asked only after the backdrop, the words and the buttons have gone through the builder, so
    // that one test covers them all. On failure the page is not linked.
    if (!page || !hud.ok())
        return false;
    // Back takes the last button's press, so the list must hold at least one button and end with
    // the one that leaves.
    linkPage(system, *page, buttons.back().press, chain);
    return true;
}

// The error line lies between the name box and the buttons, which start at 370, and shows only
// while "Profile/ShowProfileError" is 1. The press given to leave goes last, as fillPage links it
// to Back too.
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

}  // namespace optionsMenus

bool buildDemoOptionsMenu(System& system, NameNode* page, PathNode* path, Function* sound, NameNode* back) {
    using namespace optionsMenus;
    HudBuilder hud(system);
    // A subpage's way back: it opens the options page and runs no function.
    const Press home{sound, nullptr, page, path};
    NameNode* profile = newPage(system, "OptionsProfileMenu");
    NameNode* controls = newPage(system, "OptionsControlsMenu");
    NameNode* general = newPage(system, "OptionsGeneralMenu");
    NameNode* soundPage = newPage(system, "OptionsSoundMenu");
    NameNode* video = newPage(system, "OptionsVideoMenu");
    // The null tests come first and the chain stops at the first failure, so no builder here is
    // given a page that could not be registered.
    const bool pages = profile && controls && general && soundPage && video &&
                       profilePage(system, profile, home, sound) &&
                       buildDemoControlsPage(system, controls, path, home, sound) &&
                       buildDemoGeneralPage(system, general, home, sound) &&
                       buildDemoSoundPage(system, soundPage, home, sound) &&
                       buildDemoVideoPage(system, video, home, sound);
    if (!pages)
        return false;
    // Four of the buttons run a function as they open their page, such as loading the options it
    // shows; CONTROLS and BACK only change the page. Six buttons from 90 in steps of 70 put the
    // last at 440.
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
