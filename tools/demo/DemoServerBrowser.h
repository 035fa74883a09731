#pragma once
// The server browser page of the demo's "Tarvos" menu, the interface "ServerMenu" on the root's path node: the
// internet server list (a click selects a server and asks the server information page for it), and the
// information panel with the selected server's address, name and ping and its players and rules lists, the
// headings that sort, the join, refresh and favourite buttons and the add-server box; Enter is the page's
// "EnterAction". Over the pages' published data and functions ("Join/Internet/...", "ServerInfo/...").
#include <string>
#include <vector>

namespace quor::vyne {
class Function;
class NameNode;
class Node;
class PathNode;
class System;
}  // namespace quor::vyne

namespace quor::tal2::tool {

class HudBuilder;

inline constexpr const char* kDemoServerMenu = "ServerMenu";

// Where the page puts its parts, in the 800 x 600 menu space.
struct DemoServerLayout {
    // The list wide enough for its last column (the map, from 419 to 540 in the list) left of its scroll bar.
    static constexpr float kListX = 10, kListY = 40, kListWidth = 575, kListHeight = 500, kRowHeight = 20;
    static constexpr float kPanelX = 595, kAddressY = 60, kNameY = 90, kPingY = 120;
    // The internet page's buttons and add-server box below the two lists (DemoInternetPage.h).
    static constexpr float kPlayersY = 160, kRulesY = 290, kPanelWidth = 195, kPanelListHeight = 90;
    static constexpr float kBackY = 560, kBackWidth = 150, kBackHeight = 32;
};

// The page's nodes under the page node (registered by the caller); back sets the path node to the page left.
bool buildDemoServerBrowser(vyne::System& system, vyne::NameNode* page, vyne::PathNode* path, vyne::Function* sound,
    vyne::NameNode* back);

// The information panel's three texts (address, name, ping) at the left edge x, each at its top.
std::vector<vyne::Node*> demoServerInfoTexts(HudBuilder& hud, float x, float width, const float (&tops)[3]);

// A node that, on every event while its page shows, sets the root's "Join/IsInMultiplayerMenu" to the page's
// number (0 the main menu, 1 the LAN page, 2 the internet page): the browsers scan and query only while theirs
// shows.
inline constexpr int kDemoMainMenuNumber = 0, kDemoLanMenuNumber = 1, kDemoInternetMenuNumber = 2;
vyne::Node* demoMultiplayerMenu(HudBuilder& hud, int shown);

// The pictures of the server rows (mod, password, server type, pure) and the empty one.
std::vector<std::string> serverListPictures();

}  // namespace quor::tal2::tool
