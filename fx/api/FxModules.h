#pragma once
// The effect modules as a program's module table makes them: the table names them by these functions, so it
// needs none of the effects' own headers.
#include "core/IModule.h"

namespace quor::tal2::fx {

// The effect template module (quor::tal2::world::ObjTemplFxModule), with one reference.
IModule* newObjTemplFxModule();
// The effects area's empty module (quor::tal2::fx::Module), in both programs.
IModule* newFxModule();
// The game's visual effects module (quor::tal2::fx::VisualModule): the sky's and the weather's console objects.
IModule* newVisualModule();

}  // namespace quor::tal2::fx
