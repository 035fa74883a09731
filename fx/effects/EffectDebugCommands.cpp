#include "fx/api/Emitter.h"
#include "fx/effects/EffectCommandSlots.h"

namespace quor::tal2::fx {

// Debug.enableParticles, static: the negation of the emitters' switch.
const ConsoleTable& effectDebugCommands() {
    using namespace console;
    static const ConsoleTable table{
        SetConsoleClassDefaults("Debug", 2),
        property(
            "enableParticles", [] { return !emitterDebugNoParticles; },
            [](bool enable) { emitterDebugNoParticles = !enable; }),
    };
    return table;
}

}  // namespace quor::tal2::fx
