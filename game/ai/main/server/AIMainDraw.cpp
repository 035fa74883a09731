// The server program's AI main object draws nothing, prints nothing and keeps no frustums.
#include "game/ai/main/AIMain.h"

namespace quor::gw::ai {

void AIMain::initRenderUtilities() {}

void AIMain::draw(quor::tal2::rend::IRenderView*) {}

void AIMain::renderStats(quor::tal2::fx::IFont*, quor::tal2::fx::IFont*) {}

void AIMain::addFrustumToDraw(unsigned int, const quor::tal2::Frustum&) {}

}  // namespace quor::gw::ai
