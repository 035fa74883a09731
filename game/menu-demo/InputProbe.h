#pragma once
// What --probe prints of a frame's input: a line per input that is not 0, its console name and value
// ("c_GIEnter 1"), the game input's before the player input's.
#include "io/api/Input.h"

#include <string>
#include <vector>

namespace quor::gw::menudemo {

std::vector<std::string> probeLines(const tal2::io::GameInput& game, const tal2::io::PlayerInput& player);

}  // namespace quor::gw::menudemo
