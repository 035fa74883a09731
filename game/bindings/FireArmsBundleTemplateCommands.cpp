// The commands of firearm bundle templates: how the bundle fires its barrels, its pause after a reload, and
// the magazine count and inputs it keeps for scripts. A bundle is no firearm, so the firearm commands of the
// same names do not reach it.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/firearms/FireArmsBundle.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_FireArmsBundleTemplate;
using BundleT = tal2::world::FireArmsBundleTemplate;

constexpr auto activeBundle = activeTemplateOf<BundleT, CID_FireArmsBundleTemplate>;

// A property on the active bundle template's getter and setter.
template <auto Get, auto Set>
ConsoleRow bundleField(const char* name) {
    return onActive<BundleT, CID_FireArmsBundleTemplate>(property(name, on(activeBundle, Get), on(activeBundle, Set)));
}

}  // namespace

const ConsoleTable& fireArmsBundleTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        bundleField<&BundleT::getFireAllAtOnce, &BundleT::setFireAllAtOnce>("fireAllAtOnce"),
        bundleField<&BundleT::getRoundOfFire, &BundleT::setRoundOfFire>("roundOfFire"),
        bundleField<&BundleT::getReloadTime, &BundleT::setReloadTime>("reloadTime"),
        bundleField<&BundleT::getInputReload, &BundleT::setInputReload>("inputReload"),
        bundleField<&BundleT::getInputFire, &BundleT::setInputFire>("inputFire"),
        bundleField<&BundleT::getNumOfMag, &BundleT::setNumOfMag>("numOfMag"),
    };
    return table;
}

}  // namespace quor::gw::bindings
