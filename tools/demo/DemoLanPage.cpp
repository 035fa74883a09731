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
    std::vector<Node*> chain = {demoForgetsRelaunch(system), demoMultiplayerMenu(hud, kDemoLanMenuNumber), scanning(hud),
        hud.screen(fill), hud.words({L::kListX, 10, 300, 20}, "LAN SERVERS"),
        hud.pickList({L::kListX, L::kListY, L::kListWidth, L::kListHeight}, "Join/Lan/LanServerList",
            "Join/Lan/SelectLanServer", L::kRowHeight),
        hud.listBox({L::kPanelX, L::kPlayersY, w, L::kPanelListHeight}, "ServerInfo/LanPlayerInfoList"),
        hud.button({L::kPanelX, L::kJoinY + 2, 12, 12}, kGround, "Join/Lan/JoinLanGame"),
        hud.words({L::kPanelX + 16, L::kJoinY, 120, 20}, "JOIN"),
        hud.shownWhen("Join/Lan/ShowLanJoinDisconnectConfirm", 1,
            hud.words({L::kPanelX, L::kJoinY + 40, 280, 20}, "PRESS AGAIN TO LEAVE THE GAME")),
        hud.words({L::kPanelX, L::kBackY + 10, 100, 20}, "BACK")};
    for (Node* text : demoServerInfoTexts(hud, L::kPanelX, w, {L::kAddressY, L::kNameY, L::kPingY}))
        chain.push_back(text);
    const Press leave{sound, nullptr, back, path, hud.function("Join/Lan/PostHideLanServers")};
    chain.push_back(hud.screen(rows({{button(system, leave), false}}, L::kPanelX + 120, L::kBackY - 10, 0)));
    if (!page || !hud.ok())
        return false;
    linkPage(system, *page, leave, chain);
    return true;
}

}  // namespace quor::tal2::tool
