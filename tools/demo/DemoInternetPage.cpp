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

// A small button at the rectangle's left end, its words after it (the flat picture would hide them).
void labelled(HudBuilder& hud, const HudRect& rect, const char* words, const char* function, std::vector<vyne::Node*>& chain) {
    constexpr float kSide = 12;
    chain.push_back(hud.button({rect.x, rect.y + 2, kSide, kSide}, kGround, function));
    chain.push_back(hud.words({rect.x + kSide + 2, rect.y, rect.width - kSide - 2, rect.height}, words));
}

}  // namespace internetPage

std::vector<vyne::Node*> demoInternetControls(HudBuilder& hud, float listX) {
    using namespace internetPage;
    std::vector<vyne::Node*> chain;
    for (const DemoHeading& heading : kDemoHeadings)
        labelled(hud, {listX + kListMargin + heading.from, L::kHeadingY, heading.to - heading.from, L::kHeadingHeight},
            heading.words, heading.sort, chain);
    for (int i = 0; i < 4; ++i) {
        const float x = L::kButtonsX + float(i % 2) * (L::kButtonWidth + 20);
        const float y = L::kButtonsY + float(i / 2) * L::kButtonStep;
        labelled(hud, {x, y, L::kButtonWidth, L::kButtonHeight}, kButtons[i].words, kButtons[i].function, chain);
    }
    chain.push_back(hud.words({L::kButtonsX, L::kAddBoxY - 20, 200, 20}, "ADD SERVER"));
    chain.push_back(hud.edit({L::kButtonsX, L::kAddBoxY, 180, L::kButtonHeight}, "Join/AddServer/IP1"));
    labelled(hud, {L::kButtonsX + 190, L::kAddBoxY, 90, L::kButtonHeight}, "ADD", "Join/AddServer/AddServer", chain);
    return chain;
}

}  // namespace quor::tal2::tool
