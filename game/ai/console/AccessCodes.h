#pragma once
// The access codes a player may type into aiCheats.code on a single-player level: each switches a hidden
// mode (the AI's statistics, the bots' level of detail, spawning at the camera, gravity) and costs the local
// player's team a share of its tickets, every ticket taken counted as a team kill of the player. Any other
// text leaves the team one ticket at most.
#include <string>

namespace quor::gw::ai {

class AIMain;

// The message to print. A code whose target (the AI main object, the level-of-detail manager, the game,
// the physics) is missing skips its action but still prints its message and costs its tickets.
std::string applyAccessCode(const std::string& text, AIMain* aiMain);

}  // namespace quor::gw::ai
