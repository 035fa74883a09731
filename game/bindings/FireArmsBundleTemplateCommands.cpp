// The commands of firearm bundle templates: how the bundle fires its barrels, its pause after a reload, and
// the magazine count and inputs it keeps for scripts. A bundle is no firearm, so the firearm commands of the
// same names do not reach it.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/firearms/FireArmsBundle.h"
#include "world/template/SettingConsole.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_FireArmsBundleTemplate;
using BundleT = tal2::world::FireArmsBundleTemplate;
using BundleSettings = tal2::world::FireArmsBundleSettings;
using BundleRows = tal2::world::SettingConsole<BundleT, CID_FireArmsBundleTemplate,
    tal2::world::fireArmsBundleSettingRows, &BundleT::bundleSettings>;

}  // namespace

const ConsoleTable& fireArmsBundleTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        BundleRows::row<&BundleSettings::fireAllAtOnce>(),
        BundleRows::row<&BundleSettings::roundOfFire>(),
        BundleRows::row<&BundleSettings::reloadTime>(),
        BundleRows::row<&BundleSettings::inputReload>(),
        BundleRows::row<&BundleSettings::inputFire>(),
        BundleRows::row<&BundleSettings::numOfMag>(),
    };
    return table;
}

}  // namespace quor::gw::bindings
