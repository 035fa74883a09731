// The firearm's settings in the order of their saved lines: first those scripts have always carried, in
// their familiar order, then every other one that differs from its default, so that a saved weapon reads
// back whole.
#include "world/game/firearms/FireArmsSettings.h"

#include "anim/machine/AnimationState.h"
#include "anim/machine/AnimationStateMachine.h"
#include "core/VectorConsole.h"
#include "game/api/SimulationRate.h"
#include "world/game/GameObjectConsoleTypes.h"
#include "world/template/PlayerInputNames.h"
#include "world/template/RandomDistributionText.h"
#include "world/template/SettingRows.h"

#include <sstream>

namespace quor::tal2::world {

namespace {

using S = FireArmsSettings;

// A distribution as one argument in its text form.
std::string distributionText(const RandomDistribution& distribution) {
    std::ostringstream text;
    text << distribution;
    return text.str();
}

// An enumeration word as its writer gives it.
template <class E>
std::string wordOf(E value) {
    // Works for any type with a stream operator. An unscoped enumeration without its own operator
    // would compile as well, but would give its number instead of a word.
    std::ostringstream text;
    text << value;
    return text.str();
}

// The muzzle and the extra barrels go with the projectile, in the form their commands read.
void addProjectileLines(ScriptLines& lines, const S& s, const S&) {
    // Without a projectile template the muzzle position and the extra barrels are not written
    // either, even if they were set.
    if (s.projectileTemplate.empty())
        return;
    lines.add("projectileTemplate", s.projectileTemplate);
    // Written even at its default of zero, since add() has no condition here. The position's own
    // row is marked notSaved() because its line comes from this function.
    lines.add("projectilePosition", s.projectilePosition);
    // The two vectors run in parallel and the loop counts only the positions, so there must be a
    // rotation for each position. Whatever fills one has to fill the other.
    for (size_t i = 0; i < s.firingPositions.size(); ++i)
        lines.add("addFireArmsPosition", s.firingPositions[i], s.firingRotations[i]);
}

void addTracerLine(ScriptLines& lines, const S& s, const S&) {
    // The distribution shares the template's command, so a changed distribution without a tracer
    // template is not saved.
    lines.addIf(!s.tracerTemplate.empty(), "setTracerTemplate", s.tracerTemplate,
        distributionText(s.tracerDistribution));
}

void addFireDevLine(ScriptLines& lines, const S& s, const S& d) {
    // One command carries all three values, so a change in one writes them all: a fireDevMax of 2
    // with the others at their defaults gives 2, 0, 0. The order is maximum, add, decrease, which
    // is not the order of the fields in the struct.
    lines.addIf(s.fireDevMax != d.fireDevMax || s.fireDevAdd != d.fireDevAdd || s.fireDevDecrease != d.fireDevDecrease,
        "setFireDev", s.fireDevMax, s.fireDevAdd, s.fireDevDecrease);
}

// The kicks only with the recoil on; any part of a distribution that differs, so that it reads back whole.
void addRecoilLines(ScriptLines& lines, const S& s, const S& d) {
    // With the recoil off, changed kicks are dropped from the saved lines, not kept for a later
    // switch-on.
    if (!s.hasRecoilForce)
        return;
    lines.add("setHasRecoilForce", 1);
    // The default is true, so this line appears only for a weapon that has it turned off.
    lines.addIf(s.goBackOnRecoil != d.goBackOnRecoil, "setGoBackOnRecoil", s.goBackOnRecoil);
    lines.addIf(!sameDistribution(s.recoilForceUp, d.recoilForceUp), "setRecoilForceUp",
        distributionText(s.recoilForceUp));
    // Each kick is compared with its own default, and these differ: the first parameter is 1 for
    // the upward kick and 0 for the sideways one.
    lines.addIf(!sameDistribution(s.recoilForceLeftRight, d.recoilForceLeftRight), "setRecoilForceLeftRight",
        distributionText(s.recoilForceLeftRight));
}

// The camera shake by its state's name, which the level's state machine numbers anew.
void addCameraShakeLine(ScriptLines& lines, const S& s, const S&) {
    // The stored number means something only to the active machine, so the name has to be fetched
    // from it. With no active machine, a state of -1, or a number that gives no state, the line is
    // left out.
    const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine();
    if (const anim::AnimationState* state =
            machine && s.fireCameraShakeState >= 0 ? machine->getState(s.fireCameraShakeState) : nullptr)
        lines.add("setFireCameraShakeAnimationState", state->getName());
}

}  // namespace

// The result holds for the simulation rate at the time of the call. At a rate of 60, for example,
// 3 per second becomes 0.05 per tick. The rate must not be zero.
float coolingPerTick(float perSecond) { return perSecond / gw::g_simulationFps; }

// Undoes coolingPerTick() only while the rate is unchanged: 3 per second stored at a rate of 30 is
// 0.1 per tick, which reads back as 6 at a rate of 60.
float coolingPerSecond(float perTick) { return perTick * gw::g_simulationFps; }

// The table is built on the first call and lives until the program ends, so the reference can be
// kept. Being a local static, it does not depend on the order in which other files' globals are
// set up.
const SettingRows<FireArmsSettings>& fireArmsSettingRows() {
    // Moving a row moves its saved line. A new field in the struct gets no line by itself: it
    // needs a row here or a place in one of the line functions, as the tracer, the fire deviation
    // and the camera shake have. Where savedAs() is given, the saved name differs from the row's,
    // as with type and magType, so both spellings have to stay as they are for existing scripts.
    static const SettingRows<S> rows{
        row<&S::projectileTemplate>("projectileTemplate").writtenBy<addProjectileLines>(),
        row<&S::projectilePosition>("projectilePosition").notSaved().shownAs("Math::Vec3"),
        extraLines<S, addTracerLine>(),
        row<&S::visibleBarrelTemplate>("visibleBarrelTemplate"),
        row<&S::magSize>("magSize").always(),
        row<&S::numOfMag>("numOfMag").always(),
        row<&S::velocity>("velocity").always(),
        row<&S::guiIndex>("GUIIndex"),
        row<&S::hideDuringFireTime>("hideDuringFireTime"),
        row<&S::autoReload>("autoReload"),
        row<&S::type>("type").savedAs("magType"),
        row<&S::ammoType>("ammoType"),
        row<&S::reloadTime>("reloadTime").savedAs("reloadtime"),
        row<&S::recoilSpeed>("recoilSpeed").savedWith(&S::hasRecoilForce),
        row<&S::recoilSize>("recoilSize").savedWith(&S::hasRecoilForce),
        row<&S::roundOfFire>("roundOfFire"),
        row<&S::fireingForce>("fireingForce"),
        savedRow<&S::inputFire>("inputFire").savedAs("setInputFire").text<playerInputScriptText>(),
        savedRow<&S::inputReload>("inputReload").savedAs("setInputReload").text<playerInputScriptText>(),
        row<&S::autoFire>("autoFire"),
        row<&S::zoomFov>("zoomFov"),
        row<&S::soldierZoomFov>("soldierZoomFov").savedAs("SoldierZoomFov"),
        row<&S::soldierZoomPosition>("soldierZoomPosition"),
        row<&S::soldierCameraPosition>("soldierCameraPosition"),
        row<&S::useScope>("useScope"),
        row<&S::unZoomBetweenFireTime>("unZoomBetweenFireTime").savedAs("UnZoomBetweenFireTime"),
        row<&S::fireInCameraDof>("fireInCameraDof"),
        row<&S::rotationalSpeed>("rotationalSpeed"),
        row<&S::selfDestroy>("selfDestroy"),
        row<&S::fireDelay>("fireDelay"),
        row<&S::heatAddWhenFire>("heatAddWhenFire"),
        savedRow<&S::coolDownPerTick>("coolDownPerSec").text<coolingPerSecond>(),
        row<&S::fireOnce>("fireOnce"),
        row<&S::altFireOnce>("altFireOnce"),
        row<&S::delayToUse>("delayToUse"),
        row<&S::addRootSpeed>("addRootSpeed"),
        row<&S::minDev>("setMinDev").command(),
        extraLines<S, addFireDevLine>(),
        row<&S::hasRecoilForce>("setHasRecoilForce").command().writtenBy<addRecoilLines>(),
        row<&S::goBackOnRecoil>("setGoBackOnRecoil").command().notSaved(),
        row<&S::recoilForceUp>("setRecoilForceUp").command().notSaved(),
        row<&S::recoilForceLeftRight>("setRecoilForceLeftRight").command().notSaved(),
        row<&S::changeWeaponWhenNoAmmo>("changeWeaponWhenNoAmmo"),
        row<&S::destroyVehicleWhenNoAmmo>("destroyVehicleWhenNoAmmo"),
        row<&S::velocityDependentOnHeat>("velocityDependentOnHeat"),
        // Always: 0 differs from the default -1 as much as any other value.
        row<&S::timeToNotAllowChange>("timeToNotAllowChange").always(),

        row<&S::projectile2Template>("projectile2Template"),
        row<&S::visibleDummyProjectileTemplate>("visibleDummyProjectileTemplate"),
        row<&S::startUnloaded>("startUnloaded"),
        extraLines<S, addCameraShakeLine>(),
        row<&S::hudAmmoType>("setHudAmmoType").command().text<wordOf<AmmoType>>(),
        row<&S::ammoIcon>("ammoIcon"),
        row<&S::ammoBar>("ammoBar"),
        row<&S::ammoBarFill>("ammoBarFill"),
        row<&S::ammoBarSize>("ammoBarSize"),
        row<&S::ammoBarPosX>("ammoBarPosX"),
        row<&S::ammoBarPosY>("ammoBarPosY"),
        row<&S::ammoBarTextPosX>("ammoBarTextPosX"),
        row<&S::ammoBarTextPosY>("ammoBarTextPosY"),
        row<&S::hasMag>("hasMag"),
        row<&S::crossHairType>("setCrossHairType").command().text<wordOf<CrossHairType>>(),
        row<&S::crossHairIcon>("crossHairIcon"),
        row<&S::scopeIcon>("scopeIcon"),
        row<&S::sightIcon>("sightIcon"),
        row<&S::sniperSight>("sniperSight"),
        row<&S::timeDelayOnOverHeat>("timeDelayOnOverHeat"),
        row<&S::asynchronyFire>("asynchronyFire"),
        row<&S::weaponLink>("weaponLink"),
        row<&S::selectInhibitLink>("selectInhibitLink"),
        row<&S::blastAmmoCount>("blastAmmoCount"),
        row<&S::allowReloadOnEmptyClipOnly>("allowReloadOnEmptyClipOnly"),
        row<&S::disableWhenFired>("disableWhenFired"),
        row<&S::ejectClipTime>("ejectClipTime"),
    };
    return rows;
}

}  // namespace quor::tal2::world
