// The server program draws nothing: a level's sky is not its.
#include "game/rules/LevelLoader.h"

namespace quor::gw {

void LevelLoader::runViewScripts(const std::string&) {}

}  // namespace quor::gw
