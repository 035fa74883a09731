#pragma once
// The root menu's front-end menu files of the demo: "Tarvos", the path node "Path" that shows one interface at a
// time, over the main menu "TarvosMenu" (a dark blue screen with the title, the version, a button per
// front-end page and one to leave; half a second after it shows, "InitEffect" 2 brings the pointer; the internet
// button shows the server filter panel "FilterMenu", tools/demo/DemoFilterPanel.h, the skirmish, campaign and
// custom-game buttons their pages, tools/demo/DemoListPages.h, the host-game button the create-game page,
// tools/demo/DemoCreateGamePage.h), and "LoadMenu", the loading
// screen (a dark green screen saying so, with the level's picture and name, the load bar, the hint how to cancel,
// and the password and failed-to-join boxes while the loading screen shows them). The pictures the root menu
// loads ahead come as flat pictures, and the pointer's "mouse_s2.tga" as an arrow (tools/demo/DemoPointerPicture.h).
#include "tools/demo/DemoHudBuilder.h"

namespace quor::vyne {
class NameNode;
class Node;
class PathNode;
class System;
}

namespace quor::tal2::tool {

inline constexpr const char* kDemoRootMenu = "Tarvos";
inline constexpr const char* kDemoLoadMenu = "LoadMenu";
// The loading screen's own colours and values, and where its bar (filling from the left up to the percent
// loaded), its password box with the edit box and the join button lie in the 800 x 600 menu space.
inline constexpr const char* kDemoLoadContent = "LoadContent";
inline constexpr HudRect kDemoLoadBar{200, 400, 400, 30};
inline constexpr HudRect kDemoPasswordBox{250, 200, 300, 150};
inline constexpr HudRect kDemoPasswordEdit{270, 230, 260, 40};
inline constexpr HudRect kDemoPasswordJoin{270, 300, 100, 30};
// The information screen once the level has loaded, and its button into the game (300 x 50).
inline constexpr HudRect kDemoInfoBox{200, 150, 400, 200};
inline constexpr HudRect kDemoInfoPlay{290, 260, 300, 50};

// The named parts in the System; false (with what the System printed) when one cannot be registered.
bool buildDemoFrontMenus(vyne::System& system);
// A relaunch into a page ("+goToInterface N") leaves the root's "Navigate" at N: the main menu's node that then
// moves the path node to that page (only while no game starts, when asked), and the page's node that forgets the
// number once it shows; null when one cannot be registered.
// The numbers of the browsers a joined game goes back to: the internet's filter panel and the LAN page.
inline constexpr int kDemoInternetJoinInterface = 6, kDemoLanJoinInterface = 7;
vyne::Node* demoOpenedByRelaunch(vyne::System& system, int number, vyne::PathNode* path, vyne::NameNode* page,
    bool whileNoGameStarts = false);
vyne::Node* demoForgetsRelaunch(vyne::System& system);
// The main menu's box of the reason the front end came back with (the root's error or large error dialog), above
// the buttons: its place, the place of its heading, of the large error's title and of the reason's line, and its colour; the box's
// nodes are followed by next (null when one cannot be registered).
inline constexpr HudRect kDemoReasonBox{240, 25, 300, 65};
inline constexpr HudRect kDemoReasonHeading{250, 30, 60, 25};
inline constexpr HudRect kDemoReasonTitle{310, 30, 220, 25};
inline constexpr HudRect kDemoReasonLine{250, 58, 280, 25};
inline constexpr float kDemoReasonColour[3] = {0.5f, 0.1f, 0.1f};
vyne::Node* demoReasonBox(vyne::System& system, vyne::Node* next);
// The loading screen's parts below its title; null when one cannot be registered.
vyne::Node* demoLoadScreen(vyne::System& system);

}  // namespace quor::tal2::tool
