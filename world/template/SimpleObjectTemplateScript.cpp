// The script lines of a simple-object template: every setting that differs from its default, so that
// a saved template reads back the same. The lines of the settings that scripts have always carried come
// first, in their familiar order; the others follow.
#include "game/api/SimulationRate.h"
#include "world/template/SettingRows.h"
#include "world/template/SimpleObjectTemplate.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

// Armoured templates have always carried this line, unless it holds the armour's own loss per tick.
void addCriticalLossLine(ScriptLines& lines, const SimpleObjectSettings& s, const SimpleObjectSettings& d) {
    // The comparison is exact, so the value counts as the armour's own only if it equals 0.1f /
    // g_simulationFps to the last bit.
    const bool armorLine = s.hasArmor && s.hpLostWhileCriticalDamage != 0.1f / gw::g_simulationFps;
    // Either condition is enough. An armoured template with the default loss gets the line as long
    // as that default is not the armour's loss; a value equal to the armour's loss is still
    // written when it differs from the default.
    lines.addIf(armorLine || s.hpLostWhileCriticalDamage != d.hpLostWhileCriticalDamage, "hpLostWhileCriticalDamage",
        s.hpLostWhileCriticalDamage);
}

// Grips are written by their console constant; a value without one as its number.
void addGripLine(ScriptLines& lines, const SimpleObjectSettings& s, const SimpleObjectSettings& d) {
    if (s.grip == d.grip)
        return;
    // PGFStaticFriction is kept away from gripName and takes the numeric branch, the same one used
    // when gripName returns null.
    const char* name = s.grip == PGFStaticFriction ? nullptr : gripName(s.grip);
    if (name)
        lines.add("grip", name);
    else
        lines.add("grip", static_cast<int>(s.grip));
}

// Writing the fade start switches the fade on: the switch follows it.
void addFadeSwitchLine(ScriptLines& lines, const SimpleObjectSettings& s, const SimpleObjectSettings& d) {
    // Mirrors the console: the setter of timeToStartFadeAfterDeath turns the switch on, so a saved
    // start time implies a fade that is on when the script is read back.
    const bool fadeSwitchedOn = s.timeToStartFadeAfterDeath != d.timeToStartFadeAfterDeath;
    // The second condition covers a changed start time with the switch off. The switch may then
    // equal its default, yet without an explicit false line the reloaded template would fade.
    lines.addIf(s.fadeAtTimeToLiveAfterDeath != d.fadeAtTimeToLiveAfterDeath ||
                    (fadeSwitchedOn && !s.fadeAtTimeToLiveAfterDeath),
        "fadeAtTimeToLiveAfterDeath", s.fadeAtTimeToLiveAfterDeath);
}

// Writing resetWhenRemoved switches canBeRepairedAndDestroyed on: the switch follows it.
void addRepairSwitchLine(ScriptLines& lines, const SimpleObjectSettings& s, const SimpleObjectSettings& d) {
    // With resetWhenRemoved on, the line is written whatever the value. For reset true and repair
    // false, reading the reset line back sets repair to true, and only this later line returns it
    // to false.
    lines.addIf(s.canBeRepairedAndDestroyed != d.canBeRepairedAndDestroyed || s.resetWhenRemoved,
        "canBeRepairedAndDestroyed", s.canBeRepairedAndDestroyed);
}

}  // namespace

// The order of the rows is the order of the saved lines, and for two pairs it matters:
// timeToStartFadeAfterDeath must come before fadeAtTimeToLiveAfterDeath, and resetWhenRemoved
// before canBeRepairedAndDestroyed, because reading the first of each pair changes the second. The
// console commands take this table as well, so a name changed here also affects them.
const SettingRows<SimpleObjectSettings>& simpleObjectSettingRows() {
    using S = SimpleObjectSettings;
    static const SettingRows<S> rows{
        row<&S::geometry>("geometry"),
        row<&S::hasMobilePhysics>("hasMobilePhysics"),
        row<&S::drag>("drag"),
        row<&S::dragOffset>("dragOffset"),
        row<&S::mass>("mass"),
        row<&S::inertiaModifier>("inertiaModifier"),
        row<&S::hasCollisionPhysics>("hasCollisionPhysics"),
        row<&S::hasResponsePhysics>("hasResponsePhysics"),
        row<&S::hasDecalEmitter>("hasDecalEmitter"),
        row<&S::hasArmor>("hasArmor"),
        savedRow<&S::hitPoints>("hitPoints").savedAs("hitpoints"),
        savedRow<&S::maxHitPoints>("maxHitPoints"),
        row<&S::material>("material"),
        row<&S::criticalDamage>("criticalDamage"),
        row<&S::hpLostWhileCriticalDamage>("hpLostWhileCriticalDamage").writtenBy<addCriticalLossLine>(),
        templateLines<S>(),  // the armour effects
        row<&S::sinkInToLandAfterDeathSpeed>("sinkInToLandAfterDeathSpeed"),
        row<&S::damageFromWater>("damageFromWater"),
        savedRow<&S::grip>("grip").writtenBy<addGripLine>(),
        row<&S::aiTemplate>("aiTemplate"),
        row<&S::hasDynamicShadow>("hasDynamicShadow"),
        row<&S::explosionRadius>("explosionRadius"),
        row<&S::explosionDamage>("explosionDamage"),
        row<&S::explosionMaterial>("explosionMaterial"),
        row<&S::explosionForce>("explosionForce"),
        row<&S::explosionForceMod>("explosionForceMod"),
        row<&S::explosionForceMax>("explosionForceMax"),

        row<&S::isBundable>("isBundable"),
        row<&S::hasPointPhysics>("hasPointPhysics"),
        row<&S::physicsFrequency>("physicsFrequency"),
        savedRow<&S::collisionGroups>("addToCollisionGroup"),
        row<&S::centerOfMassOffset>("centerOfMassOffset"),
        row<&S::damageMod>("damageMod"),
        row<&S::angleMod>("angleMod"),
        row<&S::speedMod>("speedMod"),
        row<&S::waterDamageDelay>("waterDamageDelay"),
        row<&S::timeToLiveAfterDeath>("timeToLiveAfterDeath"),
        savedRow<&S::timeToStartFadeAfterDeath>("timeToStartFadeAfterDeath"),
        row<&S::fadeAtTimeToLiveAfterDeath>("fadeAtTimeToLiveAfterDeath").writtenBy<addFadeSwitchLine>(),
        row<&S::hpLostWhileUpSideDown>("hpLostWhileUpSideDown"),
        row<&S::hpLostWhileDamageFromWater>("hpLostWhileDamageFromWater"),
        savedRow<&S::resetWhenRemoved>("resetWhenRemoved"),
        row<&S::canBeRepairedAndDestroyed>("canBeRepairedAndDestroyed").writtenBy<addRepairSwitchLine>(),
        row<&S::noCollisionAsDestroyed>("noCollisionAsDestroyed"),
        row<&S::destroyed>("destroyed"),
        row<&S::stayAsDestroyed>("stayAsDestroyed"),
        row<&S::isPortalPassing>("isPortalPassing"),
        row<&S::portalPassingPosition>("portalPassingPosition"),
        row<&S::hpLostWhileDamageFromDeepWater>("hpLostWhileDamageFromDeepWater"),
        row<&S::damageFromDeepWater>("damageFromDeepWater"),
        row<&S::deepWaterLevel>("deepWaterLevel"),
        row<&S::deepWaterDamageDelay>("deepWaterDamageDelay"),
    };
    return rows;
}

// Writes the base template's lines, then the sound lines, then the settings. The first part that
// fails ends the save with false, and what earlier parts have already put into the stream stays
// there.
bool SimpleObjectTemplate::makeScript(io::IStream* stream) {
    if (!ObjectTemplate::makeScript(stream))
        return false;
    // The template's name is passed along because the sound part looks up the template's file by
    // it, to shorten script paths to that folder.
    if (!mSoundTemplate.makeScript(stream, mName))
        return false;
    ScriptLines lines;
    // A freshly constructed SimpleObjectSettings supplies the defaults to compare with, so a
    // changed default in that struct also changes which lines are saved. The callback supplies the
    // armour effects, which live in the template and not in the settings.
    simpleObjectSettingRows().write(lines, mSettings, SimpleObjectSettings(), [this](ScriptLines& effects) {
        // The three lists are read by one index, so the shortest sets the limit: 3 names, 3 levels
        // and 2 positions give 2 lines.
        const std::size_t count =
            std::min({mArmorEffectNames.size(), mArmorEffectPositions.size(), mArmorEffectLevels.size()});
        for (std::size_t i = 0; i < count; ++i)
            effects.add("addArmorEffect", mArmorEffectLevels[i], mArmorEffectNames[i], mArmorEffectPositions[i]);
    });
    // The settings lines are gathered first and reach the stream only here.
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
