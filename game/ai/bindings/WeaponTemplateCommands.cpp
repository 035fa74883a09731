// The weaponTemplate console object: scripts create the bots' weapon templates by name and set the active
// one's ranges, ballistics, flags, player inputs and strengths. The template commands are found only while
// the manager has an active template.
#include "game/ai/bindings/AIBindingRules.h"
#include "game/ai/bindings/AICommandTables.h"
#include "game/ai/bindings/StrengthIndex.h"
#include "game/ai/templates/WeaponTemplateRegistry.h"

namespace quor::gw::ai {

namespace weapon_template_commands {

using namespace bindings;
using WeaponImpl = WeaponTemplateImpl;
using WeaponManager = WeaponTemplateRegistry;

// Looks the active template up afresh at each call, so once a script sets "active", the rows below
// work on the new template with no pointer to update. Null when there is no manager or the manager
// has no active template.
WeaponImpl* activeWeapon() {
    WeaponManager* weapons = weaponTemplateManagerImpl();
    return weapons ? weapons->getActiveTemplate() : nullptr;
}
bool hasActiveWeapon() { return activeWeapon() != nullptr; }
// Hands over the condition function and not its result: the table is built once, and a bool taken
// at that moment would fix the answer for good.
ConsoleRow whileActiveWeapon(const ConsoleRow& row) { return whileExists(row, hasActiveWeapon); }

// A flag or value of the active template, read and written by its accessor pair.
template <class G, class S>
ConsoleRow weaponValue(const char* name, G get, S set) {
    // Both accessors are bound to the address of activeWeapon, not to the template it returns. The
    // row outlives the template that is active when the table is built, so a stored pointer would
    // go stale.
    return property(name, on(&activeWeapon, get), on(&activeWeapon, set)).dynamic();
}

// A player input of the active template, read and written as its word.
template <int (WeaponImpl::*Get)() const, void (WeaponImpl::*Set)(int)>
ConsoleRow weaponInput(const char* name) {
    // The two lambdas call through activeWeapon() without testing it, so this row has to stay
    // inside whileActiveWeapon. Get and Set are template arguments, which lets the lambdas use
    // them without capturing anything. The getter's int is cast to PlayerInputMap and wrapped in
    // AIPlayerInput; the setter unwraps the same type through input.value.
    return whileActiveWeapon(
        property(
            name, [] { return AIPlayerInput(static_cast<quor::tal2::io::PlayerInputMap>((activeWeapon()->*Get)())); },
            [](const AIPlayerInput& input) { (activeWeapon()->*Set)(input.value); }))
        .argType(0, console_names::kPlayerInput)
        .returnType(console_names::kPlayerInput);
}

}  // namespace weapon_template_commands

const bindings::ConsoleTable& aiWeaponTemplateCommands() {
    using namespace weapon_template_commands;
    // Built on the first call and shared by later ones, so nothing in a row may depend on the
    // state at that moment. "create" and "active" are bound to the manager and carry no
    // active-template condition: a script needs them to get its first active template.
    static const ConsoleTable table{
        SetConsoleClassDefaults("weaponTemplate", 2),
        method("create", on(&weaponTemplateManagerImpl, &WeaponManager::create)).dynamic(),
        property("active", on(&weaponTemplateManagerImpl, &WeaponManager::getActive),
            on(&weaponTemplateManagerImpl, &WeaponManager::setActive))
            .dynamic(),
        weaponValue("burst", &WeaponImpl::getBurst, &WeaponImpl::setBurst),
        weaponValue("deviation", &WeaponImpl::getDeviation, &WeaponImpl::setDeviation),
        weaponValue("deviationCorrectionTime", &WeaponImpl::getDeviationCorrectionTime,
            &WeaponImpl::setDeviationCorrectionTime),
        weaponValue("indirect", &WeaponImpl::getIndirect, &WeaponImpl::setIndirect),
        weaponValue("healing", &WeaponImpl::getHealing, &WeaponImpl::setHealing),
        weaponValue("useAimerOnly", &WeaponImpl::getUseAimerOnly, &WeaponImpl::setUseAimerOnly),
        weaponValue("drag", &WeaponImpl::getDrag, &WeaponImpl::setDrag),
        weaponValue("minRange", &WeaponImpl::getMinRange, &WeaponImpl::setMinRange),
        weaponValue("maxRange", &WeaponImpl::getMaxRange, &WeaponImpl::setMaxRange),
        weaponInput<&WeaponImpl::getWeaponActivate, &WeaponImpl::setWeaponActivate>("weaponActivate"),
        weaponInput<&WeaponImpl::getWeaponFire, &WeaponImpl::setWeaponFire>("weaponFire"),
        weaponValue("isThrown", &WeaponImpl::getIsThrown, &WeaponImpl::setIsThrown),
        weaponValue("soundSphereRadius", &WeaponImpl::getSoundSphereRadius, &WeaponImpl::setSoundSphereRadius),
        weaponValue("exitVelocity", &WeaponImpl::getExitVelocity, &WeaponImpl::setExitVelocity),
        whileActiveWeapon(strengthReader<CombatStrengthType, activeWeapon, &WeaponImpl::getStrengthCount,
            &WeaponImpl::getStrength>("getStrength", "weaponTemplate.getStrength")),
        whileActiveWeapon(strengthWriter<CombatStrengthType, activeWeapon, &WeaponImpl::getStrengthCount,
            &WeaponImpl::setStrength>("setStrength", "weaponTemplate.setStrength")),
    };
    return table;
}

}  // namespace quor::gw::ai
