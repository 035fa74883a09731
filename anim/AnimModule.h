#pragma once
// The animation module: at start it registers the animation state machine's console commands, creates
// the skeleton memory pools and defines the console constants c_True, c_False, c_AsmLooping and
// c_AsmPlayOnce; at close it discards the animation state machine and drops the pools. It has no classes
// and no singletons.
#include "core/ModuleBase.h"

namespace quor::tal2::animationTools {

struct AnimModuleParts : ModuleParts {
    static bool init();
    static bool close();
};
using AnimModule = ModuleOf<AnimModuleParts>;

}  // namespace quor::tal2::animationTools
