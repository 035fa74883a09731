/*
 * Builds the CUSTOM GAME page: looks up the functions its buttons call, gathers the nodes in a
 * chain and links the chain to the name node once the parts are made. The buttons call their
 * functions without naming a mod, so they depend on the row picked in the list.
 */
#include "tools/demo/DemoCustomGamePage.h"

#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/NameNode.h"
#include "menu/PictureNode.h"
#include "tools/demo/DemoFrontMenus.h"
#include "tools/demo/DemoHudBuilder.h"
#include "tools/demo/DemoMenuNodes.h"

#include <vector>

namespace quor::tal2::tool {

using namespace vyne;

namespace customGamePage {

// The buttons below the information, top down, with the words left of them.
constexpr float kButtonsX = 360, kButtonsY = 390, kButtonStep = 65;
constexpr const char* kButtonWords[] = {"ACTIVATE", "WEB PAGE", "BACK"};

}  // namespace customGamePage

bool buildDemoCustomGamePage(System& system, NameNode* page, PathNode* path, Function* sound, NameNode* back) {
    using namespace customGamePage;
    HudBuilder hud(system);
    Function* activate = hud.function("CustomGame/ActivateCustomGame");
    Function* visit = hud.function("CustomGame/VisitWebPage");
    std::vector<Node*> chain;
    auto* fill = new EffectNode(new ColorEffect(kDemoCustomGameBack[0], kDemoCustomGameBack[1], kDemoCustomGameBack[2], 1.0f));
    fill->setNextNode(0, new PictureNode());
    chain.push_back(demoForgetsRelaunch(system));
    chain.push_back(hud.screen(fill));
    chain.push_back(hud.words({120, 30, 300, 30}, "CUSTOM GAME"));
    chain.push_back(hud.pickList(kDemoCustomGameList, "CustomGame/CustomGameList", "CustomGame/SelectCustomGame",
        kDemoCustomGameRow));
    chain.push_back(hud.label(kDemoCustomGameInfo, "CustomGame/CustomGameInfo"));
    chain.push_back(hud.label({120, kDemoCustomGameInfo.y + 40, 560, 30}, "CustomGame/CustomGameUrl"));
    // With a game running the first press only asks; the text says what the second does.
    chain.push_back(hud.shownWhen("CustomGame/ShowCustomGameDisconnectConfirm", 1,
        hud.words({120, 350, 560, 30}, "PRESS AGAIN TO LEAVE THE GAME")));
    // Words and buttons are matched by position alone, so kButtonWords, this count and the rows
    // below must keep one order and length. WEB PAGE, at index 1, lies at 390 + 65 + 15 = 470.
    for (int i = 0; i < 3; ++i)
        chain.push_back(hud.words({120, kButtonsY + kButtonStep * float(i) + 15, 200, 30}, kButtonWords[i]));
    const Press leave{sound, nullptr, back, path};
    chain.push_back(hud.screen(rows({{button(system, {activate}), true}, {button(system, {visit}), true},
                                        {button(system, leave), true}},
        kButtonsX, kButtonsY, kButtonStep)));
    // The front of the chain is checked by itself because demoForgetsRelaunch works with its own
    // HudBuilder and returns null on failure, which hud.ok() here cannot tell. linkPage comes
    // after the check, so a failed build leaves the page without this chain.
    if (!chain.front() || !activate || !visit || !page || !hud.ok())
        return false;
    linkPage(system, *page, leave, chain);
    return true;
}

}  // namespace quor::tal2::tool
