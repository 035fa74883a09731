#pragma once
// What the HUD frame's steps share: the kinds of game start, the mouse in the menus, and the view mode of the
// player's camera.
#include <string>

namespace quor::tal2::world {
class GWSoldier;
class IArmor;
class IObject;
}  // namespace quor::tal2::world

namespace quor::tal2::menu {
class GwLoadMenu;
}

namespace quor::gw {

class GWPlayer;
namespace menu {
struct HudReach;
}

// The load menu of the menu manager the HUD reaches; null until the menus are loaded.
tal2::menu::GwLoadMenu* loadMenu(const menu::HudReach& reach);
// The volume of the sound group "Default".
void setDefaultVolume(float volume);

// A joined or hosted game.
bool multiplayerStart(int startingGame);
// The controls page's common sensitivity without inversion, on the pages the HUD reaches.
void commonMouse(const menu::HudReach& reach);
// The player's camera's view mode; -1 without a camera.
int cameraViewMode(GWPlayer& player);
// The object's armour component and the soldier behind the object; null for none.
tal2::world::IArmor* frameArmor(tal2::world::IObject* object);
tal2::world::GWSoldier* frameSoldier(tal2::world::IObject* object);
// A name or picture name as a wide text.
std::wstring frameWide(const std::string& text);

}  // namespace quor::gw
