#include "game/menu/options/OptionsPages.h"

#include "game/menu/options/Controls.h"

namespace quor::gw::menu {

std::unique_ptr<IControlsPage> OptionsPages::makeControls() { return std::make_unique<Controls>(); }

}  // namespace quor::gw::menu
