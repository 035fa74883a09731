#pragma once
// The demo's options menu, one interface of the path node "Path" opened by the main menu's OPTIONS button: its
// own page of buttons leads to the profile page (the profiles with their players, a box for a new profile's name,
// use, new and delete), the controls page (its four groups, each listing every control with its keys and the
// group's mouse settings), and the general, sound and video pages (DemoSettingsPages.h). Every page has a button
// back, and Back anywhere does the same. The main menu shows the current profile while the game
// asks for one.
namespace quor::vyne {
class Function;
class NameNode;
class Node;
class PathNode;
class System;
}  // namespace quor::vyne

namespace quor::tal2::tool {

// The options page's name node.
inline constexpr const char* kDemoOptionsMenu = "OptionsMenu";
// Each page's backdrop colour, as the screen's right side shows it.
inline constexpr float kDemoOptionsBack[] = {0.3f, 0.1f, 0.1f};
inline constexpr float kDemoProfileBack[] = {0.1f, 0.3f, 0.3f};
inline constexpr float kDemoControlsBack[] = {0.2f, 0.2f, 0.1f};

// The options page's nodes after its name node; false when one cannot be registered.
bool buildDemoOptionsMenu(vyne::System& system, vyne::NameNode* page, vyne::PathNode* path, vyne::Function* sound,
    vyne::NameNode* back);
// The main menu's line naming the current profile while "ShowMainProfile" is 1.
vyne::Node* demoMainMenuProfile(vyne::System& system);

}  // namespace quor::tal2::tool
