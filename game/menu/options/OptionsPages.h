#pragma once
// The options menus' page factory (slot optionsPageFactory): the menu manager asks it for its five options
// pages: profile, general, sound, video and controls, each made with the manager's parts and the manager.
#include "game/api/IOptionsPages.h"

namespace quor::gw::menu {

class OptionsPages final : public IOptionsPageFactory {
public:
    std::unique_ptr<IProfilePage> makeProfile(MenuManager& menus) override;
    std::unique_ptr<IGeneralOptionsPage> makeGeneralOptions(MenuManager& menus) override;
    std::unique_ptr<ISoundOptionsPage> makeSoundOptions(MenuManager& menus) override;
    std::unique_ptr<IVideoOptionsPage> makeVideoOptions(MenuManager& menus) override;
    std::unique_ptr<IControlsPage> makeControls(MenuManager& menus) override;
};

}  // namespace quor::gw::menu
