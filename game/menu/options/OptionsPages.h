#pragma once
// The options menus' page factory (slot optionsPageFactory): the menu manager asks it for its five options
// pages: profile, general, sound, video and controls.
#include "game/api/IOptionsPages.h"

namespace quor::gw::menu {

class OptionsPages final : public IOptionsPageFactory {
public:
    std::unique_ptr<IProfilePage> makeProfile() override;
    std::unique_ptr<IGeneralOptionsPage> makeGeneralOptions() override;
    std::unique_ptr<ISoundOptionsPage> makeSoundOptions() override;
    std::unique_ptr<IVideoOptionsPage> makeVideoOptions() override;
    std::unique_ptr<IControlsPage> makeControls() override;
};

}  // namespace quor::gw::menu
