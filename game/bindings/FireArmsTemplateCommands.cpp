// The commands of firearm templates (and of the hand-held ones, which derive from them): the projectiles and
// barrels, magazines and reloading, firing, inputs and heat, then recoil, deviation, zoom and view, and what
// the HUD shows for the weapon.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/firearms/FireArms.h"
#include "world/template/SettingConsole.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_FireArmsTemplate;
using Arms = tal2::world::FireArmsTemplate;
using ArmsSettings = tal2::world::FireArmsSettings;
using ArmsRows =
    tal2::world::SettingConsole<Arms, CID_FireArmsTemplate, tal2::world::fireArmsSettingRows, &Arms::fireArmsSettings>;

// A pointer to the lookup function, not its result: arms() finds the active template each time a
// command runs. Calling the lookup here instead would fix one template for the whole run.
constexpr auto arms = activeTemplateOf<Arms, CID_FireArmsTemplate>;

// Accepts templates derived from the firearm template as well, which is how hand-held firearms get
// these commands without a second set of rows.
ConsoleRow onArms(const ConsoleRow& row) { return onActive<Arms, CID_FireArmsTemplate>(row); }

// Input numbers: scripts give the c_PI constants; any number is kept.
template <auto Field>
ConsoleRow inputRow() {
    using tal2::io::PlayerInputMap;
    // The value crosses as a plain int, so scripts are not held to the words of an enumeration.
    // Both lambdas dereference arms() without a test and rely on onArms, which keeps the command
    // from being found while no firearm template is active. Field is a template argument, so the
    // lambdas need no capture. The write goes straight into the settings, with no setter in
    // between.
    return onArms(property(
        ArmsRows::nameOf<Field>(), [] { return static_cast<int>(arms()->fireArmsSettings().*Field); },
        [](int input) { arms()->fireArmsSettings().*Field = static_cast<PlayerInputMap>(input); }));
}

// Carries no defaults row of its own, like the other two parts: fireArmsRows puts one in front of
// all three, and these rows depend on it for their group and access level.
std::vector<ConsoleRow> projectileAndMagazineRows() {
    // The rows made with method() bind an action on the template and offer no value to read.
    // addFireArmsPosition also states its argument type, because scripts are to see Math::Vec3
    // there.
    return {
        ArmsRows::row<&ArmsSettings::projectileTemplate>(),
        ArmsRows::row<&ArmsSettings::projectile2Template>(),
        onArms(method("setTracerTemplate", on(arms, &Arms::setTracerTemplate))),
        ArmsRows::row<&ArmsSettings::visibleDummyProjectileTemplate>(),
        ArmsRows::row<&ArmsSettings::visibleBarrelTemplate>(),
        ArmsRows::row<&ArmsSettings::projectilePosition>(),
        onArms(method("addFireArmsPosition", on(arms, &Arms::addFireArmsPosition)).argType(0, "Math::Vec3")),
        ArmsRows::row<&ArmsSettings::velocity>(),
        ArmsRows::row<&ArmsSettings::rotationalSpeed>(),
        ArmsRows::row<&ArmsSettings::addRootSpeed>(),
        ArmsRows::row<&ArmsSettings::fireingForce>(),
        ArmsRows::row<&ArmsSettings::asynchronyFire>(),
        ArmsRows::row<&ArmsSettings::blastAmmoCount>(),
        ArmsRows::row<&ArmsSettings::magSize>(),
        ArmsRows::row<&ArmsSettings::numOfMag>(),
        ArmsRows::row<&ArmsSettings::startUnloaded>(),
        // Two names of one setting.
        ArmsRows::row<&ArmsSettings::type>(),
        ArmsRows::row<&ArmsSettings::type>("magType"),
        ArmsRows::row<&ArmsSettings::hasMag>(),
        ArmsRows::row<&ArmsSettings::ammoType>(),
        ArmsRows::row<&ArmsSettings::weaponLink>(),
        ArmsRows::row<&ArmsSettings::selectInhibitLink>(),
        ArmsRows::row<&ArmsSettings::reloadTime>(),
        ArmsRows::row<&ArmsSettings::autoReload>(),
        ArmsRows::row<&ArmsSettings::allowReloadOnEmptyClipOnly>(),
        ArmsRows::row<&ArmsSettings::ejectClipTime>(),
        ArmsRows::row<&ArmsSettings::changeWeaponWhenNoAmmo>(),
        ArmsRows::row<&ArmsSettings::destroyVehicleWhenNoAmmo>(),
        ArmsRows::row<&ArmsSettings::selfDestroy>(),
    };
}

// The cool-down row takes its name from the coolDownPerTick setting, but its value goes through
// getCoolDownPerSec and setCoolDownPerSec, so scripts deal in rates per second. Turning it into a
// plain settings row would silently change the meaning of the numbers in existing scripts.
std::vector<ConsoleRow> firingRows() {
    return {
        ArmsRows::row<&ArmsSettings::roundOfFire>(),
        ArmsRows::row<&ArmsSettings::fireDelay>(),
        ArmsRows::row<&ArmsSettings::delayToUse>(),
        ArmsRows::row<&ArmsSettings::autoFire>(),
        ArmsRows::row<&ArmsSettings::fireOnce>(),
        ArmsRows::row<&ArmsSettings::altFireOnce>(),
        inputRow<&ArmsSettings::inputFire>(),
        inputRow<&ArmsSettings::inputReload>(),
        ArmsRows::row<&ArmsSettings::disableWhenFired>(),
        ArmsRows::row<&ArmsSettings::hideDuringFireTime>(),
        ArmsRows::row<&ArmsSettings::timeToNotAllowChange>(),
        ArmsRows::row<&ArmsSettings::heatAddWhenFire>(),
        onArms(property(ArmsRows::nameOf<&ArmsSettings::coolDownPerTick>(), on(arms, &Arms::getCoolDownPerSec),
            on(arms, &Arms::setCoolDownPerSec))),
        ArmsRows::row<&ArmsSettings::timeDelayOnOverHeat>(),
        ArmsRows::row<&ArmsSettings::velocityDependentOnHeat>(),
        onArms(method("setFireCameraShakeAnimationState", on(arms, &Arms::setFireCameraShakeAnimationState))),
    };
}

// setFireDev is bound as a method and so only sets, while minDev beside it is an ordinary settings
// row. A new row for aiming or the HUD can go anywhere in this list unless it repeats a name,
// since then the earlier row serves.
std::vector<ConsoleRow> aimAndHudRows() {
    return {
        ArmsRows::row<&ArmsSettings::recoilSpeed>(),
        ArmsRows::row<&ArmsSettings::recoilSize>(),
        ArmsRows::row<&ArmsSettings::hasRecoilForce>(),
        ArmsRows::row<&ArmsSettings::goBackOnRecoil>(),
        ArmsRows::row<&ArmsSettings::recoilForceUp>(),
        ArmsRows::row<&ArmsSettings::recoilForceLeftRight>(),
        onArms(method("setFireDev", on(arms, &Arms::setFireDev))),
        ArmsRows::row<&ArmsSettings::minDev>(),
        ArmsRows::row<&ArmsSettings::zoomFov>(),
        ArmsRows::row<&ArmsSettings::soldierZoomFov>(),
        ArmsRows::row<&ArmsSettings::soldierZoomPosition>(),
        ArmsRows::row<&ArmsSettings::soldierCameraPosition>(),
        ArmsRows::row<&ArmsSettings::useScope>(),
        ArmsRows::row<&ArmsSettings::unZoomBetweenFireTime>(),
        ArmsRows::row<&ArmsSettings::fireInCameraDof>(),
        ArmsRows::row<&ArmsSettings::sniperSight>(),
        ArmsRows::row<&ArmsSettings::guiIndex>(),
        ArmsRows::row<&ArmsSettings::crossHairIcon>(),
        ArmsRows::row<&ArmsSettings::scopeIcon>(),
        ArmsRows::row<&ArmsSettings::sightIcon>(),
        // Unknown words store the value after the last named one; neither has a read form.
        ArmsRows::row<&ArmsSettings::crossHairType>(),
        ArmsRows::row<&ArmsSettings::hudAmmoType>(),
        ArmsRows::row<&ArmsSettings::ammoIcon>(),
        ArmsRows::row<&ArmsSettings::ammoBar>(),
        ArmsRows::row<&ArmsSettings::ammoBarFill>(),
        ArmsRows::row<&ArmsSettings::ammoBarSize>(),
        ArmsRows::row<&ArmsSettings::ammoBarPosX>(),
        ArmsRows::row<&ArmsSettings::ammoBarPosY>(),
        ArmsRows::row<&ArmsSettings::ammoBarTextPosX>(),
        ArmsRows::row<&ArmsSettings::ammoBarTextPosY>(),
    };
}

std::vector<ConsoleRow> fireArmsRows() {
    // Starts the list with the defaults row, which has to come before every part added below.
    std::vector<ConsoleRow> rows{SetConsoleClassDefaults("ObjectTemplate", 2)};
    // The three vectors are made in the order written and live until the loop ends, so looping by
    // reference is valid. Their elements are const and the rows are therefore copied. With parts
    // of 29, 16 and 30 rows after the single defaults row, the result has 76, and the first firing
    // row is at index 30.
    for (const auto& part : {projectileAndMagazineRows(), firingRows(), aimAndHudRows()})
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

}  // namespace

const ConsoleTable& fireArmsTemplateCommands() {
    // Joining the parts is done once, on the first call. The table keeps no link to a particular
    // template, since each row looks up its target when it runs.
    static const ConsoleTable table(fireArmsRows());
    return table;
}

}  // namespace quor::gw::bindings
