#pragma once
// The LAN page of the demo's "Tarvos" menu, the interface "LanMenu" on the root's path node: the servers on the
// local network (a click selects one and shows it in the information panel), scanned again while the page shows
// (the page itself keeps the scans five seconds apart), and the join button. Over the LAN page's published data
// and functions ("Join/Lan/...") and the server information page's ("ServerInfo/...").
namespace quor::vyne {
class Function;
class NameNode;
class PathNode;
class System;
}  // namespace quor::vyne

namespace quor::tal2::tool {

inline constexpr const char* kDemoLanMenu = "LanMenu";

struct DemoLanLayout {
    // The list wide enough for its last column (the map) left of its scroll bar, its headings above it.
    static constexpr float kListX = 10, kListY = 40, kListWidth = 575, kListHeight = 500, kRowHeight = 20;
    static constexpr float kHeadingY = 22;
    static constexpr float kPanelX = 595, kAddressY = 60, kNameY = 90, kPingY = 120, kPlayersY = 160;
    static constexpr float kPanelWidth = 195, kPanelListHeight = 200, kJoinY = 400, kBackY = 560;
    static constexpr float kBackWidth = 150, kBackHeight = 32;
};

// The page's nodes under the page node (registered by the caller); back sets the path node to the page left.
bool buildDemoLanPage(vyne::System& system, vyne::NameNode* page, vyne::PathNode* path, vyne::Function* sound,
    vyne::NameNode* back);

}  // namespace quor::tal2::tool
