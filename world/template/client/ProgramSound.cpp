/*
 * Answers yes, which lets SimpleSoundTemplate load sound scripts unless they are disabled.
 */
#include "world/template/ProgramSound.h"

namespace quor::tal2::world {

bool programHasSound() { return true; }

}  // namespace quor::tal2::world
