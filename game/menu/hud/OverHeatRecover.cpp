/*
 * Binds the heat, recover and reload values to named menu variables by address, so the setters
 * only write members and the HUD's menu files read them there. The objects must therefore outlive
 * the menu's use of those variables.
 */
#include "game/menu/hud/OverHeatRecover.h"

#include "game/menu/widgets/MenuPublisher.h"
#include "menu/RefData.h"
#include "world/game/firearms/FireArms.h"

namespace quor::gw::menu {

bool OverHeatRecover::registerMenuData() {
    MenuPublisher publish(*mSystem);
    publish.data<vyne::FloatRefData>("Overheat", "OverHeat", &mOverHeat);
    publish.data<vyne::IntRefData>("Recover", "ShowRecover", &mShowRecover);
    publish.data<vyne::FloatRefData>("Recover", "Recover", &mRecover);
    return true;
}

// Reads the heat straight from the weapon, which must not be null.
void OverHeatRecover::setOverHeatData(tal2::world::FireArms* weapon) { setOverHeat(weapon->mHeat); }

bool ReloadBar::registerMenuData() {
    MenuPublisher publish(*mSystem);
    publish.data<vyne::FloatRefData>("Ammo", "ReloadTime", &mReloadTime);
    publish.data<vyne::FloatRefData>("Ammo", "ReloadTimeSecondary", &mReloadTimeSecondary);
    return true;
}

}  // namespace quor::gw::menu
