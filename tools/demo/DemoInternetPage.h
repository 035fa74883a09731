#pragma once
// The internet page's controls on the demo's server browser ("ServerMenu"): the column headings, each sorting
// the list by its column, the join, refresh and favourite buttons, and the add-server box with its button, over
// the internet page's published functions ("Join/Internet/...", "Join/AddServer/...", "Headings/...").
#include "tools/demo/DemoHudBuilder.h"

#include <vector>

namespace quor::vyne {
class Node;
}

namespace quor::tal2::tool {

struct DemoInternetLayout {
    static constexpr float kHeadingY = 22, kHeadingHeight = 16;
    // Two by two right of the list, under the rules.
    static constexpr float kButtonsX = 595, kButtonsY = 392, kButtonWidth = 92, kButtonHeight = 22, kButtonStep = 28;
    static constexpr float kAddBoxY = 478;
    // Where an empty list says why, inside the list.
    static constexpr float kEmptyY = 80, kEmptyWidth = 420;
};

// One heading: its words, the list column it starts at and ends before, and its sort.
struct DemoHeading {
    const char* words;
    float from, to;
    const char* sort;
};
inline constexpr DemoHeading kDemoHeadings[] = {
    {"SERVER", 69, 223, "Headings/SortServerAsc"},
    {"PLAYERS", 223, 283, "Headings/SortPlayersAsc"},
    {"PING", 283, 323, "Headings/SortPingAsc"},
    {"GAME", 323, 419, "Headings/SortGameAsc"},
    {"MAP", 419, 540, "Headings/SortMapAsc"},
};

// The controls' nodes, to be chained into the page; the list starts at listX.
std::vector<vyne::Node*> demoInternetControls(HudBuilder& hud, float listX);

}  // namespace quor::tal2::tool
