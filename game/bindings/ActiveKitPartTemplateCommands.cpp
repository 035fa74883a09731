// The commands of active kit part templates: pushes, inputs, animation masks, fall-back and override
// states per pose, heat, bursts, damping and the effect. Rates are given per second and times in seconds.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/kit/ActiveKitPart.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_ActiveKitPartTemplate;
using Active = tal2::world::ActiveKitPartTemplate;

Active* activePart() { return activeTemplateOf<Active, CID_ActiveKitPartTemplate>(); }

ConsoleRow onActivePart(const ConsoleRow& row) { return onActive<Active, CID_ActiveKitPartTemplate>(row); }

template <class Get, class Set>
ConsoleRow activePartProperty(const char* name, Get get, Set set) {
    return onActivePart(property(name, on(activePart, get), on(activePart, set)));
}

template <class Set>
ConsoleRow activePartMethod(const char* name, Set set) {
    return onActivePart(method(name, on(activePart, set)));
}

}  // namespace

const ConsoleTable& activeKitPartTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        activePartMethod("setActiveAcceleration", &Active::setActiveAcceleration).argType(0, "tal2::Vec3"),
        activePartMethod("setPassiveAcceleration", &Active::setPassiveAcceleration).argType(0, "tal2::Vec3"),
        activePartMethod("addToPossitiveMask", &Active::addToPossitiveMask),
        activePartMethod("addToNegativeMask", &Active::addToNegativeMask),
        activePartMethod("setTrigger", &Active::setTrigger),
        activePartMethod("setActivater", &Active::setActivater),
        activePartMethod("setInAirFallbackAnimOverride", &Active::setInAirFallbackAnimOverride),
        activePartMethod("setDefaultFallbackAnimOverride", &Active::setDefaultFallbackAnimOverride),
        activePartMethod("setCrouchingFallbackAnimOverride", &Active::setCrouchingFallbackAnimOverride),
        activePartMethod("setLyingFallbackAnimOverride", &Active::setLyingFallbackAnimOverride),
        activePartMethod("setDefaultAnims", &Active::setDefaultAnims),
        activePartMethod("setInAirAnims", &Active::setInAirAnims),
        activePartMethod("setCrouchingAnims", &Active::setCrouchingAnims),
        activePartMethod("setLyingAnims", &Active::setLyingAnims),
        activePartProperty(
            "activeHeatIncrement", &Active::getActiveHeatIncrement, &Active::setActiveHeatIncrement),
        activePartProperty(
            "passiveHeatIncrement", &Active::getPassiveHeatIncrement, &Active::setPassiveHeatIncrement),
        activePartProperty("coolingFactor", &Active::getCoolingFactor, &Active::setCoolingFactor),
        activePartProperty("damping", &Active::getDamping, &Active::setDamping),
        activePartProperty("burstTime", &Active::getBurstTime, &Active::setBurstTime),
        activePartProperty("burstFrequency", &Active::getBurstFrequency, &Active::setBurstFrequency),
        activePartProperty("overrideAirMovementInhibitations", &Active::getOverrideAirMovementInhibitations,
            &Active::setOverrideAirMovementInhibitations),
        activePartProperty(
            "activeEffectPersistance", &Active::getActiveEffectPersistance, &Active::setActiveEffectPersistance),
        activePartProperty(
            "defaultEffectTemplate", &Active::getDefaultEffectTemplate, &Active::setDefaultEffectTemplate),
    };
    return table;
}

}  // namespace quor::gw::bindings
