#pragma once
// The game classes and the current game.
#include "core/IModule.h"

#include <vector>

namespace quor::gw {

// Releases the current game, then makes one of the class into quor::gw::game (null when the class cannot
// be made).
void setGame(unsigned int classId);

// The game classes only one of the programs has: the game client in the game, nothing in the server program.
void addProgramGameClasses(std::vector<quor::tal2::ClassRegInfo>& classes);

}  // namespace quor::gw
