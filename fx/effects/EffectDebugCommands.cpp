#include "fx/api/Emitter.h"
#include "fx/effects/EffectCommandSlots.h"

namespace quor::tal2::world {

// Debug.enableParticles, static: the negation of the emitters' switch.
const ConsoleTable& effectDebugCommands() {
    using namespace console;
    static const ConsoleTable table{
        SetConsoleClassDefaults("Debug", 2),
        property(
            "enableParticles", [] { return !fx::emitterDebugNoParticles; },
            [](bool enable) { fx::emitterDebugNoParticles = !enable; }),
    };
    return table;
}

}  // namespace quor::tal2::world
