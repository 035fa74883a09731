#include "fx/effects/Emitter.h"

namespace quor::tal2::world {

// The server emits nothing: its emitters with a child template count as out of sight.
bool Emitter::emitsInThisProgram() { return false; }

void Emitter::handleVisualUpdate(float, float) {}

}  // namespace quor::tal2::world
