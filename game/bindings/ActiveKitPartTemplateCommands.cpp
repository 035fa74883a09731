// The commands of active kit part templates: pushes, inputs, animation masks, fall-back and override
// states per pose, heat, bursts, damping and the effect. Rates are given per second and times in seconds.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/kit/ActiveKitPart.h"
#include "world/template/SettingConsole.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_ActiveKitPartTemplate;
using Active = tal2::world::ActiveKitPartTemplate;
using ActiveSettings = tal2::world::ActiveKitPartSettings;
using ActiveRows = tal2::world::SettingConsole<Active, CID_ActiveKitPartTemplate, tal2::world::activeKitPartSettingRows,
    &Active::activeSettings>;

// The rows pass this function itself to on() and do not call it while the table is built. The
// table is built once, so a pointer taken then would stay with whichever template was active at
// that moment.
Active* activePart() { return activeTemplateOf<Active, CID_ActiveKitPartTemplate>(); }

// Ties a row to this template class: unless the active template is of it or derived from it, the
// console does not find the command.
ConsoleRow onActivePart(const ConsoleRow& row) { return onActive<Active, CID_ActiveKitPartTemplate>(row); }

// A setting given in other units than it is kept in.
template <auto Field, class Get, class Set>
ConsoleRow convertedProperty(Get get, Set set) {
    // The name comes from the setting's own row while the value passes through Get and Set, so the
    // field can be kept in one unit and scripts can use another. Binding the field directly would
    // show scripts the kept unit.
    return onActivePart(property(ActiveRows::nameOf<Field>(), on(activePart, get), on(activePart, set)));
}

// Binds a setter alone, so nothing can be read back through these rows. The name is what scripts
// type: a changed spelling, even of addToPossitiveMask, breaks scripts that use the old one.
template <class Set>
ConsoleRow activePartMethod(const char* name, Set set) {
    return onActivePart(method(name, on(activePart, set)));
}

}  // namespace

const ConsoleTable& activeKitPartTemplateCommands() {
    using S = ActiveSettings;
    // The defaults row stays first because it gives the rows their group and access level 2. Five
    // settings go through convertedProperty; burstPeriod, for one, is reached through
    // getBurstFrequency and setBurstFrequency.
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        ActiveRows::row<&S::activeAcceleration>(),
        ActiveRows::row<&S::passiveAcceleration>(),
        activePartMethod("addToPossitiveMask", &Active::addToPossitiveMask),
        activePartMethod("addToNegativeMask", &Active::addToNegativeMask),
        ActiveRows::row<&S::trigger>(),
        ActiveRows::row<&S::activater>(),
        activePartMethod("setInAirFallbackAnimOverride", &Active::setInAirFallbackAnimOverride),
        activePartMethod("setDefaultFallbackAnimOverride", &Active::setDefaultFallbackAnimOverride),
        activePartMethod("setCrouchingFallbackAnimOverride", &Active::setCrouchingFallbackAnimOverride),
        activePartMethod("setLyingFallbackAnimOverride", &Active::setLyingFallbackAnimOverride),
        activePartMethod("setDefaultAnims", &Active::setDefaultAnims),
        activePartMethod("setInAirAnims", &Active::setInAirAnims),
        activePartMethod("setCrouchingAnims", &Active::setCrouchingAnims),
        activePartMethod("setLyingAnims", &Active::setLyingAnims),
        convertedProperty<&S::activeHeatIncrement>(&Active::getActiveHeatIncrement, &Active::setActiveHeatIncrement),
        convertedProperty<&S::passiveHeatIncrement>(&Active::getPassiveHeatIncrement, &Active::setPassiveHeatIncrement),
        convertedProperty<&S::coolingFactor>(&Active::getCoolingFactor, &Active::setCoolingFactor),
        ActiveRows::row<&S::damping>(),
        ActiveRows::row<&S::burstTime>(),
        convertedProperty<&S::burstPeriod>(&Active::getBurstFrequency, &Active::setBurstFrequency),
        ActiveRows::row<&S::overrideAirMovementInhibitations>(),
        convertedProperty<&S::activeEffectPersistance>(&Active::getActiveEffectPersistance,
            &Active::setActiveEffectPersistance),
        ActiveRows::row<&S::defaultEffectTemplate>(),
    };
    return table;
}

}  // namespace quor::gw::bindings
