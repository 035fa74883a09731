#pragma once
// The animation module as a program's module table makes it, so the table needs none of the animation's own
// headers. It comes with one reference; both programs have it.
#include "core/IModule.h"

namespace quor::tal2::animationTools {

// No classes and no singletons. At start it registers the animation state machine's console commands, creates
// the skeleton memory pools and defines the console constants c_True, c_False, c_AsmLooping and c_AsmPlayOnce;
// at close it discards the animation state machine and drops the pools.
IModule* newAnimModule();

}  // namespace quor::tal2::animationTools
