/*
 * Publishes a menu manager, its page answers, its clipboard and its pages' settings through global
 * slots, and takes them back on destruction. The constructor reads them all from the manager at
 * once, so a page made later is not published. The destructor asks the manager again, so the
 * manager must outlive this object.
 */
#include "game/menu/hud/root/MenuManagerSlots.h"

#include "game/api/IClipboard.h"
#include "game/api/IMenuPages.h"
#include "game/api/IOptionsSettings.h"
#include "game/api/ISinglePlayerPages.h"
#include "game/menu/frontend/CampaignMenu.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/frontend/SingleplayerMenu.h"
#include "game/menu/frontend/SkirmishMenu.h"

namespace quor::gw::menu {

namespace {

// Without a single-player page the answer is null, and the slot is made with that in place of a
// settings object.
ISkirmishSettings* skirmishOf(MenuManager& menus) {
    SingleplayerMenu* single = menus.getSinglePlayer();
    return single ? &single->skirmish() : nullptr;
}

ICampaignSettings* campaignOf(MenuManager& menus) {
    SingleplayerMenu* single = menus.getSinglePlayer();
    return single ? &single->campaign() : nullptr;
}

}  // namespace

// The options pages keep their settings when they are the options menus' own (a test's fake page keeps none).
MenuManagerSlots::MenuManagerSlots(MenuManager& menus)
    : mMenus(menus), mGeneral(generalSettings, dynamic_cast<IGeneralSettings*>(menus.getGeneralOptions())),
      mSound(soundSettings, dynamic_cast<ISoundSettings*>(menus.getSoundOptions())),
      mVideo(videoSettings, dynamic_cast<IVideoSettings*>(menus.getVideoOptionsPage())),
      mSkirmish(skirmishSettings, skirmishOf(menus)), mCampaign(campaignSettings, campaignOf(menus)) {
    tal2::menu::menuManager = &menus;
    menuPages = &menus.getPageAnswers();
    clipboard = &menus.getClipboard();
}

MenuManagerSlots::~MenuManagerSlots() {
    // Compared first, so that a slot another manager has filled meanwhile keeps its value. The
    // settings slots are members and go after this body.
    if (clipboard == &mMenus.getClipboard())
        clipboard = nullptr;
    if (menuPages == &mMenus.getPageAnswers())
        menuPages = nullptr;
    if (tal2::menu::menuManager == &mMenus)
        tal2::menu::menuManager = nullptr;
}

}  // namespace quor::gw::menu
