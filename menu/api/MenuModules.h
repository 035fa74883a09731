#pragma once
// The engine side of the menus as a program's module table makes it: the table names it by this function, so it
// needs none of the menus' own headers. It comes with one reference; the game's only.
#include "core/IModule.h"

namespace quor::tal2::menu {

IModule* newMenuModule();

}  // namespace quor::tal2::menu
