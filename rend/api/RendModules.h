#pragma once
// The renderer's modules as a program's module table makes them: the table names them by these functions, so
// it needs none of the renderer's own headers. Each comes with one reference.
#include "core/IModule.h"

namespace quor::tal2::rend {

// The maths module (quor::tal2::MathModule), both programs': the vector types' names for the console.
IModule* newMathModule();

// The module of small classes (the camera view).
IModule* newMiscModule();
// The game's only: the render singletons, the texture classes, the output window's class.
IModule* newRendModule();
IModule* newTextureModule();
IModule* newShaderModule();
IModule* newTextureBinkModule();
IModule* newWin32Module();
// The Direct3D 8 renderer, the game's.
IModule* newPCDX8Module();
// The renderer without a device, the game's in dedicated mode.
IModule* newNullDModule();

}  // namespace quor::tal2::rend
