#pragma once
// The custom-game page of the demo's root menu, one interface of the path node "Path": the mods on the machine
// (a pick selects one), the picked mod's information and web address, the buttons that switch to it and open its
// page, and the one back to the main menu; Back anywhere on it leaves it too.
#include "tools/demo/DemoHudBuilder.h"

namespace quor::vyne {
class Function;
class NameNode;
class PathNode;
class System;
}  // namespace quor::vyne

namespace quor::tal2::tool {

inline constexpr const char* kDemoCustomGameMenu = "CustomGameMenu";
inline constexpr float kDemoCustomGameBack[] = {0.25f, 0.1f, 0.3f};
// Where the mod list and the information lie in the 800 x 600 menu space, and the list's row height.
inline constexpr HudRect kDemoCustomGameList{120, 90, 560, 180};
inline constexpr float kDemoCustomGameRow = 30;
inline constexpr HudRect kDemoCustomGameInfo{120, 285, 560, 30};

// The page's nodes after the name node page; false when one cannot be registered.
bool buildDemoCustomGamePage(vyne::System& system, vyne::NameNode* page, vyne::PathNode* path, vyne::Function* sound,
    vyne::NameNode* back);

}  // namespace quor::tal2::tool
