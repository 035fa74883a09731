#pragma once
// The renderer's modules as a program's module table makes them: the table names them by these functions, so
// it needs none of the renderer's own headers.
#include "core/IModule.h"

namespace quor::tal2::rend {

// The module of small classes (the camera view), with one reference.
IModule* newMiscModule();

}  // namespace quor::tal2::rend
