/*
 * Answers no, so SimpleSoundTemplate::loadSoundScript returns before recording a path.
 */
#include "world/template/ProgramSound.h"

namespace quor::tal2::world {

bool programHasSound() { return false; }

}  // namespace quor::tal2::world
