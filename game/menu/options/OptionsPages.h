#pragma once
// The options menus' page factory (slot optionsPageFactory): the menu manager asks it for its five options
// pages. The controls page is made here; a page that has not come yet is none, and the manager answers for
// it as for an absent page.
#include "game/api/IOptionsPages.h"

namespace quor::gw::menu {

class OptionsPages final : public IOptionsPageFactory {
public:
    std::unique_ptr<IProfilePage> makeProfile() override { return nullptr; }
    std::unique_ptr<IGeneralOptionsPage> makeGeneralOptions() override;
    std::unique_ptr<ISoundOptionsPage> makeSoundOptions() override;
    std::unique_ptr<IVideoOptionsPage> makeVideoOptions() override;
    std::unique_ptr<IControlsPage> makeControls() override;
};

}  // namespace quor::gw::menu
