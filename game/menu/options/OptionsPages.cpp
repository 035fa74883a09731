#include "game/menu/options/OptionsPages.h"

#include "game/menu/options/Controls.h"
#include "game/menu/options/GeneralOptions.h"
#include "game/menu/options/Profile.h"
#include "game/menu/options/SoundOptions.h"
#include "game/menu/options/VideoOptions.h"

namespace quor::gw::menu {

std::unique_ptr<IProfilePage> OptionsPages::makeProfile() { return std::make_unique<Profile>(); }

std::unique_ptr<IGeneralOptionsPage> OptionsPages::makeGeneralOptions() { return std::make_unique<GeneralOptions>(); }

std::unique_ptr<ISoundOptionsPage> OptionsPages::makeSoundOptions() { return std::make_unique<SoundOptions>(); }

std::unique_ptr<IVideoOptionsPage> OptionsPages::makeVideoOptions() { return std::make_unique<VideoOptions>(); }

std::unique_ptr<IControlsPage> OptionsPages::makeControls() { return std::make_unique<Controls>(); }

}  // namespace quor::gw::menu
