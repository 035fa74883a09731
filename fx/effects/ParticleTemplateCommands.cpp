/*
 * Builds the console table through which a particle template's settings are read and written.
 * Plain rows are made from a member pointer into fx::ParticleSettings, while rows whose console
 * value differs from the stored one carry their own getter and setter. The hand-written rows that
 * keep a value reach the data through ParticleRows::settings() at the moment of the command.
 */
#include "fx/effects/EffectCommandSlots.h"
#include "fx/effects/ParticleTemplate.h"
#include "world/template/SettingConsole.h"

#include <string>

namespace quor::tal2::world {

namespace {

using PS = fx::ParticleSettings;
using ParticleRows = SettingConsole<ParticleTemplate, CID_ParticleTemplate, fx::particleSettingRows,
    &ParticleTemplate::particleSettings>;

// One component of the size modifier.
template <int Component>
console::ConsoleRow sizeModifierRow(const char* name) {
    // Component is a template argument, so the lambdas capture nothing: sizeModifierRow<1> reads
    // and writes sizeModifier[1]. The whole-vector sizeModifier row covers the same field, so the
    // later of two commands wins.
    return ParticleRows::onTemplate(console::property(
        name, [] { return ParticleRows::settings()->sizeModifier[Component]; },
        [](float value) { ParticleRows::settings()->sizeModifier[Component] = value; }));
}

std::vector<console::ConsoleRow> particleRows() {
    using namespace console;
    // The mesh row and the geometryName row share one field. Setting mesh to "rock" stores
    // "MRMMesh:rock", and that full text is what mesh reads back.
    return {
        SetConsoleClassDefaults("ObjectTemplate", 2),
        ParticleRows::onTemplate(property(
            "mesh", [] { return ParticleRows::settings()->geometryName; },
            [](const std::string& name) { ParticleRows::settings()->geometryName = "MRMMesh:" + name; })),
        ParticleRows::row<&PS::geometryName>(),
        ParticleRows::row<&PS::hasCollisionPhysics>(),
        // Particles have no response physics of their own: the switch reads true and is never kept.
        ParticleRows::onTemplate(property(
            "hasResponsePhysics", [] { return true; }, [](bool) {})),
        ParticleRows::row<&PS::timeToLive>(),
        ParticleRows::row<&PS::size>(),
        ParticleRows::row<&PS::gravityModifier>(),
        ParticleRows::row<&PS::drag>(),
        sizeModifierRow<0>("sizeModifierX"),
        sizeModifierRow<1>("sizeModifierY"),
        sizeModifierRow<2>("sizeModifierZ"),
        ParticleRows::row<&PS::sizeModifier>(),
        ParticleRows::row<&PS::sizeOverTime>(),
        ParticleRows::row<&PS::gravityModifierOverTime>(),
        ParticleRows::row<&PS::dragOverTime>(),
        ParticleRows::row<&PS::alphaOverTime>(),
    };
}

}  // namespace

}  // namespace quor::tal2::world

namespace quor::tal2::fx {

const ConsoleTable& particleTemplateCommands() {
    using namespace world;
    // The function-local static is built on the first call, and later calls return the same table.
    static const ConsoleTable table(particleRows());
    return table;
}

}  // namespace quor::tal2::fx
