/*
 * Builds the HOST GAME page as a chain of nodes in the 800 x 600 menu space and passes it to
 * finishDemoPage with the buttons and the way back. The widgets reach the game through the names
 * of published data and functions, so the page holds no server settings of its own. Picks in the
 * lists run the select functions, and ADD and REMOVE, which name no level themselves, depend on
 * those picks.
 */
#include "tools/demo/DemoCreateGamePage.h"

#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/NameNode.h"
#include "menu/PictureNode.h"
#include "tools/demo/DemoFrontMenus.h"
#include "tools/demo/DemoListPages.h"
#include "tools/demo/DemoMenuNodes.h"

#include <iterator>
#include <vector>

namespace quor::tal2::tool {

using namespace vyne;

namespace createGamePage {

// The buttons, top down, with their words left of them.
constexpr float kButtonsX = 460, kButtonsY = 320, kButtonStep = 55;

// The rectangle is that of the words; the value's place is worked out from it when the chain is
// built.
struct Shown {
    HudRect rect;
    const char* words;
    const char* variable;
};

// The rules the page shows beside their words.
constexpr Shown kRules[] = {{{40, 410, 120, 30}, "PLAYERS", "Host/Create/MaxPlayers"},
    {{40, 445, 120, 30}, "MINUTES", "Host/Create/GameTime"}, {{40, 480, 120, 30}, "TICKETS", "Host/Create/Tickets"},
    {{40, 515, 120, 30}, "ROUNDS", "Host/Create/NrOfRounds"}};

constexpr DemoPageButton kButtons[] = {{"ADD", "Host/Create/AddLevel"}, {"REMOVE", "Host/Create/RemoveLevel"},
    {"HOST LAN", "Host/Lan/HostLanGame"}, {"HOST INTERNET", "Host/Internet/HostInternetGame"}};

}  // namespace createGamePage

bool buildDemoCreateGamePage(System& system, NameNode* page, PathNode* path, Function* sound, NameNode* back) {
    using namespace createGamePage;
    HudBuilder hud(system);
    std::vector<Node*> chain;
    // While this page shows, Navigate goes back from 3 to -1; left at 3, it would make the main
    // menu open this page again after Back.
    chain.push_back(demoForgetsRelaunch(system));
    auto* fill = new EffectNode(
        new ColorEffect(kDemoCreateGameBack[0], kDemoCreateGameBack[1], kDemoCreateGameBack[2], 1.0f));
    fill->setNextNode(0, new PictureNode());
    chain.push_back(hud.screen(fill));
    chain.push_back(hud.words({40, 20, 300, 30}, "HOST GAME"));
    chain.push_back(hud.words({40, 60, 100, 30}, "NAME"));
    chain.push_back(hud.edit({140, 60, 240, 30}, "Host/Create/ServerName"));
    chain.push_back(hud.words({400, 60, 120, 30}, "PASSWORD"));
    chain.push_back(hud.edit({520, 60, 240, 30}, "Host/Create/Password"));
    chain.push_back(hud.pickList(kDemoGameTypes, "Host/Create/GameTypeList", "Host/Create/SelectGameType",
        kDemoCreateGameRow));
    chain.push_back(hud.pickList(kDemoLevelsOffered, "Host/Create/LevelsList", "Host/Create/SelectLevel",
        kDemoCreateGameRow));
    chain.push_back(hud.pickList(kDemoLevelCycle, "Host/Create/SelectedLevelsList", "Host/Create/SelectSelectedLevel",
        kDemoCreateGameRow));
    chain.push_back(hud.followedPicture({40, 240, 200, 150}, "Host/Create/LevelPicture"));
    for (const Shown& rule : kRules) {
        // PLAYERS starts at x 40 and is 120 wide, so it ends at 160; its value at 40 + 130 = 170
        // stands ten units clear of it on the same line.
        chain.push_back(hud.words(rule.rect, rule.words));
        chain.push_back(hud.label({rule.rect.x + 130, rule.rect.y, 80, 30}, rule.variable));
    }
    // While a game runs the first press only asks; the text says what the second does.
    for (const char* confirm : {"Host/Lan/ShowLanHostDisconnectConfirm", "Host/Internet/ShowInternetHostDisconnectConfirm"})
        chain.push_back(hud.shownWhen(confirm, 1, hud.words({260, 275, 500, 30}, "PRESS AGAIN TO LEAVE THE GAME")));
    // The press names the page to return to and the path node that shows it; no function but the
    // sound runs.
    const Press leave{sound, nullptr, back, path};
    return finishDemoPage(hud, chain, {std::begin(kButtons), std::end(kButtons)},
        {260, 190, kButtonsX, kButtonsY, kButtonStep}, leave, page);
}

}  // namespace quor::tal2::tool
