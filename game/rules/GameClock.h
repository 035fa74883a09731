#pragma once
// The exact clock as the game rules read it: the engine's slot, which tests can point at a clock of their own.
#include "io/file/System.h"

namespace quor::gw {

using quor::tal2::io::exactTime;

}  // namespace quor::gw
