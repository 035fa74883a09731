// The console commands of simple-object templates and of their sound: the settings of the active
// template when it is a simple-object template (or derives from one), and the class-wide sound switches.
#include "core/VectorConsole.h"
#include "world/template/ActiveTemplate.h"
#include "world/template/BaseTemplateCommands.h"
#include "world/template/SimpleObject.h"
#include "world/template/SimpleObjectTemplate.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace quor::tal2::world {

namespace {

using namespace console;

using T = SimpleObjectTemplate;

T* active() { return activeTemplateOf<T, CID_SimpleObjectTemplate>(); }
SimpleObjectSettings& settings() { return active()->settings(); }

template <auto Field>
using SettingType = std::remove_cvref_t<decltype(std::declval<SimpleObjectSettings&>().*Field)>;

template <auto Field>
SettingType<Field> readSetting() {
    return settings().*Field;
}
template <auto Field>
void writeSetting(const SettingType<Field>& value) {
    settings().*Field = value;
}
// A setting read and written as it is.
template <auto Field>
ConsoleRow setting(const char* name) {
    return onActive<T, CID_SimpleObjectTemplate>(property(name, readSetting<Field>, writeSetting<Field>));
}

// Hit points are whole: a value is rounded up, negative ones end at 0 and large ones at the largest.
unsigned int wholeHitPoints(float value) {
    if (!(value > 0.0f))
        return 0;
    const double rounded = std::ceil(static_cast<double>(value));
    if (rounded >= 4294967296.0)
        return std::numeric_limits<unsigned int>::max();
    return static_cast<unsigned int>(rounded);
}
template <auto Field>
ConsoleRow hitPointSetting(const char* name) {
    return onActive<T, CID_SimpleObjectTemplate>(property(
        name, [] { return static_cast<float>(settings().*Field); },
        [](float value) { settings().*Field = wholeHitPoints(value); }));
}

using S = SimpleObjectSettings;

}  // namespace

const ConsoleTable& soundCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Sound", 2),
        property("reloadSoundScript", SimpleObject::getReloadSoundScript, SimpleObject::setReloadSoundScript),
        property("disableSoundScript", SimpleObject::getDisableSoundScript, SimpleObject::setDisableSoundScript),
    };
    return table;
}

const ConsoleTable& simpleObjectTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onActive<T, CID_SimpleObjectTemplate>(property(
            "mesh", [] { return settings().geometry; },
            [](const std::string& name) { active()->setGeometry("MRMMesh:" + name); })),
        onActive<T, CID_SimpleObjectTemplate>(property(
            "networkableInfo", [] { return active()->getNetworkableInfo(); },
            [](const std::string& name) { active()->setNetworkableInfo(name); })),
        setting<&S::hasMobilePhysics>("hasMobilePhysics"),
        setting<&S::hasCollisionPhysics>("hasCollisionPhysics"),
        setting<&S::hasPointPhysics>("hasPointPhysics"),
        onActive<T, CID_SimpleObjectTemplate>(
            method("addToCollisionGroup", [](unsigned int mask) { settings().collisionGroups |= mask; }))
            .argType(0, "U32"),
        setting<&S::hasResponsePhysics>("hasResponsePhysics"),
        setting<&S::physicsFrequency>("physicsFrequency"),
        setting<&S::isBundable>("isBundable"),
        setting<&S::drag>("drag"),
        setting<&S::dragOffset>("dragOffset"),
        setting<&S::mass>("mass"),
        setting<&S::centerOfMassOffset>("centerOfMassOffset"),
        setting<&S::inertiaModifier>("inertiaModifier"),
        setting<&S::hasDynamicShadow>("hasDynamicShadow"),
        setting<&S::hasDecalEmitter>("hasDecalEmitter"),
        onActive<T, CID_SimpleObjectTemplate>(property(
            "geometry", [] { return settings().geometry; },
            [](const std::string& name) { active()->setGeometry(name); })),
        onActive<T, CID_SimpleObjectTemplate>(property(
            "grip", [] { return active()->getGrip(); }, [](int grip) { active()->setGrip(grip); })),
        onActive<T, CID_SimpleObjectTemplate>(
            property("aiTemplate", [] { return active()->getAITemplate(); }, writeSetting<&S::aiTemplate>)),
        setting<&S::hasArmor>("hasArmor"),
        setting<&S::material>("material"),
        hitPointSetting<&S::hitPoints>("hitPoints"),
        hitPointSetting<&S::maxHitPoints>("maxHitPoints"),
        setting<&S::damageMod>("damageMod"),
        setting<&S::speedMod>("speedMod"),
        setting<&S::angleMod>("angleMod"),
        onActive<T, CID_SimpleObjectTemplate>(
            method("addArmorEffect", [](int level, const std::string& name, const Vec3& position) {
                active()->addArmorEffect(level, name, position);
            })),
        setting<&S::timeToLiveAfterDeath>("timeToLiveAfterDeath"),
        setting<&S::fadeAtTimeToLiveAfterDeath>("fadeAtTimeToLiveAfterDeath"),
        onActive<T, CID_SimpleObjectTemplate>(property(
            "timeToStartFadeAfterDeath", readSetting<&S::timeToStartFadeAfterDeath>,
            [](float time) {
                settings().timeToStartFadeAfterDeath = time;
                settings().fadeAtTimeToLiveAfterDeath = true;
            })),
        onActive<T, CID_SimpleObjectTemplate>(property(
            "resetWhenRemoved", readSetting<&S::resetWhenRemoved>,
            [](bool reset) {
                settings().resetWhenRemoved = reset;
                if (reset)
                    settings().canBeRepairedAndDestroyed = true;
            })),
        setting<&S::damageFromWater>("damageFromWater"),
        setting<&S::waterDamageDelay>("waterDamageDelay"),
        setting<&S::criticalDamage>("criticalDamage"),
        setting<&S::explosionRadius>("explosionRadius"),
        setting<&S::explosionDamage>("explosionDamage"),
        setting<&S::explosionMaterial>("explosionMaterial"),
        setting<&S::explosionForce>("explosionForce"),
        setting<&S::explosionForceMod>("explosionForceMod"),
        setting<&S::explosionForceMax>("explosionForceMax"),
        onActive<T, CID_SimpleObjectTemplate>(property(
            "sinkInToLandAfterDeathSpeed", [] { return active()->getSinkInToLandAfterDeathSpeed(); },
            [](float speed) { active()->setSinkInToLandAfterDeathSpeed(speed); })),
        setting<&S::hpLostWhileCriticalDamage>("hpLostWhileCriticalDamage"),
        setting<&S::hpLostWhileUpSideDown>("hpLostWhileUpSideDown"),
        setting<&S::hpLostWhileDamageFromWater>("hpLostWhileDamageFromWater"),
        setting<&S::destroyed>("destroyed"),
        setting<&S::noCollisionAsDestroyed>("noCollisionAsDestroyed"),
        setting<&S::canBeRepairedAndDestroyed>("canBeRepairedAndDestroyed"),
        setting<&S::stayAsDestroyed>("stayAsDestroyed"),
        setting<&S::damageFromDeepWater>("damageFromDeepWater"),
        setting<&S::deepWaterDamageDelay>("deepWaterDamageDelay"),
        setting<&S::deepWaterLevel>("deepWaterLevel"),
        setting<&S::hpLostWhileDamageFromDeepWater>("hpLostWhileDamageFromDeepWater"),

        // The sound part.
        onActive<T, CID_SimpleObjectTemplate>(method("loadSoundScript",
            [](const std::string& name) { active()->getSoundTemplate().loadSoundScript(name); })),
        onActive<T, CID_SimpleObjectTemplate>(property(
            "attachToListener", [] { return active()->getSoundTemplate().getAttachToListener(); },
            [](bool attach) { active()->getSoundTemplate().setAttachToListener(attach); })),

        // Portal passing.
        setting<&S::isPortalPassing>("isPortalPassing"),
        setting<&S::portalPassingPosition>("portalPassingPosition"),
    };
    return table;
}

}  // namespace quor::tal2::world
