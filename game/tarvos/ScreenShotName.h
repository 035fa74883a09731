#pragma once
// Where the engine's screenshots go: numbered pictures in the user's documents folder, named after the game.
#include <string>

namespace tarvos::game {

// The first of "<game> Picture 1.tga" to "<game> Picture 31999.tga" that is not taken, as a host path; empty
// when the user has no documents folder or every name is taken.
std::string nextScreenShotPath();

}  // namespace tarvos::game
