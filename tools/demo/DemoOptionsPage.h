#pragma once
// The options pages' shared make-up: a page of a backdrop, a title, its settings (each its words, a slider over
// the game's variable and the value it holds), the controls a player reaches by the pointer and the keys under one
// tabstop manager, and a bar of buttons along the foot (the last one back). Every place lies in the 800 x 600 menu
// space.
#include "tools/demo/DemoHudBuilder.h"
#include "tools/demo/DemoMenuNodes.h"

#include <vector>

namespace quor::tal2::tool::optionsMenus {

struct Labelled {
    const char* words;
    Press press;
};

// A setting a slider sets: from the minimum to the maximum, in steps of the interval (0: smoothly).
struct Setting {
    const char* words;
    const char* variable;
    float minimum, maximum, interval;
};

// What a page is made of, in the order it is painted: the nodes, the controls (tabstops first to last), then what
// lies over them (the words on the buttons, the values beside the sliders).
struct PageNodes {
    std::vector<vyne::Node*> nodes;
    std::vector<PlacedRow> controls;
    std::vector<vyne::Node*> over;
};

// The settings' rows from (x, y), each a row high: the words, then a slider 160 wide, then the value (40 wide).
inline constexpr float kSettingRow = 26, kSliderX = 200, kSliderWidth = 160, kValueX = 370;
void addSettings(vyne::System& system, HudBuilder& hud, PageNodes& page, const std::vector<Setting>& settings, float x,
    float y);
// A button at the rectangle with its words on it.
void addButton(vyne::System& system, HudBuilder& hud, PageNodes& page, const HudRect& rect, const Labelled& button);
// The page's nodes after its backdrop of the colour and its title, the buttons in a bar along the foot; Back does
// what the last button does. False when a name could not be registered.
bool fillBarPage(vyne::System& system, HudBuilder& hud, vyne::NameNode* page, const float (&colour)[3],
    const char* title, PageNodes nodes, const std::vector<Labelled>& bar);

// The data's text in the pages' style at the rectangle.
vyne::Node* dataLabel(HudBuilder& hud, const HudRect& rect, vyne::Data* shown);
// The data's text as fixed words are drawn (over a button, as a button's words are).
vyne::Node* dataWords(HudBuilder& hud, const HudRect& rect, vyne::Data* shown);
// The name node of a page, registered; null when it cannot be.
vyne::NameNode* newPage(vyne::System& system, const char* name);
vyne::Node* backdrop(HudBuilder& hud, const float (&colour)[3]);

}  // namespace quor::tal2::tool::optionsMenus
