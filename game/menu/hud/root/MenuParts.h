#pragma once
// MenuParts: the root menu's parts, owned by the root and given each other as constructor arguments, in the
// order each is made after those it uses: the record of what the HUD's parts reach (the root fills in the menu
// manager's part once it is made), the voice, the ignore list, the message lines and the chat line, the HUD
// manager with its elements, the HUD's frame, the front end, the scout cameras, the ways out, the published
// table and the HUD settings. The menu manager with its pages, the lobby and the level list follow in the
// root's start-up, after the menu system's init and the HUD's registration (the pages are the program's or a
// test's makers' and the lobby is made by a service, so those three are held through their pointers).
#include "game/menu/HeldLevels.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/hud/ChatLine.h"
#include "game/menu/hud/FrontEndDriver.h"
#include "game/menu/hud/HudFrame.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/hud/HudReach.h"
#include "game/menu/hud/IgnoreList.h"
#include "game/menu/hud/MessageLines.h"
#include "game/menu/hud/RootMenuData.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/hud/ScoutCameraChoice.h"
#include "game/menu/hud/root/HudSettings.h"
#include "game/menu/hud/root/RootMenuExits.h"

#include <memory>

namespace quor::gw {

namespace menu {
class LevelManager;
}

struct MenuParts {
    // The menu system, the root menu the parts answer to, the application they serve (null: none), and the ways
    // out's web page opener, wait and promotional page.
    MenuParts(vyne::System& system, GwMenu& root, menu::FrontEndHost* host, std::function<void(const std::string&)> openUrl,
        std::function<void(unsigned int)> sleepMs, std::string splashscreenUrl);
    ~MenuParts();
    MenuParts(const MenuParts&) = delete;
    MenuParts& operator=(const MenuParts&) = delete;

    // What the parts below are given of the application.
    menu::FrontEndHost* const host;
    // What the HUD's parts reach of the front end: the root, the host and the HUD manager from here, the menu manager
    // and its page answers while the root's start-up has made the manager.
    menu::HudReach reach;
    RootMenuSound sound;
    IgnoreList ignore;
    MessageLines lines;
    ChatLine chat;
    menu::HudManager hud;
    HudFrame frame;
    FrontEndDriver frontEnd;
    ScoutCameraChoice cameraChoice;
    ScoutCameraKeys cameraKeys;
    RootMenuExits exits;
    RootMenuData data;
    HudSettings settings;
    std::unique_ptr<menu::MenuManager> menus;
    std::unique_ptr<menu::MultiplayerLobby> lobby;
    menu::HeldLevels levels;
};

}  // namespace quor::gw
