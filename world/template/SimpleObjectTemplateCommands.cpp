// The console commands of simple-object templates and of their sound: the settings of the active
// template when it is a simple-object template (or derives from one), and the class-wide sound switches.
#include "core/VectorConsole.h"
#include "world/template/ActiveTemplate.h"
#include "world/template/BaseTemplateCommands.h"
#include "world/template/SimpleObject.h"
#include "world/template/SimpleObjectTemplate.h"
#include "world/template/SettingConsole.h"

#include <cmath>
#include <limits>

namespace quor::tal2::world {

namespace {

using namespace console;

using T = SimpleObjectTemplate;

using S = SimpleObjectSettings;
using Rows = SettingConsole<T, CID_SimpleObjectTemplate, simpleObjectSettingRows, &T::settings>;

// The lookup runs on each call, so a handler kept in a static table acts on whichever template is
// active when its command runs. Neither this helper nor settings() below tests the result before
// it is used: call them only from handlers wrapped in onActive or Rows::onTemplate.
T* active() { return activeTemplateOf<T, CID_SimpleObjectTemplate>(); }
SimpleObjectSettings& settings() { return active()->settings(); }

// Hit points are whole: a value is rounded up, negative ones end at 0 and large ones at the largest.
unsigned int wholeHitPoints(float value) {
    // Written as a negated comparison so that NaN lands here too, along with 0 and negatives;
    // converting NaN to an unsigned integer would be undefined.
    if (!(value > 0.0f))
        return 0;
    // Rounding up keeps a tiny positive value from becoming 0: 0.01 gives 1, 99.2 gives 100 and
    // 100 stays 100.
    const double rounded = std::ceil(static_cast<double>(value));
    // 4294967296 is 2^32, the first value a 32-bit unsigned cannot hold. It and anything above,
    // infinity included, must be caught before the cast, whose result would be undefined.
    if (rounded >= 4294967296.0)
        return std::numeric_limits<unsigned int>::max();
    return static_cast<unsigned int>(rounded);
}
// Builds the row of a hit point field that the console sees as a float while the settings hold a
// whole number. Writing 12.3 stores 13, and 13 is what reads back. Counts above 2^24 may read back
// rounded, since a float cannot hold each of them exactly.
template <auto Field>
ConsoleRow hitPointSetting() {
    return Rows::onTemplate(property(
        Rows::nameOf<Field>(), [] { return static_cast<float>(settings().*Field); },
        [](float value) { settings().*Field = wholeHitPoints(value); }));
}

}  // namespace

// These properties call static functions of SimpleObject and are not wrapped in onActive, so they
// work with no active template and hold for all simple objects at once.
const ConsoleTable& soundCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Sound", 2),
        property("reloadSoundScript", SimpleObject::getReloadSoundScript, SimpleObject::setReloadSoundScript),
        property("disableSoundScript", SimpleObject::getDisableSoundScript, SimpleObject::setDisableSoundScript),
    };
    return table;
}

// Rows::row serves the fields that need no more than a plain read and write. Fields whose setter
// does more, by rounding, adding bits, going through a template method or changing a second field,
// get a handler of their own. Commands without a settings row of their own give their name as a
// literal and use onActive directly. Both mesh and geometry end in setGeometry, but mesh puts a
// prefix first: "crate" is passed on as "MRMMesh:crate".
const ConsoleTable& simpleObjectTemplateCommands() {
    // Built on the first call and shared from then on; the handlers capture nothing, so one table
    // serves every template.
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onActive<T, CID_SimpleObjectTemplate>(property(
            "mesh", [] { return settings().geometry; },
            [](const std::string& name) { active()->setGeometry("MRMMesh:" + name); })),
        onActive<T, CID_SimpleObjectTemplate>(property(
            "networkableInfo", [] { return active()->getNetworkableInfo(); },
            [](const std::string& name) { active()->setNetworkableInfo(name); })),
        Rows::row<&S::hasMobilePhysics>(),
        Rows::row<&S::hasCollisionPhysics>(),
        Rows::row<&S::hasPointPhysics>(),
        // Each mask adds its bits.
        Rows::onTemplate(
            method(Rows::nameOf<&S::collisionGroups>(), [](unsigned int mask) { settings().collisionGroups |= mask; }))
            .argType(0, "U32"),
        Rows::row<&S::hasResponsePhysics>(),
        Rows::row<&S::physicsFrequency>(),
        Rows::row<&S::isBundable>(),
        Rows::row<&S::drag>(),
        Rows::row<&S::dragOffset>(),
        Rows::row<&S::mass>(),
        Rows::row<&S::centerOfMassOffset>(),
        Rows::row<&S::inertiaModifier>(),
        Rows::row<&S::hasDynamicShadow>(),
        Rows::row<&S::hasDecalEmitter>(),
        Rows::onTemplate(property(
            Rows::nameOf<&S::geometry>(), [] { return settings().geometry; },
            [](const std::string& name) { active()->setGeometry(name); })),
        Rows::onTemplate(property(
            Rows::nameOf<&S::grip>(), [] { return active()->getGrip(); }, [](int grip) { active()->setGrip(grip); })),
        Rows::row<&S::aiTemplate>(),
        Rows::row<&S::hasArmor>(),
        Rows::row<&S::material>(),
        hitPointSetting<&S::hitPoints>(),
        hitPointSetting<&S::maxHitPoints>(),
        Rows::row<&S::damageMod>(),
        Rows::row<&S::speedMod>(),
        Rows::row<&S::angleMod>(),
        onActive<T, CID_SimpleObjectTemplate>(
            method("addArmorEffect", [](int level, const std::string& name,
                                         const Vec3& position) { active()->addArmorEffect(level, name, position); })),
        Rows::row<&S::timeToLiveAfterDeath>(),
        Rows::row<&S::fadeAtTimeToLiveAfterDeath>(),
        Rows::onTemplate(property(
            Rows::nameOf<&S::timeToStartFadeAfterDeath>(), [] { return settings().timeToStartFadeAfterDeath; },
            [](float time) {
                // The switch goes on whatever the time is, even 0 or the value already held. A
                // script that wants a start time with the fade off must therefore set
                // fadeAtTimeToLiveAfterDeath to false after this line; addFadeSwitchLine relies on
                // that order when saving.
                settings().timeToStartFadeAfterDeath = time;
                settings().fadeAtTimeToLiveAfterDeath = true;
            })),
        Rows::onTemplate(property(
            Rows::nameOf<&S::resetWhenRemoved>(), [] { return settings().resetWhenRemoved; },
            [](bool reset) {
                settings().resetWhenRemoved = reset;
                // Only true reaches the second field. Setting false leaves
                // canBeRepairedAndDestroyed as it stands, so true followed by false still ends
                // with it switched on.
                if (reset)
                    settings().canBeRepairedAndDestroyed = true;
            })),
        Rows::row<&S::damageFromWater>(),
        Rows::row<&S::waterDamageDelay>(),
        Rows::row<&S::criticalDamage>(),
        Rows::row<&S::explosionRadius>(),
        Rows::row<&S::explosionDamage>(),
        Rows::row<&S::explosionMaterial>(),
        Rows::row<&S::explosionForce>(),
        Rows::row<&S::explosionForceMod>(),
        Rows::row<&S::explosionForceMax>(),
        Rows::row<&S::sinkInToLandAfterDeathSpeed>(),
        Rows::row<&S::hpLostWhileCriticalDamage>(),
        Rows::row<&S::hpLostWhileUpSideDown>(),
        Rows::row<&S::hpLostWhileDamageFromWater>(),
        Rows::row<&S::destroyed>(),
        Rows::row<&S::noCollisionAsDestroyed>(),
        Rows::row<&S::canBeRepairedAndDestroyed>(),
        Rows::row<&S::stayAsDestroyed>(),
        Rows::row<&S::damageFromDeepWater>(),
        Rows::row<&S::deepWaterDamageDelay>(),
        Rows::row<&S::deepWaterLevel>(),
        Rows::row<&S::hpLostWhileDamageFromDeepWater>(),

        // The sound part.
        onActive<T, CID_SimpleObjectTemplate>(method("loadSoundScript",
            [](const std::string& name) { active()->getSoundTemplate().loadSoundScript(name); })),
        onActive<T, CID_SimpleObjectTemplate>(property(
            "attachToListener", [] { return active()->getSoundTemplate().getAttachToListener(); },
            [](bool attach) { active()->getSoundTemplate().setAttachToListener(attach); })),

        // Portal passing.
        Rows::row<&S::isPortalPassing>(),
        Rows::row<&S::portalPassingPosition>(),
    };
    return table;
}

}  // namespace quor::tal2::world
