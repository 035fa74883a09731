#include "tools/demo/DemoInternetPage.h"

namespace quor::tal2::tool {

namespace internetPage {

using L = DemoInternetLayout;

// The picture under each clickable part: the flat one every menu has.
constexpr const char* kGround = "Debriefing/medals/empty_8x8.tga";
// The list's cells start this far into it.
constexpr float kListMargin = 10;

struct Labelled {
    const char* words;
    const char* function;
};
constexpr Labelled kButtons[] = {
    {"JOIN", "Join/Internet/JoinInternetGame"},
    {"REFRESH", "Join/Internet/UpdateInternetServers"},
    {"FAVORITE", "Join/Internet/AddFavorite"},
    {"UNFAVORITE", "Join/Internet/RemFavorite"},
};

// A button over the whole rectangle with its words on it.
void labelled(HudBuilder& hud, const HudRect& rect, const char* words, const char* function, std::vector<vyne::Node*>& chain) {
    chain.push_back(hud.button(rect, kGround, function));
    chain.push_back(hud.words({rect.x + 2, rect.y, rect.width - 2, rect.height}, words));
}

}  // namespace internetPage

std::vector<vyne::Node*> demoInternetControls(HudBuilder& hud, float listX) {
    using namespace internetPage;
    std::vector<vyne::Node*> chain;
    for (const DemoHeading& heading : kDemoHeadings)
        labelled(hud, {listX + kListMargin + heading.from, L::kHeadingY, heading.to - heading.from, L::kHeadingHeight},
            heading.words, heading.sort, chain);
    for (int i = 0; i < 4; ++i) {
        const float x = L::kButtonsX + float(i % 2) * (L::kButtonWidth + 6);
        const float y = L::kButtonsY + float(i / 2) * L::kButtonStep;
        labelled(hud, {x, y, L::kButtonWidth, L::kButtonHeight}, kButtons[i].words, kButtons[i].function, chain);
    }
    // An empty list says why: the demo sets no internet service, so only added servers and favourites show.
    const auto line = [&](int i, const char* words) {
        return hud.words({listX + kListMargin, L::kEmptyY + 20.0f * float(i), L::kEmptyWidth, 16}, words);
    };
    chain.push_back(hud.shownWhenEmpty("Join/Internet/InternetServerList",
        hud.chain({line(0, "NO SERVERS TO LIST: NO INTERNET"), line(1, "SERVICE IS SET. ADD A SERVER BY"),
            line(2, "ITS ADDRESS, OR JOIN ON THE LAN PAGE.")})));
    chain.push_back(hud.words({L::kButtonsX, L::kAddBoxY - 20, 200, 20}, "ADD SERVER"));
    chain.push_back(hud.edit({L::kButtonsX, L::kAddBoxY, 134, L::kButtonHeight}, "Join/AddServer/IP1"));
    labelled(hud, {L::kButtonsX + 140, L::kAddBoxY, 50, L::kButtonHeight}, "ADD", "Join/AddServer/AddServer", chain);
    return chain;
}

}  // namespace quor::tal2::tool
