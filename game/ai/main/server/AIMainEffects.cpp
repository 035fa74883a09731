// The server program's AI main object draws nothing and plays no effects.
#include "game/ai/main/AIMain.h"

namespace quor::gw::ai {

void AIMain::initRenderUtilities() {}

void AIMain::queueSoundEffect(const quor::tal2::Pos3&, int, int) {}

void AIMain::playSoundEffects(const double&) { mEffects.clear(); }

}  // namespace quor::gw::ai
