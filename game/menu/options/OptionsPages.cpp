#include "game/menu/options/OptionsPages.h"

#include "game/menu/frontend/MenuManager.h"
#include "game/menu/options/Controls.h"
#include "game/menu/options/GeneralOptions.h"
#include "game/menu/options/Profile.h"
#include "game/menu/options/SoundOptions.h"
#include "game/menu/options/VideoOptions.h"

namespace quor::gw::menu {

OptionsParts optionsPartsOf(MenuManager& menus) {
    return OptionsParts{menus.getParts(), &menus};
}

std::unique_ptr<IProfilePage> OptionsPages::makeProfile(MenuManager& menus) {
    return std::make_unique<Profile>(optionsPartsOf(menus));
}

std::unique_ptr<IGeneralOptionsPage> OptionsPages::makeGeneralOptions(MenuManager& menus) {
    return std::make_unique<GeneralOptions>(optionsPartsOf(menus));
}

std::unique_ptr<ISoundOptionsPage> OptionsPages::makeSoundOptions(MenuManager& menus) {
    return std::make_unique<SoundOptions>(optionsPartsOf(menus));
}

std::unique_ptr<IVideoOptionsPage> OptionsPages::makeVideoOptions(MenuManager& menus) {
    return std::make_unique<VideoOptions>(optionsPartsOf(menus));
}

std::unique_ptr<IControlsPage> OptionsPages::makeControls(MenuManager& menus) {
    return std::make_unique<Controls>(optionsPartsOf(menus));
}

}  // namespace quor::gw::menu
