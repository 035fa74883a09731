#pragma once
// The global slots that the game's code outside the menus reads of the menu manager: the manager itself
// (menuManager), its answers for the game's keys (menuPages), the menus' clipboard (clipboard), and the settings
// its pages keep for the console's commands (the general, sound and video options, the skirmish and the
// campaign). The root menu fills them for as long as it holds this, from the manager's making to before its
// pages go; neither the manager nor a page fills one itself.
#include "game/menu/hud/root/FilledSlot.h"

namespace quor::gw {

class IGeneralSettings;
class ISoundSettings;
class IVideoSettings;
class ISkirmishSettings;
class ICampaignSettings;

namespace menu {

class MenuManager;

class MenuManagerSlots {
public:
    explicit MenuManagerSlots(MenuManager& menus);
    // Each slot that still holds what this put there is emptied.
    ~MenuManagerSlots();
    MenuManagerSlots(const MenuManagerSlots&) = delete;
    MenuManagerSlots& operator=(const MenuManagerSlots&) = delete;

private:
    MenuManager& mMenus;
    FilledSlot<IGeneralSettings> mGeneral;
    FilledSlot<ISoundSettings> mSound;
    FilledSlot<IVideoSettings> mVideo;
    FilledSlot<ISkirmishSettings> mSkirmish;
    FilledSlot<ICampaignSettings> mCampaign;
};

}  // namespace menu

}  // namespace quor::gw
