#pragma once
// What both programs' front ends answer of a level list (none: no levels, no mod id).
#include "game/api/IFrontEnd.h"

#include <string>
#include <vector>

namespace quor::gw::menu {

class LevelManager;

std::vector<LevelInfo> levelInfos(const LevelManager* levels);
std::string currentLevelModId(const LevelManager* levels);
// The first level of that folder name (ignoring case) becomes the current one; none when no level has it.
void setCurrentLevelByName(LevelManager* levels, const std::string& level);

}  // namespace quor::gw::menu
