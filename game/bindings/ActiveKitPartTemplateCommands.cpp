// The commands of active kit part templates: pushes, inputs, animation masks, fall-back and override
// states per pose, heat, bursts, damping and the effect. Rates are given per second and times in seconds.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/kit/ActiveKitPart.h"

namespace quor::gw::bindings {

namespace {

using tal2::Vec3;
using tal2::world::AsmFlags;
using tal2::world::CID_ActiveKitPartTemplate;
using Active = tal2::world::ActiveKitPartTemplate;
using Input = tal2::io::PlayerInputMap;

Active* activePart() { return activeTemplateOf<Active, CID_ActiveKitPartTemplate>(); }

ConsoleRow onActivePart(const ConsoleRow& row) { return onActive<Active, CID_ActiveKitPartTemplate>(row); }

template <void (Active::*Set)(const Vec3&)>
ConsoleRow vectorRow(const char* name) {
    return onActivePart(method(name, [](const Vec3& value) { (activePart()->*Set)(value); }).argType(0, "tal2::Vec3"));
}

template <void (Active::*Set)(const std::string&)>
ConsoleRow nameRow(const char* name) {
    return onActivePart(method(name, [](const std::string& value) { (activePart()->*Set)(value); }));
}

template <void (Active::*Set)(const std::string&, const std::string&)>
ConsoleRow pairRow(const char* name) {
    return onActivePart(
        method(name, [](const std::string& lower, const std::string& upper) { (activePart()->*Set)(lower, upper); }));
}

template <float (Active::*Get)() const, void (Active::*Set)(float)>
ConsoleRow floatRow(const char* name) {
    return onActivePart(property(
        name, [] { return (activePart()->*Get)(); }, [](float value) { (activePart()->*Set)(value); }));
}

}  // namespace

const ConsoleTable& activeKitPartTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        vectorRow<&Active::setActiveAcceleration>("setActiveAcceleration"),
        vectorRow<&Active::setPassiveAcceleration>("setPassiveAcceleration"),
        onActivePart(method("addToPossitiveMask", [](AsmFlags flag) { activePart()->addToPossitiveMask(flag); })),
        onActivePart(method("addToNegativeMask", [](AsmFlags flag) { activePart()->addToNegativeMask(flag); })),
        onActivePart(method("setTrigger", [](Input input) { activePart()->setTrigger(input); })),
        onActivePart(method("setActivater", [](Input input) { activePart()->setActivater(input); })),
        nameRow<&Active::setInAirFallbackAnimOverride>("setInAirFallbackAnimOverride"),
        nameRow<&Active::setDefaultFallbackAnimOverride>("setDefaultFallbackAnimOverride"),
        nameRow<&Active::setCrouchingFallbackAnimOverride>("setCrouchingFallbackAnimOverride"),
        nameRow<&Active::setLyingFallbackAnimOverride>("setLyingFallbackAnimOverride"),
        pairRow<&Active::setDefaultAnims>("setDefaultAnims"),
        pairRow<&Active::setInAirAnims>("setInAirAnims"),
        pairRow<&Active::setCrouchingAnims>("setCrouchingAnims"),
        pairRow<&Active::setLyingAnims>("setLyingAnims"),
        floatRow<&Active::getActiveHeatIncrement, &Active::setActiveHeatIncrement>("activeHeatIncrement"),
        floatRow<&Active::getPassiveHeatIncrement, &Active::setPassiveHeatIncrement>("passiveHeatIncrement"),
        floatRow<&Active::getCoolingFactor, &Active::setCoolingFactor>("coolingFactor"),
        floatRow<&Active::getDamping, &Active::setDamping>("damping"),
        floatRow<&Active::getBurstTime, &Active::setBurstTime>("burstTime"),
        floatRow<&Active::getBurstFrequency, &Active::setBurstFrequency>("burstFrequency"),
        onActivePart(property(
            "overrideAirMovementInhibitations", [] { return activePart()->getOverrideAirMovementInhibitations(); },
            [](bool on) { activePart()->setOverrideAirMovementInhibitations(on); })),
        floatRow<&Active::getActiveEffectPersistance, &Active::setActiveEffectPersistance>("activeEffectPersistance"),
        onActivePart(property(
            "defaultEffectTemplate", [] { return activePart()->getDefaultEffectTemplate(); },
            [](const std::string& name) { activePart()->setDefaultEffectTemplate(name); })),
    };
    return table;
}

}  // namespace quor::gw::bindings
