/*
 * Creates the concrete options pages and hands them out as their interfaces, so a caller needs
 * none of the page classes. Each call makes a new page that the caller owns, built from the parts
 * of the menu manager passed in. The factory keeps no pointer to it, so calling a method twice
 * gives two separate pages.
 */
#include "game/menu/options/OptionsPages.h"

#include "game/menu/frontend/MenuManager.h"
#include "game/menu/options/Controls.h"
#include "game/menu/options/GeneralOptions.h"
#include "game/menu/options/Profile.h"
#include "game/menu/options/SoundOptions.h"
#include "game/menu/options/VideoOptions.h"

namespace quor::gw::menu {

std::unique_ptr<IProfilePage> OptionsPages::makeProfile(MenuManager& menus) {
    return std::make_unique<Profile>(menus.getParts());
}

std::unique_ptr<IGeneralOptionsPage> OptionsPages::makeGeneralOptions(MenuManager& menus) {
    return std::make_unique<GeneralOptions>(menus.getParts());
}

std::unique_ptr<ISoundOptionsPage> OptionsPages::makeSoundOptions(MenuManager& menus) {
    return std::make_unique<SoundOptions>(menus.getParts());
}

std::unique_ptr<IVideoOptionsPage> OptionsPages::makeVideoOptions(MenuManager& menus) {
    return std::make_unique<VideoOptions>(menus.getParts());
}

std::unique_ptr<IControlsPage> OptionsPages::makeControls(MenuManager& menus) {
    return std::make_unique<Controls>(menus.getParts());
}

}  // namespace quor::gw::menu
