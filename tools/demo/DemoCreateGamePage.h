#pragma once
// The demo's create-game page, one interface of the path node "Path": the server's name and password, a few of
// the rules, the game types, the levels offered and the level cycle (each row picked by the pointer), the picked
// level's picture, the buttons that move a level into the cycle and out again and host on the LAN or the
// internet, and the question while a game runs. Back returns to the main menu, which opens the page by its "HOST
// GAME" button or after a relaunch into interface 3.
#include "tools/demo/DemoHudBuilder.h"

namespace quor::vyne {
class Function;
class NameNode;
class PathNode;
class System;
}  // namespace quor::vyne

namespace quor::tal2::tool {

inline constexpr const char* kDemoCreateGameMenu = "CreateGameMenu";
inline constexpr int kDemoCreateGameInterface = 3;
inline constexpr const char* kDemoCreateGameOpening = "Host/Create/InitCreateGame";
// The page's backdrop colour, and where its lists lie in the 800 x 600 menu space with their row height.
inline constexpr float kDemoCreateGameBack[3] = {0.3f, 0.1f, 0.1f};
inline constexpr HudRect kDemoGameTypes{40, 110, 200, 120};
inline constexpr HudRect kDemoLevelsOffered{260, 110, 240, 150};
inline constexpr HudRect kDemoLevelCycle{520, 110, 240, 150};
inline constexpr float kDemoCreateGameRow = 30;

// The page's nodes after its name node; false when one cannot be registered.
bool buildDemoCreateGamePage(
    vyne::System& system, vyne::NameNode* page, vyne::PathNode* path, vyne::Function* sound, vyne::NameNode* back);

}  // namespace quor::tal2::tool
