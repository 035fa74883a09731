// The server program queues and plays no effects.
#include "game/ai/main/AISoundEffects.h"

namespace quor::gw::ai {

void AISoundEffects::queue(const quor::tal2::Pos3&, int, int) {}

void AISoundEffects::play(IAITimer&, double) { mEffects.clear(); }

}  // namespace quor::gw::ai
