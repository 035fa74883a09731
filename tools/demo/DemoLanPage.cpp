/*
 * Builds one menu page as a flat list of nodes and links them under the page's name node in a
 * single step at the end. Every visible part comes from one HudBuilder, which also gathers
 * failures, so the result is checked once instead of after each part. The order of the list
 * matters: the backdrop goes in before the texts, lists and buttons that lie on it.
 */
#include "tools/demo/DemoLanPage.h"

#include "menu/ActionNode.h"
#include "menu/Button.h"
#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/FunctionAction.h"
#include "menu/NameNode.h"
#include "menu/PictureNode.h"
#include "tools/demo/DemoFrontMenus.h"
#include "tools/demo/DemoHudBuilder.h"
#include "tools/demo/DemoInternetPage.h"
#include "tools/demo/DemoMenuNodes.h"
#include "tools/demo/DemoServerBrowser.h"

#include <vector>

namespace quor::tal2::tool {

using namespace vyne;

namespace lanPage {

using L = DemoLanLayout;

constexpr const char* kGround = "Debriefing/medals/empty_8x8.tga";

// Asks for a scan on every update while the page shows; the page scans at most every five seconds.
Node* scanning(HudBuilder& hud) {
    auto* call = new CallFunctionAction();
    call->function = hud.function("Join/Lan/UpdateLanServers");
    auto* always = new CullVariableActionNode();
    always->action = call;
    return always;
}

}  // namespace lanPage

bool buildDemoLanPage(System& system, NameNode* page, PathNode* path, Function* sound, NameNode* back) {
    using namespace lanPage;
    HudBuilder hud(system, "LanContent");
    auto* fill = new EffectNode(new ColorEffect(0.15f, 0.25f, 0.15f, 1.0f));
    fill->setNextNode(0, new PictureNode());
    const float w = L::kPanelWidth;
    // The two messages stay in the chain at all times and are switched by the game's data: one
    // shows while the confirm number is 1, the other while the server list is empty.
    std::vector<Node*> chain = {demoForgetsRelaunch(system), demoMultiplayerMenu(hud, kDemoLanMenuNumber), scanning(hud),
        hud.screen(fill), hud.words({L::kListX, 2, 300, 18}, "LAN SERVERS"),
        hud.pickList({L::kListX, L::kListY, L::kListWidth, L::kListHeight}, "Join/Lan/LanServerList",
            "Join/Lan/SelectLanServer", L::kRowHeight),
        hud.listBox({L::kPanelX, L::kPlayersY, w, L::kPanelListHeight}, "ServerInfo/LanPlayerInfoList"),
        hud.button({L::kPanelX, L::kJoinY + 2, 12, 12}, kGround, "Join/Lan/JoinLanGame"),
        hud.words({L::kPanelX + 16, L::kJoinY, 120, 20}, "JOIN"),
        hud.shownWhen("Join/Lan/ShowLanJoinDisconnectConfirm", 1,
            hud.chain({hud.words({L::kPanelX, L::kJoinY + 40, w, 16}, "PRESS AGAIN TO LEAVE"),
                hud.words({L::kPanelX, L::kJoinY + 60, w, 16}, "THE GAME")})),
        hud.shownWhenEmpty("Join/Lan/LanServerList",
            hud.chain({hud.words({L::kListX + 10, L::kListY + 40, 420, 16}, "NO GAME ON THE LOCAL NETWORK YET:"),
                hud.words({L::kListX + 10, L::kListY + 60, 420, 16}, "THE LIST FILLS AS SERVERS ANSWER.")}))};
    // The columns' headings, as the internet page's are (without its sorting).
    for (const DemoHeading& heading : kDemoHeadings)
        chain.push_back(
            hud.words({L::kListX + 10 + heading.from, L::kHeadingY, heading.to - heading.from, 16}, heading.words));
    for (Node* text : demoServerInfoTexts(hud, L::kPanelX, w, {L::kAddressY, L::kNameY, L::kPingY}))
        chain.push_back(text);
    // One Press serves both the BACK button and linkPage below, so either way of leaving calls the
    // hide function and returns to the same page.
    const Press leave{sound, nullptr, back, path, hud.function("Join/Lan/PostHideLanServers")};
    chain.push_back(hud.screen(
        placedRows({{button(system, leave), false, L::kPanelX, L::kBackY - 10, L::kBackWidth, L::kBackHeight}})));
    // Chained after the button so that the word shows over its face: the button spans y 550 to 582
    // and the word 558 to 574, leaving 8 units above and below.
    chain.push_back(hud.words({L::kPanelX + 8, L::kBackY - 2, 100, 16}, "BACK"));
    // Tested before linkPage, so a failed build leaves the page node without this chain.
    if (!page || !hud.ok())
        return false;
    linkPage(system, *page, leave, chain);
    return true;
}

}  // namespace quor::tal2::tool
