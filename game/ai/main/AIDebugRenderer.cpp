/*
 * Ties the debug renderer to its global pointer and empties its queues on reset.
 */
#include "game/ai/main/AIDebugRenderer.h"

#include "game/ai/api/IAITimer.h"
#include "rend/api/IDebugRenderers.h"

namespace quor::gw::ai {

AIDebugRenderer::AIDebugRenderer() {
    makeDrawers();
    aiDebugRenderer = this;
}

AIDebugRenderer::~AIDebugRenderer() {
    if (aiDebugRenderer == this)
        aiDebugRenderer = nullptr;
}

float AIDebugRenderer::now() { return aiTimer ? aiTimer->getGameTime() : 0.0f; }

void AIDebugRenderer::reset() {
    makeDrawers();
    mLines.clear();
    mOutlines.clear();
    mTexts.clear();
}

void AIDebugRenderer::setEnable(bool on) {
    // Only the change from on to off resets, so repeated calls with false do not make new drawers
    // each time.
    if (mEnabled && !on)
        reset();
    mEnabled = on;
}

}  // namespace quor::gw::ai
