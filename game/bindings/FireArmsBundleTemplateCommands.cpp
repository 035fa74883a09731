// The commands of firearm bundle templates: how the bundle fires its barrels, its pause after a reload, and
// the magazine count and inputs it keeps for scripts. A bundle is no firearm, so the firearm commands of the
// same names do not reach it.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/firearms/FireArmsBundle.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_FireArmsBundleTemplate;
using Bundle = tal2::world::FireArmsBundleTemplate;

constexpr auto bundle = activeTemplateOf<Bundle, CID_FireArmsBundleTemplate>;

// A property on the active bundle template's getter and setter.
template <auto Get, auto Set>
ConsoleRow field(const char* name) {
    return onActive<Bundle, CID_FireArmsBundleTemplate>(property(name, on(bundle, Get), on(bundle, Set)));
}

}  // namespace

const ConsoleTable& fireArmsBundleTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        field<&Bundle::getFireAllAtOnce, &Bundle::setFireAllAtOnce>("fireAllAtOnce"),
        field<&Bundle::getRoundOfFire, &Bundle::setRoundOfFire>("roundOfFire"),
        field<&Bundle::getReloadTime, &Bundle::setReloadTime>("reloadTime"),
        field<&Bundle::getInputReload, &Bundle::setInputReload>("inputReload"),
        field<&Bundle::getInputFire, &Bundle::setInputFire>("inputFire"),
        field<&Bundle::getNumOfMag, &Bundle::setNumOfMag>("numOfMag"),
    };
    return table;
}

}  // namespace quor::gw::bindings
