#pragma once
// The pictures the root menu loads ahead of its menus (by name in the menus' picture folder), in its order:
// the main menu's and the HUD's. The demo root carries a picture for each.
#include <string>
#include <vector>

namespace quor::gw::menu {

std::vector<std::string> mainMenuPictures();
std::vector<std::string> inGamePictures();

}  // namespace quor::gw::menu
