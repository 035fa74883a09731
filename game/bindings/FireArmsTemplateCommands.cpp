// The commands of firearm templates (and of the hand-held ones, which derive from them): the projectiles and
// barrels, magazines and reloading, firing, inputs and heat, then recoil, deviation, zoom and view, and what
// the HUD shows for the weapon.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/firearms/FireArms.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_FireArmsTemplate;
using Arms = tal2::world::FireArmsTemplate;

constexpr auto arms = activeTemplateOf<Arms, CID_FireArmsTemplate>;

ConsoleRow onArms(const ConsoleRow& row) { return onActive<Arms, CID_FireArmsTemplate>(row); }

// The const getter where the template also answers a virtual one of the same name.
template <class R>
using Getter = R (Arms::*)() const;

// A property on the active template's getter and setter.
template <auto Get, auto Set>
ConsoleRow field(const char* name) {
    return onArms(property(name, on(arms, Get), on(arms, Set)));
}

std::vector<ConsoleRow> projectileAndMagazineRows() {
    return {
        field<&Arms::getProjectileTemplateName, &Arms::setProjectileTemplate>("projectileTemplate"),
        field<&Arms::getProjectile2Template, &Arms::setProjectile2Template>("projectile2Template"),
        onArms(method("setTracerTemplate", on(arms, &Arms::setTracerTemplate))),
        field<&Arms::getVisibleDummyProjectileTemplate, &Arms::setVisibleDummyProjectileTemplate>(
            "visibleDummyProjectileTemplate"),
        field<&Arms::getVisibleBarrelTemplate, &Arms::setVisibleBarrelTemplate>("visibleBarrelTemplate"),
        shownAs(field<&Arms::getProjectilePosition, &Arms::setProjectilePosition>("projectilePosition"), "Math::Vec3"),
        onArms(method("addFireArmsPosition", on(arms, &Arms::addFireArmsPosition)).argType(0, "Math::Vec3")),
        field<&Arms::getVelocity, &Arms::setVelocity>("velocity"),
        field<&Arms::getRotationalSpeed, &Arms::setRotationalSpeed>("rotationalSpeed"),
        field<&Arms::getAddRootSpeed, &Arms::setAddRootSpeed>("addRootSpeed"),
        field<&Arms::getFireingForce, &Arms::setFireingForce>("fireingForce"),
        field<&Arms::getAsynchronyFire, &Arms::setAsynchronyFire>("asynchronyFire"),
        field<&Arms::getBlastAmmoCount, &Arms::setBlastAmmoCount>("blastAmmoCount"),
        field<&Arms::getMagSize, &Arms::setMagSize>("magSize"),
        field<&Arms::getNumOfMag, &Arms::setNumOfMag>("numOfMag"),
        field<&Arms::getStartUnloaded, &Arms::setStartUnloaded>("startUnloaded"),
        // Two names of one setting.
        field<&Arms::getType, &Arms::setType>("type"),
        field<&Arms::getType, &Arms::setType>("magType"),
        field<&Arms::getHasMag, &Arms::setHasMag>("hasMag"),
        field<&Arms::getAmmoType, &Arms::setAmmoType>("ammoType"),
        field<&Arms::getWeaponLink, &Arms::setWeaponLink>("weaponLink"),
        field<&Arms::getSelectInhibitLink, &Arms::setSelectInhibitLink>("selectInhibitLink"),
        field<&Arms::getReloadTime, &Arms::setReloadTime>("reloadTime"),
        field<&Arms::getAutoReload, &Arms::setAutoReload>("autoReload"),
        field<&Arms::getAllowReloadOnEmptyClipOnly, &Arms::setAllowReloadOnEmptyClipOnly>(
            "allowReloadOnEmptyClipOnly"),
        field<&Arms::getEjectClipTime, &Arms::setEjectClipTime>("ejectClipTime"),
        field<&Arms::getChangeWeaponWhenNoAmmo, &Arms::setChangeWeaponWhenNoAmmo>("changeWeaponWhenNoAmmo"),
        field<&Arms::getDestroyVehicleWhenNoAmmo, &Arms::setDestroyVehicleWhenNoAmmo>("destroyVehicleWhenNoAmmo"),
        field<&Arms::getSelfDestroy, &Arms::setSelfDestroy>("selfDestroy"),
    };
}

std::vector<ConsoleRow> firingRows() {
    using tal2::io::PlayerInputMap;
    return {
        field<&Arms::getRoundOfFire, &Arms::setRoundOfFire>("roundOfFire"),
        field<&Arms::getFireDelay, &Arms::setFireDelay>("fireDelay"),
        field<&Arms::getDelayToUse, &Arms::setDelayToUse>("delayToUse"),
        field<&Arms::getAutoFire, &Arms::setAutoFire>("autoFire"),
        field<&Arms::getFireOnce, &Arms::setFireOnce>("fireOnce"),
        field<&Arms::getAltFireOnce, &Arms::setAltFireOnce>("altFireOnce"),
        // Input numbers: scripts give the c_PI constants; any number is kept.
        onArms(property(
            "inputFire", [] { return static_cast<int>(arms()->getInputFire()); },
            [](int input) { arms()->setInputFire(static_cast<PlayerInputMap>(input)); })),
        onArms(property(
            "inputReload", [] { return static_cast<int>(arms()->getInputReload()); },
            [](int input) { arms()->setInputReload(static_cast<PlayerInputMap>(input)); })),
        field<&Arms::getDisableWhenFired, &Arms::setDisableWhenFired>("disableWhenFired"),
        field<&Arms::getHideDuringFireTime, &Arms::setHideDuringFireTime>("hideDuringFireTime"),
        field<&Arms::getTimeToNotAllowChange, &Arms::setTimeToNotAllowChange>("timeToNotAllowChange"),
        field<&Arms::getHeatAddWhenFire, &Arms::setHeatAddWhenFire>("heatAddWhenFire"),
        field<&Arms::getCoolDownPerSec, &Arms::setCoolDownPerSec>("coolDownPerSec"),
        field<&Arms::getTimeDelayOnOverHeat, &Arms::setTimeDelayOnOverHeat>("timeDelayOnOverHeat"),
        field<&Arms::getVelocityDependentOnHeat, &Arms::setVelocityDependentOnHeat>("velocityDependentOnHeat"),
        onArms(method("setFireCameraShakeAnimationState", on(arms, &Arms::setFireCameraShakeAnimationState))),
    };
}

std::vector<ConsoleRow> aimAndHudRows() {
    return {
        field<&Arms::getRecoilSpeed, &Arms::setRecoilSpeed>("recoilSpeed"),
        field<&Arms::getRecoilSize, &Arms::setRecoilSize>("recoilSize"),
        onArms(method("setHasRecoilForce", on(arms, &Arms::setHasRecoilForce))),
        onArms(method("setGoBackOnRecoil", on(arms, &Arms::setGoBackOnRecoil))),
        onArms(method("setRecoilForceUp", on(arms, &Arms::setRecoilForceUp))),
        onArms(method("setRecoilForceLeftRight", on(arms, &Arms::setRecoilForceLeftRight))),
        onArms(method("setFireDev", on(arms, &Arms::setFireDev))),
        onArms(method("setMinDev", on(arms, &Arms::setMinDev))),
        field<static_cast<Getter<float>>(&Arms::getZoomFov), &Arms::setZoomFov>("zoomFov"),
        field<&Arms::getSoldierZoomFov, &Arms::setSoldierZoomFov>("soldierZoomFov"),
        field<&Arms::getSoldierZoomPosition, &Arms::setSoldierZoomPosition>("soldierZoomPosition"),
        field<&Arms::getSoldierCameraPosition, &Arms::setSoldierCameraPosition>("soldierCameraPosition"),
        field<static_cast<Getter<bool>>(&Arms::getUseScope), &Arms::setUseScope>("useScope"),
        field<&Arms::getUnZoomBetweenFireTime, &Arms::setUnZoomBetweenFireTime>("unZoomBetweenFireTime"),
        field<&Arms::getFireInCameraDof, &Arms::setFireInCameraDof>("fireInCameraDof"),
        field<&Arms::getSniperSight, &Arms::setSniperSight>("sniperSight"),
        field<&Arms::getGUIIndex, &Arms::setGUIIndex>("GUIIndex"),
        field<&Arms::getCrossHairIcon, &Arms::setCrossHairIcon>("crossHairIcon"),
        field<&Arms::getScopeIcon, &Arms::setScopeIcon>("scopeIcon"),
        field<&Arms::getSightIcon, &Arms::setSightIcon>("sightIcon"),
        // Unknown words store the value after the last named one; neither has a read form.
        onArms(method("setCrossHairType", on(arms, &Arms::setCrossHairType))),
        onArms(method("setHudAmmoType", on(arms, &Arms::setHudAmmoType))),
        field<&Arms::getAmmoIcon, &Arms::setAmmoIcon>("ammoIcon"),
        field<&Arms::getAmmoBar, &Arms::setAmmoBar>("ammoBar"),
        field<&Arms::getAmmoBarFill, &Arms::setAmmoBarFill>("ammoBarFill"),
        field<&Arms::getAmmoBarSize, &Arms::setAmmoBarSize>("ammoBarSize"),
        field<&Arms::getAmmoBarPosX, &Arms::setAmmoBarPosX>("ammoBarPosX"),
        field<&Arms::getAmmoBarPosY, &Arms::setAmmoBarPosY>("ammoBarPosY"),
        field<&Arms::getAmmoBarTextPosX, &Arms::setAmmoBarTextPosX>("ammoBarTextPosX"),
        field<&Arms::getAmmoBarTextPosY, &Arms::setAmmoBarTextPosY>("ammoBarTextPosY"),
    };
}

std::vector<ConsoleRow> fireArmsRows() {
    std::vector<ConsoleRow> rows{SetConsoleClassDefaults("ObjectTemplate", 2)};
    for (const auto& part : {projectileAndMagazineRows(), firingRows(), aimAndHudRows()})
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

}  // namespace

const ConsoleTable& fireArmsTemplateCommands() {
    static const ConsoleTable table(fireArmsRows());
    return table;
}

}  // namespace quor::gw::bindings
