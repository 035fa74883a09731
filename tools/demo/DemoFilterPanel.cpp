/*
 * Builds the filter panel from labelled edit boxes, the mod list and the APPLY and BACK buttons,
 * collected in one chain that is linked to the page at the end. editData finds or makes a box's
 * edit data, addEditBox wires it to the filter's published text, and buildDemoFilterPanel lays out
 * the rows. One HudBuilder goes through all of it, so its ok() at the end also answers for the
 * parts it made for the boxes.
 */
#include "tools/demo/DemoFilterPanel.h"

#include "game/menu/widgets/GwEditData.h"
#include "game/menu/widgets/GwEditNode.h"
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "menu/ActionNode.h"
#include "menu/Button.h"
#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/Event.h"
#include "menu/FunctionAction.h"
#include "menu/NameNode.h"
#include "menu/PathAction.h"
#include "menu/PathNode.h"
#include "menu/PictureNode.h"
#include "menu/ValueData.h"
#include "tools/demo/DemoFrontMenus.h"
#include "tools/demo/DemoHudBuilder.h"
#include "tools/demo/DemoMenu.h"
#include "tools/demo/DemoMenuNodes.h"

#include <string>
#include <vector>

namespace quor::tal2::tool {

using namespace vyne;

namespace filterPanel {

// The five boxes, top down: the label, the page's text data and its edit data.
struct Box {
    const char* label;
    const char* text;
    const char* edit;
};
constexpr Box kBoxes[] = {
    {"SERVER", "Filter/ServerFilter", "FilterServerEditData"},
    {"PLAYERS", "Filter/PlayersFilter", "FilterPlayersEditData"},
    {"PING", "Filter/PingFilter", "FilterPingEditData"},
    {"GAME TYPE", "Filter/GameFilter", "FilterGameTypeEditData"},
    {"MAP", "Filter/MapFilter", "FilterMapEditData"},
};
constexpr float kLabelX = 120, kBoxX = 300, kFirstBox = 90, kBoxStep = 50, kBoxWidth = 300, kBoxHeight = 30;
constexpr HudRect kModList{300, 350, 300, 120};
constexpr float kModRow = 20;
// Apply, then back, below the list.
constexpr float kButtonsX = 300, kButtonsY = 485, kButtonStep = 55;

// The game's edit data of the name, a placeholder until the filter page publishes its own.
GwEditData* editData(System& system, const char* name) {
    const std::string path = std::string("Filter/") + name;
    // The lookup path and the registration below give the same name, so for the SERVER box both
    // mean "Filter/FilterServerEditData" and a later call finds the object made here. An object of
    // another type under that name does not count as known.
    if (auto* known = classCast<GwEditData>(system.findNamedObject(path.c_str())))
        return known;
    return static_cast<GwEditData*>(system.registerData(new GwEditData(name), "Filter"));
}

// The box on its ground, so that the player sees where to type.
void addEditBox(HudBuilder& hud, const Box& box, float y, std::vector<Node*>& chain) {
    auto* node = new GwEditNode();
    node->editData = editData(hud.system(), box.edit);
    node->text = hud.text(box.text);
    node->font = hud.system().fontHandle(kDemoMenuFont);
    node->maxCharacters = 255;
    // Enter in a box is the internet page's Enter: with the box's focus it applies the filter.
    auto* enter = new CallFunctionAction();
    enter->function = hud.function("Join/Internet/EnterAction");
    node->selectAction = enter;
    auto* ground = new EffectNode(new ColorEffect(0.2f, 0.2f, 0.25f, 1.0f));
    ground->setNextNode(0, new PictureNode());
    // The ground goes in ahead of the edit node and shows as a rim four units wide: the first
    // box's ground is 300 x 30 at (300, 90), its edit node 292 x 22 at (304, 94).
    chain.push_back(hud.at({kBoxX, y, kBoxWidth, kBoxHeight}, ground));
    chain.push_back(hud.at({kBoxX + 4, y + 4, kBoxWidth - 8, kBoxHeight - 8}, node));
}

}  // namespace filterPanel

bool buildDemoFilterPanel(System& system, NameNode* page, PathNode* path, Function* sound, NameNode* back,
    NameNode* applied) {
    using namespace filterPanel;
    HudBuilder hud(system);
    Function* apply = hud.function("Filter/ApplyFilter");
    std::vector<Node*> chain{demoForgetsRelaunch(system)};
    auto* fill = new EffectNode(new ColorEffect(0.1f, 0.15f, 0.35f, 1.0f));
    fill->setNextNode(0, new PictureNode());
    chain.push_back(hud.screen(fill));
    chain.push_back(hud.words({kLabelX, 30, 300, 30}, "FILTER"));
    float y = kFirstBox;
    // The tops run 90, 140, 190, 240, 290 and the last box ends at 320, 30 above the mod list; a
    // sixth at 340 would run into the list at 350.
    for (const Box& box : kBoxes) {
        chain.push_back(hud.words({kLabelX, y + 6, 170, 30}, box.label));
        addEditBox(hud, box, y, chain);
        y += kBoxStep;
    }
    chain.push_back(hud.words({kLabelX, kModList.y, 170, 30}, "MOD"));
    chain.push_back(hud.pickList(kModList, "Filter/CustomGameFilterList", "Filter/SelectCustomGameFilter", kModRow));
    chain.push_back(hud.words({kButtonsX - 180, kButtonsY + 15, 170, 30}, "APPLY"));
    chain.push_back(hud.words({kButtonsX - 180, kButtonsY + kButtonStep + 15, 170, 30}, "BACK"));
    const Press leave{sound, nullptr, back, path};
    // Without an applied page the path is null as well, so APPLY calls its function and the panel
    // stays; with one, it also moves the path node there.
    chain.push_back(hud.screen(
        rows({{button(system, {apply, nullptr, applied, applied ? path : nullptr}), true}, {button(system, leave), true}},
            kButtonsX, kButtonsY, kButtonStep)));
    if (!apply || !page || !hud.ok())
        return false;
    linkPage(system, *page, leave, chain);
    return true;
}

}  // namespace quor::tal2::tool
