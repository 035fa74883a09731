/*
 * Builds the server page as one long chain: a vector gathers the background, lists, texts,
 * controls and buttons, and a closing loop links each node to the following one through child slot
 * 0. Position in the vector is therefore position in the menu tree, so a new part has to be added
 * at the right place. The page node is attached last, after the name checks, so a failed build
 * leaves it as it was. serverListPictures stands apart from this and only computes file names.
 */
#include "tools/demo/DemoServerBrowser.h"

#include "menu/ActionNode.h"
#include "menu/Button.h"
#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/NameNode.h"
#include "menu/PathNode.h"
#include "menu/PictureNode.h"
#include "menu/ValueData.h"
#include "menu/VariableAction.h"
#include "tools/demo/DemoHudBuilder.h"
#include "tools/demo/DemoInternetPage.h"
#include "tools/demo/DemoMenu.h"
#include "tools/demo/DemoMenuNodes.h"

namespace quor::tal2::tool {

using namespace vyne;

namespace serverBrowser {

using L = DemoServerLayout;

// A fixed text.
Node* words(HudBuilder& hud, const HudRect& rect, const char* text) {
    auto* node = new TextNode();
    node->string = new StringData(text);
    return hud.at(rect, node);
}

}  // namespace serverBrowser

bool buildDemoServerBrowser(System& system, NameNode* page, PathNode* path, Function* sound, NameNode* back) {
    using namespace serverBrowser;
    // The page's own style, kept with it, so that its texts are in the menus' font.
    HudBuilder hud(system, "ServerContent");
    // The fill's own slot 0 holds its picture, so the chain continues from the node hud.screen
    // returns and not from the fill itself.
    auto* fill = new EffectNode(new ColorEffect(0.12f, 0.2f, 0.3f, 1.0f));
    fill->setNextNode(0, new PictureNode());
    const float w = L::kPanelWidth;
    // Across the 800 wide space the list ends at 10 + 575 = 585, and the panel runs from 595 to
    // 790.
    std::vector<Node*> chain = {demoMultiplayerMenu(hud, kDemoInternetMenuNumber), hud.screen(fill),
        words(hud, {L::kListX, 2, 300, 18}, "SERVERS"),
        hud.pickList({L::kListX, L::kListY, L::kListWidth, L::kListHeight}, "Join/Internet/InternetServerList",
            "ServerInfo/ShowServerInfo", L::kRowHeight),
        hud.listBox({L::kPanelX, L::kPlayersY, w, L::kPanelListHeight}, "ServerInfo/PlayerInfoList"),
        hud.listBox({L::kPanelX, L::kRulesY, w, L::kPanelListHeight}, "ServerInfo/RulesList")};
    for (Node* text : demoServerInfoTexts(hud, L::kPanelX, w, {L::kAddressY, L::kNameY, L::kPingY}))
        chain.push_back(text);
    for (Node* control : demoInternetControls(hud, L::kListX))
        chain.push_back(control);
    const Press leave{sound, nullptr, back, path};
    // Back is no tabstop, so that Enter and the arrows belong to the list.
    chain.push_back(hud.screen(
        placedRows({{button(system, leave), false, L::kPanelX, L::kBackY - 10, L::kBackWidth, L::kBackHeight}})));
    Function* enter = hud.function("Join/Internet/EnterAction");
    // Has to stay ahead of the linking below, since false promises an untouched page.
    if (!page || !enter || !hud.ok())
        return false;
    // Before the buttons' rows (whose focus the nodes after them share), so that Enter is the page's.
    chain.insert(chain.end() - 1, onButton(system, Button::ENTER, {enter}));
    chain.push_back(words(hud, {L::kPanelX + 8, L::kBackY - 2, 100, 16}, "BACK"));
    // The Back key gets the same press as the BACK button, so both leave the page alike, and its
    // node heads the chain.
    Node* first = onButton(system, Button::BACK, leave);
    first->setNextNode(0, chain.front());
    // Stops one short: the last node, the BACK caption, has no follower to link.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        chain[i]->setNextNode(0, chain[i + 1]);
    page->setNextNode(0, first);
    return true;
}

Node* demoMultiplayerMenu(HudBuilder& hud, int shown) {
    auto* set = new SetVariableAction();
    set->variable = hud.number("Join/IsInMultiplayerMenu");
    set->data = new IntData(shown);
    auto* always = new CullVariableActionNode();
    always->action = set;
    return always;
}

std::vector<Node*> demoServerInfoTexts(HudBuilder& hud, float x, float width, const float (&tops)[3]) {
    const char* shown[] = {"ServerInfo/ServerIpPort", "ServerInfo/ServerInfoName", "ServerInfo/ServerPing"};
    std::vector<Node*> texts;
    // Pairs by index, so tops must come as address, name, ping: here 60, 90 and 120, which leaves
    // 10 between texts 20 high.
    for (int i = 0; i < 3; ++i)
        texts.push_back(hud.label({x, tops[i], width, 20}, shown[i]));
    return texts;
}

std::vector<std::string> serverListPictures() {
    std::vector<std::string> names = {"Debriefing/medals/empty_8x8.tga", "Menu/serverinfo/menu_icon_password_16x16.tga",
        "Menu/serverinfo/menu_icon_pure_16x16.tga", "Menu/serverinfo/menu_icon_mac_player_16x16.tga",
        "Menu/serverinfo/menu_icon_player_16x16.dds"};
    // Adds 2 x 4 = 8 names to the five above; the empty band gives the plain icon,
    // "menu_icon_linux_16x16.tga", before its coloured ones.
    for (const char* kind : {"dedicated", "linux"})
        for (const char* band : {"", "_red", "_yellow", "_green"})
            names.push_back(std::string("Menu/serverinfo/menu_icon_") + kind + band + "_16x16.tga");
    return names;
}

}  // namespace quor::tal2::tool
