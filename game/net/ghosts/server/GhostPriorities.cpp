// The server program draws nothing: it has no screen for the ghosts' priorities.
#include "game/net/ghosts/GhostPriorities.h"

namespace quor::gw {

void drawGhostPriorities(const GhostTable&, quor::tal2::fx::IFont*, quor::tal2::Mat4&, float) {}

}  // namespace quor::gw
