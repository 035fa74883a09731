// The root menu's three menu files and the pictures it loads ahead: the main menu's under picture group 1 (not
// read while a relaunch defers the main menu), the HUD's under group 2, the loading screen's under group 4.
#include "game/menu/PreloadedPictures.h"
#include "game/menu/hud/root/RootMenu.h"

#include "menu/engine/Tal2System.h"

namespace quor::gw {

namespace {

constexpr int kMainGroup = 1;
constexpr int kInGameGroup = 2;
constexpr int kLoadGroup = 4;

}  // namespace

bool RootMenu::loadMenuFile(const char* name) {
    mMenuFileLoads.push_back(name);
    return mSystem->load(name, nullptr);
}

bool RootMenu::loadMenus(unsigned int mask) {
    mSystem->deferTextureLoading = (mask & 1u) == 0;
    mSystem->textureGroup = kMainGroup;
    loadMenuFile("Tarvos");
    preCacheMainMenuTextures();
    mSystem->textureGroup = 0;
    mSystem->deferTextureLoading = false;
    mSystem->textureGroup = kInGameGroup;
    loadMenuFile("InGame");
    preCacheIngameTextures();
    mSystem->textureGroup = kLoadGroup;
    const bool loaded = loadMenuFile("LoadMenu");
    mLoadedMenus = mask;
    mNextInterface = (mask & 1u) != 0 ? MenuInterface::MainMenu : MenuInterface::LoadingScreen;
    return loaded;
}

void RootMenu::preCacheMainMenuTextures() {
    for (const std::string& name : menu::mainMenuPictures())
        mSystem->pictureHandle(name.c_str());
}

void RootMenu::preCacheIngameTextures() {
    for (const std::string& name : menu::inGamePictures())
        mSystem->pictureHandle(name.c_str());
}

}  // namespace quor::gw
